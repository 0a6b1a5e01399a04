// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of the history panel keeping up: entries appended in a row to a shown panel,
// at growing counts. Linear means the time per entry stays flat as the text grows.
//   QT_QPA_PLATFORM=offscreen build/bench/history_panel_bench   (or on a display)
#include "shell/HistoryPanel.h"

#include <QApplication>
#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

void AppendEntries(benchmark::State& state)
{
    const int entries = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto panel = std::make_unique<HistoryPanel>();
        panel->show();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        // Calculations' two entries each, as the calculator announces them.
        for (int i = 0; i < entries / 2; ++i) {
            panel->appendEntry(QStringLiteral("%1 * 3 + 17 =\n").arg(i));
            panel->appendEntry(QStringLiteral("%1\n\n").arg(i * 3 + 17));
        }
        QCoreApplication::processEvents(); // the repaint the last append asked for
        state.PauseTiming();
        panel.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * entries);
    state.SetComplexityN(entries);
}
// The argument counts entries.
BENCHMARK(AppendEntries)
    ->Arg(1000)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
