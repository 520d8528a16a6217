/*
 * Draws the program's pictures at run time with QPainter. Each function builds a fresh pixmap or
 * image and shares no state with the others. Card shapes are painted under a translate and rotate
 * that save and restore undo. The icon is drawn once on a 64-unit grid and scaled to each
 * requested size, and programIcon gathers several of those sizes into one QIcon.
 */
#include "app/Artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::Literals::StringLiterals;

namespace artwork {

QPixmap background()
{
    // The gradient runs from y 0 to 612, the pixmap's height, so the two colours meet the top and
    // bottom edges.
    QPixmap pixmap(997, 612);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 612);
    sky.setColorAt(0, QColor(0x1d, 0x4e, 0x89));
    sky.setColorAt(1, QColor(0x8f, 0xb8, 0xde));
    p.fillRect(pixmap.rect(), sky);
    // A fan of cards across the picture.
    for (int i = 0; i < 5; ++i) {
        // The save and restore keep each card's translate and rotate from adding to the next
        // card's.
        p.save();
        // Each card sits 30 px further right and turns 12 degrees further. Card 0 is at (520,420)
        // tilted -30°, and card 4 is at (640,420) tilted +18°. Alpha 40 + 12i runs from 40 to 88,
        // so later cards, drawn on top, are more opaque.
        p.translate(520 + i * 30, 420);
        p.rotate(-30 + i * 12);
        QPainterPath card;
        card.addRoundedRect(QRectF(-150, -95, 300, 190), 16, 16);
        p.fillPath(card, QColor(255, 255, 255, 40 + i * 12));
        p.setPen(QPen(QColor(255, 255, 255, 120), 2));
        p.drawPath(card);
        p.fillRect(QRectF(-150, -60, 300, 28), QColor(0, 0, 0, 50));
        p.restore();
    }
    QFont font(u"Liberation Serif"_s);
    font.setPixelSize(120);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(255, 255, 255, 70));
    p.drawText(QRect(40, 40, 900, 200), Qt::AlignLeft | Qt::AlignTop, u"Qarn"_s);
    return pixmap;
}

QPixmap cashGlyph()
{
    QPixmap pixmap(37, 38);
    // A new QPixmap's contents are undefined, so it is cleared before the shapes go on it.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    // A 16-colour style: flat fills, dark outlines.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(0x80, 0x80, 0x80));
    p.drawRect(4, 18, 29, 15); // body
    p.setBrush(QColor(0xc0, 0xc0, 0xc0));
    p.drawRect(7, 6, 23, 10); // display
    p.setBrush(QColor(0x00, 0x80, 0x00));
    p.drawRect(10, 8, 17, 6);
    p.setBrush(QColor(0xff, 0xff, 0x00));
    // Keys in two rows of four: x at 8, 14, 20, 26 and y at 21, 26, each key 4 x 3.
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 4; ++col)
            p.drawRect(8 + col * 6, 21 + row * 5, 4, 3);
    }
    p.setBrush(QColor(0x80, 0x00, 0x00));
    p.drawRect(2, 33, 33, 3); // drawer
    return pixmap;
}

// The icon on a 64-unit square: a blue tile, a card over a tilted one, a "Q".
QImage programIconImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Every coordinate below is in a 64-unit square. At size 16 the factor is 0.25, and the tile
    // (2,2,60,60) becomes (0.5,0.5,15,15).
    p.scale(size / 64.0, size / 64.0);
    QLinearGradient sky(0, 2, 0, 62);
    sky.setColorAt(0, QColor(0x1f, 0x4e, 0x8c));
    sky.setColorAt(1, QColor(0x7f, 0xb0, 0xdc));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);

    p.save();
    // Translate, rotate, translate back: the back card turns -14° about (32,38) rather than about
    // the origin.
    p.translate(32, 38);
    p.rotate(-14);
    p.translate(-32, -38);
    p.setPen(Qt::white);
    p.setBrush(QColor(255, 255, 255, 140));
    p.drawRoundedRect(QRectF(12, 24, 40, 26), 4, 4);
    p.fillRect(QRectF(12, 30, 40, 5), QColor(0x2b, 0x2b, 0x2b, 115));
    p.restore();

    // Drawn after restore, so this front card is upright and covers the tilted one.
    p.setPen(Qt::white);
    p.setBrush(QColor(0xf4, 0xf7, 0xfb));
    p.drawRoundedRect(QRectF(16, 28, 36, 24), 4, 4);
    p.fillRect(QRectF(16, 33, 36, 5), QColor(0x3a, 0x3a, 0x3a, 140));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1f, 0x4e, 0x8c));
    p.drawRoundedRect(QRectF(20, 43, 14, 3), 1, 1);

    QFont font(u"Liberation Serif"_s);
    font.setPixelSize(16);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QPointF(10, 20), u"Q"_s);
    return image;
}

QIcon programIcon()
{
    QIcon icon;
    // Each size is drawn separately rather than scaled from one pixmap; QIcon picks the closest
    // pixmap for the size asked.
    for (const int size : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(QPixmap::fromImage(programIconImage(size)));
    return icon;
}

} // namespace artwork
