// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <cstring>

#include "document/PlanOpenLock.h"

namespace provisio {

FileLock::~FileLock()
{
    Unlock();
}

bool FileLock::TryLock(const QString& strPath, QString* pstrReason)
{
    Unlock();
    const QByteArray path = QFile::encodeName(strPath);
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        const int err = errno;  // before anything else can overwrite it
        if (pstrReason)
            *pstrReason = QCoreApplication::translate("FileLock", "%1: cannot be created: %2")
                              .arg(strPath, QString::fromLocal8Bit(std::strerror(err)));
        return false;
    }
    // flock, not fcntl: its locks belong to the open file, so they also exclude each
    // other inside one program, and they vanish with the program.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        if (pstrReason && err != EWOULDBLOCK)
            *pstrReason = QCoreApplication::translate("FileLock", "%1: cannot be locked: %2")
                              .arg(strPath, QString::fromLocal8Bit(std::strerror(err)));
        return false;
    }
    m_fd = fd;
    m_path = strPath;
    return true;
}

void FileLock::Unlock()
{
    if (m_fd < 0)
        return;
    // Removed while still held, so nobody locks a file that is about to go.
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
    m_fd = -1;
    m_path.clear();
}

bool FileLock::IsHeld(const QString& strPath)
{
    return PlanOpenLock::IsHeld(QFile::encodeName(strPath).toStdString());
}

}  // namespace provisio
