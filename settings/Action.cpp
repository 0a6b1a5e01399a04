// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Action.h"
#include "settings/KeyCharacters.h"

#include <QCborValue>
#include <QCoreApplication>

#include <array>

namespace {

struct CodeName {
    int code;
    const char* id;
};

constexpr std::array kCodeNames{
    CodeName{Action::Hide, "ActionHide"},
    CodeName{Action::Clear, "ActionClear"},
    CodeName{Action::Lock, "ActionLock"},
    CodeName{Action::Quit, "ActionQuit"},
    CodeName{Action::StoreMemory, "ActionStoreMemory"},
    CodeName{Action::GetMemory, "ActionGetMemory"},
    CodeName{Action::ClearMemory, "ActionClearMemory"},
    CodeName{Action::Tan, "ActionTan"},
    CodeName{Action::Atan, "ActionAtan"},
    CodeName{Action::Tanh, "ActionTanh"},
    CodeName{Action::Sin, "ActionSin"},
    CodeName{Action::Asin, "ActionAsin"},
    CodeName{Action::Sinh, "ActionSinh"},
    CodeName{Action::Cos, "ActionCos"},
    CodeName{Action::Acos, "ActionAcos"},
    CodeName{Action::Cosh, "ActionCosh"},
    CodeName{Action::Sqrt, "ActionSqrt"},
    CodeName{Action::Ln, "ActionLn"},
    CodeName{Action::Log2, "ActionLog2"},
    CodeName{Action::Log10, "ActionLog10"},
    CodeName{Action::Pi, "ActionPi"},
    CodeName{Action::ShowHideHistory, "ActionShowHideHistory"},
};

const QString kClassKey = QStringLiteral("class");
const QString kKeyKey = QStringLiteral("key");
const QString kCtrlKey = QStringLiteral("ctrl");
const QString kActionKey = QStringLiteral("action");
const QString kDescriptionKey = QStringLiteral("description");
const QString kMacroKey = QStringLiteral("macro");

} // namespace

Action Action::createAction(int code, char16_t key, bool ctrl)
{
    Action a;
    a.setActionWithInt(code);
    a.m_key = key;
    a.m_ctrl = ctrl;
    return a;
}

Action Action::createMacro(const QString& macro, char16_t key, bool ctrl,
                           const QString& description)
{
    Action a = createAction(Macro, key, ctrl);
    a.m_macro = macro;
    a.m_description = description;
    return a;
}

void Action::setActionWithInt(int code)
{
    m_action = code;
    if (code != Macro) {
        m_macro = QString();
        m_description = QString();
    }
}

QString Action::localisationKey(int code)
{
    for (const CodeName& entry : kCodeNames) {
        if (entry.code == code)
            return QString::fromLatin1(entry.id);
    }
    return QString();
}

QString Action::stringForKey() const
{
    if (m_key >= u'a' && m_key <= u'z')
        return QString(QChar(m_key - 32));
    switch (m_key) {
    case keychar::kClear:
        return QStringLiteral("Clear");
    case keychar::kDelete:
        return QStringLiteral("Delete");
    case keychar::kEscape:
        return QStringLiteral("Escape");
    default:
        return QString();
    }
}

QString Action::stringForAction() const
{
    if (m_action == Macro)
        return m_description.value_or(QString());
    const QString id = localisationKey(m_action);
    if (id.isEmpty())
        return QString();
    // qtTrId answers the id itself when no translation carries it.
    return qtTrId(id.toLatin1().constData());
}

QString Action::string() const
{
    return (m_ctrl ? QStringLiteral("Ctrl ") : QString()) + stringForKey() + QStringLiteral(": ") +
           stringForAction();
}

QCborMap Action::encode() const
{
    QCborMap map;
    map.insert(kClassKey, QStringLiteral("Action"));
    map.insert(kKeyKey, qint64(m_key));
    map.insert(kCtrlKey, m_ctrl);
    map.insert(kActionKey, qint64(m_action));
    if (m_description)
        map.insert(kDescriptionKey, *m_description);
    if (m_macro)
        map.insert(kMacroKey, *m_macro);
    return map;
}

std::optional<Action> Action::decode(const QCborValue& value)
{
    if (!value.isMap())
        return std::nullopt;
    const QCborMap map = value.toMap();
    if (map.value(kClassKey) != QCborValue(QStringLiteral("Action")))
        return std::nullopt;

    const QCborValue key = map.value(kKeyKey);
    const QCborValue ctrl = map.value(kCtrlKey);
    const QCborValue code = map.value(kActionKey);
    const QCborValue description = map.value(kDescriptionKey);
    const QCborValue macro = map.value(kMacroKey);
    const auto present = [](const QCborValue& v) { return !v.isUndefined(); };

    if (present(key) &&
        !(key.isInteger() && key.toInteger() >= 0 && key.toInteger() <= 0xFFFFFFFFLL))
        return std::nullopt;
    if (present(ctrl) && !ctrl.isBool())
        return std::nullopt;
    if (present(code) &&
        !(code.isInteger() && code.toInteger() >= INT32_MIN && code.toInteger() <= INT32_MAX))
        return std::nullopt;
    if ((present(description) && !description.isString()) || (present(macro) && !macro.isString()))
        return std::nullopt;

    Action a;
    a.m_key = char16_t(key.toInteger(0) & 0xFFFF);
    a.m_ctrl = ctrl.toBool(false);
    a.setActionWithInt(int(code.toInteger(0)));
    // The stored texts replace the ones the code emptied; absent stays absent.
    a.m_description =
        present(description) ? std::optional<QString>(description.toString()) : std::nullopt;
    a.m_macro = present(macro) ? std::optional<QString>(macro.toString()) : std::nullopt;
    return a;
}
