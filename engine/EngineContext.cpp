// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/EngineContext.h"

#include <atomic>

namespace {
std::uint64_t nextGeneration()
{
    // 0 stands for "not rendered" in the tree.
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}
} // namespace

EngineContext::EngineContext(std::shared_ptr<const NumberFormatter> formatter, ActionList bindings,
                             Options options)
    : m_formatter(std::move(formatter)), m_bindings(std::move(bindings)), m_options(options),
      m_generation(nextGeneration())
{
}
