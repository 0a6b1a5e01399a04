// SPDX-License-Identifier: GPL-3.0-or-later
// GIO comes first: its headers name a member "signals", which Qt defines as a word.
#include <gio/gio.h>
// Which store GSettings writes to, to tell settings kept on disk from a stand-in.
#define G_SETTINGS_ENABLE_BACKEND
#include <gio/gsettingsbackend.h>

#include "platform/GnomeHotKeyBackend.h"

#include "platform/KeyCodes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include <dlfcn.h>

namespace {

constexpr const char* kListSchema = "org.gnome.settings-daemon.plugins.media-keys";
constexpr const char* kEntrySchema =
    "org.gnome.settings-daemon.plugins.media-keys.custom-keybinding";
constexpr const char* kListKey = "custom-keybindings";
constexpr const char* kPath =
    "/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/abac/";
constexpr const char* kEntryPrefix =
    "/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/";
// GNOME's own shortcuts, where a key the user picks may already be taken.
constexpr const char* kGnomeSchemas[] = {
    "org.gnome.desktop.wm.keybindings", "org.gnome.shell.keybindings",
    "org.gnome.mutter.keybindings", "org.gnome.mutter.wayland.keybindings", kListSchema};

// GIO is loaded when GNOME's settings are first asked for, not with the program: only
// GNOME's hot key needs it, and loaded at start, it and the libraries it brings would
// stay in the calculator's memory all day on every other desktop too.
struct Gio {
    decltype(&g_object_unref) objectUnref = nullptr;
    decltype(&g_type_name) typeName = nullptr;
    decltype(&g_settings_backend_get_default) backendGetDefault = nullptr;
    decltype(&g_settings_schema_source_get_default) schemaSourceGetDefault = nullptr;
    decltype(&g_settings_schema_source_lookup) schemaSourceLookup = nullptr;
    decltype(&g_settings_schema_unref) schemaUnref = nullptr;
    decltype(&g_settings_schema_list_keys) schemaListKeys = nullptr;
    decltype(&g_settings_schema_get_key) schemaGetKey = nullptr;
    decltype(&g_settings_schema_key_get_value_type) schemaKeyGetValueType = nullptr;
    decltype(&g_settings_schema_key_get_summary) schemaKeyGetSummary = nullptr;
    decltype(&g_settings_schema_key_unref) schemaKeyUnref = nullptr;
    decltype(&g_settings_new) settingsNew = nullptr;
    decltype(&g_settings_new_with_path) settingsNewWithPath = nullptr;
    decltype(&g_settings_get_strv) getStrv = nullptr;
    decltype(&g_settings_set_strv) setStrv = nullptr;
    decltype(&g_settings_get_string) getString = nullptr;
    decltype(&g_settings_set_string) setString = nullptr;
    decltype(&g_settings_reset) reset = nullptr;
    decltype(&g_settings_sync) sync = nullptr;
};

// GIO's functions, or none where the library cannot be loaded.
const Gio* loadGio()
{
    static const Gio* const loaded = []() -> const Gio* {
        void* library = dlopen("libgio-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return nullptr;
        static Gio gio;
        bool complete = true;
        const auto resolve = [&](auto& function, const char* name) {
            function =
                reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
            complete = complete && function;
        };
        resolve(gio.objectUnref, "g_object_unref");
        resolve(gio.typeName, "g_type_name");
        resolve(gio.backendGetDefault, "g_settings_backend_get_default");
        resolve(gio.schemaSourceGetDefault, "g_settings_schema_source_get_default");
        resolve(gio.schemaSourceLookup, "g_settings_schema_source_lookup");
        resolve(gio.schemaUnref, "g_settings_schema_unref");
        resolve(gio.schemaListKeys, "g_settings_schema_list_keys");
        resolve(gio.schemaGetKey, "g_settings_schema_get_key");
        resolve(gio.schemaKeyGetValueType, "g_settings_schema_key_get_value_type");
        resolve(gio.schemaKeyGetSummary, "g_settings_schema_key_get_summary");
        resolve(gio.schemaKeyUnref, "g_settings_schema_key_unref");
        resolve(gio.settingsNew, "g_settings_new");
        resolve(gio.settingsNewWithPath, "g_settings_new_with_path");
        resolve(gio.getStrv, "g_settings_get_strv");
        resolve(gio.setStrv, "g_settings_set_strv");
        resolve(gio.getString, "g_settings_get_string");
        resolve(gio.setString, "g_settings_set_string");
        resolve(gio.reset, "g_settings_reset");
        resolve(gio.sync, "g_settings_sync");
        return complete ? &gio : nullptr;
    }();
    return loaded;
}

// Past offered(), which loads it.
const Gio& gio()
{
    return *loadGio();
}

struct Unref {
    void operator()(gpointer object) const { gio().objectUnref(object); }
};
using Settings = std::unique_ptr<GSettings, Unref>;

struct SchemaUnref {
    void operator()(GSettingsSchema* schema) const { gio().schemaUnref(schema); }
};
using Schema = std::unique_ptr<GSettingsSchema, SchemaUnref>;

Schema lookup(const char* id)
{
    GSettingsSchemaSource* source = gio().schemaSourceGetDefault();
    return Schema(source ? gio().schemaSourceLookup(source, id, TRUE) : nullptr);
}

QStringList strv(GSettings* settings, const char* key)
{
    gchar** values = gio().getStrv(settings, key);
    QStringList list;
    for (gchar** value = values; value && *value; ++value)
        list << QString::fromUtf8(*value);
    g_strfreev(values);
    return list;
}

void setStrv(GSettings* settings, const char* key, const QStringList& list)
{
    QList<QByteArray> bytes;
    for (const QString& value : list)
        bytes << value.toUtf8();
    std::vector<const gchar*> values;
    for (const QByteArray& value : bytes)
        values.push_back(value.constData());
    values.push_back(nullptr);
    gio().setStrv(settings, key, values.data());
}

QString text(GSettings* settings, const char* key)
{
    gchar* value = gio().getString(settings, key);
    const QString result = QString::fromUtf8(value);
    g_free(value);
    return result;
}

Settings entry(const QString& path)
{
    return Settings(gio().settingsNewWithPath(kEntrySchema, path.toUtf8().constData()));
}

// An accelerator as modifiers and the key's name in lower case, so that
// "<Primary><alt>C" and "<Alt><Control>c" compare equal.
std::pair<int, QString> parse(const QString& accelerator)
{
    static const QRegularExpression modifier(QStringLiteral("<([A-Za-z0-9_]+)>"));
    int modifiers = 0;
    QString rest = accelerator;
    for (QRegularExpressionMatch match = modifier.match(rest);
         match.hasMatch() && match.capturedStart() == 0; match = modifier.match(rest)) {
        const QString name = match.captured(1).toLower();
        if (name == u"super")
            modifiers |= keycodes::kCommandModifier;
        else if (name == u"alt")
            modifiers |= keycodes::kOptionModifier;
        else if (name == u"control" || name == u"primary" || name == u"ctrl")
            modifiers |= keycodes::kControlModifier;
        else if (name == u"shift")
            modifiers |= keycodes::kShiftModifier;
        rest = rest.mid(match.capturedLength());
    }
    return {modifiers, rest.toLower()};
}

// Which of GNOME's shortcuts, or of the user's own, holds a key; empty when none.
QString holderOf(const QString& accelerator)
{
    const auto wanted = parse(accelerator);
    for (const char* id : kGnomeSchemas) {
        const Schema schema = lookup(id);
        if (!schema)
            continue;
        Settings settings(gio().settingsNew(id));
        gchar** keys = gio().schemaListKeys(schema.get());
        QString holder;
        for (gchar** key = keys; key && *key && holder.isEmpty(); ++key) {
            GSettingsSchemaKey* info = gio().schemaGetKey(schema.get(), *key);
            const bool list = g_variant_type_equal(gio().schemaKeyGetValueType(info),
                                                   G_VARIANT_TYPE_STRING_ARRAY);
            if (list && std::string_view(*key) != kListKey) {
                for (const QString& bound : strv(settings.get(), *key)) {
                    if (!bound.isEmpty() && parse(bound) == wanted) {
                        const char* summary = gio().schemaKeyGetSummary(info);
                        holder = QStringLiteral("GNOME (%1)")
                                     .arg(QString::fromUtf8(summary ? summary : *key));
                    }
                }
            }
            gio().schemaKeyUnref(info);
        }
        g_strfreev(keys);
        if (!holder.isEmpty())
            return holder;
    }
    Settings list(gio().settingsNew(kListSchema));
    for (const QString& path : strv(list.get(), kListKey)) {
        if (path == QLatin1String(kPath) || !path.startsWith(QLatin1String(kEntryPrefix)))
            continue;
        const Settings other = entry(path);
        if (parse(text(other.get(), "binding")) == wanted)
            return QStringLiteral("GNOME (%1)").arg(text(other.get(), "name"));
    }
    return {};
}

} // namespace

bool GnomeHotKeyBackend::offered(QString* why)
{
    const auto fail = [why](const QString& reason) {
        if (why)
            *why = reason;
        return false;
    };
    // Without GIO, which reads them, GNOME's settings are as good as not installed.
    if (!loadGio() || !lookup(kListSchema) || !lookup(kEntrySchema))
        //: Why GNOME gives no hot key
        //% "GNOME's keyboard settings are not installed"
        return fail(qtTrId("GnomeSettingsMissing"));
    GSettingsBackend* backend = gio().backendGetDefault();
    const bool kept =
        std::string_view(gio().typeName(G_OBJECT_TYPE(backend))) != "GMemorySettingsBackend";
    gio().objectUnref(backend);
    if (!kept)
        //: Why GNOME gives no hot key
        //% "GNOME's settings are not kept on this system"
        return fail(qtTrId("GnomeSettingsNotKept"));
    return true;
}

std::optional<HotKey> GnomeHotKeyBackend::shortcut()
{
    if (!offered())
        return std::nullopt;
    Settings list(gio().settingsNew(kListSchema));
    if (!strv(list.get(), kListKey).contains(QLatin1String(kPath)))
        return std::nullopt;
    const auto [modifiers, name] = parse(text(entry(QLatin1String(kPath)).get(), "binding"));
    for (int virtualKey = 0; virtualKey < 256; ++virtualKey) {
        const char* keysym = keycodes::keysymNameForVirtualKey(virtualKey);
        if (keysym && QLatin1String(keysym).compare(name, Qt::CaseInsensitive) == 0)
            return HotKey{virtualKey, modifiers};
    }
    return std::nullopt;
}

QString GnomeHotKeyBackend::accelerator(const HotKey& key)
{
    const char* keysym = keycodes::keysymNameForVirtualKey(key.virtualKey);
    if (!keysym)
        return {};
    QString text;
    if (key.modifiers & keycodes::kCommandModifier)
        text += u"<Super>";
    if (key.modifiers & keycodes::kControlModifier)
        text += u"<Control>";
    if (key.modifiers & keycodes::kOptionModifier)
        text += u"<Alt>";
    if (key.modifiers & keycodes::kShiftModifier)
        text += u"<Shift>";
    return text + QLatin1String(keysym);
}

QString GnomeHotKeyBackend::showCommand()
{
    // Beside the window program in the build tree, in bin once installed; else
    // whichever abac the desktop finds.
    const QDir programDir(QCoreApplication::applicationDirPath());
    for (const QString& candidate :
         {programDir.filePath(QStringLiteral("abac")),
          programDir.filePath(QStringLiteral(ABAC_COMMAND_FROM_WINDOW))}) {
        const QFileInfo program(candidate);
        if (program.isFile() && program.isExecutable()) {
            QString path = program.canonicalFilePath();
            // GNOME splits the command as a shell would.
            if (path.contains(QRegularExpression(QStringLiteral("[^A-Za-z0-9/._+-]"))))
                path = u'\'' + path.replace(u'\'', QStringLiteral("'\\''")) + u'\'';
            return path + QStringLiteral(" --show");
        }
    }
    return QStringLiteral("abac --show");
}

bool GnomeHotKeyBackend::setShortcut(const HotKey& key, QString* error)
{
    const auto fail = [error](const QString& message) {
        if (error)
            *error = message;
        return false;
    };
    QString why;
    if (!offered(&why))
        return fail(why);
    const QString binding = accelerator(key);
    if (binding.isEmpty())
        //: Why a hot key could not be set. %1 is the key's number.
        //% "the hot key (key number %1) has no name GNOME knows"
        return fail(qtTrId("KeyUnknownToGnome").arg(key.virtualKey));
    const QString holder = holderOf(binding);
    if (!holder.isEmpty())
        //: Why a hot key was not taken. %1 is the key ("Super+Alt+C"), %2 the shortcut or
        //: program that has it.
        //% "%1 is taken by %2"
        return fail(qtTrId("HotKeyTakenBy").arg(hotKeyText(key.virtualKey, key.modifiers), holder));
    const Settings shortcut = entry(QLatin1String(kPath));
    gio().setString(shortcut.get(), "name", "Abac");
    gio().setString(shortcut.get(), "command", showCommand().toUtf8().constData());
    gio().setString(shortcut.get(), "binding", binding.toUtf8().constData());
    Settings list(gio().settingsNew(kListSchema));
    QStringList paths = strv(list.get(), kListKey);
    if (!paths.contains(QLatin1String(kPath))) {
        paths << QLatin1String(kPath);
        setStrv(list.get(), kListKey, paths);
    }
    gio().sync();
    return true;
}

bool GnomeHotKeyBackend::removeShortcut(QString* error)
{
    QString why;
    if (!offered(&why)) {
        if (error)
            *error = why;
        return false;
    }
    Settings list(gio().settingsNew(kListSchema));
    QStringList paths = strv(list.get(), kListKey);
    if (paths.removeAll(QLatin1String(kPath))) {
        setStrv(list.get(), kListKey, paths);
    }
    const Settings shortcut = entry(QLatin1String(kPath));
    for (const char* key : {"name", "command", "binding"})
        gio().reset(shortcut.get(), key);
    gio().sync();
    return true;
}

bool GnomeHotKeyBackend::take(int virtualKey, int modifiers, QString* error)
{
    const HotKey wanted{virtualKey, modifiers};
    const std::optional<HotKey> current = shortcut();
    if (!current) {
        if (error)
            //: Why the hot key does not work on GNOME
            //% "it is not set in GNOME's keyboard settings"
            *error = qtTrId("GnomeShortcutNotSet");
        return false;
    }
    // The user set the shortcut up before; it follows the key chosen since.
    return *current == wanted || setShortcut(wanted, error);
}
