// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/RecoveryWriter.h"

#include <QFile>
#include <utility>

#include "document/PlanDocument.h"
#include "document/RecoveryFile.h"

namespace provisio {

// m_finished is moved in before m_thread starts, so Run can already see the callback when its
// first write ends.
RecoveryWriter::RecoveryWriter(Finished finished)
    : m_finished(std::move(finished))
    , m_thread([this] { Run(); })
{
}

RecoveryWriter::~RecoveryWriter()
{
    std::map<QString, Job> dropped;
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        // The waiting jobs are moved out under the lock. Their snapshots are freed when dropped
        // goes out of scope, which is after the join and outside the lock.
        dropped.swap(m_waiting);
    }
    m_changed.notify_all();
    // Joining waits for a write already under way, including its m_finished call. Run returns at
    // its next check of m_stopping.
    m_thread.join();
}

void RecoveryWriter::Write(const QString& strFile, std::unique_ptr<const PlanDocument> pSnapshot, const Date& dtWritten)
{
    Job replaced;  // a large copy is freed outside the lock
    {
        std::lock_guard lock(m_mutex);
        // operator[] makes an empty Job when none is waiting. An older waiting copy moves into
        // replaced, which is destroyed after the lock is released.
        Job& job = m_waiting[strFile];
        replaced = std::move(job);
        job = Job{std::move(pSnapshot), dtWritten};
    }
    m_changed.notify_all();
}

void RecoveryWriter::Remove(const QString& strFile)
{
    // dropped is declared before the lock, so it is destroyed after the lock is released.
    Job dropped;
    std::unique_lock lock(m_mutex);
    if (const auto it = m_waiting.find(strFile); it != m_waiting.end()) {
        dropped = std::move(it->second);
        m_waiting.erase(it);
    }
    // The wait gives up the mutex while Run writes this file. Run clears m_writing and notifies
    // once the write ends.
    m_changed.wait(lock, [&] { return m_writing != strFile; });
    // Still under the lock: no write of this file can begin before it is gone.
    QFile::remove(strFile);
    // Once the file is removed, a later Wait for it reports not written.
    m_last.erase(strFile);
}

RecoveryWriter::Result RecoveryWriter::Wait(const QString& strFile)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return m_stopping || (m_writing != strFile && !m_waiting.contains(strFile)); });
    const auto it = m_last.find(strFile);
    if (it != m_last.end())
        return it->second;
    // There has been no write of this file, so bWritten stays false and strReason is empty.
    Result none;
    none.strFile = strFile;
    return none;
}

void RecoveryWriter::Run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stopping || !m_waiting.empty(); });
        if (m_stopping)
            return;
        // std::map keeps its keys in order, so waiting files are written in key order, not in the
        // order they were queued.
        auto it = m_waiting.begin();
        const QString strFile = it->first;
        Job job = std::move(it->second);
        m_waiting.erase(it);
        // Set before unlocking, so Remove and Wait see this file as busy while Save runs.
        m_writing = strFile;
        lock.unlock();

        std::string strReason;
        Result result;
        result.strFile = strFile;
        // Save runs without the lock, so Write can queue a newer copy of this file meanwhile. That
        // copy is written on a later pass.
        result.bWritten = RecoveryFile::Save(*job.pSnapshot, strFile.toStdString(), job.dtWritten, strReason);
        result.strReason = QString::fromStdString(strReason);
        job.pSnapshot.reset();  // freeing a large copy takes time too
        // The callback runs with m_writing still naming strFile. From inside it, Remove or Wait
        // for that same file would wait for this very write.
        if (m_finished)
            m_finished(result);

        lock.lock();
        m_writing.clear();
        m_last[strFile] = result;
        // This wakes Remove and Wait, which are waiting for m_writing to change.
        m_changed.notify_all();
    }
}

}  // namespace provisio
