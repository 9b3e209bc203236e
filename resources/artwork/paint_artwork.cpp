// SPDX-License-Identifier: GPL-3.0-or-later
// Paints Provisio's artwork (node images, toolbar fallbacks, application icon,
// splash and About pictures) into PNG files. The pictures are drawn here in code
// so that they can be regenerated without any drawing program; the PNGs it writes
// are what resources/provisio.qrc compiles in.
//
//   g++ -std=c++20 -fPIC paint_artwork.cpp $(pkg-config --cflags --libs Qt6Gui) -o paint_artwork
//   QT_QPA_PLATFORM=offscreen ./paint_artwork ../images

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

using Draw = std::function<void(QPainter&)>;

// Every small picture is drawn on a 32 x 32 canvas and scaled to its size.
bool Save(const QString& path, int size, const Draw& draw)
{
    // A new QImage holds undefined pixels, so it is cleared to transparent before painting.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Maps the 32-unit drawing space onto the image: a 16 pixel picture gets a factor of 0.5, so
    // the point (32, 32) lands at (16, 16).
    p.scale(size / 32.0, size / 32.0);
    draw(p);
    // The painter is ended so that every stroke is in the image before it is written; save's
    // result reports whether the file could be written.
    p.end();
    return image.save(path);
}

// Width is in 32-unit space, so 1.4 becomes 0.7 pixels at 16 and 1.4 pixels at 32; round caps and
// joins keep the corners soft at those sizes.
QPen Outline(double width = 1.4)
{
    return QPen(QColor(60, 60, 60), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void StoreFront(QPainter& p)
{
    // Building.
    p.setPen(Outline());
    p.setBrush(QColor(236, 226, 204));
    p.drawRect(QRectF(4, 12, 24, 17));
    // Striped awning.
    const QColor stripes[] = {QColor(200, 40, 40), QColor(250, 250, 250)};
    for (int i = 0; i < 6; ++i) {
        QPainterPath scallop;
        // 14 / 3.5 is 4, so the six scallops start at x = 2, 6, 10, 14, 18 and 22, each 4 wide,
        // alternating red and white.
        const double x = 2 + i * 14.0 / 3.5;
        scallop.moveTo(x, 5);
        scallop.lineTo(x + 4, 5);
        scallop.lineTo(x + 4, 11);
        // The arc starts at the rectangle's right middle (x + 4, 11), where the line ended, and
        // sweeps 180 degrees clockwise through the bottom, giving each stripe a rounded lower edge
        // that reaches y = 13.
        scallop.arcTo(QRectF(x, 9, 4, 4), 0, -180);
        scallop.closeSubpath();
        // Stripes are filled without a pen; the single outline drawn after the loop keeps their
        // shared edges from showing as lines.
        p.setPen(Qt::NoPen);
        p.setBrush(stripes[i % 2]);
        p.drawPath(scallop);
    }
    p.setPen(Outline());
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(2, 5, 28, 6));
    p.setBrush(QColor(150, 30, 30));
    // Drawn after the awning outline, so the dark strip covers its top edge.
    p.drawRect(QRectF(1.5, 3, 29, 2.5));
    // Door and window.
    p.setBrush(QColor(120, 80, 50));
    p.drawRect(QRectF(7, 18, 7, 11));
    p.setBrush(QColor(170, 215, 240));
    p.drawRect(QRectF(17, 17, 8, 7));
    p.drawLine(QPointF(21, 17), QPointF(21, 24));
}

void Cart(QPainter& p, const QColor& fill)
{
    // Goods in the basket.
    p.setPen(Outline(1.0));
    // The goods take lighter and darker shades of the cart colour, so each cart variant gets
    // matching contents from one colour.
    p.setBrush(fill.lighter(135));
    p.drawEllipse(QRectF(10, 6, 7, 7));
    p.setBrush(fill.darker(115));
    p.drawRect(QRectF(17, 5, 6, 8));
    // Basket.
    QPainterPath basket;
    basket.moveTo(6, 10);
    basket.lineTo(29, 10);
    basket.lineTo(26, 21);
    basket.lineTo(9, 21);
    basket.closeSubpath();
    p.setPen(Outline(1.6));
    p.setBrush(fill);
    p.drawPath(basket);
    p.setPen(QPen(fill.darker(160), 1.0));
    for (double x : {12.0, 17.0, 22.0})
        p.drawLine(QPointF(x, 11.5), QPointF(x + 0.3, 19.5));
    p.drawLine(QPointF(7.5, 15.5), QPointF(27.5, 15.5));
    // Handle and frame.
    p.setPen(Outline(2.0));
    p.setBrush(Qt::NoBrush);
    // The frame is drawn after the basket, so its lower line lies over the basket's edges.
    p.drawPolyline(QPolygonF({QPointF(1.5, 5), QPointF(5, 5), QPointF(9, 21), QPointF(10, 24), QPointF(27, 24)}));
    // Wheels.
    p.setBrush(QColor(50, 50, 50));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(12, 27.5), 2.6, 2.6);
    p.drawEllipse(QPointF(24, 27.5), 2.6, 2.6);
}

