// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/GoalsDatePage.h"

#include <QEvent>
#include <QLineEdit>

#include "ui/SetupDialog.h"

namespace provisio {

GoalsDatePage::GoalsDatePage(PlanDocument& doc, Prompts* pPrompts, QWidget* pParent)
    : GoalsPage(doc, pPrompts, pParent)
{
}

QWidget* GoalsDatePage::CreateDateControl()
{
    m_dateBox = new QLineEdit(this);
    m_dateBox->setObjectName(QStringLiteral("goalDate"));
    m_dateBox->setAccessibleName(tr("Goal date"));
    m_dateBox->setMaximumWidth(m_dateBox->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    m_dateBox->installEventFilter(this);
    return m_dateBox;
}

void GoalsDatePage::ShowGoalDate(const Date& date)
{
    m_dateText = QString::fromStdString(date.Format());
    ShowDate();
}

Date GoalsDatePage::ReadGoalDate() const
{
    Date date;
    if (!Date::Parse(m_dateText.toStdString(), date) || !date.IsValid())
        return Today();
    return date.DatePart();
}

void GoalsDatePage::TransferDate()
{
    m_dateText = m_dateBox->text();
}

void GoalsDatePage::ShowDate()
{
    m_dateBox->setText(m_dateText);
}

void GoalsDatePage::OnDateBoxLeft()
{
    if (!Transfer())
        return;
    m_dateText = QString::fromStdString(ReadGoalDate().Format());
    ShowDate();
    RecomputeSummary();
}

bool GoalsDatePage::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_dateBox && SetupDialog::IsLeavingBox(pEvent))
        OnDateBoxLeft();
    return GoalsPage::eventFilter(pWatched, pEvent);
}

}  // namespace provisio
