// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/AbacService.h"

#include "abacadaptor.h"

#include "calculator/SelectionService.h"
#include "cli/BusNames.h"
#include "shell/AbacView.h"
#include "shell/ApplicationActivation.h"

#include <QClipboard>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>

#include <chrono>
#include <optional>

#include <malloc.h>

AbacService::AbacService(AbacView& view)
    : m_view(view), m_application(new ApplicationActivation(*this))
{
    m_application->setParent(this);
    new AbacAdaptor(this);
}

AbacService::~AbacService() = default;

AbacService::Published AbacService::publish(QDBusConnection bus, QString* reason)
{
    if (!bus.isConnected()) {
        *reason = bus.lastError().message();
        return Published::NoBus;
    }
    // The object first: a call that started us (bus activation) is delivered the
    // moment the name is ours.
    if (!bus.registerObject(bus::kPath, this, QDBusConnection::ExportAdaptors) ||
        !bus.registerObject(bus::kApplicationPath, m_application,
                            QDBusConnection::ExportAdaptors)) {
        bus.unregisterObject(bus::kPath);
        //: Why the calculator has no session bus, in NoSessionBus. %1 and %2 are bus paths.
        //% "the objects %1 and %2 are taken on this connection"
        *reason = qtTrId("BusObjectsTaken").arg(bus::kPath, bus::kApplicationPath);
        return Published::NoBus;
    }
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        bus.interface()->registerService(bus::kService, QDBusConnectionInterface::DontQueueService,
                                         QDBusConnectionInterface::DontAllowReplacement);
    if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered)
        return Published::Yes;
    bus.unregisterObject(bus::kPath);
    bus.unregisterObject(bus::kApplicationPath);
    if (reply.isValid())
        return Published::AnotherInstance;
    *reason = reply.error().message();
    return Published::NoBus;
}

namespace {

// An owner that has not answered by then will not: Qt's own reads wait 5 s, twice.
constexpr std::chrono::milliseconds kSelectionWait{1000};

} // namespace

// The bus call being answered, kept while the selection is read. Without a bus call
// (a direct call) there is no one to answer.
class AbacService::DelayedCall {
public:
    explicit DelayedCall(AbacService& service)
    {
        if (!service.calledFromDBus())
            return;
        service.setDelayedReply(true);
        m_connection = service.connection();
        m_message = service.message();
    }
    void answer(const QVariantList& arguments = {})
    {
        if (m_connection)
            m_connection->send(m_message.createReply(arguments));
    }
    void fail(const Failure& failure)
    {
        if (m_connection)
            m_connection->send(m_message.createErrorReply(failure.name, failure.message));
    }

private:
    std::optional<QDBusConnection> m_connection;
    QDBusMessage m_message;
};

namespace {

QString selectionHoldsNothing()
{
    //: Why the desktop's selection gave no result
    //% "the selection holds nothing to calculate"
    return qtTrId("SelectionHoldsNothing");
}

AbacService::Failure tooLong()
{
    //: Why a text handed to the calculator was refused. %1 is a number of bytes.
    //% "the text is longer than %1 bytes"
    return {bus::kTextTooLong, qtTrId("TextTooLong").arg(kMaxSelectionBytes)};
}

// Why a selection gives nothing to calculate; none when it has text.
std::optional<AbacService::Failure> nothingIn(const X11SelectionReader::Result& selection)
{
    using Status = X11SelectionReader::Result::Status;
    switch (selection.status) {
    case Status::Text:
        return std::nullopt;
    case Status::TooLong:
        return tooLong();
    case Status::NoOwner:
        //: Why the desktop's selection gave nothing to calculate
        //% "nothing is selected"
        return AbacService::Failure{bus::kNothingToCalculate, qtTrId("NothingSelected")};
    case Status::NoText:
        //: Why the desktop's selection gave nothing to calculate
        //% "the selection holds no text"
        return AbacService::Failure{bus::kNothingToCalculate, qtTrId("SelectionHoldsNoText")};
    case Status::TimedOut:
        //: Why the desktop's selection gave nothing to calculate. %1 is a number of seconds.
        //% "the program that holds the selection did not hand it over within %1 s"
        return AbacService::Failure{
            bus::kNothingToCalculate,
            qtTrId("SelectionTimedOut").arg(kSelectionWait.count() / 1000.0)};
    case Status::NoDisplay:
        break;
    }
    //: Why the desktop's selection gave nothing to calculate
    //% "there is no X display to read the selection from"
    return AbacService::Failure{bus::kNothingToCalculate, qtTrId("NoDisplayForSelection")};
}

} // namespace

