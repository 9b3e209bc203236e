// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FileIconEngine.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace provisio {

// The sides need not be given in order, since FromPictures sorts them. Each file starts unread,
// with a null pixmap and its read flag false, so nothing is loaded here.
QIcon FileIconEngine::Make(std::initializer_list<std::pair<const char*, int>> files)
{
    std::vector<Picture> pictures;
    for (const auto& [file, side] : files)
        pictures.push_back({QString::fromLatin1(file), side, QPixmap(), false});
    return FromPictures(std::move(pictures));
}

QIcon FileIconEngine::FromPictures(std::vector<Picture> pictures)
{
    auto engine = new FileIconEngine;
    engine->m_pictures = std::move(pictures);
    // Smallest side first, which lets Choose stop at the first picture big enough. std::sort is
    // not stable, so two pictures of one side keep no set order.
    std::sort(engine->m_pictures.begin(), engine->m_pictures.end(),
              [](const Picture& a, const Picture& b) { return a.side < b.side; });
    return QIcon(engine);  // the icon owns the engine
}

QIcon FileIconEngine::Small(const char* file)
{
    QString twin = QString::fromLatin1(file);
    const qsizetype dot = twin.lastIndexOf(QLatin1Char('.'));
    twin.insert(dot < 0 ? twin.size() : dot, QStringLiteral("@2x"));
    std::vector<Picture> pictures{{QString::fromLatin1(file), 16, QPixmap(), false}};
    // The twin is looked for once, when the icon is made. The 16-pixel file itself is not checked
    // here.
    if (QFile::exists(twin))
        pictures.push_back({twin, 32, QPixmap(), false});
    return FromPictures(std::move(pictures));
}

FileIconEngine::Picture& FileIconEngine::Choose(const QSize& size)
{
    // The larger of width and height decides. With sides 16 and 32, a request for 24×20 gives 32,
    // and one for 40×40 finds none and gets 32, the last. The list must not be empty, because
    // back() is then undefined; every caller checks this first.
    const int wanted = std::max(size.width(), size.height());
    for (Picture& picture : m_pictures)
        if (picture.side >= wanted)
            return picture;
    return m_pictures.back();
}

QSize FileIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State)
{
    if (m_pictures.empty())
        return QSize();
    const int side = Choose(size).side;
    // With sides 16 and 32, a request for 24×24 chooses 32 and reports 24×24.
    return QSize(side, side).boundedTo(size);
}

QPixmap FileIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State)
{
    if (m_pictures.empty() || size.isEmpty())
        return QPixmap();
    QPixmap result = Read(size);
    // Pictures are only ever scaled down. A 16-pixel picture asked for at 40 stays 16, and paint
    // centres it.
    if (result.width() > size.width() || result.height() > size.height())
        result = result.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // generatedIconPixmap needs the widget application and its style. Under a plain
    // QGuiApplication only the Normal look comes back.
    if (mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
        // Disabled and selected looks come from the style, as for any other icon.
        QStyleOption option;
        option.palette = QApplication::palette();
        result = QApplication::style()->generatedIconPixmap(mode, result, &option);
    }
    return result;
}

QPixmap FileIconEngine::Read(const QSize& size)
{
    // The fallback runs from the largest picture down and may try the chosen one again. That costs
    // nothing, because it is already marked read.
    if (const QPixmap& chosen = Loaded(Choose(size)); !chosen.isNull())
        return chosen;
    // A file that cannot be read: the largest other picture that can.
    for (auto it = m_pictures.rbegin(); it != m_pictures.rend(); ++it)
        if (const QPixmap& other = Loaded(*it); !other.isNull())
            return other;
    return QPixmap();
}

const QPixmap& FileIconEngine::Loaded(Picture& picture)
{
    // The flag tells "not yet tried" apart from "tried and failed", so a file that cannot be read
    // is not opened again on every paint.
    if (!picture.read) {
        picture.pixmap = QPixmap(picture.file);
        picture.read = true;
    }
    return picture.pixmap;
}

void FileIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    // On a screen with ratio 2, a 16×16 rect asks for 32×32 pixels, which chooses the @2x twin.
    const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatio() : 1.0;
    QPixmap picture = pixmap(rect.size() * ratio, mode, state);
    picture.setDevicePixelRatio(ratio);
    // A 32-pixel picture at ratio 2 covers 16 units. A smaller one is centred: in a 16-wide rect,
    // a picture 8 units wide starts 4 units in.
    const QSize shown = picture.deviceIndependentSize().toSize();
    painter->drawPixmap(
        QRect(QPoint(rect.x() + (rect.width() - shown.width()) / 2, rect.y() + (rect.height() - shown.height()) / 2),
              shown),
        picture);
}

QList<QSize> FileIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    QList<QSize> sizes;
    for (const Picture& picture : m_pictures)
        sizes.append(QSize(picture.side, picture.side));
    return sizes;
}

QIconEngine* FileIconEngine::clone() const
{
    auto copy = new FileIconEngine;
    // The copy takes the pictures as they are, including pixmaps already read and their read
    // flags.
    copy->m_pictures = m_pictures;
    return copy;
}

QString FileIconEngine::key() const
{
    return QStringLiteral("provisio-file");
}

bool FileIconEngine::isNull()
{
    return m_pictures.empty();
}

}  // namespace provisio
