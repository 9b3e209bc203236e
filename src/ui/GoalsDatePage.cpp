// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/GoalsDatePage.h"

#include <QEvent>
#include <QLineEdit>

#include "ui/SetupDialog.h"

GoalsDatePage::GoalsDatePage(PlanDocument& doc, Prompts* pPrompts, QWidget* pParent)
    : GoalsPage(doc, pPrompts, pParent)
{
}

QWidget* GoalsDatePage::CreateDateControl()
{
    m_pDate = new QLineEdit(this);
    m_pDate->setObjectName(QStringLiteral("goalDate"));
    m_pDate->setMaximumWidth(m_pDate->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    m_pDate->installEventFilter(this);
    return m_pDate;
}

void GoalsDatePage::ShowGoalDate(const Date& date)
{
    m_strDate = QString::fromStdString(date.Format());
    ShowDate();
}

Date GoalsDatePage::ReadGoalDate() const
{
    Date date;
    if (!Date::Parse(m_strDate.toStdString(), date) || !date.IsValid())
        return Today();
    return date.DatePart();
}

void GoalsDatePage::TransferDate()
{
    m_strDate = m_pDate->text();
}

void GoalsDatePage::ShowDate()
{
    m_pDate->setText(m_strDate);
}

void GoalsDatePage::OnDateBoxLeft()
{
    if (!Transfer())
        return;
    m_strDate = QString::fromStdString(ReadGoalDate().Format());
    ShowDate();
    RecomputeSummary();
}

bool GoalsDatePage::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pDate && SetupDialog::IsLeavingBox(pEvent))
        OnDateBoxLeft();
    return GoalsPage::eventFilter(pWatched, pEvent);
}
