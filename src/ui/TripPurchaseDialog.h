// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Record Purchases": the date a shopping trip's ticked rows were bought on, with
// how many rows are ticked and what they cost. After OK the caller records one
// purchase per ticked row on GetPurchaseDate().

#include <QDialog>

#include "model/Date.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace provisio {

class Prompts;

class TripPurchaseDialog : public QDialog {
    Q_OBJECT
public:
    // Opens with today's date; a date that cannot be read is refused through prompts.
    explicit TripPurchaseDialog(Prompts& prompts, QWidget* pParent = nullptr);

    // The ticked rows and their cost as the dialog states them ("$38.50").
    void SetTicked(int count, const QString& strCost);
    // The purchase date, once OK was pressed.
    const Date& GetPurchaseDate() const { return m_purchased; }

    QLineEdit* GetDateBox() const { return m_dateBox; }
    QLabel* GetTickedLabel() const { return m_tickedLabel; }
    QPushButton* GetOkButton() const { return m_ok; }

public slots:
    void accept() override;

private:
    Prompts& m_prompts;
    QLineEdit* m_dateBox = nullptr;
    QLabel* m_tickedLabel = nullptr;
    QPushButton* m_ok = nullptr;
    Date m_purchased;
};

}  // namespace provisio
