// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for bench/popup.sh: a bare Qt 6 window of the calculator's size that
// paints one line of text, repaints on every key, and shows itself on SIGUSR1.
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QSocketNotifier>
#include <QWidget>

#include <csignal>
#include <cstdio>
#include <ctime>

#include <sys/socket.h>
#include <unistd.h>

namespace {

// Carries the signal into the event loop: the handler writes to end 0, the notifier watches end 1.
int g_signalPipe[2];

void trace(const char* what)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // The LL makes the product 64-bit. 2 s and 5 ns print as 2000000005, on a clock that other
    // processes on the machine share.
    std::fprintf(stderr, "abac-trace %s %lld\n", what, now.tv_sec * 1000000000LL + now.tv_nsec);
}

class BareWindow : public QWidget {
public:
    BareWindow() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool)
    {
        resize(480, 174);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        trace("key");
        m_text += event->text();
        update();
    }
    void paintEvent(QPaintEvent*) override
    {
        {
            // The inner block destroys the painter, which ends the painting, before "painted" is
            // stamped.
            QPainter painter(this);
            painter.fillRect(rect(), Qt::black);
            painter.setPen(Qt::white);
            QFont font(QStringLiteral("Helvetica"));
            font.setPixelSize(60);
            painter.setFont(font);
            painter.drawText(rect(), Qt::AlignRight | Qt::AlignTop, m_text);
        }
        trace("painted");
    }

private:
    QString m_text;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    BareWindow window;
    socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe);
    // A handler may call only async-signal-safe functions; write() is one, Qt's window calls are
    // not. The socket pair must exist by now.
    std::signal(SIGUSR1, [](int) { (void)!write(g_signalPipe[0], "s", 1); });
    QSocketNotifier notifier(g_signalPipe[1], QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, [&] {
        // Takes one byte per activation; if several signals queued up, the notifier fires again
        // for the rest. The stamp comes before show(), so it marks the start of the pop-up.
        char c;
        (void)!read(g_signalPipe[1], &c, 1);
        trace("hotkey");
        window.show();
        window.activateWindow();
    });
    return app.exec();
}
