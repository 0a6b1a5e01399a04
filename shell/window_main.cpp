// SPDX-License-Identifier: GPL-3.0-or-later
// `abac-window`: the pop-up calculator itself, started by `abac`.
#include "shell/Application.h"

int main(int argc, char** argv)
{
    return runApplication(argc, argv);
}
