// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The month calendar of the Goals page: a month grid on which the goal date is
// picked. Besides the selected date it tells the page when a day was clicked and
// when the person turned to another month or year with the calendar's own
// selectors, so that the page can move the selection to the 1st of that month.

#include <QDate>
#include <QWidget>

#include "model/Date.h"

class QCalendarWidget;

namespace provisio {

class Calendar : public QWidget {
    Q_OBJECT
public:
    explicit Calendar(QWidget* pParent = nullptr);

    // The selected day at midnight; an invalid date when nothing is selected.
    Date GetValue() const;
    // Selects the day of date (its time of day is dropped) and shows its month. A
    // date the grid cannot show leaves the selection as it is.
    void SetValue(const Date& date);
    // Puts the selection on day 1 of the month shown.
    void SelectFirstDayOfShownMonth();
    // The name a screen reader gives the calendar and its grid of days (the grid
    // takes the keyboard, so it must carry the name itself).
    void SetSpokenName(const QString& strName);
    // Redraws the grid.
    void Refresh();

    // The wrapped control, for tests and for focus handling.
    QCalendarWidget* GetControl() const { return m_calendar; }

signals:
    // A day was clicked with the mouse or chosen with the keyboard.
    void DayClicked();
    // The person showed another month or year without choosing a day.
    void MonthChanged();

private:
    void OnPageChanged(int year, int month);
    void SelectDay(const QDate& day);

    QCalendarWidget* m_calendar = nullptr;
    // True while this wrapper moves the selection itself.
    bool m_setting = false;
    // The selection as last seen: a page change that leaves it alone came from the
    // month and year selectors, one that moved it came from choosing a day.
    QDate m_lastSelected;
};

}  // namespace provisio
