// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/GoalsPage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <optional>

#include "desktop/AppTranslations.h"
#include "desktop/CurrencyDisplay.h"
#include "desktop/LocaleFormat.h"
#include "document/GoalBudget.h"
#include "document/PlanDocument.h"
#include "document/SetupEdit.h"
#include "model/Clock.h"
#include "model/Goal.h"
#include "model/GoalPeriod.h"
#include "model/InputMessages.h"
#include "model/Money.h"
#include "storage/TextNumber.h"
#include "ui/Calendar.h"
#include "ui/Prompts.h"
#include "ui/SetupDialog.h"

namespace provisio {

// Holds the untranslated message key; ShowInvalidNumber passes it through
// AppTranslations::CoreText each time it is shown, so the current language is used.
const char* const GoalsPage::kInvalidNumber = kInvalidNumberMessage;

namespace {

// ShowGoal uses this when the document's period is zero or negative; FormatGoalPeriod then turns
// the 52 weeks into the count and unit the boxes show.
constexpr int kDefaultWeeks = 52;
constexpr int kDefaultInterval = 1;  // Bi-Weekly

QString DollarText(std::uint64_t nCents)
{
    // Both summary labels go through here, so the total and the per-interval budget always share
    // one money style.
    return CurrencyDisplay::Format(Money::FromCents(nCents), Money::Style::SpacedDollar);
}

// The goal period of a count and unit; a count past the signed range is held there.
std::int32_t WeeksOf(std::uint32_t nCount, int nUnit)
{
    // The count box allows ten digits, so an unsigned count such as 3000000000 can arrive here; it
    // is held at 2147483647 instead of turning negative in the signed cast.
    const auto nNumber = static_cast<std::int32_t>(
        std::min<std::uint32_t>(nCount, static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())));
    return GoalPeriodToWeeks(nNumber, nUnit);
}

}  // namespace

// Builds no controls; Create must run before the page is used, since every control pointer is null
// until then.
GoalsPage::GoalsPage(PlanDocument& doc, Prompts* pPrompts, QWidget* pParent)
    : QWidget(pParent)
    , m_doc(doc)
    , m_prompts(pPrompts)
{
}

bool GoalsPage::Create()
{
    // The date control is made here, not in the constructor, because CreateDateControl is virtual
    // and only a call made after construction reaches a derived page's override.
    QWidget* pDateControl = CreateDateControl();
    // Nothing has been laid out or connected yet, so returning here leaves a bare page for the
    // owner to discard.
    if (!pDateControl)
        return false;
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(BuildGoalsBox(pDateControl));
    pLayout->addWidget(BuildSummaryBox());
    pLayout->addStretch(1);
    // Runs after both boxes are built, because it sets tab order on and connects to the controls
    // they create.
    ConnectControls(pDateControl);
    // Last, because it fills the page's values and then, through RecomputeSummary, the controls
    // and summary labels that now exist.
    ShowGoal();
    return true;
}

