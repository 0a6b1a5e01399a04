// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QList>
#include <QObject>

#include <memory>

class QAction;
class QMenu;
class QSystemTrayIcon;

// The optional tray icon through which the background app is reached: its menu
// carries the application's commands and a left click shows the calculator. It is
// there exactly while "Show Menu Icon" is "Yes" and follows the setting whenever the
// preferences are confirmed, keeping an existing icon in place. Without a tray
// there is no icon, and one comes when a tray does.
class MenuController : public QObject {
    Q_OBJECT
public:
    // The entries are the application's commands, which outlive this controller.
    explicit MenuController(QList<QAction*> entries, QObject* parent = nullptr);
    ~MenuController() override;

    // The icon, or none while it is not shown or no tray is there.
    QSystemTrayIcon* statusItem() const { return m_statusItem.get(); }
    // The icon's menu, made with the first icon: without a tray nothing asks for it,
    // and a host may read it as soon as the icon is there.
    QMenu* menu() const { return m_menu.get(); }

    void addMenu();
    void removeMenu();
    // The icon's tooltip names the hot key; empty: there is none that works.
    void setHotKeyName(const QString& name);
    QString toolTip() const { return m_toolTip; }

    // The images from the icon theme, with the copies built into the program for a
    // run from the build tree.
    static QIcon menuImage();
    static QIcon alternativeMenuImage();

Q_SIGNALS:
    // A left click on the icon.
    void showCalculatorRequested();
    // The user opens, moves through or closes the icon's menu: activity, as in the
    // calculator's own menu, so that the calculator does not hide under it.
    void menuUsed();

private:
    void preferencesChanged();
    void makeMenu();

    QList<QAction*> m_entries;
    // Before the icon, which must go first.
    std::unique_ptr<QMenu> m_menu;
    std::unique_ptr<QSystemTrayIcon> m_statusItem;
    QString m_toolTip;
};
