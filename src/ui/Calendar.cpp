// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Calendar.h"

#include <QCalendarWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace provisio {

void Calendar::SetSpokenName(const QString& strName)
{
    setAccessibleName(strName);
    m_calendar->setAccessibleName(strName);
    if (auto* pGrid = m_calendar->findChild<QTableView*>())
        pGrid->setAccessibleName(strName);
}

Calendar::Calendar(QWidget* pParent)
    : QWidget(pParent)
    , m_calendar(new QCalendarWidget(this))
{
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(m_calendar);
    setFocusProxy(m_calendar);
    // A label's mnemonic gives the focus only to a buddy that takes it; the grid
    // behind the proxy takes it, so this wrapper says so too.
    setFocusPolicy(m_calendar->focusPolicy());

    m_calendar->setGridVisible(true);
    // Every date the program can hold can be shown.
    m_calendar->setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_lastSelected = m_calendar->selectedDate();

    connect(m_calendar, &QCalendarWidget::currentPageChanged, this, &Calendar::OnPageChanged);
    connect(m_calendar, &QCalendarWidget::selectionChanged, this, [this] {
        m_lastSelected = m_calendar->selectedDate();
        // A day chosen with the arrow keys counts as one clicked.
        if (!m_setting)
            emit DayClicked();
    });
    connect(m_calendar, &QCalendarWidget::clicked, this, [this] { emit DayClicked(); });
    connect(m_calendar, &QCalendarWidget::activated, this, [this] { emit DayClicked(); });
}

Date Calendar::GetValue() const
{
    const QDate date = m_calendar->selectedDate();
    if (!date.isValid())
        return Date::Invalid();
    return Date::FromYmd(date.year(), date.month(), date.day());
}

void Calendar::SetValue(const Date& date)
{
    if (!date.IsValid())
        return;
    const QDate day(date.Year(), date.Month(), date.Day());
    if (!day.isValid() || day < m_calendar->minimumDate() || day > m_calendar->maximumDate())
        return;
    SelectDay(day);
}

void Calendar::SelectFirstDayOfShownMonth()
{
    SelectDay(QDate(m_calendar->yearShown(), m_calendar->monthShown(), 1));
}

void Calendar::SelectDay(const QDate& day)
{
    // The page change this may cause is not the person's.
    m_setting = true;
    m_calendar->setSelectedDate(day);
    m_setting = false;
    m_lastSelected = m_calendar->selectedDate();
}

void Calendar::Refresh()
{
    m_calendar->update();
    update();
}

void Calendar::OnPageChanged(int /*year*/, int /*month*/)
{
    if (m_setting)
        return;
    // Choosing a day of a neighbouring month turns the page as well, but then the
    // selection has already moved; only a page turned by the selectors counts.
    if (m_calendar->selectedDate() != m_lastSelected) {
        m_lastSelected = m_calendar->selectedDate();
        return;
    }
    emit MonthChanged();
}

}  // namespace provisio
