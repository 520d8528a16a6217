#include "app/WindowsIcon.h"
#include "app/Artwork.h"

#include <QBuffer>
#include <QList>
#include <QtEndian>

QByteArray windowsIconFile()
{
    QList<QByteArray> pictures;
    const QList<int> sizes{16, 24, 32, 48, 64, 128, 256};
    for (const int size : sizes) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        artwork::programIconImage(size).save(&buffer, "PNG");
        pictures.append(png);
    }
    QByteArray file;
    const auto put16 = [&file](quint16 v) {
        const quint16 le = qToLittleEndian(v);
        file.append(reinterpret_cast<const char*>(&le), 2);
    };
    const auto put32 = [&file](quint32 v) {
        const quint32 le = qToLittleEndian(v);
        file.append(reinterpret_cast<const char*>(&le), 4);
    };
    // The directory: reserved, type 1 (icon), count; then one entry a picture
    // (width and height, 0 meaning 256; no palette; 1 plane; 32 bits; size
    // and place of its bytes), then the pictures.
    put16(0);
    put16(1);
    put16(quint16(sizes.size()));
    quint32 offset = quint32(6 + 16 * sizes.size());
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        const char side = char(sizes[i] >= 256 ? 0 : sizes[i]);
        file.append(side).append(side).append('\0').append('\0');
        put16(1);
        put16(32);
        put32(quint32(pictures[i].size()));
        put32(offset);
        offset += quint32(pictures[i].size());
    }
    for (const QByteArray& png : pictures)
        file += png;
    return file;
}