QGroupBox* GoalsPage::BuildGoalsBox(QWidget* pDateControl)
{
    auto* pGoals = new QGroupBox(tr("Goals"), this);
    auto* pGrid = new QGridLayout(pGoals);
    auto* pGoalText = new QLabel(tr("Enter your food storage &goal:"), pGoals);
    m_countBox = new QLineEdit(pGoals);
    m_countBox->setObjectName(QStringLiteral("count"));
    m_countBox->setAccessibleName(tr("Length of the goal"));
    m_countBox->setAccessibleDescription(tr("A whole number"));
    m_countBox->setToolTip(tr("How long the storage must last: a whole number of the unit beside it"));
    pGoalText->setBuddy(m_countBox);
    m_countBox->setAlignment(Qt::AlignRight);
    // The pattern also accepts an empty box; Transfer refuses that later with the invalid-number
    // message.
    m_countBox->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_countBox));
    m_countBox->setMaxLength(10);
    // Ten zeros match the ten-digit limit above; the 16 pixels leave room for the frame.
    m_countBox->setMaximumWidth(m_countBox->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")) + 16);
    m_unitBox = new QComboBox(pGoals);
    m_unitBox->setObjectName(QStringLiteral("unit"));
    m_unitBox->setAccessibleName(tr("Unit of the goal's length"));
    m_unitBox->setToolTip(tr("The unit of the goal's length"));
    for (int nUnit = 0; nUnit < GOAL_UNIT_COUNT; ++nUnit)
        m_unitBox->addItem(AppTranslations::CoreText(GoalPeriodUnitName(nUnit)));
    auto* pGoalRow = new QHBoxLayout;
    pGoalRow->addWidget(m_countBox);
    pGoalRow->addWidget(m_unitBox);
    pGoalRow->addStretch(1);
    pGrid->addWidget(pGoalText, 0, 0);
    pGrid->addLayout(pGoalRow, 0, 1);

    auto* pDateText = new QLabel(
        tr("Select a goal &date for obtaining your storage.\n\nThis date is used to calculate your budget below."),
        pGoals);
    pDateText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The control was made with the page as parent before this box existed, so it is moved into
    // the box it is laid out in.
    pDateControl->setParent(pGoals);
    pDateText->setBuddy(pDateControl);
    pGrid->addWidget(pDateText, 1, 0);
    pGrid->addWidget(pDateControl, 1, 1, Qt::AlignLeft | Qt::AlignTop);

    auto* pIntervalText = new QLabel(tr("Choose an &interval for purchasing your storage:"), pGoals);
    m_intervalBox = new QComboBox(pGoals);
    m_intervalBox->setObjectName(QStringLiteral("interval"));
    m_intervalBox->setAccessibleName(tr("Purchase interval"));
    m_intervalBox->setToolTip(tr("How often you buy: the budget below is worked out for each interval"));
    pIntervalText->setBuddy(m_intervalBox);
    for (int nInterval = 0; nInterval < Goal::kIntervalCount; ++nInterval)
        m_intervalBox->addItem(AppTranslations::CoreText(GoalIntervalEntry(nInterval)));
    pGrid->addWidget(pIntervalText, 2, 0);
    pGrid->addWidget(m_intervalBox, 2, 1, Qt::AlignLeft);
    pGrid->setColumnStretch(0, 1);
    return pGoals;
}

QGroupBox* GoalsPage::BuildSummaryBox()
{
    auto* pSummary = new QGroupBox(tr("Planning Summary"), this);
    auto* pSummaryGrid = new QGridLayout(pSummary);
    auto* pTotalText = new QLabel(tr("&Total estimated cost of your storage:"), pSummary);
    auto* pBudgetText = new QLabel(tr("Amount you need to &budget for each interval to reach your goal:"), pSummary);
    m_total = new QLabel(pSummary);
    m_total->setObjectName(QStringLiteral("total"));
    m_total->setAccessibleName(tr("Total estimated cost"));
    pTotalText->setBuddy(m_total);
    m_budgetLabel = new QLabel(pSummary);
    m_budgetLabel->setObjectName(QStringLiteral("budget"));
    m_budgetLabel->setAccessibleName(tr("Budget for each interval"));
    pBudgetText->setBuddy(m_budgetLabel);
    for (QLabel* pValue : {m_total, m_budgetLabel}) {
        pValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        pValue->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Wide enough for an eight-digit amount, so the labels keep their width as the figures
        // change.
        pValue->setMinimumWidth(pValue->fontMetrics().horizontalAdvance(QStringLiteral("$ 00,000,000.00")));
    }
    pSummaryGrid->addWidget(pTotalText, 0, 0);
    pSummaryGrid->addWidget(m_total, 0, 1);
    pSummaryGrid->addWidget(pBudgetText, 1, 0);
    pSummaryGrid->addWidget(m_budgetLabel, 1, 1);
    pSummaryGrid->setColumnStretch(0, 1);
    return pSummary;
}

