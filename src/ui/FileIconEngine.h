// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An icon made of picture files of known sizes, each read only when a picture of
// about its size is first asked for. Qt's own file icons read every file when it
// is added, and first load every image plugin to learn the files' formats: for
// the window icons that was a tenth of the program's start-up, spent before the
// first paint on pictures a window manager may never ask for.

#include <QIconEngine>
#include <QPixmap>
#include <QString>

#include <initializer_list>
#include <utility>
#include <vector>

namespace provisio {

class FileIconEngine final : public QIconEngine {
public:
    // The icon of these files, each holding a square picture of the given side.
    static QIcon Make(std::initializer_list<std::pair<const char*, int>> files);
    // The icon of a 16-pixel picture ("name.png") and of its 32-pixel twin for
    // high-density screens ("name@2x.png") where there is one.
    static QIcon Small(const char* file);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;
    bool isNull() override;

private:
    struct Picture {
        QString file;
        int side = 0;
        QPixmap pixmap;     // null until read, or when the file cannot be read
        bool read = false;  // so that a file is read once, painted however often
    };
    // The picture, read from its file the first time it is asked for.
    static const QPixmap& Loaded(Picture& picture);
    static QIcon FromPictures(std::vector<Picture> pictures);
    // The smallest picture at least as large as size, or else the largest.
    Picture& Choose(const QSize& size);
    // The chosen picture read, or the nearest other one that can be read.
    QPixmap Read(const QSize& size);

    std::vector<Picture> m_pictures;  // by side, smallest first
};

}  // namespace provisio
