// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PlanFileWatcher.h"

#include <QFileInfo>

namespace provisio {

PlanFileWatcher::PlanFileWatcher(QObject* pParent)
    : QObject(pParent)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMilliseconds);
    connect(&m_settle, &QTimer::timeout, this, &PlanFileWatcher::MayHaveChanged);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &PlanFileWatcher::OnNotice);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &PlanFileWatcher::OnNotice);
}

void PlanFileWatcher::SetPath(const QString& strPath)
{
    if (strPath == m_path)
        return;
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    m_settle.stop();
    m_path = strPath;
    if (m_path.isEmpty())
        return;
    // Either may fail (no inotify left, a folder that cannot be read); the check
    // on activation still catches the change.
    m_watcher.addPath(QFileInfo(m_path).absolutePath());
    m_watcher.addPath(m_path);
}

void PlanFileWatcher::OnNotice()
{
    // A file replaced by a rename is a new file: the watch on the old one is gone.
    if (!m_path.isEmpty() && !m_watcher.files().contains(m_path) && QFileInfo::exists(m_path))
        m_watcher.addPath(m_path);
    m_settle.start();
}

}  // namespace provisio
