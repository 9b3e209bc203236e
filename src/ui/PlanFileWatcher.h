// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tells when a plan's file may have been changed by another program: the file
// and its folder are watched, so that a file replaced by a rename (as every safe
// save does, ours included) is followed too. A burst of notices (a program writing
// in several pieces) becomes one signal once the file has been quiet for a moment.
// Whether the bytes really changed is the document's to decide (its file stamp);
// a watcher that misses something is backed up by a check on window activation.

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

namespace provisio {

class PlanFileWatcher : public QObject {
    Q_OBJECT
public:
    // Quiet time after the last notice before MayHaveChanged.
    static constexpr int kSettleMilliseconds = 200;

    explicit PlanFileWatcher(QObject* pParent = nullptr);
    // The file to watch (empty: none); a plan saved under another name moves on.
    void SetPath(const QString& strPath);
    const QString& GetPath() const { return m_path; }

signals:
    void MayHaveChanged();

private:
    void OnNotice();

    QString m_path;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
};

}  // namespace provisio
