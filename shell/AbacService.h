// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/X11SelectionReader.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QString>

#include <functional>
#include <variant>

class AbacView;
class ApplicationActivation;

// What other programs ask of the running calculator, on the session bus: show a
// text, calculate it, or calculate it and have the result back. Each request runs
// the view's own steps (clear, show, type the text, "="), so the calculator ends
// in the same state as after the keys. A text whose result goes back unseen is the
// right number or refused (outside::calculate). The public slots carry the bus's
// method names (org.abac.Abac.xml); a generated adaptor calls them.
class AbacService : public QObject, protected QDBusContext {
    Q_OBJECT
public:
    explicit AbacService(AbacView& view);
    ~AbacService() override;

    AbacView& view() const { return m_view; }

    enum class Published { Yes, AnotherInstance, NoBus };
    // A bus error for the caller.
    struct Failure {
        QString name;
        QString message;
    };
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
    // A bus call answered once the desktop's selection has come.
    class DelayedCall;
    using Selection = X11SelectionReader::Result;

    // Refuses, with a bus error to the caller, a text too long to type.
    bool refused(const QString& text);
    // Clears, types the text and calculates, without showing the window: the result, or
    // why there is none (a text too long, past a limit, not an expression, or empty),
    // and then the memory is as it was.
    std::variant<QString, Failure> calculateAndReturn(const QString& text);
    // Reads the desktop's selection, without holding up the window, and hands it on
    // when it has come; a bus call is answered then.
    void readDesktopSelection(const std::function<void(const Selection&, DelayedCall&)>& use);
    // Shows the calculator with the selection typed in, and "=" when asked.
    void showDesktopSelection(bool calculate);

    AbacView& m_view;
    // The freedesktop application interface, published beside this one.
    ApplicationActivation* m_application;
    X11SelectionReader m_selectionReader;
};