void GoalsPage::ConnectControls(QWidget* pDateControl)
{
    // The date control is made first (the page's variant makes it) but is reached
    // in reading order: after the goal's count and unit, before the interval.
    QWidget::setTabOrder(m_countBox, m_unitBox);
    QWidget::setTabOrder(m_unitBox, pDateControl);
    QWidget::setTabOrder(pDateControl, m_intervalBox);

    // Leaving the count box is caught in eventFilter, which reads the count and recomputes.
    m_countBox->installEventFilter(this);
    connect(m_unitBox, &QComboBox::activated, this, &GoalsPage::OnUnitChosen);
    connect(m_intervalBox, &QComboBox::activated, this, &GoalsPage::OnIntervalChosen);
    // Only the calendar form has these signals; on the date-box form m_calendar stays null and the
    // date box's own filter does this work.
    if (m_calendar) {
        connect(m_calendar, &Calendar::DayClicked, this, &GoalsPage::RecomputeSummary);
        connect(m_calendar, &Calendar::MonthChanged, this, &GoalsPage::OnCalendarMonthChanged);
    }
}

void GoalsPage::ShowGoal()
{
    // Opening: the goal as it stands, with defaults for what is not set yet.
    const Goal& goal = m_doc.GetGoal();
    // A period that cannot be (negative, from a damaged file) is not set either.
    const std::int32_t nWeeks = goal.m_weeks > 0 ? goal.m_weeks : kDefaultWeeks;
    const GoalPeriodText period = FormatGoalPeriod(nWeeks);
    // FormatGoalPeriod splits weeks into a number and unit; a negative number is shown as 0.
    m_count = static_cast<std::uint32_t>(std::max(period.number, 0));
    m_unit = period.unit;
    // The list holds codes 0..5 only; anything else is not set.
    m_interval = goal.m_interval >= 0 && goal.m_interval < Goal::kIntervalCount ? goal.m_interval : kDefaultInterval;
    // Virtual: the calendar shows the date as it is, while the date-box form puts today in place
    // of an invalid date.
    ShowGoalDate(goal.m_haveBy);
    // Set before RecomputeSummary, which returns at once without it; that call's ShowMembers is
    // what first puts the values into the boxes.
    m_created = true;
    RecomputeSummary();
    // Set only now, so a month change the calendar fires while ShowGoalDate sets its date is
    // ignored by OnCalendarMonthChanged.
    m_initialized = true;
}

QWidget* GoalsPage::CreateDateControl()
{
    m_calendar = new Calendar(this);
    m_calendar->setObjectName(QStringLiteral("calendar"));
    m_calendar->SetSpokenName(tr("Goal date"));
    m_calendar->setToolTip(tr("The date by which the storage must be complete"));
    return m_calendar;
}

void GoalsPage::ShowGoalDate(const Date& date)
{
    if (m_calendar)
        m_calendar->SetValue(date);
}

Date GoalsPage::ReadGoalDate() const
{
    const Date date = m_calendar ? m_calendar->GetValue() : Date();
    // A calendar with no valid date, or no calendar at all, gives today, so the budget always has
    // a date to count to.
    return date.IsValid() ? date : Today();
}

Date GoalsPage::Today()
{
    // DatePart drops the time of day, giving today at midnight.
    return Clock::Now().DatePart();
}

void GoalsPage::RecomputeSummary()
{
    // showEvent or hideEvent can come before ShowGoal has loaded any values; this guard keeps the
    // summary blank until then.
    if (!m_created)
        return;
    // Uses the values last read, not the boxes: callers run Transfer first when the boxes may hold
    // newer text.
    const std::int32_t nWeeks = WeeksOf(m_count, m_unit);
    const GoalBudget budget = GoalBudget::Of(m_doc, nWeeks, ReadGoalDate(), m_interval);
    m_total->setText(DollarText(budget.m_lackingCost));
    m_budgetLabel->setText(DollarText(budget.m_perInterval));
    // Writes the values back, so a change made here or by a caller, such as a zero count raised to
    // 1, shows in the boxes.
    ShowMembers();
}

