// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up picture's thin border comes from its style sheet, whose selector
// names the class as Qt knows it (with its namespace): a selector that names no
// class leaves the border in the style's default colour.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPixmap>

#include "app/SplashScreen.h"

using namespace provisio;

TEST(SplashScreenTest, PictureHasAThinBrownBorder)
{
    SplashScreen splash([] {});
    const QImage image = splash.grab().toImage();
    ASSERT_GT(image.width(), 2);
    ASSERT_GT(image.height(), 2);
    const QColor brown(0x5b, 0x46, 0x32);
    EXPECT_EQ(image.pixelColor(0, 0), brown);
    EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() / 2), brown);
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() - 1), brown);
}
