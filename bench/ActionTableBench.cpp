// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the binding editor on a long stored list: decoding "Actions" and showing
// it in the table until the first frame is painted. The table reads only the rows in
// view, so the cost should grow with the decode, not with the widgets.
#include "prefs/ActionEditor.h"
#include "prefs/ActionTableModel.h"
#include "settings/ActionList.h"

#include <QApplication>
#include <QTableView>

#include <benchmark/benchmark.h>

namespace {

QByteArray storedList(int count)
{
    ActionList list;
    for (int i = 0; i < count; ++i) {
        const auto key = char16_t(u'a' + i % 26);
        if (i % 3 == 0)
            list.addAction(Action::createMacro(QStringLiteral("2*(3+4)="), key, i % 2 == 1,
                                               QStringLiteral("macro %1").arg(i)));
        else
            list.addAction(Action::createAction(i % 31, key, i % 2 == 1));
    }
    return list.encodeToData();
}

void LoadIntoTheTable(benchmark::State& state)
{
    const QByteArray data = storedList(int(state.range(0)));
    ActionList working;
    ActionEditor editor(&working);
    editor.resize(700, 400);
    editor.show();
    QApplication::processEvents();
    for (auto _ : state) {
        working = ActionList::createFromData(data).value();
        editor.setActionList(&working);
        editor.tableView()->viewport()->repaint();
        QApplication::processEvents();
        benchmark::DoNotOptimize(editor.model()->rowCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(LoadIntoTheTable)->Arg(6)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void DecodeOnly(benchmark::State& state)
{
    const QByteArray data = storedList(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(ActionList::createFromData(data));
}
BENCHMARK(DecodeOnly)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
