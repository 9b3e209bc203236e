// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/StartPage.h"

#include <QCommandLinkButton>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ui/FileIconEngine.h"
#include "ui/Resources.h"

namespace provisio {

namespace {

// Wide enough for the longest command and its description in Spanish; the
// column stays readable on a wide screen instead of running across it.
constexpr int kColumnWidth = 560;

// Uses one description text in three places: under the command, as the accessible description and
// as the tooltip. The object name stays fixed whatever language the visible text is in.
QCommandLinkButton* MakeButton(QWidget* pParent, const QString& strName, const QString& strText,
                               const QString& strDescription)
{
    auto* pButton = new QCommandLinkButton(strText, strDescription, pParent);
    pButton->setObjectName(strName);
    pButton->setAccessibleDescription(strDescription);
    pButton->setToolTip(strDescription);
    return pButton;
}

}  // namespace

StartPage::StartPage(QWidget* pParent)
    : QWidget(pParent)
{
    // Runs before any image below is read from a ":/images" resource path.
    EnsureProvisioResources();
    setObjectName(QStringLiteral("startPage"));
    setAccessibleName(tr("Start"));
    // The page sits where the document windows go, on the desktop's window colour.
    setBackgroundRole(QPalette::Window);
    // A child widget paints its background role only when it fills its background automatically.
    // Without this the page would show its parent's background instead of the window colour.
    setAutoFillBackground(true);

    // Scrolled rather than squeezed: the page must not hold the main window larger
    // than a small screen.
    auto* pScroll = new QScrollArea(this);
    pScroll->setFrameShape(QFrame::NoFrame);
    // The content widget is resized to the viewport, so the stretches below have spare room to
    // centre the column in. Without this the content would keep its size hint and sit in the top
    // left corner.
    pScroll->setWidgetResizable(true);
    auto* pContent = new QWidget(pScroll);
    pContent->setBackgroundRole(QPalette::Window);
    pContent->setAutoFillBackground(true);
    auto* pColumn = new QWidget(pContent);
    // There is only a maximum, so the column can still shrink with a narrow window, and the scroll
    // area takes over below its minimum.
    pColumn->setMaximumWidth(kColumnWidth);
    auto* pLayout = new QVBoxLayout(pColumn);
    pLayout->setContentsMargins(0, 0, 0, 0);

    auto* pHeader = new QHBoxLayout;
    auto* pIcon = new QLabel(pColumn);
    pIcon->setPixmap(QIcon(QStringLiteral(":/images/provisio-64.png")).pixmap(48, 48));
    pHeader->addWidget(pIcon);
    m_title = new QLabel(QStringLiteral("Provisio"), pColumn);
    m_title->setObjectName(QStringLiteral("startTitle"));
    QFont titleFont = m_title->font();
    // The title is 1.8 times the inherited size, e.g. a 9 pt font becomes 16.2 pt.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.8);
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    // With stretch 1 the title takes the rest of the header row, and the icon keeps its 48 by 48
    // pixmap size.
    pHeader->addWidget(m_title, 1);
    pLayout->addLayout(pHeader);

    m_purpose = new QLabel(tr("Provisio plans a household's long-term food storage: it works out how much of each "
                              "foodstuff your family needs for the time you choose, shows what is stored and what "
                              "is still lacking, and makes the shopping list to close the gap within your budget."),
                           pColumn);
    m_purpose->setObjectName(QStringLiteral("startPurpose"));
    m_purpose->setWordWrap(true);
    pLayout->addWidget(m_purpose);
    pLayout->addSpacing(12);

    //: Start page: the File > New command with its Setup.
    m_newPlan = MakeButton(pColumn, QStringLiteral("startNewPlan"), tr("&New Plan\u2026"),
                           tr("Start a plan from the supermarket catalog; Setup asks for your family and your goal."));
    m_open = MakeButton(pColumn, QStringLiteral("startOpen"), tr("&Open\u2026"),
                        tr("Open a plan saved before (a .pvo file)."));
    m_example = MakeButton(pColumn, QStringLiteral("startExample"), tr("Open the &Example Plan"),
                           tr("A family of four with a stocked pantry to try everything on. It opens as an "
                              "untitled copy, so the example itself never changes."));
    for (QCommandLinkButton* pButton : {m_newPlan, m_open, m_example})
        pLayout->addWidget(pButton);
    connect(m_newPlan, &QAbstractButton::clicked, this, &StartPage::NewPlanRequested);
    connect(m_open, &QAbstractButton::clicked, this, &StartPage::OpenRequested);
    connect(m_example, &QAbstractButton::clicked, this, &StartPage::ExampleRequested);

    pLayout->addSpacing(12);
    //: Start page: the heading above the recently used plans.
    m_recentHeading = new QLabel(tr("Recent plans"), pColumn);
    m_recentHeading->setObjectName(QStringLiteral("startRecentHeading"));
    QFont headingFont = m_recentHeading->font();
    headingFont.setBold(true);
    m_recentHeading->setFont(headingFont);
    pLayout->addWidget(m_recentHeading);
    // Starts empty. RebuildRecentButtons fills it with one button per recent plan, under the
    // heading.
    m_recentLayout = new QVBoxLayout;
    m_recentLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addLayout(m_recentLayout);

    // The column in the middle of the page, a little above the centre.
    auto* pOuter = new QVBoxLayout(pContent);
    // Spare height is shared 2 to 3 by the stretches above and below the column, e.g. 500 spare
    // pixels put 200 above and 300 below. Across the page, the column takes 3 parts and each side
    // 1 part, up to kColumnWidth.
    pOuter->addStretch(2);
    auto* pRow = new QHBoxLayout;
    pRow->addStretch(1);
    pRow->addWidget(pColumn, 3);
    pRow->addStretch(1);
    pOuter->addLayout(pRow);
    pOuter->addStretch(3);
    pScroll->setWidget(pContent);
    auto* pPageLayout = new QVBoxLayout(this);
    pPageLayout->setContentsMargins(0, 0, 0, 0);
    pPageLayout->addWidget(pScroll);

    // Giving the page the focus puts it on New Plan.
    setFocusProxy(m_newPlan);
    // m_recentFiles is still empty here, so this only hides the heading until SetRecentFiles
    // supplies paths.
    RebuildRecentButtons();
}

void StartPage::SetRecentFiles(const QStringList& files)
{
    // An unchanged list keeps the existing buttons. A rebuild would delete them, and with them any
    // focus one of them holds.
    if (files == m_recentFiles)
        return;
    m_recentFiles = files;
    RebuildRecentButtons();
}

void StartPage::SetExampleAvailable(bool bAvailable)
{
    m_example->setEnabled(bAvailable);
    if (!bAvailable) {
        const QString strWhy = tr("The example plan is not installed.");
        m_example->setDescription(strWhy);
        m_example->setAccessibleDescription(strWhy);
        m_example->setToolTip(strWhy);
    }
}

void StartPage::RebuildRecentButtons()
{
    // Deleting a widget also takes it out of m_recentLayout. The list is cleared so that it holds
    // no pointers to deleted buttons.
    qDeleteAll(m_recentButtons);
    m_recentButtons.clear();
    m_recentHeading->setVisible(!m_recentFiles.isEmpty());
    // The Tab chain starts after the Example button, so the first recent plan follows it and each
    // later one follows the one above.
    QWidget* pPrevious = m_example;
    for (const QString& strPath : m_recentFiles) {
        const QFileInfo info(strPath);
        // The buttons are made in the column that holds the heading. Their names count from 1,
        // e.g. the first path gives "startRecent1", because size() is read before the append.
        QCommandLinkButton* pButton =
            MakeButton(m_recentHeading->parentWidget(), QStringLiteral("startRecent%1").arg(m_recentButtons.size() + 1),
                       info.fileName(), QDir::toNativeSeparators(info.absolutePath()));
        pButton->setIcon(FileIconEngine::Small(":/images/open.png"));
        //: Start page: what a screen reader says for a recent plan, e.g. "Open f4.pvo".
        pButton->setAccessibleName(tr("Open %1").arg(info.fileName()));
        // The path is captured by value, so each button emits its own path even after
        // m_recentFiles changes.
        connect(pButton, &QAbstractButton::clicked, this, [this, strPath] { emit RecentRequested(strPath); });
        m_recentLayout->addWidget(pButton);
        // The Tab order follows the page from top to bottom.
        setTabOrder(pPrevious, pButton);
        pPrevious = pButton;
        m_recentButtons.append(pButton);
    }
}

}  // namespace provisio
