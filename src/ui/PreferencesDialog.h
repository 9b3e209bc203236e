// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Preferences": how amounts of money are shown in the windows and printouts, the
// currency's symbol and whether it goes before or after the amount, with a sample.
// Plans, exports and provisio-cli are not affected. OK saves the choice for this
// and later runs (CurrencyDisplay).

#include <QDialog>

#include "desktop/CurrencyStyle.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace provisio {

class PreferencesDialog : public QDialog {
    Q_OBJECT
public:
    explicit PreferencesDialog(QWidget* pParent = nullptr);

    // The style the boxes hold.
    CurrencyStyle GetStyle() const;

    QLineEdit* GetSymbolBox() const { return m_symbolBox; }
    QComboBox* GetPlacementChoice() const { return m_placementChoice; }
    QLabel* GetSample() const { return m_sample; }
    QPushButton* GetDefaultButton() const { return m_localeDefault; }
    QPushButton* GetOkButton() const { return m_ok; }
    QPushButton* GetCancelButton() const { return m_cancel; }

public slots:
    void accept() override;

private:
    void ShowStyle(const CurrencyStyle& style);
    void ShowSample();

    QLineEdit* m_symbolBox;
    QComboBox* m_placementChoice;
    QLabel* m_sample;
    QPushButton* m_localeDefault;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

}  // namespace provisio
