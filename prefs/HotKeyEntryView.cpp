// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/HotKeyEntryView.h"

#include "platform/KeyCodes.h"
#include "prefs/PreferencesAccessible.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPainter>

#include <array>

namespace {

constexpr int kFrameWidth = 3;
// Room between the name and the focus frame on each side.
constexpr int kPadding = 4;
constexpr QSize kPreferredSize(120, 24);

bool isPrintable(const QString& text)
{
    for (QChar c : text) {
        if (!c.isPrint() || c.isSpace())
            return false;
    }
    return !text.isEmpty();
}

// A name that shows as what it says: whole characters that can be drawn, spaces
// allowed ("Page Up"). Qt makes up a name for a key it has none for from the key's
// number, which is no character at all.
bool isReadable(const QString& name)
{
    for (char32_t c : name.toUcs4()) {
        if (c == QChar::ReplacementCharacter || (!QChar::isPrint(c) && c != u' '))
            return false;
    }
    return true;
}

// A dead key types nothing by itself; it is named by the accent on its cap.
struct DeadKey {
    Qt::Key key;
    char16_t accent;
};

constexpr std::array kDeadKeys{
    DeadKey{Qt::Key_Dead_Grave, u'`'},          DeadKey{Qt::Key_Dead_Acute, u'\u00b4'},
    DeadKey{Qt::Key_Dead_Circumflex, u'^'},     DeadKey{Qt::Key_Dead_Tilde, u'~'},
    DeadKey{Qt::Key_Dead_Macron, u'\u00af'},    DeadKey{Qt::Key_Dead_Breve, u'\u02d8'},
    DeadKey{Qt::Key_Dead_Abovedot, u'\u02d9'},  DeadKey{Qt::Key_Dead_Diaeresis, u'\u00a8'},
    DeadKey{Qt::Key_Dead_Abovering, u'\u02da'}, DeadKey{Qt::Key_Dead_Doubleacute, u'\u02dd'},
    DeadKey{Qt::Key_Dead_Caron, u'\u02c7'},     DeadKey{Qt::Key_Dead_Cedilla, u'\u00b8'},
    DeadKey{Qt::Key_Dead_Ogonek, u'\u02db'},    DeadKey{Qt::Key_Dead_Iota, u'\u037a'},
    DeadKey{Qt::Key_Dead_Belowdot, u'.'},       DeadKey{Qt::Key_Dead_Stroke, u'/'},
};

// The key's name: F1 to F12 and the keys named by place from the key table, else
// what the key typed, else the accent of a dead key, else Qt's name for the key (Space,
// arrows, Home, a letter under Ctrl); empty when none of them reads as text.
QString nameForKey(const QKeyEvent& event, unsigned code)
{
    if (const char* name = keycodes::functionKeyName(int(code)))
        return QString::fromLatin1(name);
    if (const int nameKey = keycodes::nameKeyForVirtualKey(int(code)))
        return QKeySequence(nameKey).toString(QKeySequence::NativeText);
    if (isPrintable(event.text()))
        return event.text();
    for (const DeadKey& dead : kDeadKeys) {
        if (dead.key == event.key())
            return QString(QChar(dead.accent));
    }
    const int key = event.key();
    if (key == 0 || key == Qt::Key_unknown)
        return {};
    const QString name = QKeySequence(key).toString(QKeySequence::NativeText);
    return isReadable(name) ? name : QString();
}

// The stored code of the key the field takes; none for the keys it leaves to the
// dialog (Return and Escape) and to the focus (Tab, Shift+Tab), for a lone modifier
// and for a key that has no stored code.
std::optional<unsigned> capturedCode(const QKeyEvent& event)
{
    const std::optional<int> code =
        event.nativeScanCode() <= 0xff
            ? keycodes::virtualKeyForX11Keycode(std::uint8_t(event.nativeScanCode()))
            : std::nullopt;
    if (!code || keycodes::qtKeyForVirtualKey(*code) == Qt::Key_Return ||
        keycodes::qtKeyForVirtualKey(*code) == Qt::Key_Escape)
        return std::nullopt;
    if (!keycodes::functionKeyName(*code) &&
        (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab))
        return std::nullopt;
    return unsigned(*code);
}

} // namespace

HotKeyEntryView::HotKeyEntryView(QWidget* parent)
    : QWidget(parent), m_font(QStringLiteral("Helvetica"))
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_font.setPixelSize(12);
    //: The hot key field's name for screen readers
    //% "Hot key"
    setAccessibleName(qtTrId("HotKeyFieldName"));
    prefsaccessible::install();
}

void HotKeyEntryView::setModifierText(const QString& modifiers)
{
    const QString before = hotKeyText();
    m_modifierText = modifiers;
    prefsaccessible::hotKeyChanged(this, before);
}

bool HotKeyEntryView::isFunctionKey() const
{
    return keycodes::functionKeyName(int(m_keyCode)) != nullptr;
}

void HotKeyEntryView::setStringRepresentation(const QString& name)
{
    // A name stored by an earlier version from a key Qt could not name is no text;
    // it is neither shown nor stored again.
    const QString upper = name.toUpper();
    const QString before = hotKeyText();
    m_stringRepresentation = isReadable(upper) ? upper : QString();
    updateGeometry();
    update();
    prefsaccessible::hotKeyChanged(this, before);
}

bool HotKeyEntryView::event(QEvent* event)
{
    // While the field has the keyboard, a key it takes is not another control's
    // shortcut: Alt+C sets the hot key instead of switching the box underlined C.
    if (event->type() == QEvent::ShortcutOverride &&
        capturedCode(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void HotKeyEntryView::keyPressEvent(QKeyEvent* event)
{
    // The physical key, whatever the layout makes of it.
    const std::optional<unsigned> code = capturedCode(*event);
    if (!code) {
        if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
            focusNextPrevChild(event->key() == Qt::Key_Tab &&
                               !(event->modifiers() & Qt::ShiftModifier));
            return;
        }
        event->ignore();
        return;
    }
    setStringRepresentation(nameForKey(*event, *code));
    m_keyCode = *code;
    update();
    Q_EMIT hotKeyChanged();
}

QSize HotKeyEntryView::minimumSizeHint() const
{
    const int name = QFontMetrics(m_font).horizontalAdvance(m_stringRepresentation);
    return {name + 2 * (kFrameWidth + kPadding), kPreferredSize.height()};
}

QSize HotKeyEntryView::sizeHint() const
{
    return minimumSizeHint().expandedTo(kPreferredSize);
}

void HotKeyEntryView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setFont(m_font);
    painter.setPen(Qt::black);
    painter.drawText(rect(), Qt::AlignCenter, m_stringRepresentation);
    if (hasFocus()) {
        QPen pen(palette().color(QPalette::Highlight), kFrameWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // The whole frame inside the field, so nothing of it is clipped.
        const qreal inset = kFrameWidth / 2.0;
        painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
    }
}

void HotKeyEntryView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void HotKeyEntryView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}
