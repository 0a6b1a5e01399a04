// SPDX-License-Identifier: GPL-3.0-or-later
// A text handed to the running calculator over the bus: the first byte picks the
// settings, the rest is the text as the bus carries it (UTF-8). The window's service
// must answer it as the command line does, leave no history behind when it refuses
// it, and come to the same end when the text is typed a slice at a time beside the
// calculator, as a long text is.
#include "FuzzSupport.h"

#include "calculator/OutsideText.h"
#include "calculator/SelectionService.h"
#include "shell/AbacService.h"
#include "shell/AbacView.h"

#include <QApplication>

#include <chrono>

namespace {

// What a calculator came to: its display, its memory, its history.
struct Outcome {
    QString shown;
    bool memory;
    QString memoryText;
    int entries;
    QString newest;

    bool operator==(const Outcome&) const = default;
};

Outcome outcomeOf(Abaculator& calculator)
{
    const History& history = calculator.history();
    return {calculator.string(), calculator.memoryFilled(),
            calculator.memory() ? calculator.memory()->string() : QString(), history.count(),
            history.count() > 0 ? history.itemAt(history.count() - 1)->string() : QString()};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::setUpEnvironment();
    // No display: the view is painted nowhere.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bus_text";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    fuzz::useSettingsFrom(data[0]);
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    // The bus's answer, beside the command line's; both start with 7 in the memory and
    // an empty history. (The window lives as long as the run, as in the program.)
    static AbacView view;
    static AbacService service(view);
    LocalSelectionService local;
    for (Abaculator* calculator : {&view.calculator(), &local.calculator()}) {
        calculator->setMemory(NumberExpression::withValue(7, calculator->context()));
        calculator->history().restore({});
    }
    const QString answer = service.CalculateSelectionAndReturn(text);
    FUZZ_CHECK(answer == local.calculateSelectionAndReturn(text));
    const Outcome onTheBus = outcomeOf(view.calculator());
    FUZZ_CHECK(onTheBus == outcomeOf(local.calculator()));
    // A text that is not calculated leaves the memory and the history as they were.
    if (answer.isEmpty()) {
        FUZZ_CHECK(onTheBus.entries == 0);
        FUZZ_CHECK(onTheBus.memory && view.calculator().memory()->doubleValue() == 7);
    }

    // Typed beside the calculator a slice at a time, as a long text is, and taken over.
    Abaculator whole;
    whole.setMemory(NumberExpression::withValue(7, whole.context()));
    const ExprPtr memory = whole.memory();
    const outside::Reading atOnce =
        outside::calculate(whole, text, [&] { whole.addCharacter(u'=', false); });
    if (atOnce.outcome != outside::Reading::Outcome::Calculated)
        whole.setMemory(memory);
    Abaculator target;
    target.setMemory(NumberExpression::withValue(7, target.context()));
    const std::unique_ptr<Abaculator> beside = target.clearedCopy();
    outside::Calculation sliced(*beside, text);
    while (!sliced.typeFor(std::chrono::nanoseconds(0))) {
    }
    const outside::Reading reading = sliced.finish([&] { beside->addCharacter(u'=', false); });
    const bool calculated = reading.outcome == outside::Reading::Outcome::Calculated;
    target.takeOutcomeOf(*beside, calculated);
    if (!calculated)
        target.setMemory(memory);
    FUZZ_CHECK(reading.outcome == atOnce.outcome && reading.reason == atOnce.reason &&
               reading.position == atOnce.position);
    const Outcome beside_ = outcomeOf(target);
    const Outcome whole_ = outcomeOf(whole);
    FUZZ_CHECK(beside_.shown == whole_.shown);
    FUZZ_CHECK(beside_.entries == whole_.entries && beside_.newest == whole_.newest);
    FUZZ_CHECK(beside_.memory == whole_.memory && beside_.memoryText == whole_.memoryText);

    // Shown and calculated in the window, as the other two methods do.
    service.ShowSelection(text);
    service.CalculateSelection(text);
    return 0;
}
