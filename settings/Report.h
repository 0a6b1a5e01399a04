// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Tells the user something on standard error, as "abac: <message>" on a line of its
// own: the program's name stays as it is, the message is in the user's language.
void report(const QString& message);
