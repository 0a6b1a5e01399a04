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
#include <QGuiApplication>
#include <QMimeData>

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

bool AbacService::refused(const QString& text)
{
    if (!selectionTooLong(text))
        return false;
    if (calledFromDBus())
        sendErrorReply(bus::kTextTooLong,
                       QStringLiteral("the text is longer than %1 bytes").arg(kMaxSelectionBytes));
    return true;
}

QString AbacService::desktopSelection() const
{
    // Wayland desktops without a primary selection leave the clipboard.
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QClipboard::Mode mode =
        clipboard->supportsSelection() ? QClipboard::Selection : QClipboard::Clipboard;
    const QMimeData* data = clipboard->mimeData(mode);
    return data && data->hasText() ? data->text() : QString();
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

std::optional<QString> AbacService::calculateAndReturn(const QString& text)
{
    if (refused(text))
        return std::nullopt;
    m_view.clear();
    const ExprPtr memory = m_view.calculator().memory();
    if (m_view.readString(text) == AbacView::Reading::Refused) {
        // What is left of the line would replace the caller's selection with a
        // broken expression; a text answered by an error stores nothing either.
        m_view.calculator().setMemory(memory);
        if (calledFromDBus())
            sendErrorReply(bus::kLimitReached,
                           QString::fromLatin1(limitInWords(m_view.calculator().refusal())));
        return std::nullopt;
    }
    m_view.addCharacter(u'=', false);
    return m_view.calculator().string();
}

QString AbacService::CalculateSelectionAndReturn(const QString& text)
{
    return calculateAndReturn(text).value_or(QString());
}

void AbacService::ShowDesktopSelection()
{
    ShowSelection(desktopSelection());
}

void AbacService::CalculateDesktopSelection()
{
    CalculateSelection(desktopSelection());
}

QString AbacService::CalculateDesktopSelectionAndReturn()
{
    const QString text = desktopSelection();
    const std::optional<QString> result = calculateAndReturn(text);
    if (!result)
        return {};
    // Nothing can write into another program's selection; the clipboard is where
    // the user pastes it over the selection. With nothing selected there is nothing
    // to replace, and the clipboard keeps what the user put there.
    if (!text.isEmpty())
        m_view.writeString(QClipboard::Clipboard);
    return *result;
}
