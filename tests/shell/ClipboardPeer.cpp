// SPDX-License-Identifier: GPL-3.0-or-later
// Another X client for the tests: it reads or owns the CLIPBOARD or PRIMARY
// selection, as a text editor next to the calculator would.
//   clipboard-peer get clipboard|primary   prints the text; exit 3 when there is none
//   clipboard-peer set clipboard|primary   owns the text read from standard input,
//                                          prints "ready", serves until it loses it
//   clipboard-peer image clipboard|primary the same with a picture and no text
//   clipboard-peer hang clipboard|primary  owns it and never answers a request
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace {

// Takes the selection on a connection of its own whose events nobody reads, so that
// requests for it go unanswered, as with a program that has stopped. (Qt answers the
// requests that reach its own connection, for any window.)
void ownWithoutAnswering(bool primary)
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_atom_t selection = XCB_ATOM_PRIMARY;
    if (!primary) {
        const char name[] = "CLIPBOARD";
        auto* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
        selection = reply->atom;
        std::free(reply);
    }
    xcb_set_selection_owner(connection, window, selection, XCB_CURRENT_TIME);
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

} // namespace

int main(int argc, char** argv)
{
    const char* const modes[] = {"get", "set", "image", "hang"};
    if (argc != 3 || std::none_of(std::begin(modes), std::end(modes), [&](const char* mode) {
            return std::strcmp(argv[1], mode) == 0;
        })) {
        std::fputs("usage: clipboard-peer get|set|image|hang clipboard|primary\n", stderr);
        return 2;
    }
    QGuiApplication app(argc, argv);
    const QClipboard::Mode mode =
        std::strcmp(argv[2], "primary") == 0 ? QClipboard::Selection : QClipboard::Clipboard;
    QClipboard* clipboard = QGuiApplication::clipboard();

    if (std::strcmp(argv[1], "get") == 0) {
        const QMimeData* data = clipboard->mimeData(mode);
        if (!data || !data->hasText())
            return 3;
        const QByteArray text = data->text().toUtf8();
        std::fwrite(text.constData(), 1, std::size_t(text.size()), stdout);
        return 0;
    }

    if (std::strcmp(argv[1], "hang") == 0) {
        ownWithoutAnswering(mode == QClipboard::Selection);
        std::puts("ready");
        std::fflush(stdout);
        return app.exec();
    }
    if (std::strcmp(argv[1], "image") == 0) {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        clipboard->setImage(picture, mode);
    } else {
        QFile in;
        if (!in.open(stdin, QIODevice::ReadOnly))
            return 1;
        clipboard->setText(QString::fromUtf8(in.readAll()), mode);
    }
    QObject::connect(clipboard, &QClipboard::changed, &app, [&](QClipboard::Mode changed) {
        if (changed == mode && !(mode == QClipboard::Selection ? clipboard->ownsSelection()
                                                               : clipboard->ownsClipboard()))
            app.quit();
    });
    std::puts("ready");
    std::fflush(stdout);
    return app.exec();
}
