// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The small file system a test runs with (tests/support/on-small-disk.sh), filled on
// purpose to meet a full disk.
namespace smalldisk {

// Its folder; empty when the test was not started on one.
QString folder();
// Fills it with a file of its own until only `freeBytes` (whole pages) are left.
bool fillLeaving(qint64 freeBytes);
// Takes that file away again.
void empty();
qint64 freeBytes();

} // namespace smalldisk
