// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

class AbacService;

// The freedesktop application interface on the session bus, through which launchers
// start and call up the calculator with their activation token
// (org.freedesktop.Application.xml). The requests are the service's own, which
// publishes this beside itself; the token goes to the window, for the show they cause. The public
// slots carry the bus's method names; a generated adaptor calls them.
class ApplicationActivation : public QObject, protected QDBusContext {
    Q_OBJECT
public:
    explicit ApplicationActivation(AbacService& service);

public Q_SLOTS:
    void Activate(const QVariantMap& platformData);
    void Open(const QStringList& uris, const QVariantMap& platformData);
    void ActivateAction(const QString& name, const QVariantList& parameter,
                        const QVariantMap& platformData);

private:
    void takeToken(const QVariantMap& platformData);

    AbacService& m_service;
};
