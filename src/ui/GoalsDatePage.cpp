// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/GoalsDatePage.h"

#include <QEvent>
#include <QLineEdit>

#include "ui/SetupDlg.h"

CGoalsDatePage::CGoalsDatePage(CPvoDoc& doc, CPrompts* pPrompts, QWidget* pParent)
    : CGoalsPage(doc, pPrompts, pParent)
{
}

QWidget* CGoalsDatePage::CreateDateControl()
{
    m_pDate = new QLineEdit(this);
    m_pDate->setObjectName(QStringLiteral("goalDate"));
    m_pDate->setMaximumWidth(m_pDate->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    m_pDate->installEventFilter(this);
    return m_pDate;
}

void CGoalsDatePage::ShowGoalDate(const CDate& date)
{
    m_strDate = QString::fromStdString(date.Format());
    ShowDate();
}

CDate CGoalsDatePage::ReadGoalDate() const
{
    CDate date;
    if (!CDate::Parse(m_strDate.toStdString(), date) || !date.IsValid())
        return Today();
    return date.DatePart();
}

void CGoalsDatePage::TransferDate()
{
    m_strDate = m_pDate->text();
}

void CGoalsDatePage::ShowDate()
{
    m_pDate->setText(m_strDate);
}

void CGoalsDatePage::OnDateBoxLeft()
{
    if (!Transfer())
        return;
    m_strDate = QString::fromStdString(ReadGoalDate().Format());
    ShowDate();
    RecomputeSummary();
}

bool CGoalsDatePage::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pDate && CSetupDlg::IsLeavingBox(pEvent))
        OnDateBoxLeft();
    return CGoalsPage::eventFilter(pWatched, pEvent);
}
