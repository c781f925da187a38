// Filling the entry list as the program does it: each entry laid out and painted before the next is added.
#include <QApplication>
#include <QtTest/QTest>

#include <benchmark/benchmark.h>

#include "main_form.h"

namespace {

TMainForm* Form = nullptr;

// Out of line, so that callgrind can count the instructions of the measured fills alone (the README shows how).
[[gnu::noinline]] void MeasuredTopListFill() {
    Form->TopCodeClick();
}

// The longest top list, 28 entries with their thumbnails. The first fill reads and fits the thumbnails; the
// benchmark measures the fills after it.
void TopListFill(benchmark::State& state) {
    Form->TopCodeClick();
    for (auto _ : state)
        MeasuredTopListFill();
    state.counters["entries"] = Form->ItemsView->count();
}
BENCHMARK(TopListFill)->Unit(benchmark::kMillisecond);

// The first section's list, every entry with the star.
void CategoryFill(benchmark::State& state) {
    Form->GraphicsMenuClick();
    for (auto _ : state)
        Form->GraphicsMenuClick();
    state.counters["entries"] = Form->ItemsView->count();
}
BENCHMARK(CategoryFill)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    TMainForm form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    Form = &form;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
