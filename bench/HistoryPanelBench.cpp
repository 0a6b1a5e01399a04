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
    const int count = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto panel = std::make_unique<HistoryPanel>();
        panel->show();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        for (int i = 0; i < count; ++i) {
            // One calculation's two entries, as the calculator announces them.
            panel->appendEntry(QStringLiteral("%1 * 3 + 17 =\n").arg(i));
            panel->appendEntry(QStringLiteral("%1\n\n").arg(i * 3 + 17));
        }
        QCoreApplication::processEvents(); // the repaint the last append asked for
        state.PauseTiming();
        panel.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count * 2);
    state.SetComplexityN(count * 2);
}
BENCHMARK(AppendEntries)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2500)
    ->Arg(5000)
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
