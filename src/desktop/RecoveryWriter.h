// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes recovery files on a thread of its own, so that turning a large plan into
// text and flushing it to a busy disk never holds up the window. The window thread
// hands over a copy of the plan (RecoveryFile::Snapshot) and goes on.
//
// One thread does every write, so one file is never written twice at once. A copy
// waiting for its file is replaced by a newer one; Remove waits for a write of that
// file already under way before the file goes, so a write finishing late can never
// bring a removed file back. Destruction lets the write under way finish and drops
// the ones not yet begun.

#include <QString>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "model/Date.h"

namespace provisio {

class PlanDocument;

class RecoveryWriter {
public:
    // What became of one write: the file, whether it was written, the reason when not.
    struct Result {
        QString strFile;
        bool bWritten = false;
        QString strReason;
    };
    // Called on the writer's thread after each write.
    using Finished = std::function<void(const Result&)>;

    explicit RecoveryWriter(Finished finished);
    ~RecoveryWriter();
    RecoveryWriter(const RecoveryWriter&) = delete;
    RecoveryWriter& operator=(const RecoveryWriter&) = delete;

    // Queues the copy for strFile, in place of one still waiting for it.
    void Write(const QString& strFile, std::unique_ptr<const PlanDocument> pSnapshot, const Date& dtWritten);
    // Drops a write of strFile still waiting, waits for one under way, then removes
    // the file.
    void Remove(const QString& strFile);
    // Waits until strFile has no write waiting or under way; the result of the last
    // write of it since the writer began (not written when there was none).
    Result Wait(const QString& strFile);

private:
    struct Job {
        std::unique_ptr<const PlanDocument> pSnapshot;
        Date dtWritten;
    };
    void Run();

    Finished m_finished;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::map<QString, Job> m_waiting;
    QString m_writing;  // the file being written; empty when idle
    std::map<QString, Result> m_last;
    bool m_stopping = false;
    std::thread m_thread;  // last: it starts once everything above exists
};

}  // namespace provisio
