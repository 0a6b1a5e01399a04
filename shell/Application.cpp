// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Application.h"

#include "settings/PreferenceControllerBase.h"
#include "shell/AbacController.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>
#include <QVersionNumber>

#include <xcb/xcb.h>

#include <cstdio>

namespace {

// Qt aborts when it cannot reach the display; find out first, and say so plainly.
bool x11DisplayReachable()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool reachable = connection && !xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    return reachable;
}

void installTranslations(QApplication& app)
{
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(), QStringLiteral("abac"), QStringLiteral("_"),
                         QStringLiteral(":/i18n")) ||
        translator->load(QStringLiteral(":/i18n/abac_en.qm")))
        QApplication::installTranslator(translator);
}

// The oldest Qt this build works with.
const QVersionNumber kMinimumQt(6, 4, 0);

} // namespace

int runApplication(int argc, char** argv)
{
    // The hot key and the focus handling are X11's, also under XWayland.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    if (!x11DisplayReachable()) {
        std::fprintf(stderr, "abac: no X11 display to show the calculator on (is DISPLAY set?).\n"
                             "abac --calculate works without one; see abac --help.\n");
        return 1;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("abac"));
    QApplication::setQuitOnLastWindowClosed(false);
    installTranslations(app);

    if (QLibraryInfo::version() < kMinimumQt) {
        QMessageBox::critical(nullptr, QStringLiteral("Abac"), qtTrId("InvalidSystemVersion"),
                              QMessageBox::Ok);
        return 1;
    }
    PreferenceControllerBase::initDefaults();

    AbacController controller;
    return app.exec();
}
