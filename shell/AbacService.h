// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QString>

#include <optional>

class AbacView;
class ApplicationActivation;

// What other programs ask of the running calculator, on the session bus: show a
// text, calculate it, or calculate it and have the result back. Each request runs
// the view's own steps (clear, show, type the text, "="), so the calculator ends
// in the same state as after the keys. The public slots carry the bus's method
// names (org.abac.Abac.xml); a generated adaptor calls them.
class AbacService : public QObject, protected QDBusContext {
    Q_OBJECT
public:
    explicit AbacService(AbacView& view);
    ~AbacService() override;

    AbacView& view() const { return m_view; }

    enum class Published { Yes, AnotherInstance, NoBus };
    // Puts the service on the session bus under its one name. AnotherInstance when
    // another process holds the name; NoBus, with the reason, when there is no bus.
    Published publish(QDBusConnection bus, QString* reason);

public Q_SLOTS:
    void Show();
    void ShowPreferences();
    void ShowSelection(const QString& text);
    void CalculateSelection(const QString& text);
    QString CalculateSelectionAndReturn(const QString& text);
    void ShowDesktopSelection();
    void CalculateDesktopSelection();
    QString CalculateDesktopSelectionAndReturn();

private:
    // Refuses, with a bus error to the caller, a text too long to type.
    bool refused(const QString& text);
    // Clears, types the text and calculates, without showing the window. None, with
    // a bus error to the caller, for a text too long or one that reached a limit.
    std::optional<QString> calculateAndReturn(const QString& text);
    QString desktopSelection() const;

    AbacView& m_view;
    // The freedesktop application interface, published beside this one.
    ApplicationActivation* m_application;
};
