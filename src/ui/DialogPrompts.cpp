// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DialogPrompts.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "ui/RecoveryDialog.h"

namespace provisio {

namespace {

// The caption of every message: the program's name.
QString Caption()
{
    //: The program's name, the caption of its messages.
    return DialogPrompts::tr("Provisio");
}

}  // namespace

bool DialogPrompts::AskYesNo(QWidget* pParent, const QString& strText, bool bWarning)
{
    // Question icon unless bWarning. Yes is the default button, so Enter confirms. Any result
    // other than Yes counts as no.
    QMessageBox box(bWarning ? QMessageBox::Warning : QMessageBox::Question, Caption(), strText,
                    QMessageBox::Yes | QMessageBox::No, pParent);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

Prompts::SaveAnswer DialogPrompts::AskSaveChanges(QWidget* pParent, const QString& strTitle)
{
    // %1 is the title as given.
    QMessageBox box(QMessageBox::Warning, Caption(), tr("Save changes to %1?").arg(strTitle),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, pParent);
    box.setDefaultButton(QMessageBox::Save);
    // Any result other than Save or Discard, such as closing the box, becomes Cancel, so nothing
    // is saved or thrown away.
    switch (box.exec()) {
    case QMessageBox::Save: return SaveAnswer::Save;
    case QMessageBox::Discard: return SaveAnswer::Discard;
    default: return SaveAnswer::Cancel;
    }
}

namespace {

// Overwrite or Replace, Save As... (the default: nothing is lost by saving under
// another name) or Cancel, in that order on every desktop: the desktops order
// buttons of different roles differently, and keep buttons of one role as added.
Prompts::ChangedFileAnswer AskReplaceOrSaveAs(QWidget* pParent, const QString& strText, const QString& strReplace)
{
    // NoButton because every button is added below with its role, so their order stays as the
    // comment above describes.
    QMessageBox box(QMessageBox::Warning, Caption(), strText, QMessageBox::NoButton, pParent);
    QPushButton* pOverwrite = box.addButton(strReplace, QMessageBox::ActionRole);
    QPushButton* pSaveAs = box.addButton(DialogPrompts::tr("Save As..."), QMessageBox::ActionRole);
    QPushButton* pCancel = box.addButton(QMessageBox::Cancel);
    // Save As is the default and Cancel the escape button, so Enter saves elsewhere and Escape
    // cancels.
    box.setDefaultButton(pSaveAs);
    box.setEscapeButton(pCancel);
    box.exec();
    // The clicked button is compared with the pointers addButton returned; anything else, closing
    // included, is Cancel.
    if (box.clickedButton() == pOverwrite)
        return Prompts::ChangedFileAnswer::Overwrite;
    if (box.clickedButton() == pSaveAs)
        return Prompts::ChangedFileAnswer::SaveAs;
    return Prompts::ChangedFileAnswer::Cancel;
}

}  // namespace

Prompts::ChangedFileAnswer DialogPrompts::AskOverwriteChangedFile(QWidget* pParent, const QString& strFile)
{
    // %1 is the file as given.
    return AskReplaceOrSaveAs(pParent,
                              tr("%1 was changed by another program since it was opened. "
                                 "Overwrite it, save under another name, or cancel?")
                                  .arg(strFile),
                              tr("Overwrite"));
}

Prompts::ChangedFileAnswer DialogPrompts::AskReplaceDamagedFile(QWidget* pParent, const QString& strFile,
                                                                const QString& strWhat)
{
    // arg(strFile, strWhat) fills %1 and %2 in one pass, so a % sign inside the file name is not
    // itself replaced.
    return AskReplaceOrSaveAs(pParent,
                              tr("%1 looked damaged when it was opened: it %2. Saving over it replaces whatever "
                                 "of the plan could not be read. Replace it, save under another name, or cancel?")
                                  .arg(strFile, strWhat),
                              tr("Replace"));
}

bool DialogPrompts::AskOpenAnyway(QWidget* pParent, const QString& strFile)
{
    QMessageBox box(QMessageBox::Warning, Caption(),
                    tr("%1 is open in another copy of Provisio. "
                       "Changes made in both copies cannot both be kept.\nOpen it anyway?")
                        .arg(strFile),
                    QMessageBox::NoButton, pParent);
    // Cancel is made the default below, so Enter leaves the file unopened.
    QPushButton* pOpen = box.addButton(tr("Open Anyway"), QMessageBox::AcceptRole);
    QPushButton* pCancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(pCancel);
    box.exec();
    // True only for a click on Open Anyway; Cancel, Escape or closing the box give false.
    return box.clickedButton() == pOpen;
}

QList<Prompts::RecoveryAnswer> DialogPrompts::AskRecovery(QWidget* pParent, const QStringList& lines)
{
    // The result of exec is not used: the answers are read from the dialog after it closes,
    // however it was closed.
    RecoveryDialog dialog(lines, pParent);
    dialog.exec();
    return dialog.GetAnswers();
}

void DialogPrompts::ShowError(QWidget* pParent, const QString& strText)
{
    // A static warning box with only an OK button.
    QMessageBox::warning(pParent, Caption(), strText);
}

// Starts in no set folder; a cancelled dialog gives an empty string.
QString DialogPrompts::GetOpenFileName(QWidget* pParent, const QString& strFilter)
{
    //: The title of the dialog that opens a plan.
    return QFileDialog::getOpenFileName(pParent, tr("Open"), QString(), strFilter);
}

QString DialogPrompts::GetSaveFileName(QWidget* pParent, const QString& strProposed, const QString& strFilter)
{
    // strProposed is the name the dialog starts with; an empty string when cancelled.
    return QFileDialog::getSaveFileName(pParent, tr("Save As"), strProposed, strFilter);
}

int DialogPrompts::RunModal(QDialog& dlg)
{
    // The dialog's own exec result, such as QDialog::Accepted, is passed back unchanged.
    return dlg.exec();
}

}  // namespace provisio
