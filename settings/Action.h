// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCborMap>
#include <QString>
#include <QVariant>

#include <optional>

// One key binding: a key (with or without Ctrl) bound to an action code, plus the
// text a macro types and its display name. It knows its own display line and its
// archive form; it does not act on the code, which is the view's, the calculator's
// and the engine's business.
class Action {
public:
    // The action codes. Values are stored in the settings, so they never change.
    enum Code : int {
        None = 0,
        Hide = 2,
        Clear = 3,
        Lock = 4,
        Quit = 5,
        StoreMemory = 6,
        GetMemory = 7,
        ClearMemory = 8,
        Macro = 10,
        Tan = 12,
        Atan = 13,
        Tanh = 14,
        Sin = 15,
        Asin = 16,
        Sinh = 17,
        Cos = 18,
        Acos = 19,
        Cosh = 20,
        Sqrt = 21,
        Ln = 22,
        Log2 = 23,
        Log10 = 24,
        Pi = 25,
        ShowHideHistory = 30,
    };

    // Key 0, no Ctrl, code 0 and both texts absent.
    Action() = default;

    static Action createAction(int code, char16_t key, bool ctrl);
    static Action createMacro(const QString& macro, char16_t key, bool ctrl,
                              const QString& description);

    char16_t keyAsUnichar() const { return m_key; }
    void setKeyWithUnichar(char16_t key) { m_key = key; }
    bool ctrlAsBool() const { return m_ctrl; }
    int actionAsInt() const { return m_action; }
    // Any code but a macro's empties both texts.
    void setActionWithInt(int code);
    bool isScientificFunction() const { return m_action >= Tan && m_action <= Pi; }

    // An absent text is std::nullopt, kept apart from an empty one.
    const std::optional<QString>& macro() const { return m_macro; }
    void setMacro(std::optional<QString> macro) { m_macro = std::move(macro); }
    const std::optional<QString>& description() const { return m_description; }
    void setDescription(std::optional<QString> description)
    {
        m_description = std::move(description);
    }

    // Generic field access for the binding editor's table.
    QVariant key() const { return int(m_key); }
    void setKey(const QVariant& value) { m_key = char16_t(value.toLongLong() & 0xFFFF); }
    QVariant ctrl() const { return m_ctrl; }
    void setCtrl(const QVariant& value) { m_ctrl = value.toBool(); }
    QVariant action() const { return m_action; }
    void setAction(const QVariant& value) { setActionWithInt(value.toInt()); }

    // "Ctrl Q: Quit" and the like.
    QString string() const;
    QString stringForKey() const;
    QString stringForAction() const;
    // The localisation id of a code, or an empty text for a code without one.
    static QString localisationKey(int code);

    QCborMap encode() const;
    // Strict about the types of the five fields, tolerant of unknown ones.
    static std::optional<Action> decode(const QCborValue& value);

    friend bool operator==(const Action&, const Action&) = default;

private:
    char16_t m_key = 0;
    bool m_ctrl = false;
    int m_action = None;
    std::optional<QString> m_description;
    std::optional<QString> m_macro;
};
