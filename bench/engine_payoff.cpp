// The debt reduction window's hot paths: the payoff runs, the pledge search and the report
// data writers, on a household of 30 debts that the accelerated run pays off in about 360
// months.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "../tests/engine/payoff_fixtures.h"
#include "CreateData.h"
#include "PledgeStuff.h"

namespace ketro {
namespace {

// Built once through Plan30: the thirty-debt list, its settings, its summary and one normal run,
// which the accelerated and pledge benchmarks take as their baseline.
struct Household {
    CreditorList list = testing::ThirtyDebts();
    PlanSettings settings = testing::MakeSettings(1, 2020);
    DebtSummary summary = ComputeDebtSummary(list, 0);
    PayoffRun normal = RunNormal(list, settings);
};

// Because this is a function-local static, building the fixture (including its normal run) falls
// outside every timed loop, and all benchmarks share it.
const Household& Plan30() {
    static const Household h;
    return h;
}

void BM_NormalRun(benchmark::State& state) {
    const Household& h = Plan30();
    for (auto _ : state) {
        PayoffRun run = RunNormal(h.list, h.settings);
        benchmark::DoNotOptimize(run);
    }
    // Reports the month count of the cached fixture run, which has the same inputs as the timed
    // runs.
    state.counters["months"] = h.normal.monthsRequired;
}
BENCHMARK(BM_NormalRun)->Unit(benchmark::kMicrosecond);

void BM_AcceleratedRun(benchmark::State& state) {
    const Household& h = Plan30();
    // Reused as RunAccelerated's output on every iteration, rather than built anew inside the
    // loop.
    AcceleratedResult result;
    for (auto _ : state) {
        RunAccelerated(h.list, h.settings, 0, h.normal, h.summary, true, {}, result);
        benchmark::DoNotOptimize(result.run.totalPaid);
    }
    state.counters["months"] = result.run.monthsRequired;
}
BENCHMARK(BM_AcceleratedRun)->Unit(benchmark::kMicrosecond);

void BM_PledgeSearch24(benchmark::State& state) {
    const Household& h = Plan30();
    AcceleratedResult result;
    PledgeSearchResult found;
    for (auto _ : state) {
        // 24 is the target month count given to the search; runs and pledge are reported from the
        // last search.
        found = FindPledgeForMonths(h.list, h.settings, 24, h.normal, h.summary, result);
        benchmark::DoNotOptimize(found);
    }
    state.counters["runs"] = found.runs;
    state.counters["pledge"] = found.pledge;
}
BENCHMARK(BM_PledgeSearch24)->Unit(benchmark::kMillisecond);

// The writers, into a scratch data directory (each file is flushed to disk and renamed).
struct WriterFixture {
    // The process id in the folder name keeps concurrent benchmark processes apart; the destructor
    // removes the whole folder.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("ketro-bench-" + std::to_string(::getpid()));
    PayoffResults results;
    ClientInfo client;
    WriterFixture() {
        const Household& h = Plan30();
        results.summary = h.summary;
        results.normal = h.normal;
        // The accelerated run is done once here, so the writer benchmarks time only building and
        // writing the files.
        RunAccelerated(h.list, h.settings, 0, h.normal, h.summary, true, {}, results.accelerated);
        client.texts = {"Mr.", "John", "Q", "Public", "1 Main Street", "Springfield", ""};
    }
    ~WriterFixture() { std::filesystem::remove_all(folder); }
};

void BM_WriteSummaryFiles(benchmark::State& state) {
    // Each writer benchmark makes its own fixture, so its accelerated run happens once per
    // benchmark, outside the timed loop.
    WriterFixture f;
    for (auto _ : state) {
        Status st = WriteSummaryFiles(f.folder, Plan30().list, Plan30().settings, f.results, '$');
        // A failed write marks the benchmark as skipped, with the status text as its reason.
        if (!st)
            state.SkipWithError(st.message().c_str());
    }
}
BENCHMARK(BM_WriteSummaryFiles)->Unit(benchmark::kMillisecond);

void BM_WriteMonthlyFiles(benchmark::State& state) {
    WriterFixture f;
    for (auto _ : state) {
        Status st = WriteMonthlyFiles(f.folder, Plan30().list, Plan30().settings,
                                      f.results.accelerated.run);
        if (!st)
            state.SkipWithError(st.message().c_str());
    }
}
BENCHMARK(BM_WriteMonthlyFiles)->Unit(benchmark::kMillisecond);

void BM_WriteWealthFiles(benchmark::State& state) {
    WriterFixture f;
    for (auto _ : state) {
        Status st = WriteWealthFiles(f.folder, f.client, f.results, '$', 7.9);
        if (!st)
            state.SkipWithError(st.message().c_str());
    }
}
BENCHMARK(BM_WriteWealthFiles)->Unit(benchmark::kMillisecond);

// The line building of the monthly files alone, without the disk.
void BM_BuildMonthlyFiles(benchmark::State& state) {
    WriterFixture f;
    for (auto _ : state) {
        // Times BuildMonthlyFiles alone on the accelerated run's month records; comparing this
        // with BM_WriteMonthlyFiles shows how much of the time the disk takes.
        MonthlyFiles files = BuildMonthlyFiles(Plan30().list, Plan30().settings,
                                               f.results.accelerated.run.monthRecords);
        benchmark::DoNotOptimize(files);
    }
}
BENCHMARK(BM_BuildMonthlyFiles)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ketro
