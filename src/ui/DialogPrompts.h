// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The prompts as the person sees them: Qt message boxes and file dialogs.

#include <QCoreApplication>

#include "ui/Prompts.h"

namespace provisio {

// Answers each Prompts question with a modal Qt box or file dialog. Every call blocks until the
// person has answered.
class DialogPrompts : public Prompts {
    // Gives the class tr() under the context DialogPrompts without making it a QObject.
    Q_DECLARE_TR_FUNCTIONS(DialogPrompts)

public:
    bool AskYesNo(QWidget* pParent, const QString& strText, bool bWarning) override;
    SaveAnswer AskSaveChanges(QWidget* pParent, const QString& strTitle) override;
    ChangedFileAnswer AskOverwriteChangedFile(QWidget* pParent, const QString& strFile) override;
    ChangedFileAnswer AskReplaceDamagedFile(QWidget* pParent, const QString& strFile, const QString& strWhat) override;
    bool AskOpenAnyway(QWidget* pParent, const QString& strFile) override;
    QList<RecoveryAnswer> AskRecovery(QWidget* pParent, const QStringList& lines) override;
    void ShowError(QWidget* pParent, const QString& strText) override;
    QString GetOpenFileName(QWidget* pParent, const QString& strFilter) override;
    QString GetSaveFileName(QWidget* pParent, const QString& strProposed, const QString& strFilter) override;
    // Returns whatever exec returns.
    int RunModal(QDialog& dlg) override;
};

}  // namespace provisio
