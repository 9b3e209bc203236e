// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HandbookWindow.h"

#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLocale>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

// The generated pages are a resource of their own (handbook.qrc in the build
// folder); like the pictures, they live in a static library.
static void InitHandbookResources()
{
    // Called from a global function because the Qt macro cannot be used inside a namespace; it
    // registers the pages kept in the static library.
    Q_INIT_RESOURCE(handbook);
}

namespace provisio {

HandbookWindow::HandbookWindow(QWidget* pParent)
    : QWidget(pParent, Qt::Window)
{
    // Must come before setSource below, or the qrc pages it loads would not be found.
    InitHandbookResources();
    setObjectName(QStringLiteral("handbook"));
    setWindowTitle(tr("Provisio Handbook"));
    // Closing only hides the window, so one instance can be shown again later.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* pBack = new QToolButton(this);
    pBack->setObjectName(QStringLiteral("handbookBack"));
    pBack->setText(tr("&Back"));
    pBack->setToolTip(tr("Back to the page read before"));
    // Starts disabled; backwardAvailable enables it once there is a page to go back to.
    pBack->setEnabled(false);
    auto* pHome = new QToolButton(this);
    pHome->setObjectName(QStringLiteral("handbookContents"));
    pHome->setText(tr("&Contents"));
    pHome->setToolTip(tr("The handbook's first page, with its contents"));

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("handbookText"));
    m_browser->setAccessibleName(tr("Handbook"));
    // Links out of the handbook go to the desktop's browser.
    m_browser->setOpenExternalLinks(true);
    // QTextBrowser::home returns to the first source set, so Contents leads back to this page.
    m_browser->setSource(HomePage());
    connect(m_browser, &QTextBrowser::backwardAvailable, pBack, &QWidget::setEnabled);
    connect(pBack, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(pHome, &QToolButton::clicked, m_browser, &QTextBrowser::home);
    connect(new QShortcut(QKeySequence::Close, this), &QShortcut::activated, this, &QWidget::close);
    // Escape closes the window as well, beside the desktop's Close key.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

    auto* pBar = new QHBoxLayout;
    pBar->addWidget(pBack);
    pBar->addWidget(pHome);
    pBar->addStretch(1);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pBar);
    pLayout->addWidget(m_browser, 1);

    // A page's width of text, as tall as the screen allows.
    const QScreen* pScreen = pParent ? pParent->screen() : QGuiApplication::primaryScreen();
    const QSize room = pScreen ? pScreen->availableGeometry().size() : QSize(1024, 768);
    // Ninety average characters wide, capped at the screen width; the height is four fifths of the
    // screen, e.g. 864 on 1080 available pixels, or 614 with the 1024x768 fallback.
    resize(std::min(fontMetrics().averageCharWidth() * 90, room.width()), room.height() * 4 / 5);
    // Puts the keyboard on the text so it can be scrolled at once.
    m_browser->setFocus();
}

QUrl HandbookWindow::HomePage()
{
    // Registered here too, because this static function can be called before any window has been
    // made.
    InitHandbookResources();
    // Keeps only the language, e.g. "de_DE" gives "de".
    const QString strLanguage = QLocale().name().section(QLatin1Char('_'), 0, 0);
    const QString strLocal = QStringLiteral(":/handbook/%1/index.html").arg(strLanguage);
    if (QFile::exists(strLocal))
        return QUrl(QStringLiteral("qrc") + strLocal);
    // With no page for that language, the untranslated index at the root is used.
    return QUrl(QStringLiteral("qrc:/handbook/index.html"));
}

}  // namespace provisio
