#pragma once
// Everything that stops and asks the person at the keyboard: message boxes, file
// dialogs and modal dialogs. The windows reach them only through this interface so
// that tests can answer in the person's place.

#include <QString>

class QDialog;
class QWidget;

class CPrompts {
public:
    enum class SaveAnswer { Save, Discard, Cancel };

    virtual ~CPrompts() = default;

    // A question with Yes and No buttons; true for Yes. bWarning shows the warning icon.
    virtual bool AskYesNo(QWidget* pParent, const QString& strText, bool bWarning) = 0;
    // Before a modified plan is closed: save it, discard the changes or keep it open.
    virtual SaveAnswer AskSaveChanges(QWidget* pParent, const QString& strTitle) = 0;
    // A failure the person must know about (a file that cannot be opened or saved).
    virtual void ShowError(QWidget* pParent, const QString& strText) = 0;
    // A file to open, or empty when the person cancelled.
    virtual QString GetOpenFileName(QWidget* pParent, const QString& strFilter) = 0;
    // A file to save to, starting from strProposed; empty when cancelled.
    virtual QString GetSaveFileName(QWidget* pParent, const QString& strProposed,
                                    const QString& strFilter) = 0;
    // Runs a dialog modally and returns its result (QDialog::Accepted or Rejected).
    virtual int RunModal(QDialog& dlg) = 0;
};
