// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RecoveryManager.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>
#include <QUuid>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "document/PvoDoc.h"
#include "document/PvoHint.h"
#include "document/PvoView.h"
#include "document/RecoveryFile.h"
#include "model/Clock.h"

namespace {

// Every recovery file ends with this suffix: Watch names files with it, and FindOrphans lists the
// folder by it.
const QString kSuffix = QStringLiteral(".recovery");

// The program a recovery file belongs to: its name up to the last '-'.
QString InstanceOf(const QString& strFileName)
{
    // Files are named "<instance>-<n>.recovery", and the instance name holds exactly one '-', so
    // cutting at the last '-' yields the instance; e.g. "4242-0a1b2c3d4e5f-3.recovery" gives
    // "4242-0a1b2c3d4e5f". A name without '-' comes back whole, because left(-1) returns the
    // entire string.
    return strFileName.left(strFileName.lastIndexOf(QLatin1Char('-')));
}

} // namespace

// Follows one plan's changes and writes its recovery file once they settle.
class CRecoveryWatcher : public IPvoView {
public:
    CRecoveryWatcher(CRecoveryManager& manager, CPvoDoc& doc)
        : m_manager(manager)
        , m_doc(doc)
    {
        m_timer.setSingleShot(true);
        // Clearing the first-change clock before the write means the next change opens a new
        // window instead of counting from an old one.
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_sinceFirstChange.invalidate();
            m_manager.WriteSoon(m_doc);
        });
    }

    // Each change restarts the timer for the quiet period, but never past the longest wait
    // measured from the first unsaved change. With quiet 2000 and longest 10000: a change at 0
    // arms 2000 ms; a change at 9500 arms 500; a change at 10500 gives -500, clamped to 0, so the
    // write fires at once.
    void OnUpdate(IPvoView*, const CPvoHint* pHint) override
    {
        // Selections change nothing; every other hint may have changed the plan (or,
        // with an undo, made it clean again).
        if (!pHint || pHint->m_nType == HintType::Select)
            return;
        if (!m_sinceFirstChange.isValid())
            m_sinceFirstChange.start();
        const qint64 nLeft = m_manager.GetLongestMilliseconds() - m_sinceFirstChange.elapsed();
        m_timer.start(static_cast<int>(std::clamp<qint64>(nLeft, 0, m_manager.GetQuietMilliseconds())));
    }

    // Drops a pending write and its window; WriteSoon and OnSaved call it before acting
    // themselves.
    void Cancel()
    {
        m_timer.stop();
        m_sinceFirstChange.invalidate();
    }

private:
    // Each watcher is owned through m_watched, so it never outlives the manager it refers to.
    CRecoveryManager& m_manager;
    CPvoDoc& m_doc;
    QTimer m_timer;
    QElapsedTimer m_sinceFirstChange;
};

// One entry per watched plan, keyed in m_watched by the document's address. strFile stays fixed
// for the plan's whole life. strLockedPlan is the path the plan lock was last taken for, and may
// be empty.
struct CRecoveryManager::Watched {
    CPvoDoc* pDoc = nullptr;
    QString strFile;
    std::unique_ptr<CRecoveryWatcher> pWatcher;
    CFileLock planLock;
    QString strLockedPlan;
};

// The random part of the instance name keeps a reused process id from matching the files of an
// earlier, ended program.
CRecoveryManager::CRecoveryManager(const QString& strFolder, QObject* pParent)
    : QObject(pParent)
    , m_strFolder(strFolder.isEmpty() ? DefaultFolder() : strFolder)
    , m_strInstance(QStringLiteral("%1-%2")
                        .arg(QCoreApplication::applicationPid())
                        .arg(QUuid::createUuid().toString(QUuid::Id128).left(12)))
{
    // A value that cannot be parsed, or a negative one, keeps the default quiet period; larger
    // values are cut to kLongestMilliseconds.
    bool bOk = false;
    const int nDelay = qEnvironmentVariableIntValue("PROVISIO_RECOVERY_DELAY_MS", &bOk);
    if (bOk && nDelay >= 0)
        m_nQuietMs = std::min(nDelay, kLongestMilliseconds);
    // A failure is queued to this object's event loop, so ReportProblem and its signal never run
    // inside the writer's callback.
    m_pWriter = std::make_unique<CRecoveryWriter>([this](const CRecoveryWriter::Result& result) {
        if (!result.bWritten)
            QMetaObject::invokeMethod(this, [this, strReason = result.strReason] { ReportProblem(strReason); },
                                      Qt::QueuedConnection);
    });
}