bool AbacService::refused(const QString& text)
{
    if (!selectionTooLong(text))
        return false;
    if (calledFromDBus()) {
        const Failure failure = tooLong();
        sendErrorReply(failure.name, failure.message);
    }
    return true;
}

void AbacService::readDesktopSelection(
    const std::function<void(const Selection&, DelayedCall&)>& use)
{
    DelayedCall call(*this);
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection()) {
        m_selectionReader.read(
            kMaxSelectionBytes, kSelectionWait,
            [use, call](const Selection& selection) mutable { use(selection, call); });
        return;
    }
    // Wayland desktops without a primary selection leave the clipboard.
    const QMimeData* data = clipboard->mimeData(QClipboard::Clipboard);
    Selection selection;
    selection.status =
        data && data->hasText() ? Selection::Status::Text : Selection::Status::NoText;
    if (data && data->hasText())
        selection.text = data->text();
    if (selectionTooLong(selection.text))
        selection.status = Selection::Status::TooLong;
    use(selection, call);
}

void AbacService::Show()
{
    m_view.showAbac();
}

void AbacService::ShowPreferences()
{
    m_view.showPreferences();
}

void AbacService::ShowSelection(const QString& text)
{
    if (refused(text))
        return;
    DelayedCall call(*this);
    submit({Steps::Show, text, [call](const Answer&) mutable { call.answer(); }}, calledFromDBus());
}

void AbacService::CalculateSelection(const QString& text)
{
    if (refused(text))
        return;
    DelayedCall call(*this);
    submit({Steps::Calculate, text, [call](const Answer&) mutable { call.answer(); }},
           calledFromDBus());
}

namespace {

// The answer to a text read unseen: the result, or why there is none.
std::variant<QString, AbacService::Failure>
answerOf(const outside::Reading& reading, Abaculator& calculator, const ExprPtr& memoryBefore)
{
    if (reading.outcome == outside::Reading::Outcome::Calculated)
        return calculator.string();
    // What is left of the line would replace the caller's selection with a broken
    // expression or a wrong number; a text answered by an error stores nothing either.
    calculator.setMemory(memoryBefore);
    switch (reading.outcome) {
    case outside::Reading::Outcome::Nothing:
        //: Why a text handed to the calculator gave no result
        //% "the text holds nothing to calculate"
        return AbacService::Failure{bus::kNothingToCalculate, qtTrId("TextHoldsNothing")};
    case outside::Reading::Outcome::LimitReached:
        return AbacService::Failure{bus::kLimitReached, reading.refusal()};
    default:
        return AbacService::Failure{bus::kNotAnExpression, reading.refusal()};
    }
}

} // namespace

std::variant<QString, AbacService::Failure> AbacService::calculateAndReturn(const QString& text)
{
    if (selectionTooLong(text))
        return tooLong();
    m_view.clear();
    const ExprPtr memory = m_view.calculator().memory();
    return answerOf(m_view.calculateUnseen(text), m_view.calculator(), memory);
}

QString AbacService::CalculateSelectionAndReturn(const QString& text)
{
    if (refused(text))
        return {};
    DelayedCall call(*this);
    const std::optional<Answer> now =
        submit({Steps::CalculateAndReturn, text,
                [call](const Answer& answer) mutable {
                    if (const auto* failure = std::get_if<Failure>(&answer))
                        call.fail(*failure);
                    else
                        call.answer({std::get<QString>(answer)});
                }},
               calledFromDBus());
    return now && std::holds_alternative<QString>(*now) ? std::get<QString>(*now) : QString();
}

void AbacService::showDesktopSelection(bool calculate)
{
    readDesktopSelection([this, calculate](const Selection& selection, DelayedCall& call) {
        const std::optional<Failure> nothing = nothingIn(selection);
        // A text too long to type changes nothing; without one, the calculator shows empty.
        if (selection.status == Selection::Status::TooLong) {
            call.fail(*nothing);
            return;
        }
        // Nothing or no text selected is what the user sees; an owner that did not
        // answer is worth saying.
        const std::optional<Failure> timedOut =
            selection.status == Selection::Status::TimedOut ? nothing : std::nullopt;
        submit({calculate ? Steps::Calculate : Steps::Show, selection.text,
                [call, timedOut](const Answer&) mutable {
                    if (timedOut)
                        call.fail(*timedOut);
                    else
                        call.answer();
                }},
               true);
    });
}

void AbacService::ShowDesktopSelection()
{
    showDesktopSelection(false);
}

void AbacService::CalculateDesktopSelection()
{
    showDesktopSelection(true);
}

