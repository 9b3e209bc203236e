// SPDX-License-Identifier: GPL-3.0-or-later
// What the program paints itself stays readable under any desktop palette: the
// contrast rule against known pairs, then the Progress chart, the pie and a report
// list drawn under a dark and two high-contrast palettes, their pixels sampled and
// held to 4.5:1 for text and 3:1 for lines and shapes.

#include <QApplication>
#include <QImage>
#include <QStyle>
#include <QTableView>

#include "ReportTestSupport.h"
#include "ui/ColorContrast.h"
#include "ui/PiePercent.h"
#include "ui/reports/ProgressChart.h"
#include "ui/reports/ProgressView.h"

using namespace provisio;

namespace {

TEST(ColorContrastTest, RatiosOfKnownPairs)
{
    const struct {
        QColor first;
        QColor second;
        double ratio;
    } cases[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::black, 21.0},
        {QColor(0x77, 0x77, 0x77), Qt::white, 4.48},  // just short of text contrast
        {QColor(0x76, 0x76, 0x76), Qt::white, 4.54},  // the lightest grey that passes
        {QColor(0x94, 0x94, 0x94), Qt::white, 3.03},  // the lightest grey a line may have
        {QColor(0x95, 0x95, 0x95), Qt::white, 2.99},
        {QColor(0x96, 0x96, 0x96), Qt::white, 2.96},  // the pie's grey alone on white
        {QColor(0x33, 0x66, 0x99), QColor(0x33, 0x66, 0x99), 1.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(ContrastRatio(c.first, c.second), c.ratio, 0.01) << c.first.name().toStdString();
}

TEST(ColorContrastTest, ReadableColorKeepsWhatPassesAndOtherwiseTakesTheBetterOfBlackAndWhite)
{
    const QColor darkGround(0x2a, 0x2a, 0x2a);
    const QColor yellow = PiePercent::SectorColor();
    const QColor grey = PiePercent::CircleColor();
    const struct {
        QColor preferred;
        std::initializer_list<QColor> backgrounds;
        double minRatio;
        QColor expected;
    } cases[] = {
        {Qt::white, {darkGround}, kTextContrast, Qt::white},
        {Qt::black, {darkGround}, kTextContrast, Qt::white},  // black on a dark ground
        {QColor(0x76, 0x76, 0x76), {Qt::white}, kTextContrast, QColor(0x76, 0x76, 0x76)},
        {QColor(0x77, 0x77, 0x77), {Qt::white}, kTextContrast, Qt::black},
        {Qt::white, {yellow, grey}, kGraphicsContrast, Qt::black},  // white ink between the fills
        {Qt::red, {Qt::black}, kGraphicsContrast, Qt::red},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadableColor(c.preferred, c.backgrounds, c.minRatio), c.expected)
            << c.preferred.name().toStdString();
}

struct PaletteCase {
    const char* name;
    QColor window;
    QColor windowText;
    QColor base;
    QColor text;
    QColor highlight;
    QColor highlightedText;
};

QPalette MakePalette(const PaletteCase& c)
{
    QPalette palette(c.windowText, c.window, c.window.lighter(130), c.window.darker(130), c.window.darker(110), c.text,
                     c.windowText, c.base, c.window);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, c.highlight);
        palette.setColor(group, QPalette::HighlightedText, c.highlightedText);
        palette.setColor(group, QPalette::PlaceholderText, c.windowText);
    }
    return palette;
}

const PaletteCase kPalettes[] = {
    {"Dark", QColor(0x35, 0x35, 0x35), QColor(0xee, 0xee, 0xee), QColor(0x2a, 0x2a, 0x2a), QColor(0xee, 0xee, 0xee),
     QColor(0x2a, 0x82, 0xda), Qt::white},
    {"HighContrastBlack", Qt::black, Qt::white, Qt::black, Qt::white, Qt::cyan, Qt::black},
    {"HighContrastWhite", Qt::white, Qt::black, Qt::white, Qt::black, Qt::blue, Qt::white},
};

// The colour in area of image that stands out most against background.
double BestContrast(const QImage& image, const QRect& area, const QColor& background)
{
    double best = 1.0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            best = std::max(best, ContrastRatio(image.pixelColor(x, y), background));
    return best;
}

