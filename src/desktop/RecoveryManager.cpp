// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/RecoveryManager.h"

#include <QCoreApplication>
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

#include "document/DocumentView.h"
#include "document/PlanDocument.h"
#include "document/PlanOpenLock.h"
#include "document/RecoveryFile.h"
#include "document/UpdateHint.h"
#include "model/Clock.h"

namespace provisio {

namespace {

// Recovery files are named "<instance>-<n>.recovery", where the instance is "<pid>-<12 characters
// of a UUID>".
const QString kSuffix = QStringLiteral(".recovery");

// The program a recovery file belongs to: its name up to the last '-'.
QString InstanceOf(const QString& strFileName)
{
    // The cut is at the last '-', so the dash inside the instance stays:
    // "1234-abcdef012345-3.recovery" gives "1234-abcdef012345". A name without '-' comes back
    // whole, because left(-1) returns the entire string.
    return strFileName.left(strFileName.lastIndexOf(QLatin1Char('-')));
}

}  // namespace

// Follows one plan's changes and writes its recovery file once they settle.
class RecoveryWatcher : public DocumentView {
public:
    // When the single-shot timer fires, the first-change clock is cleared, so the next change
    // opens a fresh 30-second window. Then the state is handed to WriteSoon.
    RecoveryWatcher(RecoveryManager& manager, PlanDocument& doc)
        : m_manager(manager)
        , m_doc(doc)
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_sinceFirstChange.invalidate();
            m_manager.WriteSoon(m_doc);
        });
    }

    void OnUpdate(DocumentView*, const UpdateHint* pHint) override
    {
        // Selections change nothing; every other hint may have changed the plan (or,
        // with an undo, made it clean again).
        if (!pHint || pHint->m_type == HintType::Select)
            return;
        // The clock starts at the first change since the last write or Cancel, and later changes
        // do not restart it.
        if (!m_sinceFirstChange.isValid())
            m_sinceFirstChange.start();
        // The wait is the time left in the longest window, clamped to [0, quiet]. With 3000/30000,
        // the first change waits 3000 ms. After 28500 ms of steady changes, nLeft is 1500, so the
        // write still lands at 30 s. Past 30 s, nLeft is negative and the wait is 0. Each hint
        // restarts the timer.
        const qint64 nLeft = m_manager.GetLongestMilliseconds() - m_sinceFirstChange.elapsed();
        m_timer.start(static_cast<int>(std::clamp<qint64>(nLeft, 0, m_manager.GetQuietMilliseconds())));
    }

    // Called before every write or removal of the recovery file, so a pending timeout does not
    // repeat the work.
    void Cancel()
    {
        m_timer.stop();
        m_sinceFirstChange.invalidate();
    }

private:
    RecoveryManager& m_manager;
    PlanDocument& m_doc;
    QTimer m_timer;
    QElapsedTimer m_sinceFirstChange;
};

// One record per watched plan. It holds the file name the plan writes to, the watcher registered
// as its view, the open-plan lock and the path that lock was taken for.
struct RecoveryManager::Watched {
    PlanDocument* pDoc = nullptr;
    QString strFile;
    std::unique_ptr<RecoveryWatcher> pWatcher;
    FileLock planLock;
    QString strLockedPlan;
};

// The UUID part keeps the instance name new even when the system reuses a pid.
RecoveryManager::RecoveryManager(const QString& strFolder, QObject* pParent)
    : QObject(pParent)
    , m_folder(strFolder.isEmpty() ? DefaultFolder() : strFolder)
    , m_instance(QStringLiteral("%1-%2")
                     .arg(QCoreApplication::applicationPid())
                     .arg(QUuid::createUuid().toString(QUuid::Id128).left(12)))
{
    bool bOk = false;
    const int nDelay = qEnvironmentVariableIntValue("PROVISIO_RECOVERY_DELAY_MS", &bOk);
    // The variable counts only when it parses and is not negative, and it is capped at
    // kLongestMilliseconds. The longest delay is left as it is.
    if (bOk && nDelay >= 0)
        m_quietMs = std::min(nDelay, kLongestMilliseconds);
    // Only failures come back. They are queued to this object's thread, so ReportProblem and the
    // signal never run on the writer's thread.
    m_writer = std::make_unique<RecoveryWriter>([this](const RecoveryWriter::Result& result) {
        if (!result.bWritten)
            QMetaObject::invokeMethod(
                this, [this, strReason = result.strReason] { ReportProblem(strReason); }, Qt::QueuedConnection);
    });
}

