// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Application.h"

#include "prefs/MenuController.h"
#include "settings/PreferenceControllerBase.h"
#include "shell/AbacCommands.h"
#include "shell/AbacController.h"
#include "shell/AbacService.h"
#include "shell/AbacView.h"
#include "shell/AbacWindow.h"
#include "shell/BackgroundStart.h"
#include "shell/InstanceClient.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QTranslator>
#include <QVersionNumber>

#include <cstdio>
#include <optional>

namespace {

void installTranslations(QApplication& app)
{
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(), QStringLiteral("abac"), QStringLiteral("_"),
                         QStringLiteral(":/i18n")) ||
        translator->load(QStringLiteral(":/i18n/abac_en.qm")))
        QApplication::installTranslator(translator);
}

// The windows' icon, at the sizes task bars and window lists use. Left to Qt, a
// scalable icon is drawn up to 128 px for the window manager, fills large enough to
// start the raster engine's pool of painting threads.
QIcon windowIcon()
{
    const QIcon drawing = QIcon::fromTheme(QStringLiteral("org.abac.Abac"),
                                           QIcon(QStringLiteral(":/icons/org.abac.Abac.svg")));
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64})
        icon.addPixmap(drawing.pixmap(size));
    return icon;
}

// The oldest Qt this build works with.
const QVersionNumber kMinimumQt(6, 4, 0);

} // namespace

int runApplication(int argc, char** argv)
{
    // The hot key and the focus handling are X11's, also under XWayland. Qt aborts
    // when no platform can start, so the display-less fallback lets us say why
    // plainly instead, without a second connection to find out first.
    const auto noDisplay = [] {
        std::fprintf(stderr, "abac: no X11 display to show the calculator on (is DISPLAY set?).\n"
                             "abac --calculate works without one; see abac --help.\n");
        return 1;
    };
    // The platform chosen below is the calculator's alone; programs it starts (the
    // help viewer) get the user's.
    const std::optional<QByteArray> userPlatform =
        qEnvironmentVariableIsSet("QT_QPA_PLATFORM")
            ? std::optional<QByteArray>(qgetenv("QT_QPA_PLATFORM"))
            : std::nullopt;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            return noDisplay();
        qputenv("QT_QPA_PLATFORM", "xcb;offscreen");
    } else if (qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(u"wayland")) {
        // A native Wayland window is placed where the compositor likes and may be
        // covered by others: no shell Qt has here lets a program place its window or
        // keep it above. Where XWayland runs, the pop-up stays an X11 window.
        if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
            std::fprintf(stderr,
                         "abac: QT_QPA_PLATFORM asks for Wayland, but a Wayland window cannot "
                         "be placed at its corner or kept above other windows; the calculator "
                         "runs on X11 (XWayland) instead.\n");
            qputenv("QT_QPA_PLATFORM", "xcb");
        } else {
            std::fprintf(stderr,
                         "abac: no X11 display (XWayland): the calculator runs as a Wayland "
                         "window, which the desktop places where it likes and may cover with "
                         "other windows.\n");
        }
    }

    QApplication app(argc, argv);
    if (QGuiApplication::platformName() == QLatin1String("offscreen") &&
        qEnvironmentVariable("QT_QPA_PLATFORM") != QLatin1String("offscreen"))
        return noDisplay();
    if (userPlatform)
        qputenv("QT_QPA_PLATFORM", *userPlatform);
    else
        qunsetenv("QT_QPA_PLATFORM");
    // The class of every window's WM_CLASS, which the menu entry's StartupWMClass
    // names; with the desktop file name and the icon, task bars and docks show the
    // preferences and the history as Abac's.
    QApplication::setApplicationName(QStringLiteral("abac"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.abac.Abac"));
    QApplication::setWindowIcon(windowIcon());
    QApplication::setQuitOnLastWindowClosed(false);
    installTranslations(app);

    if (QLibraryInfo::version() < kMinimumQt) {
        QMessageBox::critical(nullptr, QStringLiteral("Abac"), qtTrId("InvalidSystemVersion"),
                              QMessageBox::Ok);
        return 1;
    }
    PreferenceControllerBase::initDefaults();

    // One calculator per session: a second start shows the first one's instead.
    const bool preferences = QApplication::arguments().contains(QStringLiteral("--preferences"));
    const QString showMethod =
        preferences ? QStringLiteral("ShowPreferences") : QStringLiteral("Show");
    const QDBusConnection bus = QDBusConnection::sessionBus();
    // Until this start holds the name or has handed over: only the start that keeps
    // the name ever takes the hot key.
    instance::StartLock startLock;
    if (const auto reply = instance::callRunning(bus, showMethod)) {
        if (reply->status == instance::Reply::Status::Answered)
            return 0;
        std::fprintf(stderr, "abac: the calculator running in this session does not answer: %s\n",
                     qPrintable(reply->message));
        return 1;
    }

    AbacController controller;
    AbacService service(*controller.window()->view());
    QString reason;
    switch (service.publish(bus, &reason)) {
    case AbacService::Published::Yes:
        break;
    case AbacService::Published::AnotherInstance:
        // Another start won without waiting for this one (it gave up waiting, or
        // does not take the start lock).
        if (instance::call(bus, showMethod).status == instance::Reply::Status::Answered)
            return 0;
        std::fprintf(stderr, "abac: another calculator holds the session bus name but does not "
                             "answer; other programs cannot reach this one.\n");
        break;
    case AbacService::Published::NoBus:
        std::fprintf(stderr,
                     "abac: no session bus (%s); other programs cannot reach the "
                     "calculator.\n",
                     qPrintable(reason));
        break;
    }
    startLock.release();
    // The tray icon and its menu: the application's own commands.
    QMenu trayMenu;
    trayMenu.addActions(controller.commands().trayMenu());
    MenuController menuController(&trayMenu);
    controller.attachTray(menuController);

    // The calculator runs: a command that started it from a terminal may end now.
    background::ready();
    if (!controller.welcomeFirstTimeUser() && preferences)
        controller.showPreferencePanel();
    return app.exec();
}
