// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SplashScreen.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

#include "ui/Resources.h"

namespace provisio {

namespace {

// Below the program's name and left of the shelves in splash.png.
const QRect kSloganArea(16, 104, 204, 48);

}  // namespace

SplashScreen::SplashScreen(std::function<void()> onGone)
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
    , m_onGone(std::move(onGone))
{
    EnsureProvisioResources();
    setObjectName(QStringLiteral("splash"));
    // It takes the focus (any key closes it), so a screen reader announces it.
    setAccessibleName(QStringLiteral("Provisio"));
    setModal(false);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(1, 1, 1, 1);
    auto* pPicture = new QLabel(this);
    pPicture->setPixmap(QPixmap(QStringLiteral(":/images/splash.png")));
    pLayout->addWidget(pPicture);
    // The slogan lies on the picture's empty lower left, in the user's language.
    auto* pSlogan = new QLabel(tr("Plan, store and rotate your family's food supply."), pPicture);
    pSlogan->setObjectName(QStringLiteral("slogan"));
    pSlogan->setWordWrap(true);
    pSlogan->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont sloganFont(QStringLiteral("DejaVu Sans"));
    sloganFont.setPointSize(8);
    pSlogan->setFont(sloganFont);
    pSlogan->setStyleSheet(QStringLiteral("color: #5a4632; background: transparent;"));
    pSlogan->setGeometry(kSloganArea);
    // A thin border around the picture: the window has no caption.
    setStyleSheet(QStringLiteral("provisio--SplashScreen { background: #5b4632; }"));
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(sizeHint());
}

void SplashScreen::ShowCentred()
{
    if (QScreen* pScreen = QGuiApplication::primaryScreen()) {
        const QRect area = pScreen->availableGeometry();
        move(area.center() - rect().center());
    }
    show();
    raise();
    activateWindow();
    repaint();
}

void SplashScreen::DestroyWindow()
{
    if (m_gone)
        return;
    m_gone = true;
    hide();
    if (m_onGone)
        m_onGone();
    deleteLater();
}

void SplashScreen::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton || pEvent->button() == Qt::RightButton) {
        DestroyWindow();
        return;
    }
    QDialog::mousePressEvent(pEvent);
}

void SplashScreen::keyPressEvent(QKeyEvent* /*pEvent*/)
{
    DestroyWindow();
}

void SplashScreen::focusOutEvent(QFocusEvent* pEvent)
{
    // Let the focus move first, then go.
    QDialog::focusOutEvent(pEvent);
    DestroyWindow();
}

void SplashScreen::changeEvent(QEvent* pEvent)
{
    QDialog::changeEvent(pEvent);
    // Another window taking over the keyboard counts as losing the focus.
    if (pEvent->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible() && m_wasActive)
        DestroyWindow();
    if (pEvent->type() == QEvent::ActivationChange && isActiveWindow())
        m_wasActive = true;
}

}  // namespace provisio
