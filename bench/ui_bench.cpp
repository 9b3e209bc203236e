// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the desktop windows, off-screen: a pantry window and all four
// report windows open on a plan, then one field edit in the detail form (from the
// box losing the focus until every view has reacted and the event queue is empty,
// repaints included), Show Luxury, each keystroke in the catalog's filter box, and
// the peak memory with the large plan.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "BenchData.h"
#include "desktop/RecentFileList.h"
#include "document/PlanDocument.h"
#include "model/Aisle.h"
#include "model/Foodstuff.h"
#include "model/Market.h"
#include "process/ProcessHeap.h"
#include "ui/CatalogFilterBox.h"
#include "ui/CatalogTree.h"
#include "ui/FoodstuffForm.h"
#include "ui/MainWindow.h"
#include "ui/PantryWindow.h"
#include "ui/Prompts.h"
#include "ui/reports/ReportSubWindow.h"

using namespace provisio;

namespace {

// The four reports the budgets are measured with (the windows added later, the
// Spoilage Forecast and the Progress chart, stay closed).
constexpr std::array<ReportWindowKind, 4> kMeasuredReports = {ReportWindowKind::Summary, ReportWindowKind::ShoppingList,
                                                              ReportWindowKind::PantryList, ReportWindowKind::Rotation};

// Nobody is at the keyboard: every question is declined.
class BenchPrompts : public Prompts {
public:
    bool AskYesNo(QWidget*, const QString&, bool) override { return false; }
    SaveAnswer AskSaveChanges(QWidget*, const QString&) override { return SaveAnswer::Discard; }
    ChangedFileAnswer AskOverwriteChangedFile(QWidget*, const QString&) override { return ChangedFileAnswer::Cancel; }
    ChangedFileAnswer AskReplaceDamagedFile(QWidget*, const QString&, const QString&) override
    {
        return ChangedFileAnswer::Cancel;
    }
    bool AskOpenAnyway(QWidget*, const QString&) override { return false; }
    QList<RecoveryAnswer> AskRecovery(QWidget*, const QStringList&) override { return {}; }
    void ShowError(QWidget*, const QString& strText) override { std::fprintf(stderr, "%s\n", qPrintable(strText)); }
    QString GetOpenFileName(QWidget*, const QString&) override { return {}; }
    QString GetSaveFileName(QWidget*, const QString&, const QString&) override { return {}; }
    int RunModal(QDialog&) override { return QDialog::Rejected; }
};

// Until nothing is left to do: posted events, layouts, timers due and repaints.
void Drain()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

// A main window with one plan open in a pantry window, all four report windows
// open and one foodstuff shown in the detail form.
class Session {
public:
    explicit Session(const std::string& name)
        : m_settings(m_dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat)
        , m_recent(m_settings)
        , m_main(m_prompts, m_recent, m_template)
    {
        m_main.SetReportWindowMaker(ReportSubWindow::Maker(m_prompts));
        m_main.resize(1280, 900);
        m_main.show();
        Drain();
        m_doc = m_main.OpenDocumentFile(QString::fromStdString(bench::DataFile((name + ".pvo").c_str())), true);
        if (m_doc == nullptr)
            return;
        m_doc->OnViewSummary();
        m_doc->OnViewShoppingList();
        m_doc->OnViewPantryList();
        m_doc->OnViewRotation();
        const auto frames = m_main.GetPantryFrames(*m_doc);
        if (frames.isEmpty())
            return;
        m_frame = frames.first();
        m_main.GetMdiArea()->tileSubWindows();
        Drain();
        // A shown foodstuff from the middle of the catalog.
        const Market& market = m_doc->GetMarket();
        for (std::int32_t a = market.GetAisleCount() / 2; a < market.GetAisleCount() && m_food == nullptr; ++a)
            for (const auto& pFood : market.GetAisleAt(a)->Foodstuffs())
                if (m_doc->IsShown(pFood->m_priority)) {
                    m_food = pFood.get();
                    break;
                }
        if (m_food == nullptr)
            return;
        m_quantityBox = m_frame->GetFoodstuffForm()->findChild<QLineEdit*>(QStringLiteral("quantity"));
        Select();
    }
    ~Session()
    {
        if (m_doc != nullptr)
            m_doc->SetModifiedFlag(false);
        m_main.close();
        Drain();
    }

    // Empty when the session is ready, else what went wrong.
    const char* Problem() const
    {
        if (m_doc == nullptr)
            return "plan missing: run provisio_bench_plans";
        if (m_frame == nullptr)
            return "no pantry window";
        for (ReportWindowKind kind : kMeasuredReports)
            if (m_doc->GetReportWindow(kind) == nullptr)
                return "a report window did not open";
        if (m_food == nullptr || m_quantityBox == nullptr)
            return "no foodstuff in the detail form";
        if (m_frame->GetFoodstuffForm()->m_foodstuff != m_food)
            return "the detail form shows another foodstuff";
        return nullptr;
    }