void Page(QPainter& p, const QColor& paper = QColor(255, 255, 255))
{
    QPainterPath page;
    page.moveTo(6, 2);
    page.lineTo(20, 2);
    page.lineTo(27, 9);
    page.lineTo(27, 30);
    page.lineTo(6, 30);
    page.closeSubpath();
    p.setPen(Outline());
    p.setBrush(paper);
    p.drawPath(page);
    p.setBrush(QColor(220, 220, 220));
    // The folded corner is drawn over the page's cut corner at (20, 2) to (27, 9).
    p.drawPolygon(QPolygonF({QPointF(20, 2), QPointF(20, 9), QPointF(27, 9)}));
}

void NewDoc(QPainter& p)
{
    Page(p);
    // A small star marks "new".
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 180, 20));
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        // Ten points alternate between an outer radius of 6 and an inner radius of 2.5, starting
        // at -90 degrees, straight up in Qt's downward y, and stepping 36 degrees; the first point
        // moves the pen and the other nine draw lines.
        const double r = (i % 2) ? 2.5 : 6.0;
        const double a = -M_PI / 2 + i * M_PI / 5;
        const QPointF pt(10 + r * std::cos(a), 24 + r * std::sin(a));
        i ? star.lineTo(pt) : star.moveTo(pt);
    }
    star.closeSubpath();
    p.drawPath(star);
}

void OpenFolder(QPainter& p)
{
    p.setPen(Outline());
    p.setBrush(QColor(230, 180, 60));
    p.drawPolygon(
        QPolygonF({QPointF(2, 7), QPointF(11, 7), QPointF(14, 10), QPointF(26, 10), QPointF(26, 27), QPointF(2, 27)}));
    p.setBrush(QColor(250, 210, 100));
    p.drawPolygon(QPolygonF({QPointF(6, 14), QPointF(31, 14), QPointF(26, 27), QPointF(2, 27)}));
}

void SaveDisk(QPainter& p)
{
    p.setPen(Outline());
    p.setBrush(QColor(50, 90, 160));
    p.drawPolygon(QPolygonF({QPointF(3, 3), QPointF(25, 3), QPointF(29, 7), QPointF(29, 29), QPointF(3, 29)}));
    p.setBrush(QColor(245, 245, 245));
    p.drawRect(QRectF(7, 3, 16, 10));
    p.setBrush(QColor(50, 90, 160));
    p.drawRect(QRectF(17, 5, 4, 6));
    p.setBrush(QColor(225, 225, 225));
    p.drawRect(QRectF(7, 18, 18, 11));
}

void Export(QPainter& p)
{
    Page(p);
    p.setPen(QPen(QColor(120, 120, 120), 1.2));
    for (double y : {13.0, 17.0, 21.0})
        p.drawLine(QPointF(9, y), QPointF(18, y));
    // Arrow leaving the page.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 150, 60));
    p.drawPolygon(QPolygonF({QPointF(16, 22), QPointF(24, 22), QPointF(24, 18), QPointF(31, 25), QPointF(24, 32),
                             QPointF(24, 28), QPointF(16, 28)}));
}

