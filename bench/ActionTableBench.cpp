// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the binding editor on a long stored list: decoding "Actions" and showing
// it in the table until the first frame is painted. The table reads only the rows in
// view, so the cost should grow with the decode, not with the widgets. The window
// cases do what the user does, on a real settings file: open the preferences
// window (every control built and loaded) and confirm it (the list encoded, the
// file written, the shared list decoded again).
#include "prefs/ActionEditor.h"
#include "prefs/ActionTableModel.h"
#include "prefs/PreferenceController.h"
#include "settings/ActionList.h"
#include "settings/StoredPreferences.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"

#include <QApplication>
#include <QTableView>
#include <QTemporaryDir>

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

void storeBindings(int count)
{
    SettingsStore& store = SettingsStore::standard();
    store.setObject(AbacFirstTimeKey, AbacNo);
    store.setObject(AbacActionsKey, storedList(count));
    store.flush();
}

void OpenThePreferencesWindow(benchmark::State& state)
{
    storeBindings(int(state.range(0)));
    for (auto _ : state) {
        PreferenceController window;
        window.show();
        window.repaint();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.actionList().count());
    }
}
BENCHMARK(OpenThePreferencesWindow)->Arg(6)->Arg(10000)->Unit(benchmark::kMillisecond);

void ConfirmThePreferences(benchmark::State& state)
{
    storeBindings(int(state.range(0)));
    PreferenceController window;
    for (auto _ : state) {
        window.show();
        QApplication::processEvents();
        window.ok();
        benchmark::DoNotOptimize(window.actionList().count());
    }
}
BENCHMARK(ConfirmThePreferences)->Arg(6)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A settings file of the benchmark's own.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    registerDefaultSettings();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