bool GoalsPage::Transfer()
{
    // currentIndex is -1 for a list with no current item; that is held at 0.
    m_unit = std::max(m_unitBox->currentIndex(), 0);
    m_interval = std::max(m_intervalBox->currentIndex(), 0);
    // The date is read before the count is checked, so a refused count still leaves the new unit,
    // interval and date in the page's values.
    TransferDate();
    const std::optional<std::uint32_t> count = ReadWholeCount(m_countBox->text().toStdString());
    if (!count) {
        ShowInvalidNumber();
        return false;
    }
    // Only a count that parsed replaces the old one; after a refusal m_count keeps its last value.
    m_count = *count;
    return true;
}

void GoalsPage::ShowMembers()
{
    m_countBox->setText(QString::number(m_count));
    m_unitBox->setCurrentIndex(m_unit);
    m_intervalBox->setCurrentIndex(m_interval);
    ShowDate();
}

void GoalsPage::ShowInvalidNumber()
{
    ShowError(AppTranslations::CoreText(kInvalidNumber));
}

void GoalsPage::ShowInvalidDate()
{
    ShowError(LocaleFormat::InvalidDateMessage());
}

void GoalsPage::ShowError(const QString& strText)
{
    // Without a Prompts object the message goes to a standard warning box.
    if (m_prompts)
        m_prompts->ShowError(this, strText);
    else
        //: The program's name, the caption of its messages.
        QMessageBox::warning(this, tr("Provisio"), strText);
}

void GoalsPage::OnUnitChosen()
{
    if (!Transfer())
        return;
    // A zero count would make a period of nothing; choosing a unit makes it one of that unit, e.g.
    // 0 weeks becomes 1 month.
    if (m_count == 0)
        m_count = 1;
    ShowMembers();
    RecomputeSummary();
}

void GoalsPage::OnIntervalChosen()
{
    // The result is ignored: after a refused count the summary is still recomputed with the last
    // count that was read.
    Transfer();
    RecomputeSummary();
}

void GoalsPage::OnCalendarMonthChanged()
{
    // The calendar turns its page while the goal is first shown; that is not the
    // person choosing a month.
    if (!m_initialized)
        return;
    // Turning the calendar's month selects that month's first day, so the goal date follows the
    // month shown.
    m_calendar->SelectFirstDayOfShownMonth();
    m_calendar->Refresh();
    RecomputeSummary();
}

void GoalsPage::ApplyPage(bool bKeep)
{
    // A page that never showed the goal writes nothing; a refused count during Transfer leaves the
    // last valid count to be stored.
    if (bKeep && m_created) {
        Transfer();
        SetupEdit(m_doc).SetGoal(WeeksOf(m_count, m_unit), m_interval, ReadGoalDate());
    }
    // Hiding triggers hideEvent, which recomputes the summary once more.
    hide();
}

bool GoalsPage::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // The event is still passed on below, so leaving the box is not swallowed.
    if (pWatched == m_countBox && SetupDialog::IsLeavingBox(pEvent)) {
        Transfer();
        RecomputeSummary();
    }
    return QWidget::eventFilter(pWatched, pEvent);
}

void GoalsPage::keyPressEvent(QKeyEvent* pEvent)
{
    // SetupDialog::SwallowPageKey decides which keys stop at the page; the rest get the normal
    // widget handling.
    if (!SetupDialog::SwallowPageKey(pEvent))
        QWidget::keyPressEvent(pEvent);
}

void GoalsPage::showEvent(QShowEvent* pEvent)
{
    QWidget::showEvent(pEvent);
    // Recomputes whenever the page appears, so the figures match the document at that moment.
    RecomputeSummary();
}

void GoalsPage::hideEvent(QHideEvent* pEvent)
{
    QWidget::hideEvent(pEvent);
    RecomputeSummary();
}

}  // namespace provisio
