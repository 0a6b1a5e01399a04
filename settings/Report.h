// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>
#include <QString>

// The two ways the programs tell the user something on standard error, both as
// "abac: <message>" on a line of its own, the message in the user's language.
// report() is for what the command line promises its callers (a refused line, a
// request no calculator answered): written as it stands, whatever the logging rules.
// warn() is for everything else the programs notice (a file that does not read, a
// hot key refused), through the one logging category, "abac".
Q_DECLARE_LOGGING_CATEGORY(lcAbac)

void report(const QString& message);
void warn(const QString& message);

// A warning said once, until reset(): for a failure that comes back with every attempt
// (each save, each change of the settings) and needs saying only the first time.
class OnceWarning {
public:
    void warn(const QString& message);
    void reset() { m_said = false; }

private:
    bool m_said = false;
};