CRecoveryManager::~CRecoveryManager()
{
    // The write under way finishes; its report back is dropped with this object.
    m_pWriter.reset();
    // Plans still open when the program ends keep their recovery files.
    for (auto& [pDoc, pWatched] : m_watched)
        pWatched->pDoc->RemoveView(pWatched->pWatcher.get());
    // Clearing the map drops every watcher and releases every plan lock.
    m_watched.clear();
    ReleaseOrphans();
}

QString CRecoveryManager::DefaultFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("recovery"));
}

// Only the first call does the work; later calls repeat its outcome. A non-empty m_strStartProblem
// also stops LockPlan from taking plan locks and makes WriteSoon report the failure. The
// "<instance>.lock" held from here on is how FindOrphans in another program tells that this one is
// still running.
bool CRecoveryManager::Start()
{
    if (m_bStarted)
        return m_strStartProblem.isEmpty();
    m_bStarted = true;
    if (!QDir().mkpath(m_strFolder)) {
        m_strStartProblem = QStringLiteral("%1: cannot be created").arg(m_strFolder);
        return false;
    }
    QString strReason;
    if (!m_instanceLock.TryLock(QDir(m_strFolder).filePath(m_strInstance + QStringLiteral(".lock")), &strReason)) {
        m_strStartProblem = strReason.isEmpty() ? QStringLiteral("%1: cannot be locked").arg(m_strFolder) : strReason;
        return false;
    }
    return true;
}

CRecoveryManager::Watched* CRecoveryManager::Find(const CPvoDoc& doc) const
{
    const auto it = m_watched.find(&doc);
    return it == m_watched.end() ? nullptr : it->second.get();
}

QString CRecoveryManager::RecoveryFileOf(const CPvoDoc& doc) const
{
    const Watched* pWatched = Find(doc);
    return pWatched ? pWatched->strFile : QString();
}

// Watching the same plan twice does nothing. The first file number is 1. This only names the file;
// nothing is written until WriteSoon.
void CRecoveryManager::Watch(CPvoDoc& doc)
{
    if (Find(doc))
        return;
    Start();
    auto pWatched = std::make_unique<Watched>();
    pWatched->pDoc = &doc;
    pWatched->strFile = QDir(m_strFolder).filePath(QStringLiteral("%1-%2%3").arg(m_strInstance).arg(++m_nNextFile).arg(kSuffix));
    pWatched->pWatcher = std::make_unique<CRecoveryWatcher>(*this, doc);
    doc.AddView(pWatched->pWatcher.get());
    LockPlan(*pWatched);
    m_watched[&doc] = std::move(pWatched);
}

// Every program using the same folder derives the same lock name for the same plan.
// canonicalFilePath is empty for a file that does not exist yet, so the absolute path stands in
// for it. The hex hash gives a fixed-length name.
QString CRecoveryManager::OpenLockPath(const QString& strFolder, const QString& strPlan)
{
    const QString strCanonical = QFileInfo(strPlan).canonicalFilePath();
    const QByteArray hash = QCryptographicHash::hash((strCanonical.isEmpty() ? QFileInfo(strPlan).absoluteFilePath()
                                                                              : strCanonical).toUtf8(),
                                                     QCryptographicHash::Sha1);
    return QDir(strFolder).filePath(QStringLiteral("open-%1.lock").arg(QString::fromLatin1(hash.toHex())));
}

// The lock is retaken only when the path has changed (for example, saving under a new name) or a
// non-empty path is still unlocked. An empty path just drops any old lock.
void CRecoveryManager::LockPlan(Watched& w)
{
    const QString strPlan = QString::fromStdString(w.pDoc->GetPathName());
    if (strPlan == w.strLockedPlan && (strPlan.isEmpty() || w.planLock.IsLocked()))
        return;
    w.planLock.Unlock();
    w.strLockedPlan = strPlan;
    // A plan opened anyway while another program has it stays unlocked here.
    if (!strPlan.isEmpty() && m_strStartProblem.isEmpty())
        w.planLock.TryLock(OpenLockPath(m_strFolder, strPlan));
}

// A lock this program holds for one of its own plans does not count as open elsewhere.
bool CRecoveryManager::IsOpenElsewhere(const QString& strPath) const
{
    const QString strLock = OpenLockPath(m_strFolder, strPath);
    for (const auto& [pDoc, pWatched] : m_watched)
        if (pWatched->planLock.IsLocked() && pWatched->planLock.GetPath() == strLock)
            return false;
    return CFileLock::IsHeld(strLock);
}

// A saved plan needs no recovery file. Locking again picks up a new path after saving under
// another name.
void CRecoveryManager::OnSaved(CPvoDoc& doc)
{
    Watched* pWatched = Find(doc);
    if (!pWatched)
        return;
    pWatched->pWatcher->Cancel();
    m_pWriter->Remove(pWatched->strFile);
    LockPlan(*pWatched);
}

