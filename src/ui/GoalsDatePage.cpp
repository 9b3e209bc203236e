// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/GoalsDatePage.h"

#include <QEvent>
#include <QLineEdit>
#include <optional>

#include "desktop/LocaleFormat.h"
#include "ui/BoxToolTips.h"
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
    m_dateBox->setToolTip(
        BoxToolTips::WithDateExamples(tr("The date by which the storage must be complete, as %1 or %2")));
    // The widest date of the locale's form, and room for one more digit.
    m_dateBox->setMaximumWidth(m_dateBox->fontMetrics().horizontalAdvance(
                                   LocaleFormat::DateText(Date::FromYmd(2028, 12, 28)) + QLatin1Char('0')) +
                               16);
    m_dateBox->installEventFilter(this);
    return m_dateBox;
}

void GoalsDatePage::ShowGoalDate(const Date& date)
{
    m_lastDate = date.IsValid() ? date.DatePart() : Today();
    m_dateText = LocaleFormat::DateText(date);
    ShowDate();
}

Date GoalsDatePage::ReadGoalDate() const
{
    // Text that is no date (refused when the box was left) stands for the last
    // date the page took, never for a date the person did not type.
    const std::optional<Date> date = LocaleFormat::ReadDate(m_dateText);
    return date ? *date : m_lastDate;
}

void GoalsDatePage::TransferDate()
{
    m_dateText = m_dateBox->text();
    if (const std::optional<Date> date = LocaleFormat::ReadDate(m_dateText))
        m_lastDate = *date;
}

void GoalsDatePage::ShowDate()
{
    m_dateBox->setText(m_dateText);
}

void GoalsDatePage::OnDateBoxLeft()
{
    if (!LocaleFormat::ReadDate(m_dateBox->text())) {
        // Refused, and left as typed for the person to correct.
        ShowInvalidDate();
        return;
    }
    if (!Transfer())
        return;
    m_dateText = LocaleFormat::DateText(ReadGoalDate());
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