void Scissors(QPainter& p)
{
    p.setPen(QPen(QColor(90, 90, 90), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9, 2), QPointF(20, 20));
    p.drawLine(QPointF(23, 2), QPointF(12, 20));
    p.setPen(QPen(QColor(200, 40, 40), 2.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(9, 25), 4.5, 4.5);
    p.drawEllipse(QPointF(23, 25), 4.5, 4.5);
}

void CopyPages(QPainter& p)
{
    // Each save/restore keeps one page's translate and scale from adding to the next page's.
    p.save();
    p.translate(-3, -1);
    p.scale(0.8, 0.8);
    // At 0.8 after a shift of (-3, -1), the page's corner (6, 2) lands at (1.8, 0.6), so the back
    // page sits up and to the left.
    Page(p, QColor(235, 240, 250));
    p.restore();
    p.save();
    p.translate(8, 7);
    p.scale(0.75, 0.75);
    // At 0.75 after a shift of (8, 7), the front page spans (12.5, 8.5) to (28.25, 29.5),
    // overlapping the back one.
    Page(p);
    p.restore();
}

void PasteBoard(QPainter& p)
{
    p.setPen(Outline());
    p.setBrush(QColor(190, 140, 80));
    p.drawRoundedRect(QRectF(4, 4, 20, 25), 2, 2);
    p.setBrush(QColor(160, 160, 160));
    p.drawRoundedRect(QRectF(9, 1.5, 10, 5), 1.5, 1.5);
    p.save();
    p.translate(12, 10);
    p.scale(0.62, 0.65);
    Page(p);
    p.restore();
}

void Printer(QPainter& p)
{
    p.setPen(Outline());
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 3, 14, 10));
    p.setBrush(QColor(150, 155, 165));
    p.drawRoundedRect(QRectF(2, 12, 28, 12), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8, 20, 16, 10));
    p.setPen(QPen(QColor(120, 120, 120), 1.0));
    p.drawLine(QPointF(11, 24), QPointF(21, 24));
    p.drawLine(QPointF(11, 27), QPointF(19, 27));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 200, 80));
    p.drawEllipse(QPointF(26, 16), 1.3, 1.3);
}

// The application icon: a jar of preserves on a shelf-green disc.
void AppIcon(QPainter& p)
{
    // The gradient's centre sits two units above the disc's centre, so the lighter green falls
    // toward the top.
    QRadialGradient disc(QPointF(16, 14), 16);
    disc.setColorAt(0, QColor(110, 170, 90));
    disc.setColorAt(1, QColor(50, 110, 50));
    p.setPen(Qt::NoPen);
    p.setBrush(disc);
    p.drawEllipse(QRectF(1, 1, 30, 30));
    // Jar.
    QPainterPath jar;
    jar.addRoundedRect(QRectF(9, 10, 14, 17), 3, 3);
    // Both points share y, so the shading varies only across the jar's width, from x = 9 to x =
    // 23.
    QLinearGradient glass(QPointF(9, 0), QPointF(23, 0));
    glass.setColorAt(0, QColor(250, 200, 120));
    glass.setColorAt(0.35, QColor(255, 235, 190));
    glass.setColorAt(1, QColor(220, 140, 50));
    p.setPen(QPen(QColor(70, 50, 30), 1.0));
    p.setBrush(glass);
    p.drawPath(jar);
    // Lid.
    p.setBrush(QColor(200, 40, 40));
    p.drawRoundedRect(QRectF(8, 6.5, 16, 4.5), 1.2, 1.2);
    // Label.
    p.setBrush(QColor(250, 250, 240));
    p.drawRect(QRectF(11, 15.5, 10, 6));
    p.setPen(QPen(QColor(120, 80, 40), 0.8));
    p.drawLine(QPointF(12.5, 17.5), QPointF(19.5, 17.5));
    p.drawLine(QPointF(12.5, 19.5), QPointF(17.5, 19.5));
}