// Forget deletes the recovery file. Release, below, stops watching but leaves the file on disk.
void CRecoveryManager::Forget(CPvoDoc& doc)
{
    const auto it = m_watched.find(&doc);
    if (it == m_watched.end())
        return;
    doc.RemoveView(it->second->pWatcher.get());
    m_pWriter->Remove(it->second->strFile);
    m_watched.erase(it);
}

void CRecoveryManager::Release(CPvoDoc& doc)
{
    const auto it = m_watched.find(&doc);
    if (it == m_watched.end())
        return;
    doc.RemoveView(it->second->pWatcher.get());
    m_watched.erase(it);
}

// Returns false only for an unwatched plan or an unusable folder. A plan that is clean again (for
// example, after an undo) has its file removed instead of written. The snapshot is taken now;
// WriteNow waits for the write, this does not.
bool CRecoveryManager::WriteSoon(CPvoDoc& doc)
{
    Watched* pWatched = Find(doc);
    if (!pWatched)
        return false;
    pWatched->pWatcher->Cancel();
    if (!doc.IsModified()) {
        m_pWriter->Remove(pWatched->strFile);
        return true;
    }
    if (!Start()) {
        ReportProblem(m_strStartProblem);
        return false;
    }
    m_pWriter->Write(pWatched->strFile, CRecoveryFile::Snapshot(doc), Clock::Now());
    return true;
}

bool CRecoveryManager::WriteNow(CPvoDoc& doc)
{
    if (!WriteSoon(doc))
        return false;
    if (!doc.IsModified())
        return true;
    // Waits for the result for this plan's file and reports a failure through the same once-only
    // path.
    const CRecoveryWriter::Result result = m_pWriter->Wait(RecoveryFileOf(doc));
    if (!result.bWritten)
        ReportProblem(result.strReason);
    return result.bWritten;
}

// Only the first problem in this manager's life is emitted; later ones are dropped.
void CRecoveryManager::ReportProblem(const QString& strReason)
{
    if (m_bProblemReported)
        return;
    m_bProblemReported = true;
    emit ProtectionLost(strReason);
}

// Files of other programs count as orphans only when that program's instance lock can be taken,
// meaning it has ended. The locks taken stay held in m_orphanLocks until ReleaseOrphans, so two
// programs starting together cannot both claim the same files. The gone and alive lists ensure
// each instance's lock is tried only once.
QList<CRecoveryManager::Orphan> CRecoveryManager::FindOrphans()
{
    QList<Orphan> orphans;
    if (!Start())
        return orphans;
    const QDir dir(m_strFolder);
    const QStringList names = dir.entryList({QStringLiteral("*") + kSuffix}, QDir::Files, QDir::Name);
    QStringList gone;   // programs known to have ended
    QStringList alive;  // programs still running
    for (const QString& strName : names) {
        const QString strInstance = InstanceOf(strName);
        if (strInstance == m_strInstance || alive.contains(strInstance))
            continue;
        if (!gone.contains(strInstance)) {
            auto pLock = std::make_unique<CFileLock>();
            if (!pLock->TryLock(dir.filePath(strInstance + QStringLiteral(".lock")))) {
                alive.append(strInstance);
                continue;
            }
            gone.append(strInstance);
            m_orphanLocks.push_back(std::move(pLock));
        }
        CRecoveryFile::Header header;
        const QString strFile = dir.filePath(strName);
        // A file whose header cannot be read is skipped and left on disk.
        if (!CRecoveryFile::ReadHeader(strFile.toStdString(), header))
            continue;
        orphans.append({strFile, QString::fromStdString(header.m_strPlanPath), QString::fromStdString(header.m_strTitle),
                        header.m_dtWritten});
    }
    // Sorting is by ascending Days(); being stable, ties keep the folder's name order.
    std::stable_sort(orphans.begin(), orphans.end(),
                     [](const Orphan& a, const Orphan& b) { return a.dtWritten.Days() < b.dtWritten.Days(); });
    return orphans;
}

// The plan must already be watched. On success the file carries this program's name and is no
// longer an orphan; on failure the orphan stays where it was.
bool CRecoveryManager::Adopt(const Orphan& orphan, CPvoDoc& doc)
{
    Watched* pWatched = Find(doc);
    if (!pWatched)
        return false;
    // A rename within the folder: the recovered state is never without a file.
    return std::rename(QFile::encodeName(orphan.strFile).constData(),
                       QFile::encodeName(pWatched->strFile).constData()) == 0;
}

void CRecoveryManager::Discard(const Orphan& orphan)
{
    QFile::remove(orphan.strFile);
}

// Call this after adopting or discarding, so that ended programs' lock files are free again.
void CRecoveryManager::ReleaseOrphans()
{
    m_orphanLocks.clear();
}
