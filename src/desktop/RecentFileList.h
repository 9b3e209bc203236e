// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The File menu's most recently used plans, newest first, kept in the per-user
// settings under "Recent File List" (File1, File2, ...).

#include <QString>
#include <QStringList>

class QSettings;

namespace provisio {

class RecentFileList {
public:
    static constexpr int kDefaultSize = 4;

    explicit RecentFileList(QSettings& settings, int nSize = kDefaultSize);

    // Puts the file first; an entry for the same file moves up instead of doubling.
    void Add(const QString& strPath);
    // Drops the entry of this file, if there is one.
    void Remove(const QString& strPath);
    const QStringList& Files() const { return m_files; }
    int GetSize() const { return m_size; }

    // Re-reads the list from the settings (another part of the program may have written it).
    void Load();

private:
    void Save();
    static QString Normalised(const QString& strPath);

    QSettings& m_settings;
    int m_size;
    QStringList m_files;
};

}  // namespace provisio
