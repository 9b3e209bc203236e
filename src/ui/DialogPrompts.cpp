#include "ui/DialogPrompts.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace {
const QString kCaption = QStringLiteral("Provisio");
}

bool CDialogPrompts::AskYesNo(QWidget* pParent, const QString& strText, bool bWarning)
{
    QMessageBox box(bWarning ? QMessageBox::Warning : QMessageBox::Question, kCaption, strText,
                    QMessageBox::Yes | QMessageBox::No, pParent);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

CPrompts::SaveAnswer CDialogPrompts::AskSaveChanges(QWidget* pParent, const QString& strTitle)
{
    QMessageBox box(QMessageBox::Warning, kCaption, QStringLiteral("Save changes to %1?").arg(strTitle),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, pParent);
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save: return SaveAnswer::Save;
    case QMessageBox::Discard: return SaveAnswer::Discard;
    default: return SaveAnswer::Cancel;
    }
}

void CDialogPrompts::ShowError(QWidget* pParent, const QString& strText)
{
    QMessageBox::warning(pParent, kCaption, strText);
}

QString CDialogPrompts::GetOpenFileName(QWidget* pParent, const QString& strFilter)
{
    return QFileDialog::getOpenFileName(pParent, QStringLiteral("Open"), QString(), strFilter);
}

QString CDialogPrompts::GetSaveFileName(QWidget* pParent, const QString& strProposed,
                                        const QString& strFilter)
{
    return QFileDialog::getSaveFileName(pParent, QStringLiteral("Save As"), strProposed, strFilter);
}

int CDialogPrompts::RunModal(QDialog& dlg)
{
    return dlg.exec();
}