QString AbacService::CalculateDesktopSelectionAndReturn()
{
    readDesktopSelection([this](const Selection& selection, DelayedCall& call) {
        if (const std::optional<Failure> nothing = nothingIn(selection)) {
            call.fail(*nothing);
            return;
        }
        submit({Steps::CalculateAndReturn, selection.text,
                [this, call](const Answer& answer) mutable {
                    if (const auto* failure = std::get_if<Failure>(&answer)) {
                        Failure said = *failure;
                        if (said.name == bus::kNothingToCalculate)
                            said.message = selectionHoldsNothing();
                        call.fail(said);
                        return;
                    }
                    // Nothing can write into another program's selection; the clipboard
                    // is where the user pastes it over the selection.
                    m_view.writeString(QClipboard::Clipboard);
                    call.answer({std::get<QString>(answer)});
                }},
               true);
    });
    return {};
}

std::optional<AbacService::Answer> AbacService::submit(Request request, bool canWait)
{
    if (canWait && (m_beside || !m_waiting.empty() || request.text.size() > kTypedAtOnce)) {
        m_waiting.push_back(std::move(request));
        startNext();
        return std::nullopt;
    }
    const Answer answer = runNow(request);
    if (request.done)
        request.done(answer);
    return answer;
}

AbacService::Answer AbacService::runNow(const Request& request)
{
    if (request.steps == Steps::CalculateAndReturn)
        return calculateAndReturn(request.text);
    m_view.clear();
    // Shown before the text is typed, so that a show that clears cannot wipe it.
    m_view.showAbac();
    m_view.readString(request.text);
    if (request.steps == Steps::Calculate)
        m_view.addCharacter(u'=', false);
    return QString();
}

void AbacService::startNext()
{
    // One at a time, each in its turn; this runs again when one is done.
    if (m_beside || m_waiting.empty())
        return;
    const Request& request = m_waiting.front();
    if (request.text.size() <= kTypedAtOnce) {
        const Request now = std::move(m_waiting.front());
        m_waiting.pop_front();
        const Answer answer = runNow(now);
        if (now.done)
            now.done(answer);
        QTimer::singleShot(0, this, &AbacService::startNext);
        return;
    }
    if (request.steps == Steps::CalculateAndReturn) {
        m_beside = m_view.calculator().clearedCopy();
        m_calculation = std::make_unique<outside::Calculation>(*m_beside, request.text);
    } else {
        m_view.clear();
        m_view.showAbac();
        m_beside = m_view.calculator().clearedCopy();
        m_keys = outside::mapped(request.text, m_beside->context().formatter());
        m_typed = 0;
    }
    QTimer::singleShot(0, this, &AbacService::typeSlice);
}

void AbacService::typeSlice()
{
    // A slice takes a few milliseconds: the window answers the hot key and paints
    // between two of them.
    constexpr std::chrono::milliseconds kSlice{8};
    bool over = false;
    if (m_calculation) {
        over = m_calculation->typeFor(kSlice);
    } else {
        QElapsedTimer clock;
        clock.start();
        while (m_typed < m_keys.size() && !over) {
            over = m_beside->addCharacter(m_keys.at(m_typed++).unicode(), false) !=
                   Expression::Limit::None;
            if ((m_typed & 255) == 0 && std::chrono::nanoseconds(clock.nsecsElapsed()) > kSlice)
                break;
        }
        over = over || m_typed == m_keys.size();
    }
    if (!over) {
        QTimer::singleShot(0, this, &AbacService::typeSlice);
        return;
    }
    finishTyping();
}

void AbacService::finishTyping()
{
    const Request request = std::move(m_waiting.front());
    m_waiting.pop_front();
    Answer answer = QString();
    if (m_calculation) {
        // "=" as the window's key decision has it, on the calculator beside.
        const outside::Reading reading = m_calculation->finish([this] {
            if (m_view.isCalculatorKey(u'=', false))
                m_beside->addCharacter(u'=', false);
            else
                m_view.addCharacter(u'=', false);
        });
        m_view.clear();
        const ExprPtr memory = m_view.calculator().memory();
        m_view.takeTyped(*m_beside, reading.outcome == outside::Reading::Outcome::Calculated);
        answer = answerOf(reading, m_view.calculator(), memory);
    } else {
        m_view.takeTyped(*m_beside, m_beside->refusal() == Expression::Limit::None);
        if (request.steps == Steps::Calculate)
            m_view.addCharacter(u'=', false);
    }
    m_calculation.reset();
    m_beside.reset();
    m_keys.clear();
    // The long line's tree is gone; the allocator keeps the room it took unless told.
    ::malloc_trim(0);
    if (request.done)
        request.done(answer);
    QTimer::singleShot(0, this, &AbacService::startNext);
}