class PaletteContrastTest : public ReportWindowTest, public ::testing::WithParamInterface<PaletteCase> {
protected:
    void SetUp() override
    {
        m_oldPalette = QApplication::palette();
        QApplication::setPalette(MakePalette(GetParam()));
        ReportWindowTest::SetUp();
    }
    void TearDown() override
    {
        ReportWindowTest::TearDown();
        QApplication::setPalette(m_oldPalette);
    }
    QPalette m_oldPalette;
};

TEST_P(PaletteContrastTest, ProgressChartLabelsAndBarsStandOut)
{
    NewPlan();
    auto* pView = qobject_cast<ProgressView*>(OpenReport(ReportWindowKind::Progress).GetView());
    ASSERT_NE(pView, nullptr);
    ProgressChart& chart = *pView->GetChart();
    ASSERT_GE(chart.GetBars().size(), 3U);
    const QImage image = chart.grab().toImage();
    const QColor ground = image.pixelColor(2, 2);
    EXPECT_EQ(ground.rgb(), GetParam().base.rgb()) << "the chart is drawn on the palette's base";
    int nLabelTop = ProgressChart::kMargin;
    for (std::size_t i = 0; i < chart.GetBars().size(); ++i) {
        const QRect bar = chart.BarRect(i);
        ASSERT_FALSE(bar.isEmpty());
        const QRect label(bar.left(), nLabelTop, bar.width(), bar.top() - nLabelTop);
        EXPECT_GE(BestContrast(image, label, ground), kTextContrast) << "label of bar " << i;
        // The bar's outline against the chart's ground, on its left edge.
        EXPECT_GE(ContrastRatio(image.pixelColor(bar.left(), bar.center().y()), ground), kGraphicsContrast)
            << "outline of bar " << i;
        nLabelTop = bar.bottom() + 1;
    }
}

TEST_P(PaletteContrastTest, PieOutlineAndSectorEdgeStandOut)
{
    PiePercent pie;
    pie.resize(240, 240);
    pie.SetPercent(40);
    pie.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pie));
    const QImage image = pie.grab().toImage();
    const QRect circle = PiePercent::CircleRect(pie.rect());
    ASSERT_FALSE(circle.isEmpty());
    const QColor ground = image.pixelColor(circle.left() - 4, circle.center().y());
    // The circle's edge on its left, where the grey meets the box's ground.
    EXPECT_GE(BestContrast(image, QRect(circle.left() - 1, circle.center().y(), 3, 1), ground), kGraphicsContrast);
    // The sector's upright edge from the centre to 12 o'clock divides yellow from grey.
    const QPoint up(circle.center().x(), circle.top() + circle.height() / 4);
    const QColor yellow = image.pixelColor(up.x() + 4, up.y());
    const QColor grey = image.pixelColor(up.x() - 4, up.y());
    const QRect edge(up.x() - 1, up.y(), 3, 1);
    EXPECT_GE(std::min(BestContrast(image, edge, yellow), BestContrast(image, edge, grey)), kGraphicsContrast);
}

TEST_P(PaletteContrastTest, ReportListTextStandsOut)
{
    NewPlan();
    ReportView& summary = *OpenReport(ReportWindowKind::Summary).GetView();
    QTableView* pList = summary.GetList();
    pList->clearSelection();
    pList->setCurrentIndex(QModelIndex());
    QApplication::processEvents();
    const QImage image = pList->viewport()->grab().toImage();
    const QRect row = pList->visualRect(pList->model()->index(0, 1)).adjusted(1, 1, -1, -1);
    ASSERT_FALSE(row.isEmpty());
    const QColor ground = image.pixelColor(row.right() - 1, row.top() + 1);
    EXPECT_GE(BestContrast(image, row, ground), kTextContrast);
    // A selected row keeps its text readable on the highlight.
    pList->selectRow(0);
    QApplication::processEvents();
    const QImage selected = pList->viewport()->grab().toImage();
    const QColor highlight = selected.pixelColor(row.right() - 1, row.top() + 1);
    EXPECT_GE(BestContrast(selected, row, highlight), kTextContrast);
}

INSTANTIATE_TEST_SUITE_P(Palettes, PaletteContrastTest, ::testing::ValuesIn(kPalettes),
                         [](const ::testing::TestParamInfo<PaletteCase>& info) { return info.param.name; });

}  // namespace
