// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculator/SelectionService.h"

#include <QString>

#include <cstdio>
#include <optional>

// `abac --calculate [TEXT]`: a filter for scripts and editors. With TEXT, one
// selection; without, every line of the input is one selection. Each is answered
// by one line, flushed at once so that the command works interactively in a pipe.
// Input that is not UTF-8 is read with replacement characters; NUL bytes and long
// lines are simply characters the calculator ignores.
int runCalculateCommand(SelectionService& service, const std::optional<QString>& text,
                        std::FILE* in, std::FILE* out);
