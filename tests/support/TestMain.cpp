// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestEnvironment.h"

#include <QCoreApplication>

// The application object must exist first: the environment's SetUp dereferences
// QCoreApplication::instance().
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return testenv::runAllTests(argc, argv);
}
