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

#include "app/AppTranslations.h"
#include "app/RecentFileList.h"
#include "app/RecoveryManager.h"
#include "app/SplashScreen.h"
#include "document/CatalogFile.h"
#include "ui/DialogPrompts.h"
#include "ui/MainWindow.h"
#include "ui/reports/ReportSubWindow.h"
#include "ui/SetupDialog.h"

ProvisioApp* ProvisioApp::s_pTheApp = nullptr;

namespace {
constexpr std::uint32_t kSplashMilliseconds = 2000;
}

ProvisioApp::ProvisioApp(std::unique_ptr<Prompts> pPrompts, TickSource ticks)
    : m_pPrompts(pPrompts ? std::move(pPrompts) : std::make_unique<DialogPrompts>())
    , m_ticks(ticks ? std::move(ticks) : TickSource(&ProvisioApp::SystemTicks))
{
    s_pTheApp = this;
}

ProvisioApp::~ProvisioApp()
{
    CloseSplash();
    m_pMainWindow.reset();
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

QString ProvisioApp::FindTemplateCatalog()
{
    const QString strName = QString::fromLatin1(CatalogFile::kTemplateFileName);
    const QString strAppDir = QCoreApplication::applicationDirPath();
    const QStringList candidates = {
        QDir::current().filePath(strName),
        QDir(strAppDir).filePath(QStringLiteral("../share/provisio/") + strName),
        QDir(strAppDir).filePath(QStringLiteral("../resources/") + strName),
    };
    for (const QString& strPath : candidates)
        if (QFileInfo(strPath).isFile())
            return QDir::cleanPath(strPath);
    return QString();
}

void ProvisioApp::SetUpApplication()
{
    QApplication::setApplicationVersion(QStringLiteral("2.03"));
    QApplication::setApplicationDisplayName(QStringLiteral("Provisio"));
    QApplication::setDesktopFileName(QStringLiteral("com.kestrin.provisio"));
    // Read when first drawn: decoding the picture here delayed the first paint.
    QIcon appIcon;
    appIcon.addFile(QStringLiteral(":/images/provisio-256.png"), QSize(256, 256));
    QApplication::setWindowIcon(appIcon);
    AppTranslations::Install();
}

bool ProvisioApp::InitInstance(const QStringList& files)
{
    // Settings: the recent-file list lives under "Kestrin Provisio/Provisio".
    QCoreApplication::setOrganizationName(QStringLiteral("Kestrin Provisio"));
    QCoreApplication::setApplicationName(QStringLiteral("Provisio"));
    m_pSettings = std::make_unique<QSettings>(QStringLiteral("Kestrin Provisio"), QStringLiteral("Provisio"));
    m_pRecentFiles = std::make_unique<RecentFileList>(*m_pSettings, RecentFileList::kDefaultSize);

    m_pRecovery = std::make_unique<RecoveryManager>();
    m_pRecovery->Start();
    m_pMainWindow = std::make_unique<MainWindow>(*m_pPrompts, *m_pRecentFiles, m_market);
    m_pMainWindow->SetRecoveryManager(m_pRecovery.get());
    m_pMainWindow->SetBeforeDocumentHook([this] { CloseSplash(); });
    m_pMainWindow->SetReportWindowMaker(ReportSubWindow::Maker(*m_pPrompts));
    m_pMainWindow->SetSetupDialogMaker(
        [this](PlanDocument& doc, QWidget* pParent) { return new SetupDialog(doc, pParent, m_pPrompts.get()); });

    // The template catalog; a missing file leaves it empty and is not reported.
    const QString strCatalog = FindTemplateCatalog();
    if (!strCatalog.isEmpty())
        CatalogFile::Load(m_market, strCatalog.toStdString());

    m_pMainWindow->show();
    m_pMainWindow->repaint();

    m_pSplash = new SplashScreen([this] { m_pSplash = nullptr; });
    m_pSplash->ShowCentred();
    m_dwSplashTime = m_ticks();
    ScheduleSplashCheck();

    // Work a crash would otherwise have lost comes first, before any other plan.
    m_pMainWindow->OfferRecovery();
    if (!files.isEmpty()) {
        for (const QString& strFile : files)
            m_pMainWindow->OpenDocumentFile(strFile);
    } else if (!m_pRecentFiles->Files().isEmpty()) {
        try {
            m_pMainWindow->OpenDocumentFile(m_pRecentFiles->Files().first(), true);
        } catch (...) {
            // The reopen is a convenience; nothing it throws may stop the start.
        }
    }
    m_pMainWindow->UpdateCommandStates();
    return true;
}

bool ProvisioApp::OnSplashTimer()
{
    if (m_pSplash && IsSplashDue(m_ticks(), m_dwSplashTime))
        CloseSplash();
    return m_pSplash != nullptr;
}

void ProvisioApp::ScheduleSplashCheck()
{
    // One shot when the picture is due; should the counter say it is not yet (the
    // timer came early), another for the time still missing.
    const std::uint32_t dwShownFor = m_ticks() - m_dwSplashTime;
    const std::uint32_t dwMissing = dwShownFor > kSplashMilliseconds ? 0 : kSplashMilliseconds + 1 - dwShownFor;
    QTimer::singleShot(std::chrono::milliseconds(dwMissing), this, [this] {
        if (OnSplashTimer())
            ScheduleSplashCheck();
    });
}

void ProvisioApp::CloseSplash()
{
    if (SplashScreen* pSplash = m_pSplash) {
        m_pSplash = nullptr;
        pSplash->DestroyWindow();
    }
}
