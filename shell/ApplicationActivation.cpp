// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ApplicationActivation.h"

#include "applicationadaptor.h"

#include "calculator/SelectionService.h"
#include "cli/BusNames.h"
#include "shell/AbacService.h"
#include "shell/AbacView.h"
#include "shell/AbacWindow.h"

#include <QDBusVariant>

namespace {

// Turns launcher requests arriving over D-Bus into calls on the calculator's service. The actions
// that show the calculator window first pass the launcher's token to that window through takeToken
// and only then call the service, so the token is in place before the show it is meant for.
// Requests that cannot be met are answered with a D-Bus error instead.
QString platformText(const QVariantMap& platformData, const char* key)
{
    const QVariant value = platformData.value(QString::fromLatin1(key));
    // A launcher may wrap it once more.
    if (value.canConvert<QDBusVariant>())
        return value.value<QDBusVariant>().variant().toString();
    return value.toString();
}

} // namespace

ApplicationActivation::ApplicationActivation(AbacService& service) : m_service(service)
{
    // Made as a child, so this object deletes it, and Qt's D-Bus code looks for adaptors among the
    // children of a registered object.
    new ApplicationAdaptor(this);
}

void ApplicationActivation::takeToken(const QVariantMap& platformData)
{
    // The cast gives null when the view sits in some other window, and the token is then dropped.
    // A missing key reaches the window as an empty string.
    if (auto* window = qobject_cast<AbacWindow*>(m_service.view().window()))
        window->setActivationToken({platformText(platformData, "desktop-startup-id"),
                                    platformText(platformData, "activation-token")});
}

void ApplicationActivation::Activate(const QVariantMap& platformData)
{
    takeToken(platformData);
    m_service.Show();
}

void ApplicationActivation::Open(const QStringList&, const QVariantMap&)
{
    sendErrorReply(QDBusError::NotSupported, QStringLiteral("the calculator opens no files"));
}

void ApplicationActivation::ActivateAction(const QString& name, const QVariantList& parameter,
                                           const QVariantMap& platformData)
{
    // No parameter gives an empty string and a single string, bare or wrapped in a variant, gives
    // its text. Anything else, such as a number or two strings, gives nullopt.
    const auto argument = [&]() -> std::optional<QString> {
        if (parameter.isEmpty())
            return QString();
        const QVariant value = parameter.constFirst().canConvert<QDBusVariant>()
                                   ? parameter.constFirst().value<QDBusVariant>().variant()
                                   : parameter.constFirst();
        if (parameter.size() == 1 && value.typeId() == QMetaType::QString)
            return value.toString();
        return std::nullopt;
    }();
    const bool takesText = name == u"show";
    // Runs before the name is looked up, so an unknown action that carries a parameter gets this
    // error, not the one at the end.
    if (!argument || (!takesText && !parameter.isEmpty())) {
        sendErrorReply(QDBusError::InvalidArgs,
                       QStringLiteral("the action %1 takes no such parameter").arg(name));
        return;
    }
    if (name == u"show") {
        // Checked before the token is taken, so a refused text leaves the window's token as it
        // was.
        if (selectionTooLong(*argument)) {
            sendErrorReply(bus::kTextTooLong, qtTrId("TextTooLong").arg(kMaxSelectionBytes));
            return;
        }
        takeToken(platformData);
        // Tests the parameter, not the text: a list holding one empty string still goes to
        // ShowSelection.
        if (parameter.isEmpty())
            m_service.Show();
        else
            m_service.ShowSelection(*argument);
    } else if (name == u"preferences") {
        // The token is for the calculator window's show; the preferences take the
        // keyboard as they always do.
        m_service.ShowPreferences();
    } else if (name == u"show-selection") {
        takeToken(platformData);
        m_service.ShowDesktopSelection();
    } else if (name == u"calculate-selection") {
        takeToken(platformData);
        m_service.CalculateDesktopSelection();
    } else {
        sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("no action named %1").arg(name));
    }
}
