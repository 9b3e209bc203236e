// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the report window tests share: a main window that opens real report windows,
// a small plan whose figures are easy to follow, prompts that also render a print
// preview, and helpers to read the list and to click on it.

#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QStandardPaths>
#include <QTableView>
#include <QToolBar>

#include "UiTestSupport.h"
#include "model/Aisle.h"
#include "model/FamilyMember.h"
#include "model/Foodstuff.h"
#include "model/Group.h"
#include "reports/ReportRows.h"
#include "ui/reports/ReportListModel.h"
#include "ui/reports/ReportSubWindow.h"
#include "ui/reports/ReportView.h"

using namespace provisio;

// Fake prompts that, asked to run a print preview, render it and count its pages.
class ReportPrompts : public FakePrompts {
public:
    int RunModal(QDialog& dlg) override
    {
        if (auto* pPreview = dlg.findChild<QPrintPreviewWidget*>()) {
            pPreview->updatePreview();
            m_previewPages = pPreview->pageCount();
        }
        return FakePrompts::RunModal(dlg);
    }
    int m_previewPages = -1;
};

// The plan, with the clock pinned at 12/16/2026 10:00. Every quantity is needed
// once per goal period by "One per Pantry", so required = the quantity.
//   Canned (3)   301 Peaches  can  12 x $1.50  24 M  Costco   Survival  have 5  (expires in 10 days)
//                302 Beans    can  10 x $4.00  18 M           Survival  have 12 (expires in 40 days)
//   Baking (5)   501 Flour    lb   50 x $3.00        Walmart  Standard  have 20 (expired 7 days ago)
//                502 Honey    lb    5 x $150.00      Costco   Luxury    have 0
//                503 Salt     lb    4 x $0.00   60 M          Survival  have 0
struct ReportPlanFood {
    std::int32_t id;
    std::int32_t aisle;
    const char* name;
    const char* unit;
    std::uint32_t qty;
    std::uint32_t cost;
    std::int32_t life;
    const char* vendor;
    std::int32_t priority;
};