// A wide picture: shelves of jars and the program's name, and no other words: the
// splash and About windows put their texts over or beside it, in the user's language.
QImage Banner(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient sky(QPointF(0, 0), QPointF(0, height));
    sky.setColorAt(0, QColor(255, 250, 236));
    sky.setColorAt(1, QColor(240, 226, 196));
    // The gradient fill covers every pixel, which is why this image needs no transparent clear.
    p.fillRect(image.rect(), sky);

    // Pantry shelves on the right.
    const double shelfX = width * 0.64;
    // The shelves take the right 36 percent less a 10 pixel margin: at width 351, shelfX is 224.64
    // and shelfW is 116.36.
    const double shelfW = width - shelfX - 10;
    const QColor jarColours[] = {QColor(200, 60, 50), QColor(230, 170, 40), QColor(90, 150, 70),
                                 QColor(150, 90, 50), QColor(220, 120, 40), QColor(120, 60, 120)};
    int colour = 0;
    const int shelves = 3;
    // The shelves share the height less 20 pixels: at 161 the gap is 47, so the planks sit at y =
    // 57, 104 and 151.
    const double shelfGap = (height - 20) / double(shelves);
    for (int s = 0; s < shelves; ++s) {
        const double y = 10 + shelfGap * (s + 1);
        double x = shelfX + 6;
        // 16 is the widest jar (13 + 3), so a jar is started only where even a wide one ends
        // before the shelf does.
        while (x + 16 < shelfX + shelfW) {
            // 7 leaves 1 when divided by 3, so (colour * 7) % 3 equals colour % 3 and heights
            // cycle through 0.55, 0.65 and 0.75 of the gap; colour also carries over from shelf to
            // shelf.
            const double jarH = shelfGap * (0.55 + 0.1 * ((colour * 7) % 3));
            const double jarW = 13 + (colour % 2) * 3;
            const QColor c = jarColours[colour % 6];
            p.setPen(QPen(c.darker(170), 1));
            p.setBrush(c);
            p.drawRoundedRect(QRectF(x, y - jarH, jarW, jarH - 2), 3, 3);
            p.setBrush(QColor(250, 248, 240));
            p.drawRect(QRectF(x + 2.5, y - jarH * 0.65, jarW - 5, jarH * 0.28));
            p.setBrush(c.darker(140));
            // The lid is one unit wider than the jar on each side and sits three units above it.
            p.drawRect(QRectF(x - 1, y - jarH - 3, jarW + 2, 4));
            x += jarW + 5;
            ++colour;
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(140, 95, 55));
        // Drawn after that shelf's jars, so the plank covers their bottoms.
        p.drawRect(QRectF(shelfX, y - 2, shelfW, 5));
    }

    // The name.
    p.save();
    // At scale 2 the icon is 64 pixels square; its top matches the title box's top at height / 2 -
    // 40.
    p.translate(12, height / 2.0 - 40);
    p.scale(2.0, 2.0);
    AppIcon(p);
    p.restore();
    QFont title("DejaVu Serif", 19, QFont::Bold);
    p.setFont(title);
    p.setPen(QColor(60, 100, 45));
    // The box starts at 80, past the 12 + 64 pixel icon, and ends 4 pixels before the shelves.
    p.drawText(QRectF(80, height / 2.0 - 40, shelfX - 84, 44), Qt::AlignLeft | Qt::AlignVCenter, "Provisio");
    p.end();
    return image;
}

}  // namespace

int main(int argc, char** argv)
{
    // A QGuiApplication must exist before QImage painting can use fonts for drawText.
    QGuiApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    // The folder and any missing parents are created; a failed create shows up only as failed
    // saves below.
    QDir().mkpath(dir);
    struct Small {
        const char* name;
        Draw draw;
    };
    const Small pictures[] = {
        {"store", StoreFront},
        {"cart_red", [](QPainter& p) { Cart(p, QColor(210, 40, 40)); }},
        {"cart_yellow", [](QPainter& p) { Cart(p, QColor(240, 200, 30)); }},
        {"cart_green", [](QPainter& p) { Cart(p, QColor(50, 160, 60)); }},
        {"new", NewDoc},
        {"open", OpenFolder},
        {"save", SaveDisk},
        {"export", Export},
        {"cut", Scissors},
        {"copy", CopyPages},
        {"paste", PasteBoard},
        {"print", Printer},
        {"provisio", AppIcon},
    };
    bool ok = true;
    for (const Small& s : pictures)
        for (int size : {16, 32})
            ok = Save(dir + "/" + s.name + (size == 16 ? ".png" : "@2x.png"), size, s.draw) && ok;
    for (int size : {48, 64, 128, 256})
        ok = Save(dir + QString("/provisio-%1.png").arg(size), size, AppIcon) && ok;
    // The splash and About banners differ only in height, 161 against 137.
    ok = Banner(351, 161).save(dir + "/splash.png") && ok;
    ok = Banner(351, 137).save(dir + "/about.png") && ok;
    if (!ok)
        std::fprintf(stderr, "paint_artwork: could not write every picture into %s\n", qPrintable(dir));
    // Exit status 1 means at least one file could not be written, and the message above names the
    // folder.
    return ok ? 0 : 1;
}
