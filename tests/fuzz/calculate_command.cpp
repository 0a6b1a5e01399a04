// SPDX-License-Identifier: GPL-3.0-or-later
// The key stream of `abac --calculate`: the first byte picks the settings, the rest
// is its standard input, read and answered as the command does.
#include "FuzzSupport.h"

#include "calculator/SelectionService.h"
#include "cli/CalculateCommand.h"

#include <cstdio>
#include <optional>

#include <sys/mman.h>
#include <unistd.h>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::setUpEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    fuzz::useSettingsFrom(data[0]);
    static std::FILE* const out = std::fopen("/dev/null", "w");
    const int fd = memfd_create("input", MFD_CLOEXEC);
    FUZZ_CHECK(fd >= 0 && out);
    FUZZ_CHECK(::write(fd, data + 1, size - 1) == ssize_t(size - 1));
    ::lseek(fd, 0, SEEK_SET);
    std::FILE* const in = fdopen(fd, "r");
    LocalSelectionService service;
    const int status = runCalculateCommand(service, std::nullopt, in, out);
    std::fclose(in);
    // No I/O fails here: the input reads and /dev/null takes every answer. A line
    // beyond the calculator's limits is refused, which is no failure either.
    FUZZ_CHECK(status == 0 || status == kExitRefused);
    return 0;
}
