// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PvoApp.h"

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
#include "app/SplashWnd.h"
#include "document/CatalogFile.h"
#include "ui/DialogPrompts.h"
#include "ui/MainFrame.h"
#include "ui/reports/ReportFrame.h"
#include "ui/SetupDlg.h"

CPvoApp* CPvoApp::s_pTheApp = nullptr;

namespace {
constexpr std::uint32_t kSplashMilliseconds = 2000;
}

CPvoApp::CPvoApp(std::unique_ptr<CPrompts> pPrompts, TickSource ticks)
    : m_pPrompts(pPrompts ? std::move(pPrompts) : std::make_unique<CDialogPrompts>())
    , m_ticks(ticks ? std::move(ticks) : TickSource(&CPvoApp::SystemTicks))
{
    s_pTheApp = this;
}

CPvoApp::~CPvoApp()
{
    CloseSplash();
    m_pMainFrame.reset();
    if (s_pTheApp == this)
        s_pTheApp = nullptr;
}

std::uint32_t CPvoApp::SystemTicks()
{
    // The monotonic clock's milliseconds, cut to 32 bits like any tick counter.
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

bool CPvoApp::IsSplashDue(std::uint32_t dwNow, std::uint32_t dwShown)
{
    // Unsigned difference: correct across a wrap of the counter.
    return static_cast<std::uint32_t>(dwNow - dwShown) > kSplashMilliseconds;
}

QString CPvoApp::FindTemplateCatalog()
{
    const QString strName = QString::fromLatin1(CCatalogFile::kTemplateFileName);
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

void CPvoApp::SetUpApplication()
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

bool CPvoApp::InitInstance(const QStringList& files)
{
    // Settings: the recent-file list lives under "Kestrin Provisio/Provisio".
    QCoreApplication::setOrganizationName(QStringLiteral("Kestrin Provisio"));
    QCoreApplication::setApplicationName(QStringLiteral("Provisio"));
    m_pSettings = std::make_unique<QSettings>(QStringLiteral("Kestrin Provisio"), QStringLiteral("Provisio"));
    m_pRecentFiles = std::make_unique<CRecentFileList>(*m_pSettings, CRecentFileList::kDefaultSize);

    m_pRecovery = std::make_unique<CRecoveryManager>();
    m_pRecovery->Start();
    m_pMainFrame = std::make_unique<CMainFrame>(*m_pPrompts, *m_pRecentFiles, m_market);
    m_pMainFrame->SetRecoveryManager(m_pRecovery.get());
    m_pMainFrame->SetBeforeDocumentHook([this] { CloseSplash(); });
    m_pMainFrame->SetReportWindowMaker(ReportFrame::Maker(*m_pPrompts));
    m_pMainFrame->SetSetupDialogMaker(
        [this](CPvoDoc& doc, QWidget* pParent) { return new CSetupDlg(doc, pParent, m_pPrompts.get()); });

    // The template catalog; a missing file leaves it empty and is not reported.
    const QString strCatalog = FindTemplateCatalog();
    if (!strCatalog.isEmpty())
        CCatalogFile::Load(m_market, strCatalog.toStdString());

    m_pMainFrame->show();
    m_pMainFrame->repaint();

    m_pSplash = new CSplashWnd([this] { m_pSplash = nullptr; });
    m_pSplash->ShowCentred();
    m_dwSplashTime = m_ticks();
    ScheduleSplashCheck();

    // Work a crash would otherwise have lost comes first, before any other plan.
    m_pMainFrame->OfferRecovery();
    if (!files.isEmpty()) {
        for (const QString& strFile : files)
            m_pMainFrame->OpenDocumentFile(strFile);
    } else if (!m_pRecentFiles->Files().isEmpty()) {
        try {
            m_pMainFrame->OpenDocumentFile(m_pRecentFiles->Files().first(), true);
        } catch (...) {
            // The reopen is a convenience; nothing it throws may stop the start.
        }
    }
    m_pMainFrame->UpdateCommandStates();
    return true;
}

bool CPvoApp::OnSplashTimer()
{
    if (m_pSplash && IsSplashDue(m_ticks(), m_dwSplashTime))
        CloseSplash();
    return m_pSplash != nullptr;
}

void CPvoApp::ScheduleSplashCheck()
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

void CPvoApp::CloseSplash()
{
    if (CSplashWnd* pSplash = m_pSplash) {
        m_pSplash = nullptr;
        pSplash->DestroyWindow();
    }
}
