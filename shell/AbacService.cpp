// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/AbacService.h"

#include "abacadaptor.h"

#include "calculator/SelectionService.h"
#include "shell/AbacController.h"
#include "shell/AbacView.h"
#include "shell/ApplicationActivation.h"
#include "shell/BusNames.h"

#include <QClipboard>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QMimeData>

#include <chrono>
#include <optional>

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
        *reason = QStringLiteral("the objects %1 and %2 are taken on this connection")
                      .arg(bus::kPath, bus::kApplicationPath);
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

AbacService::Failure tooLong()
{
    return {bus::kTextTooLong,
            QStringLiteral("the text is longer than %1 bytes").arg(kMaxSelectionBytes)};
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
        return AbacService::Failure{bus::kNothingToCalculate,
                                    QStringLiteral("nothing is selected")};
    case Status::NoText:
        return AbacService::Failure{bus::kNothingToCalculate,
                                    QStringLiteral("the selection holds no text")};
    case Status::TimedOut:
        return AbacService::Failure{
            bus::kNothingToCalculate,
            QStringLiteral("the program that holds the selection did not hand it over within %1 s")
                .arg(kSelectionWait.count() / 1000.0)};
    case Status::NoDisplay:
        break;
    }
    return AbacService::Failure{bus::kNothingToCalculate,
                                QStringLiteral("there is no X display to read the selection from")};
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
    if (AbacController* controller = m_view.controller())
        controller->showPreferencePanel();
}

void AbacService::ShowSelection(const QString& text)
{
    if (refused(text))
        return;
    m_view.clear();
    // Shown before the text is typed, so that a show that clears cannot wipe it.
    m_view.showAbac();
    m_view.readString(text);
}

void AbacService::CalculateSelection(const QString& text)
{
    if (refused(text))
        return;
    m_view.clear();
    m_view.showAbac();
    m_view.readString(text);
    m_view.addCharacter(u'=', false);
}

std::variant<QString, AbacService::Failure> AbacService::calculateAndReturn(const QString& text)
{
    if (selectionTooLong(text))
        return tooLong();
    m_view.clear();
    const ExprPtr memory = m_view.calculator().memory();
    const outside::Reading reading = m_view.calculateUnseen(text);
    if (reading.outcome == outside::Reading::Outcome::Calculated)
        return m_view.calculator().string();
    // What is left of the line would replace the caller's selection with a broken
    // expression or a wrong number; a text answered by an error stores nothing either.
    m_view.calculator().setMemory(memory);
    switch (reading.outcome) {
    case outside::Reading::Outcome::Nothing:
        return Failure{bus::kNothingToCalculate,
                       QStringLiteral("the text holds nothing to calculate")};
    case outside::Reading::Outcome::LimitReached:
        return Failure{bus::kLimitReached, reading.refusal()};
    default:
        return Failure{bus::kNotAnExpression, reading.refusal()};
    }
}

QString AbacService::CalculateSelectionAndReturn(const QString& text)
{
    const auto answer = calculateAndReturn(text);
    if (const auto* failure = std::get_if<Failure>(&answer)) {
        if (calledFromDBus())
            sendErrorReply(failure->name, failure->message);
        return {};
    }
    return std::get<QString>(answer);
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
        m_view.clear();
        m_view.showAbac();
        m_view.readString(selection.text);
        if (calculate)
            m_view.addCharacter(u'=', false);
        // Nothing or no text selected is what the user sees; an owner that did not
        // answer is worth saying.
        if (selection.status == Selection::Status::TimedOut)
            call.fail(*nothing);
        else
            call.answer();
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
        auto answer = calculateAndReturn(selection.text);
        if (auto* failure = std::get_if<Failure>(&answer)) {
            if (failure->name == bus::kNothingToCalculate)
                failure->message = QStringLiteral("the selection holds nothing to calculate");
            call.fail(*failure);
            return;
        }
        // Nothing can write into another program's selection; the clipboard is where
        // the user pastes it over the selection.
        m_view.writeString(QClipboard::Clipboard);
        call.answer({std::get<QString>(answer)});
    });
    return {};
}
