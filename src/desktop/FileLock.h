// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An exclusive lock on a small file that lasts exactly as long as the program holding
// it: the system releases it when the program ends, however it ends (a crash, a kill,
// a lost session). So a lock that can be taken means its owner is gone. Locks taken
// twice in one program exclude each other too, as two programs' locks would.

#include <QString>

namespace provisio {

class FileLock {
public:
    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Creates the file when needed and locks it without waiting. False when someone
    // holds it, or with the reason in *pstrReason when it cannot be made.
    bool TryLock(const QString& strPath, QString* pstrReason = nullptr);
    // Removes the file and lets go of it.
    void Unlock();
    bool IsLocked() const { return m_fd >= 0; }
    const QString& GetPath() const { return m_path; }

    // True while a running program (this one included) holds the lock at strPath.
    static bool IsHeld(const QString& strPath);

private:
    int m_fd = -1;
    QString m_path;
};

}  // namespace provisio
