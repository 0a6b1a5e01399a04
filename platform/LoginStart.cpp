// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LoginStart.h"

#include "settings/UserFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>

namespace loginstart {
namespace {

// An Exec argument with the characters the desktop entry format reserves quoted.
QString execArgument(QString argument)
{
    argument.replace(u'%', QStringLiteral("%%"));
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    if (std::none_of(argument.begin(), argument.end(),
                     [](QChar c) { return reserved.contains(c); }))
        return argument;
    QString quoted;
    for (QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    // In a desktop file's string value a backslash is itself escaped.
    quoted.replace(u'\\', QStringLiteral("\\\\"));
    return u'"' + quoted + u'"';
}

// A string value of a desktop entry, TryExec's: the format escapes only these.
QString stringValue(QString value)
{
    value.replace(u'\\', QStringLiteral("\\\\"));
    value.replace(u'\n', QStringLiteral("\\n"));
    value.replace(u'\t', QStringLiteral("\\t"));
    value.replace(u'\r', QStringLiteral("\\r"));
    if (value.startsWith(u' '))
        value.replace(0, 1, QStringLiteral("\\s"));
    return value;
}

} // namespace

QString entryPath()
{
    const QString configHome = userfiles::configHome();
    return configHome.isEmpty() ? QString()
                                : configHome + QStringLiteral("/autostart/org.abac.Abac.desktop");
}

bool isEnabled()
{
    const QString path = entryPath();
    if (!QFileInfo(path).isFile())
        return false;
    QSettings entry(path, QSettings::IniFormat);
    entry.beginGroup(QStringLiteral("Desktop Entry"));
    const auto isFalse = [](const QVariant& value) {
        return value.toString().compare(u"false", Qt::CaseInsensitive) == 0;
    };
    const auto isTrue = [](const QVariant& value) {
        return value.toString().compare(u"true", Qt::CaseInsensitive) == 0;
    };
    return !isTrue(entry.value(QStringLiteral("Hidden"))) &&
           !isFalse(entry.value(QStringLiteral("X-GNOME-Autostart-enabled")));
}

bool setEnabled(bool enabled, const QString& command, QString* error)
{
    const QString path = entryPath();
    const auto fail = [&](const QString& why) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, why);
        return false;
    };
    if (path.isEmpty()) {
        if (error)
            //: Why the start at login could not be set
            //% "there is no home folder to keep the entry in"
            *error = qtTrId("NoHomeForLoginEntry");
        return !enabled;
    }
    if (!enabled) {
        QFile file(path);
        if (file.exists() && !file.remove())
            return fail(file.errorString());
        return true;
    }
    // The entry is the user's own, written in the language the user reads now; its
    // Comment is the menu entry's.
    //% "Pop-up calculator for the keyboard"
    const QString comment = qtTrId("DesktopComment");
    const QString text =
        QStringLiteral("[Desktop Entry]\n"
                       "Type=Application\n"
                       "Name=Abac\n"
                       "Comment=%3\n"
                       "Exec=%1\n"
                       // Once the program is gone (the package
                       // removed), the desktop skips the entry.
                       "TryExec=%2\n"
                       "Icon=org.abac.Abac\n"
                       "Terminal=false\n"
                       "X-GNOME-Autostart-enabled=true\n")
            .arg(execArgument(command), stringValue(command), stringValue(comment));
    // Written as every kept file is; a link in its place (a dotfile kept elsewhere) is
    // written where it points.
    QString why;
    if (!userfiles::writeWhole(path, text.toUtf8(), userfiles::LinkAtPath::Follow, &why))
        return fail(why);
    return true;
}

} // namespace loginstart
