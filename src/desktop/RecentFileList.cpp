// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/RecentFileList.h"

#include <QFileInfo>
#include <QSettings>

namespace provisio {

namespace {
const QString kSection = QStringLiteral("Recent File List");
}

RecentFileList::RecentFileList(QSettings& settings, int nSize)
    : m_settings(settings)
    , m_size(nSize)
{
    Load();
}

QString RecentFileList::Normalised(const QString& strPath)
{
    // The same file reached through a relative path is still the same entry.
    return QFileInfo(strPath).absoluteFilePath();
}

void RecentFileList::Load()
{
    m_files.clear();
    m_settings.beginGroup(kSection);
    for (int i = 1; i <= m_size; ++i) {
        const QString strPath = m_settings.value(QStringLiteral("File%1").arg(i)).toString();
        if (!strPath.isEmpty() && !m_files.contains(strPath))
            m_files.append(strPath);
    }
    m_settings.endGroup();
}

void RecentFileList::Add(const QString& strPath)
{
    if (strPath.isEmpty())
        return;
    const QString strFull = Normalised(strPath);
    // Reopening the newest plan, as every start does, changes nothing: the settings
    // file is not written again (each write waits for the disk).
    if (!m_files.isEmpty() && m_files.first() == strFull)
        return;
    m_files.removeAll(strFull);
    m_files.prepend(strFull);
    while (m_files.size() > m_size)
        m_files.removeLast();
    Save();
}

void RecentFileList::Remove(const QString& strPath)
{
    // Copies first: the caller may pass one of our own entries.
    const QString strGiven = strPath;
    const QString strFull = Normalised(strGiven);
    if (m_files.removeAll(strGiven) + m_files.removeAll(strFull) > 0)
        Save();
}

void RecentFileList::Save()
{
    m_settings.beginGroup(kSection);
    m_settings.remove(QString());
    for (int i = 0; i < m_files.size(); ++i)
        m_settings.setValue(QStringLiteral("File%1").arg(i + 1), m_files[i]);
    m_settings.endGroup();
    m_settings.sync();
}

}  // namespace provisio
