// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the core: the delimited table against a plain byte scan, opening
// and saving plans, the lacking cost without its cache, and every report built
// and sorted under each of its Sort menu commands.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "BenchData.h"
#include "document/PlanDocument.h"
#include "document/RecoveryFile.h"
#include "document/ReportWindowKind.h"
#include "model/Clock.h"
#include "reports/ReportDefinition.h"
#include "reports/ReportRows.h"
#include "storage/DelimitedTable.h"

using namespace provisio;

namespace {

std::string Slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Plans are opened once per run and shared by the benchmarks that only read them.
PlanDocument* Plan(const std::string& name)
{
    static std::map<std::string, std::unique_ptr<PlanDocument>> plans;
    auto& pDoc = plans[name];
    if (!pDoc) {
        pDoc = std::make_unique<PlanDocument>();
        std::string strError;
        if (!pDoc->OnOpenDocument(bench::DataFile((name + ".pvo").c_str()), &strError)) {
            std::fprintf(stderr, "%s\n", strError.c_str());
            pDoc.reset();
            plans.erase(name);
            return nullptr;
        }
    }
    return pDoc.get();
}

void BM_TableRead(benchmark::State& state)
{
    const std::string path = bench::DataFile("table.csv");
    const auto nSize = static_cast<std::int64_t>(Slurp(path).size());
    if (nSize == 0)
        return state.SkipWithError("table.csv missing: run provisio_bench_plans");
    std::int32_t nRows = 0;
    for (auto _ : state) {
        DelimitedTable table;
        if (table.Read(path, ',') != 0)
            return state.SkipWithError("table.csv cannot be read");
        nRows = table.GetRowCount();
        benchmark::DoNotOptimize(nRows);
    }
    state.SetBytesProcessed(state.iterations() * nSize);
    state.counters["rows"] = nRows;
}
BENCHMARK(BM_TableRead)->Name("Table/read")->Unit(benchmark::kMillisecond)->UseRealTime();

// The ceiling: finding every line end of the same bytes already in memory.
void BM_ByteScan(benchmark::State& state)
{
    const std::string bytes = Slurp(bench::DataFile("table.csv"));
    if (bytes.empty())
        return state.SkipWithError("table.csv missing: run provisio_bench_plans");
    for (auto _ : state) {
        std::size_t nLines = 0;
        const char* p = bytes.data();
        const char* const pEnd = p + bytes.size();
        while (p < pEnd) {
            const void* pHit = std::memchr(p, '\n', static_cast<std::size_t>(pEnd - p));
            if (pHit == nullptr)
                break;
            ++nLines;
            p = static_cast<const char*>(pHit) + 1;
        }
        benchmark::DoNotOptimize(nLines);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_ByteScan)->Name("Table/memchr scan")->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TableWrite(benchmark::State& state)
{
    DelimitedTable table;
    if (table.Read(bench::DataFile("table.csv"), ',') != 0)
        return state.SkipWithError("table.csv missing: run provisio_bench_plans");
    const std::string out = bench::DataFile("table-written.csv");
    for (auto _ : state)
        if (table.Write(out, ',') != 0)
            return state.SkipWithError("cannot write table-written.csv");
    const auto nSize = static_cast<std::int64_t>(Slurp(out).size());
    std::remove(out.c_str());
    state.SetBytesProcessed(state.iterations() * nSize);
}
BENCHMARK(BM_TableWrite)->Name("Table/write")->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlanOpen(benchmark::State& state, std::string name)
{
    const std::string path = bench::DataFile((name + ".pvo").c_str());
    for (auto _ : state) {
        auto pDoc = std::make_unique<PlanDocument>();
        std::string strError;
        if (!pDoc->OnOpenDocument(path, &strError))
            return state.SkipWithError(strError.c_str());
        state.PauseTiming();
        pDoc.reset();
        state.ResumeTiming();
    }
}

// A save goes through a temporary file that is flushed to disk before it replaces
// the old one; that flush is part of what the person waits for.
void BM_PlanSave(benchmark::State& state, std::string name)
{
    PlanDocument* pDoc = Plan(name);
    if (pDoc == nullptr)
        return state.SkipWithError("plan missing: run provisio_bench_plans");
    const std::string out = bench::DataFile((name + "-saved.pvo").c_str());
    const std::string original = pDoc->GetPathName();
    for (auto _ : state) {
        std::string strError;
        if (!pDoc->OnSaveDocument(out, &strError))
            return state.SkipWithError(strError.c_str());
    }
    pDoc->SetPathName(original);
    std::remove(out.c_str());
}

// What the recovery timer does while the person works: the plan's state written to a
// recovery file with the same flushed save as File > Save.
void BM_RecoveryWrite(benchmark::State& state, std::string name)
{
    PlanDocument* pDoc = Plan(name);
    if (pDoc == nullptr)
        return state.SkipWithError("plan missing: run provisio_bench_plans");
    const std::string out = bench::DataFile((name + ".recovery").c_str());
    for (auto _ : state) {
        std::string strError;
        if (!RecoveryFile::Save(*pDoc, out, Clock::Now(), strError))
            return state.SkipWithError(strError.c_str());
    }
    std::remove(out.c_str());
}

// What the window thread does when the recovery timer fires: copy the plan's state,
// which the writer's thread then turns into the file.
void BM_RecoverySnapshot(benchmark::State& state, std::string name)
{
    PlanDocument* pDoc = Plan(name);
    if (pDoc == nullptr)
        return state.SkipWithError("plan missing: run provisio_bench_plans");
    for (auto _ : state) {
        auto pSnapshot = RecoveryFile::Snapshot(*pDoc);
        benchmark::DoNotOptimize(pSnapshot.get());
        state.PauseTiming();  // the copy is freed on the writer's thread
        pSnapshot.reset();
        state.ResumeTiming();
    }
}

// The other way to free the window thread: the file's text made in memory, only the
// disk write left to the writer's thread.
void BM_RecoveryText(benchmark::State& state, std::string name)
{
    PlanDocument* pDoc = Plan(name);
    if (pDoc == nullptr)
        return state.SkipWithError("plan missing: run provisio_bench_plans");
    for (auto _ : state)
        benchmark::DoNotOptimize(RecoveryFile::ToText(*pDoc, Clock::Now()));
}

void BM_LackingCost(benchmark::State& state, std::string name)
{
    PlanDocument* pDoc = Plan(name);
    if (pDoc == nullptr)
        return state.SkipWithError("plan missing: run provisio_bench_plans");
    for (auto _ : state) {
        pDoc->SetShownPriorities(pDoc->GetShownPriorities());  // drops the cached value
        benchmark::DoNotOptimize(pDoc->GetLackingCost());
    }
}

// The rows rebuilt from the plan and put in the order of one Sort menu command:
// what a report window does on every change announced to it.
void BM_Report(benchmark::State& state, std::string name, ReportWindowKind kind, int nSort)
{
    PlanDocument* pDoc = Plan(name);
    if (pDoc == nullptr)
        return state.SkipWithError("plan missing: run provisio_bench_plans");
    auto pRows = ReportRows::Create(kind, *pDoc);
    if (nSort >= 0)
        pRows->SortBy(nSort);
    for (auto _ : state) {
        pRows->Refill();
        benchmark::DoNotOptimize(pRows->GetRowCount());
    }
    state.counters["rows"] = static_cast<double>(pRows->GetRowCount());
}

const char* KindName(ReportWindowKind kind)
{
    switch (kind) {
    case ReportWindowKind::Summary: return "Summary";
    case ReportWindowKind::ShoppingList: return "Shopping List";
    case ReportWindowKind::PantryList: return "Pantry List";
    case ReportWindowKind::Rotation: return "Rotation";
    case ReportWindowKind::Forecast: return "Spoilage Forecast";
    case ReportWindowKind::Progress: return "Progress";
    case ReportWindowKind::ShoppingTrip: return "Shopping Trip";
    case ReportWindowKind::History: return "History";
    }
    return "?";
}

// The History report's rows over 100,000 events of the large plan: what its window
// builds when it opens.
void BM_HistoryRows(benchmark::State& state)
{
    static std::unique_ptr<PlanDocument> pDoc;
    if (!pDoc) {
        PlanDocument* pFull = Plan("large-history");
        pDoc = std::make_unique<PlanDocument>();
        if (pFull == nullptr || !pDoc->OnOpenDocument(bench::DataFile("large.pvo"))) {
            pDoc.reset();
            return state.SkipWithError("plan missing: run provisio_bench_plans");
        }
        const auto& events = pFull->GetStockHistory().Events();
        for (std::size_t i = 0; i < 100000 && i < events.size(); ++i)
            pDoc->GetStockHistory().Append(events[i]);
    }
    for (auto _ : state) {
        auto pRows = ReportRows::Create(ReportWindowKind::History, *pDoc);
        benchmark::DoNotOptimize(pRows->GetRowCount());
    }
}

void RegisterPlanBenchmarks()
{
    benchmark::RegisterBenchmark("Report/history-100k/History", BM_HistoryRows)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    for (const char* pszPlan : bench::kPlans) {
        const std::string plan = pszPlan;
        if (plan == "large") {
            benchmark::RegisterBenchmark("Plan/open/large", BM_PlanOpen, plan)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
            benchmark::RegisterBenchmark("Plan/save/large", BM_PlanSave, plan)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
            // The same plan with a history of a million events.
            benchmark::RegisterBenchmark("Plan/open/large-history", BM_PlanOpen, std::string("large-history"))
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
            benchmark::RegisterBenchmark("Plan/save/large-history", BM_PlanSave, std::string("large-history"))
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
        benchmark::RegisterBenchmark(("Recovery/write/" + plan).c_str(), BM_RecoveryWrite, plan)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("Recovery/snapshot/" + plan).c_str(), BM_RecoverySnapshot, plan)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("Recovery/text/" + plan).c_str(), BM_RecoveryText, plan)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("LackingCost/" + plan).c_str(), BM_LackingCost, plan)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        for (ReportWindowKind kind : kAllReportWindowKinds) {
            const ReportDefinition& def = ReportRows::DefinitionOf(kind);
            const std::string prefix = "Report/" + plan + "/" + KindName(kind);
            if (def.m_sortMenu.empty()) {
                benchmark::RegisterBenchmark(prefix.c_str(), BM_Report, plan, kind, -1)
                    ->Unit(benchmark::kMillisecond)
                    ->UseRealTime();
                continue;
            }
            for (std::size_t i = 0; i < def.m_sortMenu.size(); ++i) {
                std::string text(def.m_sortMenu[i].m_text);
                std::erase(text, '&');
                benchmark::RegisterBenchmark((prefix + "/" + text).c_str(), BM_Report, plan, kind, static_cast<int>(i))
                    ->Unit(benchmark::kMillisecond)
                    ->UseRealTime();
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    bench::PinClock();
    RegisterPlanBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
