// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything that stops and asks the person at the keyboard: message boxes, file
// dialogs and modal dialogs. The windows reach them only through this interface so
// that tests can answer in the person's place.

#include <QList>
#include <QString>
#include <QStringList>

class QDialog;
class QWidget;

namespace provisio {

class Prompts {
public:
    enum class SaveAnswer { Save, Discard, Cancel };
    enum class ChangedFileAnswer { Overwrite, SaveAs, Cancel };
    enum class RecoveryAnswer { Recover, Discard, Later };

    virtual ~Prompts() = default;

    // A question with Yes and No buttons; true for Yes. bWarning shows the warning icon.
    virtual bool AskYesNo(QWidget* pParent, const QString& strText, bool bWarning) = 0;
    // Before a modified plan is closed: save it, discard the changes or keep it open.
    virtual SaveAnswer AskSaveChanges(QWidget* pParent, const QString& strTitle) = 0;
    // Before saving over a plan's file that another program changed since the plan
    // was opened or saved: overwrite it, save under another name or cancel.
    virtual ChangedFileAnswer AskOverwriteChangedFile(QWidget* pParent, const QString& strFile) = 0;
    // Before saving over a plan's file that looked damaged when it was opened
    // (strWhat says how): replace it, save under another name or cancel.
    virtual ChangedFileAnswer AskReplaceDamagedFile(QWidget* pParent, const QString& strFile,
                                                    const QString& strWhat) = 0;
    // Opening a plan that another running copy of the program has open: true to open
    // it anyway, false to cancel.
    virtual bool AskOpenAnyway(QWidget* pParent, const QString& strFile) = 0;
    // At start-up, the unsaved work left by programs that ended without closing their
    // plans, one line per plan: an answer for each line (missing answers mean Later).
    virtual QList<RecoveryAnswer> AskRecovery(QWidget* pParent, const QStringList& lines) = 0;
    // A failure the person must know about (a file that cannot be opened or saved).
    virtual void ShowError(QWidget* pParent, const QString& strText) = 0;
    // A file to open, or empty when the person cancelled.
    virtual QString GetOpenFileName(QWidget* pParent, const QString& strFilter) = 0;
    // A file to save to, starting from strProposed; empty when cancelled.
    virtual QString GetSaveFileName(QWidget* pParent, const QString& strProposed, const QString& strFilter) = 0;
    // Runs a dialog modally and returns its result (QDialog::Accepted or Rejected).
    virtual int RunModal(QDialog& dlg) = 0;
};

}  // namespace provisio
