// SPDX-License-Identifier: GPL-3.0-or-later
// The "Percent Complete" pie as it is painted: a grey circle, a yellow sector growing
// clockwise from 12 o'clock, a full yellow circle from 100 % on, nothing below 0.

#include <QImage>
#include <QPainter>
#include <cmath>

#include "FoodstuffFormTestSupport.h"

using namespace provisio;

namespace {

enum class Shade { Grey, Yellow, Neither };

Shade ShadeAt(const QImage& image, const QPoint& pt)
{
    const QColor color = image.pixelColor(pt);
    auto Near = [&color](const QColor& want) {
        return std::abs(color.red() - want.red()) < 8 && std::abs(color.green() - want.green()) < 8 &&
               std::abs(color.blue() - want.blue()) < 8;
    };
    if (Near(PiePercent::CircleColor()))
        return Shade::Grey;
    if (Near(PiePercent::SectorColor()))
        return Shade::Yellow;
    return Shade::Neither;
}

struct PieCase {
    const char* pszName;
    int nPercent;
    // The shade found at 0, 30, 60, ... 330 degrees clockwise from 12 o'clock.
    const char* pszShades;  // G grey, Y yellow, - neither
};

class PieDrawing : public ::testing::TestWithParam<PieCase> {};

}  // namespace

TEST_P(PieDrawing, PaintsTheSectorOfThePercent)
{
    const PieCase& c = GetParam();
    PiePercent pie;
    pie.resize(220, 220);
    pie.SetPercent(c.nPercent);
    QImage image(pie.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    pie.render(&image);

    const QRect rcCircle = PiePercent::CircleRect(pie.rect());
    ASSERT_FALSE(rcCircle.isEmpty());
    const QPoint ptCentre = rcCircle.center();
    const double r = rcCircle.width() / 2.0 * 0.6;
    QString strShades;
    for (int nDegrees = 15; nDegrees < 360; nDegrees += 30) {
        const double a = nDegrees * M_PI / 180.0;
        const QPoint pt(ptCentre.x() + qRound(r * std::sin(a)), ptCentre.y() - qRound(r * std::cos(a)));
        const Shade shade = ShadeAt(image, pt);
        strShades += shade == Shade::Grey ? 'G' : shade == Shade::Yellow ? 'Y' : '-';
    }
    EXPECT_EQ(strShades, c.pszShades);
}

// Sampled at 15, 45, 75, ... 345 degrees: 40 % is 144 degrees, so the five samples up
// to 135 degrees are yellow.
INSTANTIATE_TEST_SUITE_P(Cases, PieDrawing,
                         ::testing::Values(PieCase{"Zero", 0, "GGGGGGGGGGGG"}, PieCase{"Forty", 40, "YYYYYGGGGGGG"},
                                           PieCase{"Ninety", 90, "YYYYYYYYYYYG"},
                                           PieCase{"Hundred", 100, "YYYYYYYYYYYY"},
                                           PieCase{"HundredTwenty", 120, "YYYYYYYYYYYY"},
                                           PieCase{"NothingShown", -1, "------------"}),
                         [](const auto& info) { return std::string(info.param.pszName); });

TEST(PiePercentGeometry, TheSectorEdgeIsTakenFromTheTruncatedPoint)
{
    // 40 %: (29, 40) below and right of the centre, so 180 - atan(29 / 40) degrees.
    EXPECT_EQ(PiePercent::SectorEdge(QPoint(100, 100), 40), QPoint(129, 140));
    EXPECT_NEAR(PiePercent::SectorDegrees(40), 144.06, 0.01);
    EXPECT_NEAR(PiePercent::SectorDegrees(25), 90.0, 0.01);
    // At 75 % the cosine is a hair above 0 and truncation pulls the point up a pixel.
    EXPECT_NEAR(PiePercent::SectorDegrees(75), 271.15, 0.01);
}

TEST(PiePercentGeometry, TheCircleSitsBelowTheBoxTitle)
{
    // cx = 100, cy = 55, r = min(200 - 100, 100 - 55) - 15 = 30.
    EXPECT_EQ(PiePercent::CircleRect(QRect(0, 0, 200, 100)), QRect(QPoint(70, 25), QPoint(130, 85)));
    // A box too small for a circle draws none.
    EXPECT_TRUE(PiePercent::CircleRect(QRect(0, 0, 30, 30)).isEmpty());
}

TEST_F(FoodstuffFormTest, ThePieFollowsTheShownFoodstuff)
{
    Select(plan::kFlour);
    EXPECT_EQ(m_form->findChild<PiePercent*>()->GetPercent(), 40);
    Select(plan::kCanned);
    EXPECT_EQ(m_form->findChild<PiePercent*>()->GetPercent(), 75);
}
