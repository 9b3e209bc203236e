// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/OutsideChangeBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace provisio {

// The bar starts hidden and does nothing on its own. Each button's click is passed on as one of
// the bar's own signals, so the widget that owns the bar decides what Reload, Reload and Keep My
// Changes, and Ignore do.
OutsideChangeBar::OutsideChangeBar(QWidget* pParent)
    : QFrame(pParent)
{
    // The object names let the bar, its text and each button be found by name, for example with
    // findChild.
    setObjectName(QStringLiteral("outsideChangeBar"));
    setFrameShape(QFrame::StyledPanel);
    // The colours of a tooltip: a note that stands out from the form without
    // looking like an error.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    // Left to right the row holds the icon, the text and the three buttons. The text gets stretch
    // factor 1, so it takes all the spare width and the buttons stay at their natural size on the
    // right.
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins(8, 4, 8, 4);
    auto* pIcon = new QLabel(this);
    // The icon is the style's information icon drawn at the style's small-icon size, so its size
    // follows the platform rather than a fixed pixel count.
    const int nIcon = style()->pixelMetric(QStyle::PM_SmallIconSize);
    pIcon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(nIcon, nIcon));
    auto* pText = new QLabel(tr("This plan was changed outside Provisio."), this);
    pText->setObjectName(QStringLiteral("outsideChangeText"));
    m_reloadKeeping = new QPushButton(tr("Reload and Keep My Changes"), this);
    m_reloadKeeping->setObjectName(QStringLiteral("reloadKeepingButton"));
    m_reload = new QPushButton(tr("Reload"), this);
    m_reload->setObjectName(QStringLiteral("reloadButton"));
    m_ignore = new QPushButton(tr("Ignore"), this);
    m_ignore->setObjectName(QStringLiteral("ignoreButton"));
    pLayout->addWidget(pIcon);
    pLayout->addWidget(pText, 1);
    pLayout->addWidget(m_reloadKeeping);
    pLayout->addWidget(m_reload);
    pLayout->addWidget(m_ignore);
    connect(m_reloadKeeping, &QPushButton::clicked, this, &OutsideChangeBar::ReloadKeepingChangesClicked);
    connect(m_reload, &QPushButton::clicked, this, &OutsideChangeBar::ReloadClicked);
    connect(m_ignore, &QPushButton::clicked, this, &OutsideChangeBar::IgnoreClicked);
    hide();
}

}  // namespace provisio
