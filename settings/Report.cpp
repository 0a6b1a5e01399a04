// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Report.h"

#include <cstdio>

Q_LOGGING_CATEGORY(lcAbac, "abac", QtWarningMsg)

void report(const QString& message)
{
    std::fprintf(stderr, "abac: %s\n", message.toLocal8Bit().constData());
}

void warn(const QString& message)
{
    // The default message pattern writes the category first: "abac: <message>".
    qCWarning(lcAbac).noquote() << message;
}

void OnceWarning::warn(const QString& message)
{
    if (m_said)
        return;
    m_said = true;
    ::warn(message);
}
