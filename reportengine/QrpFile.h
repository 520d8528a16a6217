#pragma once

#include "reportengine/PreparedReport.h"

#include <QByteArray>
#include <QString>

// The prepared-report file (.QRP): finished pages, so that a report can be
// shown and printed again without its window or its data.
//
// Layout, all numbers big-endian:
//   "QARNQRP" 0x1A, format version (u32), then the body:
//   fonts:  count (u32), each: family (string), size in points (f64), flags (u8: 1 bold, 2 italic)
//   images: count (u32), each: PNG data (u32 length + bytes)
//   pages:  count (u32), each: paper width and height in mm (f64, f64),
//           text (string), item count (u32), items (kind u8, flags u8,
//           font u16, x y w h pen f32, ref u32, length u32)
//   "END" 0x00
//   from version 2 on: the CRC-32 (IEEE 802.3) of every byte before it (u32)
// A string is a u32 count of UTF-16 units and the units.
//
// Version 1 files, which have no CRC, are still read. Every version from 2 on
// keeps the CRC as its last four bytes, so a file of a newer version is told
// apart from a damaged one: a changed byte anywhere fails the CRC.
namespace qre {

constexpr quint32 kQrpVersion = 2;

// CRC-32 (IEEE 802.3, as in zip and PNG).
quint32 crc32(QByteArrayView bytes);
// The pictures of one file together decode to at most this many pixels
// (256 MiB at 4 bytes a pixel); a file that holds more is refused as damaged.
constexpr qint64 kMaxImagePixels = 64'000'000;
// What one page of a file may draw in pictures: at most this many, covering
// together at most this many times the page's own area. Real reports draw a
// handful of small pictures a page; a file beyond either is refused as
// damaged, so that no page takes long to paint.
constexpr qsizetype kMaxPicturesPerPage = 1000;
constexpr double kMaxPictureCoverage = 16.0;

QByteArray encodeQrp(const PreparedReport& report);

enum class QrpError { None, NotFound, Unreadable, Damaged, NewerVersion };

// Decodes a whole file; on any error `out` is left as it was. The CRC is
// checked first; then every count and index is checked against what the
// bytes can hold before anything is sized from it.
QrpError decodeQrp(const QByteArray& bytes, PreparedReport& out);

// Written through a temporary file, so a failed save never leaves half a
// file. False, with the reason in error, when it cannot be written.
bool saveQrp(const PreparedReport& report, const QString& path, QString* error = nullptr);

// Reads a file. On failure `out` is unchanged and message holds the text to
// show the operator ("File does not exist" for a missing file).
QrpError loadQrp(const QString& path, PreparedReport& out, QString* message = nullptr);

} // namespace qre
