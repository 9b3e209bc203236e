// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProvisioApp.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QSettings>
#include <QTimer>
#include <chrono>

#include "app/SplashScreen.h"
#include "desktop/AppTranslations.h"
#include "desktop/RecentFileList.h"
#include "desktop/RecoveryManager.h"
#include "document/CatalogFile.h"
#include "ui/DialogPrompts.h"
#include "ui/FileIconEngine.h"
#include "ui/MainWindow.h"
#include "ui/SetupDialog.h"
#include "ui/reports/ReportSubWindow.h"

namespace provisio {

ProvisioApp* ProvisioApp::s_pTheApp = nullptr;

namespace {
constexpr std::uint32_t kSplashMilliseconds = 2000;
}

ProvisioApp::ProvisioApp(std::unique_ptr<Prompts> pPrompts, TickSource ticks)
    : m_prompts(pPrompts ? std::move(pPrompts) : std::make_unique<DialogPrompts>())
    , m_ticks(ticks ? std::move(ticks) : TickSource(&ProvisioApp::SystemTicks))
{
    s_pTheApp = this;
}

ProvisioApp::~ProvisioApp()
{
    CloseSplash();
    m_mainWindow.reset();
    if (s_pTheApp == this)
        s_pTheApp = nullptr;
}

std::uint32_t ProvisioApp::SystemTicks()
{
    // The monotonic clock's milliseconds, cut to 32 bits like any tick counter.
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

bool ProvisioApp::IsSplashDue(std::uint32_t dwNow, std::uint32_t dwShown)
{
    // Unsigned difference: correct across a wrap of the counter.
    return static_cast<std::uint32_t>(dwNow - dwShown) > kSplashMilliseconds;
}

QStringList ProvisioApp::TemplateCatalogCandidates(const QLocale& locale)
{
    const QString strName = QString::fromLatin1(CatalogFile::kTemplateFileName);
    // "supermarket_es.pvm" beside "supermarket.pvm": the catalog in the locale's
    // language, with its units and shops, where one is installed.
    const QString strLanguage = locale.name().section(QLatin1Char('_'), 0, 0);
    QString strLocalName;
    if (locale.language() != QLocale::C && !strLanguage.isEmpty()) {
        strLocalName = strName;
        strLocalName.insert(strName.lastIndexOf(QLatin1Char('.')), QLatin1Char('_') + strLanguage);
    }
    const QString strAppDir = QCoreApplication::applicationDirPath();
    const QStringList folders = {
        QDir::currentPath(),
        QDir(strAppDir).filePath(QStringLiteral("../share/provisio")),
        QDir(strAppDir).filePath(QStringLiteral("../resources")),
    };
    // A folder's own catalog wins over a later folder's translated one, so a
    // supermarket.pvm kept in the working folder is still the one used.
    QStringList candidates;
    for (const QString& strFolder : folders) {
        for (const QString& strFile : {strLocalName, strName}) {
            if (!strFile.isEmpty())
                candidates.append(QDir::cleanPath(QDir(strFolder).filePath(strFile)));
        }
    }
    return candidates;
}

QString ProvisioApp::FindTemplateCatalog(const QLocale& locale)
{
    for (const QString& strPath : TemplateCatalogCandidates(locale))
        if (QFileInfo(strPath).isFile())
            return strPath;
    return QString();
}

QStringList ProvisioApp::ExamplePlanCandidates()
{
    const QString strAppDir = QCoreApplication::applicationDirPath();
    const QString strName = QStringLiteral("family-of-four.pvo");
    return {
        QDir::cleanPath(QDir(strAppDir).filePath(QStringLiteral("../share/provisio/examples/") + strName)),
        QDir::cleanPath(QDir(strAppDir).filePath(QStringLiteral("../examples/") + strName)),
    };
}

QString ProvisioApp::FindExamplePlan()
{
    for (const QString& strPath : ExamplePlanCandidates())
        if (QFileInfo(strPath).isFile())
            return strPath;
    return QString();
}

void ProvisioApp::SetUpApplication()
{
    QApplication::setApplicationVersion(QStringLiteral("2.03"));
    QApplication::setApplicationDisplayName(QStringLiteral("Provisio"));
    QApplication::setDesktopFileName(QStringLiteral("com.kestrin.provisio"));
    // Every window without an icon of its own shows this one; each picture is read
    // when a window manager first asks for its size.
    QApplication::setWindowIcon(FileIconEngine::Make({{":/images/provisio.png", 16},
                                                      {":/images/provisio@2x.png", 32},
                                                      {":/images/provisio-48.png", 48},
                                                      {":/images/provisio-64.png", 64},
                                                      {":/images/provisio-128.png", 128},
                                                      {":/images/provisio-256.png", 256}}));
    AppTranslations::Install();
}

bool ProvisioApp::InitInstance(const QStringList& files)
{
    // Settings: the recent-file list lives under "Kestrin Provisio/Provisio".
    QCoreApplication::setOrganizationName(QStringLiteral("Kestrin Provisio"));
    QCoreApplication::setApplicationName(QStringLiteral("Provisio"));
    m_settings = std::make_unique<QSettings>(QStringLiteral("Kestrin Provisio"), QStringLiteral("Provisio"));
    m_recentFiles = std::make_unique<RecentFileList>(*m_settings, RecentFileList::kDefaultSize);

    m_recovery = std::make_unique<RecoveryManager>();
    m_recovery->Start();
    m_mainWindow = std::make_unique<MainWindow>(*m_prompts, *m_recentFiles, m_market);
    m_mainWindow->SetRecoveryManager(m_recovery.get());
    m_mainWindow->SetBeforeDocumentHook([this] { CloseSplash(); });
    m_mainWindow->SetReportWindowMaker(ReportSubWindow::Maker(*m_prompts));
    m_mainWindow->SetSetupDialogMaker(
        [this](PlanDocument& doc, QWidget* pParent) { return new SetupDialog(doc, pParent, m_prompts.get()); });
    m_mainWindow->SetExamplePlanPath(FindExamplePlan());

    // The template catalog. A missing or unreadable file leaves it empty; File > New
    // then says so instead of quietly making a plan with nothing to buy.
    const QString strCatalog = FindTemplateCatalog();
    if (strCatalog.isEmpty()) {
        QStringList where;
        for (const QString& strPath : TemplateCatalogCandidates())
            where.append(QDir::toNativeSeparators(strPath));
        m_mainWindow->SetTemplateCatalogProblem(
            tr("%1 was not found; looked for %2.")
                .arg(QString::fromLatin1(CatalogFile::kTemplateFileName), where.join(QStringLiteral(", "))));
    } else if (!CatalogFile::Load(m_market, strCatalog.toStdString())) {
        m_mainWindow->SetTemplateCatalogProblem(tr("%1: cannot be read.").arg(QDir::toNativeSeparators(strCatalog)));
    }

    m_mainWindow->show();
    m_mainWindow->repaint();

    m_splash = new SplashScreen([this] { m_splash = nullptr; });
    m_splash->ShowCentred();
    m_splashTime = m_ticks();
    ScheduleSplashCheck();

    // Work a crash would otherwise have lost comes first, before any other plan.
    m_mainWindow->OfferRecovery();
    if (!files.isEmpty()) {
        for (const QString& strFile : files)
            m_mainWindow->OpenDocumentFile(strFile);
    } else if (!m_recentFiles->Files().isEmpty()) {
        try {
            // With the report windows that were open when the plan was closed.
            if (PlanDocument* pDoc = m_mainWindow->OpenDocumentFile(m_recentFiles->Files().first(), true))
                m_mainWindow->ReopenReportWindows(*pDoc);
        } catch (...) {
            // The reopen is a convenience; nothing it throws may stop the start.
        }
    }
    m_mainWindow->UpdateCommandStates();
    return true;
}

bool ProvisioApp::OnSplashTimer()
{
    if (m_splash && IsSplashDue(m_ticks(), m_splashTime))
        CloseSplash();
    return m_splash != nullptr;
}

void ProvisioApp::ScheduleSplashCheck()
{
    // One shot when the picture is due; should the counter say it is not yet (the
    // timer came early), another for the time still missing.
    const std::uint32_t dwShownFor = m_ticks() - m_splashTime;
    const std::uint32_t dwMissing = dwShownFor > kSplashMilliseconds ? 0 : kSplashMilliseconds + 1 - dwShownFor;
    QTimer::singleShot(std::chrono::milliseconds(dwMissing), this, [this] {
        if (OnSplashTimer())
            ScheduleSplashCheck();
    });
}

void ProvisioApp::CloseSplash()
{
    if (SplashScreen* pSplash = m_splash) {
        m_splash = nullptr;
        pSplash->DestroyWindow();
    }
}

}  // namespace provisio
