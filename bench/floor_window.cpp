// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for bench/outside.sh: the least a Qt 6 pop-up of the calculator's kind
// does. A frameless, translucent 480x174 window centred on the screen, shown by a
// passive X11 grab of Super+Alt+C (every Lock/NumLock variant), taking the focus,
// drawing one rounded box and a line of 60 px text, and hiding on Escape. It has no
// settings, no calculator and no fades, so the figures it gives are the toolkit's own.
// It takes the calculator's economies that cost a bare window nothing: the box is
// filled on the painting thread, without the raster engine's pool of threads, and
// the font is resolved once, at the first paint, not at start.
#include "shell/SerialFill.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QWidget>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <cstdlib>
#include <optional>

namespace {

std::uint16_t modifierMaskOf(xcb_connection_t* connection, xcb_key_symbols_t* symbols,
                             xcb_keysym_t keysym)
{
    xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols, keysym);
    xcb_get_modifier_mapping_reply_t* mapping =
        xcb_get_modifier_mapping_reply(connection, xcb_get_modifier_mapping(connection), nullptr);
    std::uint16_t mask = 0;
    if (codes && mapping) {
        const xcb_keycode_t* table = xcb_get_modifier_mapping_keycodes(mapping);
        for (int m = 0; m < 8 && !mask; ++m)
            for (int i = 0; i < mapping->keycodes_per_modifier; ++i)
                for (const xcb_keycode_t* c = codes; *c; ++c)
                    if (table[m * mapping->keycodes_per_modifier + i] == *c)
                        mask = std::uint16_t(1u << m);
    }
    std::free(codes);
    std::free(mapping);
    return mask;
}

class FloorWindow : public QWidget, public QAbstractNativeEventFilter {
public:
    FloorWindow() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool)
    {
        setAttribute(Qt::WA_TranslucentBackground);
        resize(480, 174);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        move(screen.center() - QPoint(240, 87));
        grabHotKey();
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        auto* event = static_cast<xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_KEY_PRESS)
            return false;
        auto* press = reinterpret_cast<xcb_key_press_event_t*>(event);
        if (press->event != m_root || press->detail != m_keycode)
            return false;
        show();
        raise();
        activateWindow();
        xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_PARENT, winId(), press->time);
        xcb_flush(m_connection);
        return true;
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape) {
            hide();
            return;
        }
        if (event->key() == Qt::Key_Backspace)
            m_text.chop(1);
        else
            m_text += event->text();
        update();
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath box;
        box.addRoundedRect(QRectF(rect()), 20, 20);
        fillOnThisThread(painter, box, QColor(0, 0, 0, 153));
        painter.setPen(Qt::white);
        if (!m_font) {
            m_font.emplace(QStringLiteral("Helvetica"));
            m_font->setPixelSize(60);
        }
        painter.setFont(*m_font);
        painter.drawText(rect().adjusted(10, 0, -10, 0), Qt::AlignRight | Qt::AlignTop, m_text);
    }

private:
    void grabHotKey()
    {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        m_connection = x11->connection();
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(m_connection);
        xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols, 'c');
        m_keycode = codes ? codes[0] : 0;
        std::free(codes);
        const auto mask = std::uint16_t(modifierMaskOf(m_connection, symbols, 0xffeb) |
                                        modifierMaskOf(m_connection, symbols, 0xffe9));
        const std::uint16_t numLock = modifierMaskOf(m_connection, symbols, 0xff7f);
        xcb_key_symbols_free(symbols);
        for (std::uint16_t lock : {std::uint16_t(0), std::uint16_t(XCB_MOD_MASK_LOCK), numLock,
                                   std::uint16_t(numLock | XCB_MOD_MASK_LOCK)})
            xcb_grab_key(m_connection, 1, m_root, std::uint16_t(mask | lock), m_keycode,
                         XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        xcb_flush(m_connection);
    }

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_keycode_t m_keycode = 0;
    QString m_text = QStringLiteral("0");
    std::optional<QFont> m_font;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    FloorWindow window;
    return app.exec();
}