    // Shows the foodstuff in the detail form, as a click on its tree node does.
    void Select()
    {
        if (m_frame == nullptr || m_food == nullptr)
            return;
        CatalogTree* pTree = m_frame->GetCatalogTree();
        if (const QModelIndex node = pTree->FindNode(m_food->m_id); node.isValid()) {
            pTree->setCurrentIndex(node);
            Drain();
        }
    }

    // Types a quantity into the detail form and leaves the box, as a person would.
    // Kept out of line so a profiler can collect this call alone.
    [[gnu::noinline]] void EditQuantity(std::uint32_t n)
    {
        m_quantityBox->setText(QString::number(n));
        QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(m_quantityBox, &leave);
        Drain();
    }

    PlanDocument& Doc() { return *m_doc; }
    QLineEdit& FilterBox() { return *m_frame->GetCatalogFilter(); }
    const Foodstuff& Food() const { return *m_food; }

private:
    QTemporaryDir m_dir;
    QSettings m_settings;
    RecentFileList m_recent;
    Market m_template;
    BenchPrompts m_prompts;
    MainWindow m_main;
    PlanDocument* m_doc = nullptr;
    PantryWindow* m_frame = nullptr;
    Foodstuff* m_food = nullptr;
    QLineEdit* m_quantityBox = nullptr;
};

std::map<std::string, std::unique_ptr<Session>>& Sessions()
{
    static std::map<std::string, std::unique_ptr<Session>> sessions;
    return sessions;
}

Session& SessionNamed(const std::string& name)
{
    auto& p = Sessions()[name];
    if (!p)
        p = std::make_unique<Session>(name);
    return *p;
}

void BM_DetailEdit(benchmark::State& state, std::string name)
{
    Session& s = SessionNamed(name);
    s.Select();
    if (const char* psz = s.Problem())
        return state.SkipWithError(psz);
    std::uint32_t n = s.Food().m_quantity;
    for (auto _ : state) {
        n = n % 50 + 1;  // always a different value, so the edit is announced
        s.EditQuantity(n);
        if (s.Food().m_quantity != n)
            return state.SkipWithError("the edit did not reach the plan");
    }
}

void BM_ShowLuxury(benchmark::State& state, std::string name)
{
    Session& s = SessionNamed(name);
    s.Select();
    if (const char* psz = s.Problem())
        return state.SkipWithError(psz);
    const std::int32_t nMask = s.Doc().GetShownPriorities();
    for (auto _ : state) {
        s.Doc().OnShowLuxury();
        Drain();
    }
    if (s.Doc().GetShownPriorities() != nMask) {
        s.Doc().OnShowLuxury();
        Drain();
    }
}

// Typing a name into the filter box and taking it back, one keystroke per
// iteration: a single letter shows most of the large plan with every aisle open,
// the empty box all of it again, closed.
void BM_FilterKeystroke(benchmark::State& state, std::string name)
{
    Session& s = SessionNamed(name);
    s.Select();
    if (const char* psz = s.Problem())
        return state.SkipWithError(psz);
    static const char* const kTyped[] = {"b", "be", "bea", "bean", "beans", "bean", "bea", "be", "b", ""};
    QLineEdit& box = s.FilterBox();
    std::size_t n = 0;
    double worst = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        box.setText(QString::fromLatin1(kTyped[n++ % std::size(kTyped)]));
        Drain();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        worst = std::max(worst, took.count() * 1000.0);
        state.SetIterationTime(took.count());
    }
    box.clear();
    Drain();
    state.counters["worst_ms"] = worst;
}

double PeakRssMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// Meaningful only when run alone in its process (the script does so).
void BM_PeakRss(benchmark::State& state, std::string name)
{
    const double dBefore = PeakRssMb();
    Session& s = SessionNamed(name);
    s.Select();
    if (const char* psz = s.Problem())
        return state.SkipWithError(psz);
    s.EditQuantity(s.Food().m_quantity % 50 + 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(PeakRssMb());
    state.counters["peak_rss_mb"] = PeakRssMb();
    state.counters["rss_before_plan_mb"] = dBefore;
}

}  // namespace

int main(int argc, char** argv)
{
    // As the program sets up its heap, so that memory and faults are its own.
    provisio::PrepareProcessHeap();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    bench::PinClock();
    for (const char* pszPlan : bench::kPlans) {
        const std::string plan = pszPlan;
        benchmark::RegisterBenchmark(("Edit/" + plan).c_str(), BM_DetailEdit, plan)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("ShowLuxury/" + plan).c_str(), BM_ShowLuxury, plan)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    for (const char* pszPlan : bench::kPlans) {
        const std::string plan = pszPlan;
        benchmark::RegisterBenchmark(("Filter/" + plan).c_str(), BM_FilterKeystroke, plan)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime();
    }
    benchmark::RegisterBenchmark("Memory/large", BM_PeakRss, std::string("large"))->Iterations(1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Sessions().clear();
    return 0;
}
