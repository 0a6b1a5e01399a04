// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestEnvironment.h"

#include <QApplication>

int main(int argc, char** argv)
{
#ifdef ABAC_TEST_OFFSCREEN
    // Widgets that need no display render the same everywhere off screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    QApplication app(argc, argv);
    return testenv::runAllTests(argc, argv);
}
