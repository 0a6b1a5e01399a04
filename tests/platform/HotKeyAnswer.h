// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/HotKeyBackend.h"
#include "support/TestEnvironment.h"

#include <QSignalSpy>

// Registers a combination and waits for the desktop's answer: whether it was taken,
// else why not in problem.
inline bool registered(HotKeyBackend& backend, int virtualKey, int modifiers, QString* problem)
{
    QSignalSpy answers(&backend, &HotKeyBackend::registrationFinished);
    backend.registerHotKey(virtualKey, modifiers);
    if (answers.isEmpty() && !answers.wait(testenv::kPatienceMs)) {
        *problem = QStringLiteral("no answer from the desktop");
        return false;
    }
    *problem = answers.first().at(1).toString();
    return answers.first().at(0).toBool();
}