// A box gains or loses the keyboard focus, as a click elsewhere gives it.
inline void FocusIn(QWidget* pWidget)
{
    QFocusEvent event(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(pWidget, &event);
}
inline void FocusOut(QWidget* pWidget)
{
    QFocusEvent event(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(pWidget, &event);
}

// The whole file, or nothing when it cannot be read.
inline QByteArray ReadFile(const QString& strPath)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

inline const std::vector<ReportPlanFood>& ReportPlanFoods()
{
    static const std::vector<ReportPlanFood> foods = {
        {301, 3, "Peaches", "can", 12, 150, 24, "Costco", Foodstuff::PRIORITY_SURVIVAL},
        {302, 3, "Beans", "can", 10, 400, 18, "", Foodstuff::PRIORITY_SURVIVAL},
        {501, 5, "Flour", "lb", 50, 300, 0, "Walmart", Foodstuff::PRIORITY_STANDARD},
        {502, 5, "Honey", "lb", 5, 15000, 0, "Costco", Foodstuff::PRIORITY_LUXURY},
        {503, 5, "Salt", "lb", 4, 0, 60, "", Foodstuff::PRIORITY_SURVIVAL},
    };
    return foods;
}

class ReportWindowTest : public MainWindowFixture<ReportPrompts> {
protected:
    void PrepareMainWindow() override
    {
        m_main->SetReportWindowMaker(ReportSubWindow::Maker(m_prompts));
        m_main->resize(1000, 700);
    }
    void TearDown() override
    {
        for (const auto& pDoc : m_main->GetDocuments())
            pDoc->SetModifiedFlag(false);
        MainWindowFixture::TearDown();
    }

    // A new plan made from the template above, every priority shown, with its
    // purchases; the recorder is attached after its windows.
    PlanDocument& NewPlan()
    {
        if (m_template.GetFoodstuffCount() == 0) {
            m_template.AddAisle(std::make_unique<Aisle>(3, "Canned"));
            m_template.AddAisle(std::make_unique<Aisle>(5, "Baking"));
            for (const ReportPlanFood& f : ReportPlanFoods()) {
                auto pFood = std::make_unique<Foodstuff>(f.id);
                pFood->m_name = f.name;
                pFood->m_unit = f.unit;
                pFood->m_time = Foodstuff::TIME_GOAL_PERIOD;
                pFood->m_quantity = f.qty;
                pFood->m_cost = f.cost;
                pFood->m_shelfLife = f.life;
                pFood->m_vendor = f.vendor;
                pFood->m_priority = f.priority;
                pFood->m_group = GROUP_ONE_PER_PANTRY;
                m_template.AddFoodstuff(std::move(pFood), m_template.FindAisle(f.aisle));
            }
        }
        PlanDocument* pDoc = m_main->NewDocument();
        EXPECT_NE(pDoc, nullptr);
        const Date today = Clock::Now();
        pDoc->GetPantry().AddPurchase(301, today.AddDays(-100), 5, today.AddDays(10));
        pDoc->GetPantry().AddPurchase(302, today.AddDays(-50), 12, today.AddDays(40));
        pDoc->GetPantry().AddPurchase(501, today.AddDays(-300), 20, today.AddDays(-7));
        pDoc->SetShownPriorities(7);
        pDoc->UpdateAllViews(nullptr, HintType::DocumentChanged);
        pDoc->SetModifiedFlag(false);
        pDoc->AddView(&m_recorder);
        return *pDoc;
    }

    static MainCommand ViewAction(ReportWindowKind kind)
    {
        switch (kind) {
        case ReportWindowKind::Summary: return &MainWindow::Commands::viewSummary;
        case ReportWindowKind::ShoppingList: return &MainWindow::Commands::viewShoppingList;
        case ReportWindowKind::PantryList: return &MainWindow::Commands::viewPantryList;
        case ReportWindowKind::Rotation: return &MainWindow::Commands::viewRotation;
        case ReportWindowKind::Forecast: return &MainWindow::Commands::viewForecast;
        case ReportWindowKind::Progress: return &MainWindow::Commands::viewProgress;
        case ReportWindowKind::ShoppingTrip: return &MainWindow::Commands::viewShoppingTrip;
        case ReportWindowKind::History: return &MainWindow::Commands::viewHistory;
        }
        return nullptr;
    }
    // Opens the report of that kind with its View command; the window is active.
    ReportSubWindow& OpenReport(ReportWindowKind kind)
    {
        Action(ViewAction(kind)).trigger();
        auto* pFrame = qobject_cast<ReportSubWindow*>(m_main->GetActiveFrame());
        EXPECT_NE(pFrame, nullptr);
        return *pFrame;
    }

    // Types a count of months into the Rotation window's box and presses Enter, as a user would.
    static void EnterRotationMonths(ReportSubWindow& frame, const QString& strMonths)
    {
        auto* pMonths = frame.findChild<QLineEdit*>(QStringLiteral("monthsField"));
        ASSERT_NE(pMonths, nullptr);
        pMonths->setText(strMonths);
        QTest::keyClick(pMonths, Qt::Key_Return);
    }

    // The texts of one column of the list, top to bottom.
    static QStringList Column(const ReportView& view, int column)
    {
        QStringList texts;
        const QAbstractItemModel* pModel = view.GetList()->model();
        for (int r = 0; r < pModel->rowCount(); ++r)
            texts.append(pModel->index(r, column).data().toString());
        return texts;
    }
    // Every row of the list as its cells joined by "|".
    static QStringList Rows(const ReportView& view)
    {
        QStringList rows;
        const QAbstractItemModel* pModel = view.GetList()->model();
        for (int r = 0; r < pModel->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < pModel->columnCount(); ++c)
                cells.append(pModel->index(r, c).data().toString());
            rows.append(cells.join(QLatin1Char('|')));
        }
        return rows;
    }
    // A click on the header of a column, as the mouse gives it.
    static void ClickHeader(const ReportView& view, int column)
    {
        QHeaderView* pHeader = view.GetList()->horizontalHeader();
        const QPoint point(pHeader->sectionViewportPosition(column) + pHeader->sectionSize(column) / 2,
                           pHeader->height() / 2);
        QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    }
    QString SortIndicator() const { return m_main->GetSortIndicator()->text(); }
    // The checked items of the menu bar's Sort popup, or "(plain)" for a Sort item
    // without a popup.
    QStringList CheckedSortItems() const
    {
        for (QAction* pAction : m_main->menuBar()->actions()) {
            if (pAction->text() != QStringLiteral("&Sort"))
                continue;
            if (!pAction->menu())
                return {QStringLiteral("(plain)")};
            QStringList checked;
            for (QAction* pItem : pAction->menu()->actions())
                if (pItem->isChecked())
                    checked.append(pItem->text());
            return checked;
        }
        return {QStringLiteral("(none)")};
    }

    // The text of a PDF file, or a null string when pdftotext is not installed.
    static QString PdfText(const QString& strPdf, int nFirst = 0, int nLast = 0)
    {
        const QString strTool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (strTool.isEmpty())
            return QString();
        QStringList args = {QStringLiteral("-layout")};
        if (nFirst > 0)
            args << QStringLiteral("-f") << QString::number(nFirst) << QStringLiteral("-l") << QString::number(nLast);
        args << strPdf << QStringLiteral("-");
        QProcess process;
        process.start(strTool, args);
        process.waitForFinished(30000);
        return QString::fromUtf8(process.readAllStandardOutput());
    }
    // The number of pages of a PDF file (form feeds in its text), or -1 without pdftotext.
    static int PdfPageCount(const QString& strPdf)
    {
        const QString strText = PdfText(strPdf);
        if (strText.isNull())
            return -1;
        return static_cast<int>(strText.count(QLatin1Char('\f')));
    }
};
