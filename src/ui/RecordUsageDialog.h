// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Record Usage": the quantity taken out of storage (or, as "Throw Away", the
// quantity thrown away). The caller runs the dialog and, after OK, reads the quantity.

#include <QDialog>
#include <cstdint>

class QLineEdit;
class QPushButton;

namespace provisio {

class Prompts;

class RecordUsageDialog : public QDialog {
    Q_OBJECT
public:
    // What the quantity taken out is: eaten, or thrown away.
    enum class Purpose { Use, ThrowAway };

    // The invalid-number message is shown through prompts.
    explicit RecordUsageDialog(Prompts& prompts, QWidget* pParent = nullptr, Purpose purpose = Purpose::Use);

    // Box -> member when bSaveAndValidate (false, after the message, when the quantity
    // is refused); member -> box otherwise.
    bool UpdateData(bool bSaveAndValidate);

    QLineEdit* GetQuantityBox() const { return m_quantityBox; }
    QPushButton* GetOkButton() const { return m_ok; }
    QPushButton* GetCancelButton() const { return m_cancel; }

    std::uint32_t m_quantity = 0;

public slots:
    void accept() override;

protected:
    void showEvent(QShowEvent* pEvent) override;

private:
    Prompts& m_prompts;
    QLineEdit* m_quantityBox;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    bool m_initialized = false;
};

}  // namespace provisio
