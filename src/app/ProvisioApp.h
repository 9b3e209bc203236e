// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application: brings the program up (settings, main window, the template
// catalog, the start-up picture, the plan to open) and takes the start-up picture
// down once it has been up long enough. One per process.

#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

#include "desktop/RecentFileList.h"
#include "model/Market.h"
#include "ui/Prompts.h"

#include <QSettings>

namespace provisio {

class MainWindow;
class RecoveryManager;
class SplashScreen;

class ProvisioApp : public QObject {
    Q_OBJECT
public:
    // A millisecond counter that may wrap around (32 bits).
    using TickSource = std::function<std::uint32_t()>;

    // Without prompts, real message boxes and file dialogs; without a tick source,
    // the system's monotonic millisecond counter.
    explicit ProvisioApp(std::unique_ptr<Prompts> pPrompts = nullptr, TickSource ticks = {});
    ~ProvisioApp() override;

    // The application's name, version, desktop entry, icon and translations, set
    // once on the QApplication before anything else; the start-up benchmark calls
    // it too, so it measures what users start.
    static void SetUpApplication();
    // Start-up. files are the plans named on the command line: they are opened, and
    // only when there are none is the most recent plan reopened (silently: a failure
    // just drops it from the list). Returns false when the program cannot run.
    bool InitInstance(const QStringList& files);
    // When the start-up picture's timer runs out: takes the picture down once more
    // than 2000 ms have passed since it was shown. Returns true while it stays up.
    bool OnSplashTimer();
    // The time now on the system's monotonic millisecond counter (32 bits, wrapping).
    static std::uint32_t SystemTicks();
    // The splash rule on a counter that may wrap: strictly more than 2000 ms.
    static bool IsSplashDue(std::uint32_t dwNow, std::uint32_t dwShown);

    // Destroys the start-up picture if it is still up.
    void CloseSplash();
    SplashScreen* GetSplash() const { return m_splash; }
    std::uint32_t GetSplashTime() const { return m_splashTime; }

    // The template catalog every new plan copies.
    const Market& GetTemplateCatalog() const { return m_market; }
    MainWindow* GetMainWindow() const { return m_mainWindow.get(); }
    RecoveryManager* GetRecovery() const { return m_recovery.get(); }
    RecentFileList& GetRecentFiles() { return *m_recentFiles; }
    Prompts& GetPrompts() { return *m_prompts; }
    static ProvisioApp* Instance() { return s_pTheApp; }

    // Where the template catalog is read from: "supermarket.pvm" in the working
    // folder, else the one installed with the program, else the source tree's; in
    // each folder, the locale's language's own catalog ("supermarket_es.pvm") first.
    static QString FindTemplateCatalog(const QLocale& locale = QLocale());
    // The places FindTemplateCatalog looks, in order.
    static QStringList TemplateCatalogCandidates(const QLocale& locale = QLocale());

    // The example plan the start page opens: the installed one, else the source
    // tree's when run from a build folder; empty when neither is there.
    static QString FindExamplePlan();
    static QStringList ExamplePlanCandidates();

private:
    // Arms the single-shot timer that takes the start-up picture down when due.
    void ScheduleSplashCheck();

    static ProvisioApp* s_pTheApp;

    std::unique_ptr<Prompts> m_prompts;
    TickSource m_ticks;
    std::unique_ptr<QSettings> m_settings;
    std::unique_ptr<RecentFileList> m_recentFiles;
    Market m_market;
    // Outlives the main window, which tells it about every plan until the end.
    std::unique_ptr<RecoveryManager> m_recovery;
    std::unique_ptr<MainWindow> m_mainWindow;
    SplashScreen* m_splash = nullptr;
    std::uint32_t m_splashTime = 0;
};

}  // namespace provisio
