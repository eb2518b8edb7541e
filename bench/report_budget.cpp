// The one-page sheets: laying out the 10-20-70 budget and the worksheet, and writing their
// PDF files as `ketro pdf` and the preview's Save do.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdlib>

#include "ProRptGlobs.h"
#include "ReportOutput.h"
#include "Worksheet.h"
#include "budget.h"

namespace {

// Text measuring needs a GUI application; created once, on first use, and kept to the end.
void EnsureApplication() {
    if (QGuiApplication::instance() != nullptr)
        return;
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    }
    static int argc = 1;
    static char name[] = "ketro_report_bench";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);  // lives as long as the process
}

void BM_BudgetLayout(benchmark::State& state) {
    EnsureApplication();
    const ketro::ReportSettings settings = ketro::DefaultReportSettings();
    for (auto _ : state) {
        ketro::ReportDocument doc = ketro::BuildBudgetReport(settings);
        benchmark::DoNotOptimize(doc.pages.data());
    }
}
BENCHMARK(BM_BudgetLayout)->Unit(benchmark::kMillisecond);

void BM_BudgetLayoutAndPdf(benchmark::State& state) {
    EnsureApplication();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("budget.pdf"));
    const ketro::ReportSettings settings = ketro::DefaultReportSettings();
    for (auto _ : state) {
        const ketro::ReportDocument doc = ketro::BuildBudgetReport(settings);
        if (!ketro::WriteReportPdf(doc, path))
            state.SkipWithError("cannot write the PDF");
    }
}
BENCHMARK(BM_BudgetLayoutAndPdf)->Unit(benchmark::kMillisecond);

void BM_WorkSheetLayoutAndPdf(benchmark::State& state) {
    EnsureApplication();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("worksheet.pdf"));
    for (auto _ : state) {
        const ketro::ReportDocument doc = ketro::BuildWorkSheetReport();
        if (!ketro::WriteReportPdf(doc, path))
            state.SkipWithError("cannot write the PDF");
    }
}
BENCHMARK(BM_WorkSheetLayoutAndPdf)->Unit(benchmark::kMillisecond);

}  // namespace
