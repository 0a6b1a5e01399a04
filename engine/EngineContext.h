// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/ActionList.h"
#include "settings/NumberFormatter.h"

#include <cstdint>
#include <memory>

// Everything the expression tree knows of the world outside it: the formatter its
// numbers are shown and read with, the key bindings that name functions and π,
// whether completed parts fold at once, and from which magnitude results are shown
// as powers of ten. Its owner builds it (the calculator from the settings, a test in
// memory) and hands it to each operation that needs it; the tree reads nothing else.
// It also counts the changes to what the trees typed with it show. It does not read
// the settings itself.
class EngineContext {
public:
    struct Options {
        // Completed parts are folded into their value as soon as they are complete.
        bool calculateImmediately = false;
        // Results of 10^threshold and more, or below 10^-threshold, are shown in
        // scientific style; 0 for never.
        int scientificThreshold = 0;
    };

    EngineContext(std::shared_ptr<const NumberFormatter> formatter, ActionList bindings,
                  Options options);

    const NumberFormatter& formatter() const { return *m_formatter; }
    const ActionList& bindings() const { return m_bindings; }
    bool calculateImmediately() const { return m_options.calculateImmediately; }
    int scientificThreshold() const { return m_options.scientificThreshold; }
    // Differs between any two contexts built (copies share it), so that a part of a
    // tree rendered with one formatter knows it is stale under another.
    std::uint64_t generation() const { return m_generation; }

    // Counts the changes to what the trees show: a part put in an operand's place
    // (other than an empty number in an empty place), a bracket closed or opened
    // again, a number's text. Building a node or a copy is not counted; a new root is
    // the caller's to see. A key after which the count stands still, and the root is
    // the same, changed nothing that can be seen: typed at the keyboard it is simply
    // ignored, but in a text no one watches it may stand for something the calculator
    // does not know.
    std::uint64_t shownChanges() const { return m_shownChanges; }
    void countShownChange() { ++m_shownChanges; }

private:
    std::shared_ptr<const NumberFormatter> m_formatter;
    ActionList m_bindings;
    Options m_options;
    std::uint64_t m_generation;
    std::uint64_t m_shownChanges = 0;
};
