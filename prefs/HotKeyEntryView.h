// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

// The field in the preferences window where the user sets the hot key by pressing
// it. It remembers the physical key, as the layout-independent number the hot key
// is stored with (see platform/KeyCodes.h), and a display name. It does not capture
// the modifiers: those are the window's checkboxes. Return and Escape are left to
// the dialog and Tab moves the focus, so the field never traps the keyboard.
class HotKeyEntryView : public QWidget {
    Q_OBJECT
public:
    explicit HotKeyEntryView(QWidget* parent = nullptr);

    void setKeyCode(unsigned keyCode) { m_keyCode = keyCode; }
    unsigned keyCode() const { return m_keyCode; }
    // Held in upper case.
    void setStringRepresentation(const QString& name);
    QString stringRepresentation() const { return m_stringRepresentation; }
    // The modifiers the window's checkboxes add, as "Super+Alt+", for what a screen
    // reader reads of the field: the whole hot key.
    void setModifierText(const QString& modifiers);
    QString hotKeyText() const { return m_modifierText + m_stringRepresentation; }
    // F1 to F12, the keys that may be used without Super.
    bool isFunctionKey() const;

    // Never narrower than the name it shows, inside the focus frame.
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

Q_SIGNALS:
    // A key was captured; the window's controller decides what Super may do now.
    void hotKeyChanged();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    unsigned m_keyCode = 0;
    QString m_stringRepresentation;
    QString m_modifierText;
    QFont m_font;
};
