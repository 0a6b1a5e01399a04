// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculator/Abaculator.h"
#include "calculator/OutsideText.h"
#include "platform/X11SelectionReader.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QString>

#include <deque>
#include <functional>
#include <memory>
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
    // Whether a long text is being typed, a slice at a time (see kTypedAtOnce).
    bool typingALongText() const { return m_beside != nullptr; }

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
    using Answer = std::variant<QString, Failure>;

    // The view's steps for a text: clear, show (unless the result goes back unseen),
    // type the text, "=" (unless only shown).
    enum class Steps { Show, Calculate, CalculateAndReturn };
    struct Request {
        Steps steps;
        QString text;
        // Called with the answer (the result, or an empty text for the steps without
        // one) once the steps are done.
        std::function<void(const Answer&)> done;
    };
    // Texts up to this length are typed at once. A longer one (up to the size limit it
    // takes a second or two) is typed a slice at a time into a calculator beside the
    // view's, which takes what it left at the end: meanwhile the window answers the hot
    // key, and later requests wait their turn.
    static constexpr qsizetype kTypedAtOnce = 16 * 1024;

    // Runs the steps now, or queues them when the answer can wait (a bus call, answered
    // by done) and a long text or an earlier request calls for it. The answer when run now.
    std::optional<Answer> submit(Request request, bool canWait);
    Answer runNow(const Request& request);
    void startNext();
    void typeSlice();
    void finishTyping();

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
    // The first request is being typed while m_beside is set.
    std::deque<Request> m_waiting;
    std::unique_ptr<Abaculator> m_beside;
    std::unique_ptr<outside::Calculation> m_calculation; // for CalculateAndReturn
    QString m_keys;                                      // for the others, and how far
    qsizetype m_typed = 0;
};
