// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Calendar.h"

#include <QCalendarWidget>
#include <QVBoxLayout>

Calendar::Calendar(QWidget* pParent)
    : QWidget(pParent)
    , m_pCalendar(new QCalendarWidget(this))
{
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(m_pCalendar);
    setFocusProxy(m_pCalendar);

    m_pCalendar->setGridVisible(true);
    // Every date the program can hold can be shown.
    m_pCalendar->setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));
    m_pCalendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_lastSelected = m_pCalendar->selectedDate();

    connect(m_pCalendar, &QCalendarWidget::currentPageChanged, this, &Calendar::OnPageChanged);
    connect(m_pCalendar, &QCalendarWidget::selectionChanged, this, [this] {
        m_lastSelected = m_pCalendar->selectedDate();
        // A day chosen with the arrow keys counts as one clicked.
        if (!m_bSetting)
            emit DayClicked();
    });
    connect(m_pCalendar, &QCalendarWidget::clicked, this, [this] { emit DayClicked(); });
    connect(m_pCalendar, &QCalendarWidget::activated, this, [this] { emit DayClicked(); });
}

Date Calendar::GetValue() const
{
    const QDate date = m_pCalendar->selectedDate();
    if (!date.isValid())
        return Date::Invalid();
    return Date::FromYmd(date.year(), date.month(), date.day());
}

void Calendar::SetValue(const Date& date)
{
    if (!date.IsValid())
        return;
    const QDate day(date.Year(), date.Month(), date.Day());
    if (!day.isValid() || day < m_pCalendar->minimumDate() || day > m_pCalendar->maximumDate())
        return;
    SelectDay(day);
}

void Calendar::SelectFirstDayOfShownMonth()
{
    SelectDay(QDate(m_pCalendar->yearShown(), m_pCalendar->monthShown(), 1));
}

void Calendar::SelectDay(const QDate& day)
{
    // The page change this may cause is not the person's.
    m_bSetting = true;
    m_pCalendar->setSelectedDate(day);
    m_bSetting = false;
    m_lastSelected = m_pCalendar->selectedDate();
}

void Calendar::Refresh()
{
    m_pCalendar->update();
    update();
}

void Calendar::OnPageChanged(int /*year*/, int /*month*/)
{
    if (m_bSetting)
        return;
    // Choosing a day of a neighbouring month turns the page as well, but then the
    // selection has already moved; only a page turned by the selectors counts.
    if (m_pCalendar->selectedDate() != m_lastSelected) {
        m_lastSelected = m_pCalendar->selectedDate();
        return;
    }
    emit MonthChanged();
}
