// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/HotKeyEntryView.h"

#include "platform/KeyCodes.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QPainter>

#include <array>

namespace {

struct FunctionKey {
    unsigned code;
    const char* name;
};

constexpr std::array kFunctionKeys{
    FunctionKey{122, "F1"},  FunctionKey{120, "F2"},  FunctionKey{99, "F3"},
    FunctionKey{118, "F4"},  FunctionKey{96, "F5"},   FunctionKey{97, "F6"},
    FunctionKey{98, "F7"},   FunctionKey{100, "F8"},  FunctionKey{101, "F9"},
    FunctionKey{109, "F10"}, FunctionKey{103, "F11"}, FunctionKey{111, "F12"},
};

constexpr unsigned kReturnKey = 36;
constexpr unsigned kEscapeKey = 53;
constexpr int kFrameWidth = 3;

bool isPrintable(const QString& text)
{
    for (QChar c : text) {
        if (!c.isPrint() || c.isSpace())
            return false;
    }
    return !text.isEmpty();
}

// What the key typed; for keys that type nothing visible on Linux (Space, arrows,
// Home, or a letter under Ctrl) the key's own name, so the field never looks empty
// for a key it holds.
QString nameForKey(const QKeyEvent& event)
{
    if (isPrintable(event.text()))
        return event.text();
    const int key = event.key();
    if (key == 0 || key == Qt::Key_unknown)
        return event.text();
    return QKeySequence(key).toString(QKeySequence::NativeText);
}

} // namespace

HotKeyEntryView::HotKeyEntryView(QWidget* parent)
    : QWidget(parent), m_font(QStringLiteral("Helvetica"))
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_font.setPixelSize(12);
    setAccessibleName(tr("Hot key"));
}

QString HotKeyEntryView::functionKeyName(unsigned keyCode)
{
    for (const FunctionKey& key : kFunctionKeys) {
        if (key.code == keyCode)
            return QString::fromLatin1(key.name);
    }
    return {};
}

void HotKeyEntryView::setStringRepresentation(const QString& name)
{
    m_stringRepresentation = name.toUpper();
    update();
}

void HotKeyEntryView::keyPressEvent(QKeyEvent* event)
{
    // The physical key, whatever the layout makes of it.
    const std::optional<int> code =
        event->nativeScanCode() <= 0xff
            ? keycodes::virtualKeyForX11Keycode(std::uint8_t(event->nativeScanCode()))
            : std::nullopt;
    // A lone modifier or a key the hot key cannot be registered on is not taken;
    // Return and Escape belong to the dialog.
    if (!code || unsigned(*code) == kReturnKey || unsigned(*code) == kEscapeKey) {
        event->ignore();
        return;
    }
    QString name = functionKeyName(unsigned(*code));
    if (name.isEmpty()) {
        if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
            focusNextPrevChild(event->key() == Qt::Key_Tab &&
                               !(event->modifiers() & Qt::ShiftModifier));
            return;
        }
        name = nameForKey(*event);
    }
    setStringRepresentation(name);
    m_keyCode = unsigned(*code);
    update();
    Q_EMIT hotKeyChanged();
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