RecoveryManager::~RecoveryManager()
{
    // The write under way finishes; its report back is dropped with this object.
    m_writer.reset();
    // Plans still open when the program ends keep their recovery files.
    for (auto& [pDoc, pWatched] : m_watched)
        pWatched->pDoc->RemoveView(pWatched->pWatcher.get());
    // Destroying each record drops its watcher and unlocks its plan lock. The recovery file is not
    // removed.
    m_watched.clear();
    // The instance lock is released later, with its member, after the orphan locks.
    ReleaseOrphans();
}

QString RecoveryManager::DefaultFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("recovery"));
}

bool RecoveryManager::Start()
{
    // Only the first call does any work. Later calls repeat its verdict, so a failed folder is not
    // tried again.
    if (m_started)
        return m_startProblem.isEmpty();
    m_started = true;
    if (!QDir().mkpath(m_folder)) {
        m_startProblem = tr("%1: cannot be created").arg(m_folder);
        return false;
    }
    QString strReason;
    if (!m_instanceLock.TryLock(QDir(m_folder).filePath(m_instance + QStringLiteral(".lock")), &strReason)) {
        // An empty reason means the lock was already held. For that case a message is made here.
        m_startProblem = strReason.isEmpty() ? tr("%1: cannot be locked").arg(m_folder) : strReason;
        return false;
    }
    return true;
}

RecoveryManager::Watched* RecoveryManager::Find(const PlanDocument& doc) const
{
    const auto it = m_watched.find(&doc);
    return it == m_watched.end() ? nullptr : it->second.get();
}

QString RecoveryManager::RecoveryFileOf(const PlanDocument& doc) const
{
    const Watched* pWatched = Find(doc);
    return pWatched ? pWatched->strFile : QString();
}

void RecoveryManager::Watch(PlanDocument& doc)
{
    // A plan already watched keeps its file name and watcher.
    if (Find(doc))
        return;
    // The result is ignored here. A failure stays in m_startProblem and is reported at the first
    // write.
    Start();
    auto pWatched = std::make_unique<Watched>();
    pWatched->pDoc = &doc;
    // Numbers count up for the whole run and are never reused: "<instance>-1.recovery",
    // "<instance>-2.recovery", and so on.
    pWatched->strFile =
        QDir(m_folder).filePath(QStringLiteral("%1-%2%3").arg(m_instance).arg(++m_nextFile).arg(kSuffix));
    pWatched->pWatcher = std::make_unique<RecoveryWatcher>(*this, doc);
    doc.AddView(pWatched->pWatcher.get());
    LockPlan(*pWatched);
    m_watched[&doc] = std::move(pWatched);
}

QString RecoveryManager::OpenLockPath(const QString& strFolder, const QString& strPlan)
{
    // The command-line tool looks for the same file.
    return QFile::decodeName(
        PlanOpenLock::LockPath(QFile::encodeName(strFolder).toStdString(), QFile::encodeName(strPlan).toStdString())
            .c_str());
}

void RecoveryManager::LockPlan(Watched& w)
{
    const QString strPlan = QString::fromStdString(w.pDoc->GetPathName());
    // Nothing changes when the path is the same and either the plan is untitled or the lock is
    // already held. A lock that failed earlier is tried again.
    if (strPlan == w.strLockedPlan && (strPlan.isEmpty() || w.planLock.IsLocked()))
        return;
    // Unlocking also removes the old lock file, so after "Save As" no lock is left on the old
    // path.
    w.planLock.Unlock();
    w.strLockedPlan = strPlan;
    // A plan opened anyway while another program has it stays unlocked here.
    if (!strPlan.isEmpty() && m_startProblem.isEmpty())
        w.planLock.TryLock(OpenLockPath(m_folder, strPlan));
}

bool RecoveryManager::IsOpenElsewhere(const QString& strPath) const
{
    const QString strLock = OpenLockPath(m_folder, strPath);
    // FileLock::IsHeld counts this program's own locks too, so a plan locked by this program is
    // answered false first.
    for (const auto& [pDoc, pWatched] : m_watched)
        if (pWatched->planLock.IsLocked() && pWatched->planLock.GetPath() == strLock)
            return false;
    return FileLock::IsHeld(strLock);
}

void RecoveryManager::OnSaved(PlanDocument& doc)
{
    Watched* pWatched = Find(doc);
    if (!pWatched)
        return;
    // Saving clears the pending write, and the now-useless recovery file goes. LockPlan then
    // follows a changed path.
    pWatched->pWatcher->Cancel();
    m_writer->Remove(pWatched->strFile);
    LockPlan(*pWatched);
}

