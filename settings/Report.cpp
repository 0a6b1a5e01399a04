// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Report.h"

#include <cstdio>

void report(const QString& message)
{
    std::fprintf(stderr, "abac: %s\n", message.toLocal8Bit().constData());
}
