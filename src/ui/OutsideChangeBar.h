// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bar across the top of a pantry window when another program changed the
// plan's file while the plan has unsaved changes: it says so and offers to read
// the file again keeping the changes, to read it again dropping them, or to go on
// as before (Save then asks before overwriting).

#include <QFrame>

class QPushButton;

namespace provisio {

class OutsideChangeBar : public QFrame {
    Q_OBJECT
public:
    explicit OutsideChangeBar(QWidget* pParent = nullptr);

    QPushButton* GetReloadKeepingButton() const { return m_reloadKeeping; }
    QPushButton* GetReloadButton() const { return m_reload; }
    QPushButton* GetIgnoreButton() const { return m_ignore; }

signals:
    void ReloadKeepingChangesClicked();
    void ReloadClicked();
    void IgnoreClicked();

private:
    QPushButton* m_reloadKeeping = nullptr;
    QPushButton* m_reload = nullptr;
    QPushButton* m_ignore = nullptr;
};

}  // namespace provisio
