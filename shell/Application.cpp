// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Application.h"

#include "cli/BackgroundStart.h"
#include "cli/InstanceClient.h"
#include "cli/RunningLock.h"
#include "prefs/MenuController.h"
#include "settings/InterfaceLanguage.h"
#include "settings/Report.h"
#include "settings/StoredPreferences.h"
#include "shell/AbacCommands.h"
#include "shell/AbacController.h"
#include "shell/AbacService.h"
#include "shell/AbacView.h"
#include "shell/AbacWindow.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPixmap>
#include <QVersionNumber>

#include <optional>
#include <utility>

namespace {

// The windows' icon, at the sizes task bars and window lists use, drawn at build time
// and kept as bare pixels: it needs no SVG or PNG library, and no drawing large enough
// to start the raster engine's pool of painting threads. Menus and docks take the menu
// entry's icon, which follows the icon theme.
QIcon windowIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64}) {
        QFile file(QStringLiteral(":/icons/window-icon/%1.rgba").arg(size));
        QImage image(size, size, QImage::Format_RGBA8888);
        if (!file.open(QIODevice::ReadOnly) ||
            file.read(reinterpret_cast<char*>(image.bits()), image.sizeInBytes()) !=
                image.sizeInBytes())
            continue;
        icon.addPixmap(QPixmap::fromImage(std::move(image)));
    }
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
    const auto noDisplay = [&argc, argv] {
        // Said before the application could start, in the user's language all the same.
        std::optional<QCoreApplication> core;
        if (!QCoreApplication::instance()) {
            core.emplace(argc, argv);
            interfacelanguage::install(*core, false);
        }
        //: On standard error, after "abac: "
        //% "no X11 display to show the calculator on (is DISPLAY set?).\n"
        //% "abac --calculate works without one; see abac --help."
        warn(qtTrId("NoDisplay"));
        return 1;
    };
    // The platform chosen below is the calculator's alone; programs it starts (the
    // help viewer) get the user's.
    const std::optional<QByteArray> userPlatform =
        qEnvironmentVariableIsSet("QT_QPA_PLATFORM")
            ? std::optional<QByteArray>(qgetenv("QT_QPA_PLATFORM"))
            : std::nullopt;
    enum class WaylandAsked { No, OnXWayland, Native } waylandAsked = WaylandAsked::No;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            return noDisplay();
        qputenv("QT_QPA_PLATFORM", "xcb;offscreen");
    } else if (qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(u"wayland")) {
        // A native Wayland window is placed where the compositor likes and may be
        // covered by others: no shell Qt has here lets a program place its window or
        // keep it above. Where XWayland runs, the pop-up stays an X11 window.
        waylandAsked = qEnvironmentVariableIsEmpty("DISPLAY") ? WaylandAsked::Native
                                                              : WaylandAsked::OnXWayland;
        if (waylandAsked == WaylandAsked::OnXWayland)
            qputenv("QT_QPA_PLATFORM", "xcb");
    }

    QApplication app(argc, argv);
    interfacelanguage::install(app, true);
    if (waylandAsked == WaylandAsked::OnXWayland)
        //: On standard error, after "abac: "
        //% "QT_QPA_PLATFORM asks for Wayland, but a Wayland window cannot be placed at its "
        //% "corner or kept above other windows; the calculator runs on X11 (XWayland) instead."
        warn(qtTrId("WaylandDeclined"));
    else if (waylandAsked == WaylandAsked::Native)
        //: On standard error, after "abac: "
        //% "no X11 display (XWayland): the calculator runs as a Wayland window, which the "
        //% "desktop places where it likes and may cover with other windows."
        warn(qtTrId("WaylandWindow"));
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

    if (QLibraryInfo::version() < kMinimumQt) {
        //: An alert at start-up when the installed Qt is too old
        //% "Abac needs a newer Qt than the one installed (6.4 or later)."
        const QString tooOld = qtTrId("InvalidSystemVersion");
        //% "Abac"
        QMessageBox::critical(nullptr, qtTrId("AbacText"), tooOld, QMessageBox::Ok);
        return 1;
    }
    registerDefaultSettings();

    // One calculator per session: a second start shows the first one's instead.
    const bool preferences = QApplication::arguments().contains(QStringLiteral("--preferences"));
    const QString showMethod =
        preferences ? QStringLiteral("ShowPreferences") : QStringLiteral("Show");
    const QDBusConnection bus = QDBusConnection::sessionBus();
    // Until this start holds the name or has handed over: only the start that keeps
    // the name ever takes the hot key.
    instance::StartLock startLock;
    if (const std::optional<int> status = instance::handOver(bus, showMethod))
        return *status;

    AbacController controller;
    AbacService service(*controller.window()->view());
    QString reason;
    switch (service.publish(bus, &reason)) {
    case AbacService::Published::Yes:
        // From now on `abac` hands its requests to this calculator.
        instance::holdRunningLock();
        break;
    case AbacService::Published::AnotherInstance:
        // Another start won without waiting for this one (it gave up waiting, or
        // does not take the start lock).
        if (instance::call(bus, showMethod).status == instance::Reply::Status::Answered)
            return 0;
        //: On standard error, after "abac: "
        //% "another calculator holds the session bus name but does not answer; other "
        //% "programs cannot reach this one."
        warn(qtTrId("BusNameHeld"));
        break;
    case AbacService::Published::NoBus:
        //: On standard error, after "abac: ". %1 is why (the bus library's words).
        //% "no session bus (%1); other programs cannot reach the calculator."
        warn(qtTrId("NoSessionBus").arg(reason));
        break;
    }
    startLock.release();
    // The tray icon and its menu: the application's own commands.
    MenuController menuController(controller.commands().trayMenu());
    controller.attachTray(menuController);

    // The calculator runs: a command that started it from a terminal may end now.
    background::ready();
    // The welcome names the hot key, or says why it does not work: it waits for the
    // desktop's answer.
    controller.whenHotKeySettled([&controller, preferences] {
        if (!controller.welcomeFirstTimeUser() && preferences)
            controller.showPreferencePanel();
    });
    return app.exec();
}
