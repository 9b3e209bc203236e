// SPDX-License-Identifier: GPL-3.0-or-later
// Icons made of picture files of known sizes: the nearest picture at least as
// large as asked is read, scaled down when larger, and a file that cannot be read
// gives way to another picture of the icon.

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "ui/FileIconEngine.h"
#include "ui/Resources.h"

using namespace provisio;

namespace {

// The picture's pixels, for telling one file from another.
QImage Pixels(const QString& file)
{
    return QImage(file).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST(FileIconEngineTest, GivesThePictureOfTheSizeAskedOrTheNextLargerScaledDown)
{
    EnsureProvisioResources();
    const QIcon icon = FileIconEngine::Make(
        {{":/images/provisio-48.png", 48}, {":/images/provisio.png", 16}, {":/images/provisio@2x.png", 32}});
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(48, 48)}));

    struct Case {
        int asked;
        QSize given;
        const char* from;  // the file whose picture it is, when not scaled
    } const cases[] = {
        {16, QSize(16, 16), ":/images/provisio.png"},
        {32, QSize(32, 32), ":/images/provisio@2x.png"},
        {24, QSize(24, 24), nullptr},                     // the 32-pixel picture scaled down
        {64, QSize(48, 48), ":/images/provisio-48.png"},  // nothing larger: the largest, not blown up
    };
    for (const Case& c : cases) {
        const QPixmap pixmap = icon.pixmap(QSize(c.asked, c.asked));
        EXPECT_EQ(pixmap.size(), c.given) << c.asked;
        EXPECT_EQ(icon.actualSize(QSize(c.asked, c.asked)), c.given) << c.asked;
        if (c.from != nullptr) {
            EXPECT_EQ(pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                      Pixels(QString::fromLatin1(c.from)))
                << c.asked;
        }
    }
}

TEST(FileIconEngineTest, SmallFindsTheHighDensityTwinWhereThereIsOne)
{
    EnsureProvisioResources();
    EXPECT_EQ(FileIconEngine::Small(":/images/new.png").availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32)}));
    // The toolbar's pictures have twins; the 48-pixel program picture has none.
    EXPECT_EQ(FileIconEngine::Small(":/images/provisio-48.png").availableSizes(), (QList<QSize>{QSize(16, 16)}));
}

TEST(FileIconEngineTest, AFileThatCannotBeReadGivesWayToAnotherPicture)
{
    EnsureProvisioResources();
    const QIcon icon = FileIconEngine::Make({{":/images/provisio.png", 16}, {":/images/no-such-picture.png", 32}});
    const QPixmap pixmap = icon.pixmap(QSize(32, 32));
    ASSERT_FALSE(pixmap.isNull());
    EXPECT_EQ(pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              Pixels(QStringLiteral(":/images/provisio.png")));
    EXPECT_TRUE(FileIconEngine::Make({}).isNull());
}

}  // namespace