void RecoveryManager::Forget(PlanDocument& doc)
{
    const auto it = m_watched.find(&doc);
    if (it == m_watched.end())
        return;
    // Unlike Release, this also removes the recovery file. Erasing the record unlocks the plan.
    doc.RemoveView(it->second->pWatcher.get());
    m_writer->Remove(it->second->strFile);
    m_watched.erase(it);
}

void RecoveryManager::Release(PlanDocument& doc)
{
    const auto it = m_watched.find(&doc);
    if (it == m_watched.end())
        return;
    doc.RemoveView(it->second->pWatcher.get());
    m_watched.erase(it);
}

bool RecoveryManager::WriteSoon(PlanDocument& doc)
{
    Watched* pWatched = Find(doc);
    if (!pWatched)
        return false;
    // After an undo back to the clean state the file is removed instead of written.
    pWatched->pWatcher->Cancel();
    if (!doc.IsModified()) {
        m_writer->Remove(pWatched->strFile);
        return true;
    }
    // Start keeps returning its first result. ReportProblem shows the reason at most once.
    if (!Start()) {
        ReportProblem(m_startProblem);
        return false;
    }
    // The snapshot is copied here, on the caller's thread. Only the writing happens on the
    // writer's thread.
    m_writer->Write(pWatched->strFile, RecoveryFile::Snapshot(doc), Clock::Now());
    return true;
}

bool RecoveryManager::WriteNow(PlanDocument& doc)
{
    if (!WriteSoon(doc))
        return false;
    // A plan without changes had its file removed, and there is nothing to wait for.
    if (!doc.IsModified())
        return true;
    // A failure may reach ReportProblem both here and through the writer's queued callback. The
    // flag lets only one through.
    const RecoveryWriter::Result result = m_writer->Wait(RecoveryFileOf(doc));
    if (!result.bWritten)
        ReportProblem(result.strReason);
    return result.bWritten;
}

void RecoveryManager::ReportProblem(const QString& strReason)
{
    if (m_problemReported)
        return;
    // The flag is never reset, so the signal is emitted at most once per run.
    m_problemReported = true;
    emit ProtectionLost(strReason);
}

QList<RecoveryManager::Orphan> RecoveryManager::FindOrphans()
{
    QList<Orphan> orphans;
    if (!Start())
        return orphans;
    const QDir dir(m_folder);
    // Names come sorted, so files of one instance are handled together and in order.
    const QStringList names = dir.entryList({QStringLiteral("*") + kSuffix}, QDir::Files, QDir::Name);
    QStringList gone;   // programs known to have ended
    QStringList alive;  // programs still running
    for (const QString& strName : names) {
        const QString strInstance = InstanceOf(strName);
        if (strInstance == m_instance || alive.contains(strInstance))
            continue;
        if (!gone.contains(strInstance)) {
            auto pLock = std::make_unique<FileLock>();
            // Each other instance's lock is tried once. A lock that cannot be taken marks that
            // instance as alive, and its files are skipped.
            if (!pLock->TryLock(dir.filePath(strInstance + QStringLiteral(".lock")))) {
                alive.append(strInstance);
                continue;
            }
            gone.append(strInstance);
            // The taken lock is kept until ReleaseOrphans, so a program starting meanwhile finds
            // it held and offers nothing.
            m_orphanLocks.push_back(std::move(pLock));
        }
        RecoveryFile::Header header;
        const QString strFile = dir.filePath(strName);
        // A file whose header cannot be read is skipped and stays on disk.
        if (!RecoveryFile::ReadHeader(strFile.toStdString(), header))
            continue;
        orphans.append({strFile, QString::fromStdString(header.m_planPath), QString::fromStdString(header.m_title),
                        header.m_written});
    }
    // Files are ordered by Days() alone. The stable sort keeps name order among files with equal
    // values.
    std::stable_sort(orphans.begin(), orphans.end(),
                     [](const Orphan& a, const Orphan& b) { return a.dtWritten.Days() < b.dtWritten.Days(); });
    return orphans;
}

bool RecoveryManager::Adopt(const Orphan& orphan, PlanDocument& doc)
{
    Watched* pWatched = Find(doc);
    // Returns false when doc is not watched.
    if (!pWatched)
        return false;
    // A rename within the folder: the recovered state is never without a file.
    return std::rename(QFile::encodeName(orphan.strFile).constData(),
                       QFile::encodeName(pWatched->strFile).constData()) == 0;
}

void RecoveryManager::Discard(const Orphan& orphan)
{
    // The owner's lock stays held until ReleaseOrphans.
    QFile::remove(orphan.strFile);
}

void RecoveryManager::ReleaseOrphans()
{
    // Each lock is unlocked as it is destroyed, which also removes the ended program's lock file.
    m_orphanLocks.clear();
}

}  // namespace provisio
