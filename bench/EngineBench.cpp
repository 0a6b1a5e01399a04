// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of a keystroke: typical lines typed into the calculator, and long streams of
// keys at growing lengths, which should cost no more than linearly more.
#include "calculator/Abaculator.h"
#include "settings/Notifications.h"
#include "settings/SettingsStore.h"
#include "settings/StoredPreferences.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Runs before the benchmarks: the environment must point at the scratch directory before the store
// is reopened, and the extra bindings must be stored before the change is announced.
void setUpSettings()
{
    // Static, so the directory lasts until the program exits; a plain local would be deleted on
    // return, before the benchmarks run.
    static QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("LC_ALL", "en_US.UTF-8");
    SettingsStore::reopenStandard();
    registerDefaultSettings();
    // s for sine and r for the square root, as a user would bind them.
    ActionList list = ActionList::standardList();
    list.addAction(Action::createAction(Action::Sin, u'y', false));
    list.addAction(Action::createAction(Action::Sqrt, u'r', false));
    SettingsStore::standard().setObject(AbacActionsKey, list.encodeToData());
    SettingsStore::standard().flush();
    Notifications::instance().postPreferencesChanged();
}

// The calculator is built once, outside the timed loop. The clear at the start of each pass is
// timed along with the keys.
void typeLine(benchmark::State& state, std::u16string_view line)
{
    Abaculator calculator;
    for (auto _ : state) {
        calculator.clear();
        for (char16_t c : line)
            calculator.addCharacter(c, false);
        benchmark::DoNotOptimize(calculator.string());
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(line.size()));
    // Keys divided by elapsed time, then inverted, give seconds per key: 10,000 keys in 1 ms is
    // 1e7 keys a second, shown as 100n.
    state.counters["ns_per_key"] =
        benchmark::Counter(double(state.iterations() * line.size()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_SpecExample(benchmark::State& state)
{
    typeLine(state, u"12+3*4-5=");
}
void BM_NestedBrackets(benchmark::State& state)
{
    typeLine(state, u"((1+2)*3)=");
}
// 40 keys with brackets, functions, separators and a backspace.
void BM_FortyKeyLine(benchmark::State& state)
{
    typeLine(state, u"y0.5)*(12.75+r16))/(3^2-4.25)+1,234.5\x7f=");
}

void stream(benchmark::State& state, std::u16string_view piece)
{
    std::u16string keys;
    // Whole pieces overshoot, then the cut leaves exactly the asked length, perhaps mid-piece: for
    // 64 keys, "12.5+" is repeated 13 times (65) and loses its last plus.
    while (keys.size() < std::size_t(state.range(0)))
        keys += piece;
    keys.resize(std::size_t(state.range(0)));
    typeLine(state, keys);
    state.SetComplexityN(state.range(0));
}

void BM_StreamSums(benchmark::State& state)
{
    stream(state, u"12.5+");
}
void BM_StreamBrackets(benchmark::State& state)
{
    // No bracket is ever closed, so nesting deepens with length: 64 keys open 22.
    stream(state, u"(1+");
}
void BM_StreamMixed(benchmark::State& state)
{
    stream(state, u"2*(3-y1)^2)+");
}

} // namespace

BENCHMARK(BM_SpecExample);
BENCHMARK(BM_NestedBrackets);
BENCHMARK(BM_FortyKeyLine);
// Lengths are 64, 256, 1024, 4096, 16384 and 65536; Complexity() without an argument picks the
// best-fitting growth curve.
BENCHMARK(BM_StreamSums)->RangeMultiplier(4)->Range(64, 65536)->Complexity();
BENCHMARK(BM_StreamBrackets)->RangeMultiplier(4)->Range(64, 65536)->Complexity();
BENCHMARK(BM_StreamMixed)->RangeMultiplier(4)->Range(64, 65536)->Complexity();

int main(int argc, char** argv)
{
    setUpSettings();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
