// SPDX-License-Identifier: GPL-3.0-or-later
// Another X client for the tests: it reads or owns the CLIPBOARD or PRIMARY
// selection, as a text editor next to the calculator would.
//   clipboard-peer get clipboard|primary   prints the text; exit 3 when there is none
//   clipboard-peer set clipboard|primary   owns the text read from standard input,
//                                          prints "ready", serves until it loses it
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc != 3 || (std::strcmp(argv[1], "get") != 0 && std::strcmp(argv[1], "set") != 0)) {
        std::fputs("usage: clipboard-peer get|set clipboard|primary\n", stderr);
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

    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return 1;
    clipboard->setText(QString::fromUtf8(in.readAll()), mode);
    QObject::connect(clipboard, &QClipboard::changed, &app, [&](QClipboard::Mode changed) {
        if (changed == mode && !(mode == QClipboard::Selection ? clipboard->ownsSelection()
                                                               : clipboard->ownsClipboard()))
            app.quit();
    });
    std::puts("ready");
    std::fflush(stdout);
    return app.exec();
}
