// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/MenuController.h"

#include "platform/TrayHostWatch.h"
#include "settings/Notifications.h"
#include "settings/SettingsStore.h"

#include <QCoreApplication>
#include <QMenu>
#include <QSystemTrayIcon>

namespace {

QIcon themedImage(const QString& name)
{
    return QIcon::fromTheme(name, QIcon(QStringLiteral(":/icons/%1.svg").arg(name)));
}

} // namespace

MenuController::MenuController(QList<QAction*> entries, QObject* parent)
    : QObject(parent), m_entries(std::move(entries)),
      //: The tray icon's tooltip while there is no hot key: the program's name
      //% "Abac"
      m_toolTip(qtTrId("AbacText"))
{
    connect(&Notifications::instance(), &Notifications::preferencesChanged, this,
            &MenuController::preferencesChanged);
    // A tray that starts after the application (a panel late at login, a tray
    // extension turned on) gets the icon then.
    connect(&TrayHostWatch::instance(), &TrayHostWatch::changed, this,
            &MenuController::preferencesChanged);
    if (SettingsStore::standard().isYes(AbacShowMenuIconKey))
        addMenu();
}

MenuController::~MenuController() = default;

QIcon MenuController::menuImage()
{
    return themedImage(QStringLiteral("org.abac.Abac-menu"));
}

QIcon MenuController::alternativeMenuImage()
{
    return themedImage(QStringLiteral("org.abac.Abac-menu-alternative"));
}

void MenuController::addMenu()
{
    // Made before a tray is there, the icon could stay out of the one that comes:
    // Qt picks the kind of tray once, at the first icon.
    if (m_statusItem || !TrayHostWatch::instance().present())
        return;
    makeMenu();
    m_statusItem = std::make_unique<QSystemTrayIcon>(menuImage());
    m_statusItem->setToolTip(m_toolTip);
    // Before the icon is shown: a StatusNotifierItem host may ask for the menu as
    // soon as the icon registers.
    m_statusItem->setContextMenu(m_menu.get());
    // The highlighted state: the alternative image while the menu is open.
    QSystemTrayIcon* item = m_statusItem.get();
    connect(m_menu.get(), &QMenu::aboutToShow, item,
            [item] { item->setIcon(alternativeMenuImage()); });
    connect(m_menu.get(), &QMenu::aboutToHide, item, [item] { item->setIcon(menuImage()); });
    connect(m_statusItem.get(), &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger)
                    Q_EMIT showCalculatorRequested();
            });
    m_statusItem->show();
}

void MenuController::makeMenu()
{
    if (m_menu)
        return;
    m_menu = std::make_unique<QMenu>();
    m_menu->addActions(m_entries);
    connect(m_menu.get(), &QMenu::aboutToShow, this, &MenuController::menuUsed);
    connect(m_menu.get(), &QMenu::hovered, this, &MenuController::menuUsed);
    connect(m_menu.get(), &QMenu::aboutToHide, this, &MenuController::menuUsed);
}

void MenuController::removeMenu()
{
    if (!m_statusItem)
        return;
    m_statusItem->hide();
    m_statusItem.reset();
}

void MenuController::setHotKeyName(const QString& name)
{
    //: The tray icon's tooltip. %1 is the hot key ("Super+Alt+C").
    //% "Abac: %1 shows the calculator"
    const QString withKey = qtTrId("TrayToolTip").arg(name);
    //% "Abac"
    m_toolTip = name.isEmpty() ? qtTrId("AbacText") : withKey;
    if (m_statusItem)
        m_statusItem->setToolTip(m_toolTip);
}

void MenuController::preferencesChanged()
{
    if (SettingsStore::standard().isYes(AbacShowMenuIconKey))
        addMenu();
    else
        removeMenu();
}
