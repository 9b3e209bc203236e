// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps unsaved work safe from a crash. While a plan has unsaved changes its state is
// written to a recovery file in the user's data folder (a "recovery" folder under
// QStandardPaths::AppDataLocation): a few seconds after the last change, and at least
// every 30 seconds while changes keep coming. The file goes when the plan is saved or
// closed. Each running program holds a lock of its own, so its recovery files are
// never offered by another running program; the files of a program that is gone are
// offered at the next start. It also tells whether another running program has a
// plan open.
//
// The plan's state is copied on the window thread and written on a thread of its own
// (RecoveryWriter), so the window never waits for the disk.
//
// A folder that cannot be written leaves everything else working; the first failure
// is announced once (ProtectionLost) with the reason.

#include <QList>
#include <QObject>
#include <QString>
#include <map>
#include <memory>
#include <vector>

#include "desktop/FileLock.h"
#include "desktop/RecoveryWriter.h"
#include "model/Date.h"

namespace provisio {

class PlanDocument;

class RecoveryManager : public QObject {
    Q_OBJECT
public:
    // A recovery file left by a program that is no longer running.
    struct Orphan {
        QString strFile;
        QString strPlanPath;  // empty for a plan that was never saved
        QString strTitle;
        Date dtWritten;
    };

    // Seconds of quiet after the last change before the state is written.
    static constexpr int kQuietMilliseconds = 3000;
    // The longest a change waits while further changes keep coming.
    static constexpr int kLongestMilliseconds = 30000;

    // strFolder empty: the recovery folder under AppDataLocation. The quiet delay can
    // be shortened for tests with the environment variable PROVISIO_RECOVERY_DELAY_MS.
    explicit RecoveryManager(const QString& strFolder = QString(), QObject* pParent = nullptr);
    ~RecoveryManager() override;

    static QString DefaultFolder();
    const QString& GetFolder() const { return m_folder; }
    int GetQuietMilliseconds() const { return m_quietMs; }
    int GetLongestMilliseconds() const { return m_longestMs; }
    // Both delays at once (tests).
    void SetDelays(int nQuietMs, int nLongestMs)
    {
        m_quietMs = nQuietMs;
        m_longestMs = nLongestMs;
    }

    // Makes the folder and takes this program's lock. False (with the reason kept for
    // the first write) when the folder cannot be used.
    bool Start();

    // ---- Plans of this program.
    // Starts following the plan's changes; it gets a recovery file name of its own.
    void Watch(PlanDocument& doc);
    // The plan was saved: its recovery file goes, the open-plan lock follows its path.
    void OnSaved(PlanDocument& doc);
    // The plan is closing: its recovery file goes.
    void Forget(PlanDocument& doc);
    // The program ends with the plan still open (it was not closed by the person):
    // the recovery file stays for the next start.
    void Release(PlanDocument& doc);
    // Copies the plan's state and has it written on the writer's thread (or, for a
    // plan without unsaved changes, removes the recovery file). False when the
    // folder cannot be used.
    bool WriteSoon(PlanDocument& doc);
    // WriteSoon, then waits for the write. False when it could not be written.
    bool WriteNow(PlanDocument& doc);
    // Where the plan's recovery file goes; empty for a plan not watched.
    QString RecoveryFileOf(const PlanDocument& doc) const;

    // ---- Other running programs.
    // True when another running program has the plan at strPath open.
    bool IsOpenElsewhere(const QString& strPath) const;

    // ---- Start-up.
    // The recovery files no running program owns, oldest first. Their owners' locks
    // are held from now until ReleaseOrphans, so no other program offers them too.
    QList<Orphan> FindOrphans();
    // The orphan's state now belongs to doc (watched): its file becomes doc's.
    bool Adopt(const Orphan& orphan, PlanDocument& doc);
    void Discard(const Orphan& orphan);
    void ReleaseOrphans();

signals:
    // Unsaved changes are not being protected; said once per program run.
    void ProtectionLost(const QString& strReason);

private:
    struct Watched;
    Watched* Find(const PlanDocument& doc) const;
    void LockPlan(Watched& w);
    void ReportProblem(const QString& strReason);
    static QString OpenLockPath(const QString& strFolder, const QString& strPlan);

    QString m_folder;
    QString m_instance;
    int m_quietMs = kQuietMilliseconds;
    int m_longestMs = kLongestMilliseconds;
    bool m_started = false;
    bool m_problemReported = false;
    QString m_startProblem;
    FileLock m_instanceLock;
    int m_nextFile = 0;
    std::map<const PlanDocument*, std::unique_ptr<Watched>> m_watched;
    std::vector<std::unique_ptr<FileLock>> m_orphanLocks;
    // Last: its thread reports to the members above until it has stopped.
    std::unique_ptr<RecoveryWriter> m_writer;
};

}  // namespace provisio
