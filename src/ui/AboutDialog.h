// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Help > About Provisio: the picture, the version and contact lines on the left,
// the notice lines on the right, all on white.

#include <QDialog>

namespace provisio {

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* pParent = nullptr);
};

}  // namespace provisio
