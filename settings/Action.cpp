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

// The actions' names, in the binding table and the calculator's list of bindings.
constexpr std::array kCodeNames{
    //: The name of a key binding's action
    //% "Hide"
    CodeName{Action::Hide, QT_TRID_NOOP("ActionHide")},
    //% "Clear"
    CodeName{Action::Clear, QT_TRID_NOOP("ActionClear")},
    //% "Lock"
    CodeName{Action::Lock, QT_TRID_NOOP("ActionLock")},
    //% "Quit"
    CodeName{Action::Quit, QT_TRID_NOOP("ActionQuit")},
    //% "Store memory"
    CodeName{Action::StoreMemory, QT_TRID_NOOP("ActionStoreMemory")},
    //% "Recall memory"
    CodeName{Action::GetMemory, QT_TRID_NOOP("ActionGetMemory")},
    //% "Clear memory"
    CodeName{Action::ClearMemory, QT_TRID_NOOP("ActionClearMemory")},
    //% "Tangent"
    CodeName{Action::Tan, QT_TRID_NOOP("ActionTan")},
    //% "Arc tangent"
    CodeName{Action::Atan, QT_TRID_NOOP("ActionAtan")},
    //% "Hyperbolic tangent"
    CodeName{Action::Tanh, QT_TRID_NOOP("ActionTanh")},
    //% "Sine"
    CodeName{Action::Sin, QT_TRID_NOOP("ActionSin")},
    //% "Arc sine"
    CodeName{Action::Asin, QT_TRID_NOOP("ActionAsin")},
    //% "Hyperbolic sine"
    CodeName{Action::Sinh, QT_TRID_NOOP("ActionSinh")},
    //% "Cosine"
    CodeName{Action::Cos, QT_TRID_NOOP("ActionCos")},
    //% "Arc cosine"
    CodeName{Action::Acos, QT_TRID_NOOP("ActionAcos")},
    //% "Hyperbolic cosine"
    CodeName{Action::Cosh, QT_TRID_NOOP("ActionCosh")},
    //% "Square root"
    CodeName{Action::Sqrt, QT_TRID_NOOP("ActionSqrt")},
    //% "Natural logarithm"
    CodeName{Action::Ln, QT_TRID_NOOP("ActionLn")},
    //% "Base-2 logarithm"
    CodeName{Action::Log2, QT_TRID_NOOP("ActionLog2")},
    //% "Base-10 logarithm"
    CodeName{Action::Log10, QT_TRID_NOOP("ActionLog10")},
    //% "Pi"
    CodeName{Action::Pi, QT_TRID_NOOP("ActionPi")},
    //% "Show or hide the history"
    CodeName{Action::ShowHideHistory, QT_TRID_NOOP("ActionShowHideHistory")},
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
        //: The Clear key of a keypad (where others have NumLock), as the desktop names it
        //% "Clear"
        return qtTrId("KeyClear");
    case keychar::kDelete:
        //: The forward Delete key, as the desktop names it
        //% "Delete"
        return qtTrId("KeyDelete");
    case keychar::kEscape:
        //: The Escape key, as the desktop names it
        //% "Escape"
        return qtTrId("KeyEscape");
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
    if (m_ctrl)
        //: A key binding in the calculator's list: %1 the key pressed with Ctrl, %2 what it does
        //% "Ctrl %1: %2"
        return qtTrId("BindingWithCtrl").arg(stringForKey(), stringForAction());
    //: A key binding in the calculator's list: %1 the key, %2 what it does
    //% "%1: %2"
    return qtTrId("Binding").arg(stringForKey(), stringForAction());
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
