// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AboutDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include "ui/Resources.h"

namespace provisio {

AboutDialog::AboutDialog(QWidget* pParent)
    : QDialog(pParent)
{
    // The picture below is read from the ":/images" resources, so they are registered before it
    // loads.
    EnsureProvisioResources();
    setObjectName(QStringLiteral("about"));
    setWindowTitle(tr("About Provisio"));
    // The whole box is white: the picture's background runs into the text.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Base, Qt::white);
    setPalette(white);
    // Without auto-fill the white Window colour is never painted behind the children.
    setAutoFillBackground(true);

    // Row 0 holds the picture across both columns, row 1 the contact and notice labels, and row 2
    // the button box across both columns.
    auto* pLayout = new QGridLayout(this);
    // No top or side margins, so the picture reaches the box's edges; the text and buttons get
    // their 16-pixel indent from their own margins instead.
    pLayout->setContentsMargins(0, 0, 0, 12);
    pLayout->setHorizontalSpacing(24);

    auto* pPicture = new QLabel(this);
    pPicture->setPixmap(QPixmap(QStringLiteral(":/images/about.png")));
    pPicture->setAlignment(Qt::AlignCenter);
    pLayout->addWidget(pPicture, 0, 0, 1, 2);

    auto* pContact = new QLabel(tr("Version %1\n"
                                   "Kestrin Provisio\n"
                                   "Food-storage planning for households")
                                    .arg(QStringLiteral("2.03")),
                                this);
    pContact->setObjectName(QStringLiteral("contact"));
    pContact->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* pNotice = new QLabel(tr("Copyright \u00A9 2026 Kestrin Provisio.\n"
                                  "Free software under the GNU General\n"
                                  "Public License, version 3 or later;\n"
                                  "provided without any warranty."),
                               this);
    pNotice->setObjectName(QStringLiteral("notice"));
    pLayout->addWidget(pContact, 1, 0, Qt::AlignTop | Qt::AlignLeft);
    pLayout->addWidget(pNotice, 1, 1, Qt::AlignTop | Qt::AlignLeft);
    // Only the notice column takes any extra width, so the contact column stays at its own width.
    pLayout->setColumnStretch(1, 1);
    // This must come after both labels are added; until then itemAtPosition finds nothing in row
    // 1.
    for (int column : {0, 1})
        pLayout->itemAtPosition(1, column)->widget()->setContentsMargins(16, 8, 16, 0);

    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    pButtons->setContentsMargins(16, 0, 16, 0);
    connect(pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    pLayout->addWidget(pButtons, 2, 0, 1, 2);
    // Measured last, once every widget is in the layout; the box then keeps exactly that size and
    // cannot be resized.
    setFixedSize(sizeHint());
}

}  // namespace provisio
