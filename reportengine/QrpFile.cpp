/*
 * Writes and reads the prepared-report file. `Writer` appends big-endian numbers, strings and
 * blobs to one byte array. `Reader` walks untrusted bytes with a failure flag that stays set once
 * any read fails. `decodeQrp` checks the magic, the version and, from version 2, the trailing CRC,
 * then hands the rest to `decodeBody`, which reads fonts, then images, then pages in that order,
 * because page items index into the fonts and images already read. `loadQrp` and `saveQrp` add the
 * file handling and the operator's messages around these.
 */
#include "reportengine/QrpFile.h"

#include "reportengine/Texts.h"
#include "util/SafeFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>

namespace qre {

namespace {

const QByteArray kMagic = QByteArrayLiteral("QARNQRP\x1A");
const QByteArray kEnd = QByteArray("END\0", 4);
// One item on disk: kind 1 + flags 1 + font 2 + five f32 (20) + ref 4 + length 4 = 32 bytes.
constexpr qsizetype kItemBytes = 32;
// The largest count a u16 font index can still address.
constexpr quint32 kMaxFonts = 65535;

// The 8-byte magic plus the 4-byte version.
constexpr qsizetype kHeaderBytes = 12; // magic and version
constexpr qsizetype kCrcBytes = 4;

class Writer {
public:
    void bytes(const QByteArray& b) { m_data.append(b); }
    template <typename T> void number(T value)
    {
        char raw[sizeof(T)];
        qToBigEndian(value, raw);
        m_data.append(raw, sizeof(T));
    }
    void f32(float value)
    {
        quint32 bits;
        // The bits are copied rather than cast, so the float is stored exactly as IEEE bits.
        std::memcpy(&bits, &value, 4);
        number(bits);
    }
    void f64(double value)
    {
        quint64 bits;
        std::memcpy(&bits, &value, 8);
        number(bits);
    }
    void string(const QString& text)
    {
        // The count is in UTF-16 units, which is what QString::size counts.
        number(quint32(text.size()));
        for (QChar c : text)
            number(quint16(c.unicode()));
    }
    void blob(const QByteArray& b)
    {
        number(quint32(b.size()));
        m_data.append(b);
    }
    QByteArray& data() { return m_data; }

private:
    QByteArray m_data;
};

// Reads from untrusted bytes; once a read fails, every later read fails too.
class Reader {
public:
    explicit Reader(QByteArrayView data)
        : m_data(data)
    {
    }

    bool ok() const { return m_ok; }
    qsizetype remaining() const { return m_data.size() - m_pos; }
    bool take(qsizetype count, const char** out)
    {
        // Assigns and returns false in one step, so this failure and every later call fail.
        if (!m_ok || count < 0 || count > remaining())
            return m_ok = false;
        *out = m_data.constData() + m_pos;
        m_pos += count;
        return true;
    }
    template <typename T> T number()
    {
        const char* raw = nullptr;
        // A failed read yields a zero value; callers check ok() afterwards instead of after each
        // field.
        return take(sizeof(T), &raw) ? qFromBigEndian<T>(raw) : T{};
    }
    float f32()
    {
        const quint32 bits = number<quint32>();
        float v;
        std::memcpy(&v, &bits, 4);
        return v;
    }
    double f64()
    {
        const quint64 bits = number<quint64>();
        double v;
        std::memcpy(&v, &bits, 8);
        return v;
    }
    // A count of things each at least unitBytes long: refused when the rest
    // of the file cannot hold that many.
    quint32 count(qsizetype unitBytes)
    {
        const quint32 n = number<quint32>();
        // Dividing the remaining bytes avoids overflowing n * unitBytes: with 1000 bytes left and
        // 32-byte units, at most 31 are accepted.
        if (m_ok && qsizetype(n) > remaining() / unitBytes)
            m_ok = false;
        // On failure the count is 0, so loops driven by it do not run.
        return m_ok ? n : 0;
    }
    QString string()
    {
        const quint32 n = count(2);
        const char* raw = nullptr;
        // n is at most 2^32 - 1, so n * 2 fits in a 64-bit qsizetype without wrapping.
        if (!take(qsizetype(n) * 2, &raw))
            return {};
        QString text(qsizetype(n), Qt::Uninitialized);
        for (quint32 i = 0; i < n; ++i)
            text[i] = QChar(qFromBigEndian<quint16>(raw + 2 * i));
        return text;
    }
    QByteArray blob()
    {
        const quint32 n = count(1);
        const char* raw = nullptr;
        return take(n, &raw) ? QByteArray(raw, n) : QByteArray();
    }
    void fail() { m_ok = false; }

private:
    QByteArrayView m_data;
    qsizetype m_pos = 0;
    bool m_ok = true;
};

bool finite(float v)
{
    // Besides NaN and infinity, coordinates beyond kMaxCoordinateMm are refused.
    return std::isfinite(v) && std::fabs(v) <= kMaxCoordinateMm;
}

bool readItem(Reader& in, const PreparedReport& report, const PreparedPage& page, PageItem& item)
{
    const quint8 kind = in.number<quint8>();
    item.flags = in.number<quint8>();
    item.font = in.number<quint16>();
    item.x = in.f32();
    item.y = in.f32();
    item.w = in.f32();
    item.h = in.f32();
    item.pen = in.f32();
    item.ref = in.number<quint32>();
    item.length = in.number<quint32>();
    // All fields are read first and the sticky failure flag is checked once; kinds past
    // PageItem::Picture are refused before the cast.
    if (!in.ok() || kind > PageItem::Picture)
        return false;
    item.kind = PageItem::Kind(kind);
    if (!finite(item.x) || !finite(item.y) || !finite(item.w) || !finite(item.h) || !finite(item.pen))
        return false;
    switch (item.kind) {
    case PageItem::Text:
        // The sum is taken in 64 bits: in 32 bits a ref of 0xFFFFFFFF plus a length of 1 would
        // wrap to 0 and pass.
        return item.font < report.fonts.size() && item.ref <= quint64(page.text.size()) &&
               quint64(item.ref) + item.length <= quint64(page.text.size());
    case PageItem::Picture:
        // Pictures index into the images decoded before the pages.
        return item.ref < quint32(report.images.size());
    default:
        return true;
    }
}

bool readPage(Reader& in, const PreparedReport& report, PreparedPage& page)
{
    const double width = in.f64();
    const double height = in.f64();
    // Written as a negated conjunction so that NaN widths and heights fail too.
    if (!(width > 0 && width <= kMaxPaperMm && height > 0 && height <= kMaxPaperMm))
        return false;
    page.paperMm = QSizeF(width, height);
    page.text = in.string();
    // The item count is checked against 32 bytes an item before it is used to reserve memory.
    const quint32 items = in.count(kItemBytes);
    if (!in.ok())
        return false;
    page.items.reserve(items);
    // Painting a picture takes time by the area it covers, whatever the
    // picture's own size: what a page may draw is bounded here, once.
    qsizetype pictures = 0;
    double pictureArea = 0.0; // square mm
    const double maxPictureArea = kMaxPictureCoverage * width * height;
    for (quint32 i = 0; i < items; ++i) {
        PageItem item;
        if (!readItem(in, report, page, item))
            return false;
        if (item.kind == PageItem::Picture) {
            // fabs counts items with negative width or height by their area too. An A4 page allows
            // 16 * 210 * 297 = 997,920 mm² of pictures.
            pictureArea += std::fabs(double(item.w) * double(item.h));
            if (++pictures > kMaxPicturesPerPage || pictureArea > maxPictureArea)
                return false;
        }
        page.items.append(item);
    }
    return true;
}

QrpError decodeBody(Reader& in, PreparedReport& report)
{
    // The smallest font on disk is 13 bytes: an empty family's 4-byte count, an 8-byte size and a
    // 1-byte flags field.
    const quint32 fonts = in.count(4 + 8 + 1);
    if (!in.ok() || fonts > kMaxFonts)
        return QrpError::Damaged;
    for (quint32 i = 0; i < fonts; ++i) {
        PreparedFont font;
        font.family = in.string();
        font.pointSize = in.f64();
        const quint8 flags = in.number<quint8>();
        // Only bits 1 and 2 have a meaning, so any larger flags value marks damage.
        if (!in.ok() || !(font.pointSize > 0 && font.pointSize <= 1000) || flags > 3)
            return QrpError::Damaged;
        font.bold = flags & 1;
        font.italic = flags & 2;
        report.fonts.append(font);
    }
    const quint32 images = in.count(4);
    // A few hundred bytes of PNG can unpack to gigabytes: the sizes in the
    // headers are added up before any picture is decoded.
    qint64 pixels = 0;
    // After a failed read the loop stops; the sticky flag then also makes the page count fail
    // below.
    for (quint32 i = 0; i < images && in.ok(); ++i) {
        const QByteArray png = in.blob();
        QBuffer buffer;
        buffer.setData(png);
        QImageReader reader(&buffer, "png");
        const QSize size = reader.size();
        // An empty or truncated blob has no valid size and is refused here before any decoding.
        if (!size.isValid() || size.width() > 20000 || size.height() > 20000)
            return QrpError::Damaged;
        // Multiplied in 64 bits: 20000 * 20000 already exceeds 32-bit int range.
        pixels += qint64(size.width()) * size.height();
        if (pixels > kMaxImagePixels)
            return QrpError::Damaged;
        QImage image = reader.read();
        if (image.isNull())
            return QrpError::Damaged;
        report.images.append(image);
    }
    // The smallest page is 24 bytes: width and height 16, an empty text's count 4 and an item
    // count 4; a file with no page is damaged.
    const quint32 pages = in.count(8 + 8 + 4 + 4);
    if (!in.ok() || pages == 0)
        return QrpError::Damaged;
    for (quint32 i = 0; i < pages; ++i) {
        PreparedPage page;
        if (!readPage(in, report, page))
            return QrpError::Damaged;
        report.pages.append(std::move(page));
    }
    const char* end = nullptr;
    // The end marker must be followed by nothing else in the checked bytes.
    if (!in.take(kEnd.size(), &end) || QByteArray(end, kEnd.size()) != kEnd || in.remaining() != 0)
        return QrpError::Damaged;
    return QrpError::None;
}

} // namespace

QByteArray encodeQrp(const PreparedReport& report)
{
    Writer out;
    out.bytes(kMagic);
    out.number(kQrpVersion);
    out.number(quint32(report.fonts.size()));
    for (const PreparedFont& font : report.fonts) {
        out.string(font.family);
        out.f64(font.pointSize);
        out.number(quint8((font.bold ? 1 : 0) | (font.italic ? 2 : 0)));
    }
    out.number(quint32(report.images.size()));
    for (const QImage& image : report.images) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        out.blob(png);
    }
    out.number(quint32(report.pages.size()));
    for (const PreparedPage& page : report.pages) {
        out.f64(page.paperMm.width());
        out.f64(page.paperMm.height());
        out.string(page.text);
        out.number(quint32(page.items.size()));
        for (const PageItem& item : page.items) {
            out.number(quint8(item.kind));
            out.number(item.flags);
            out.number(item.font);
            out.f32(item.x);
            out.f32(item.y);
            out.f32(item.w);
            out.f32(item.h);
            out.f32(item.pen);
            out.number(item.ref);
            out.number(item.length);
        }
    }
    out.bytes(kEnd);
    // The CRC covers everything written before it, magic and version included.
    out.number(crc32(out.data()));
    return out.data();
}

quint32 crc32(QByteArrayView bytes)
{
    // Built once, on the first call, for the reflected CRC-32 the header names.
    static const auto table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes)
        crc = table[(crc ^ quint8(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

QrpError decodeQrp(const QByteArray& bytes, PreparedReport& out)
{
    // At least the magic and the 4-byte version must be present before the version is read.
    if (!bytes.startsWith(kMagic) || bytes.size() < kHeaderBytes)
        return QrpError::Damaged;
    const quint32 version = qFromBigEndian<quint32>(bytes.constData() + kMagic.size());
    QByteArrayView checked(bytes);
    // The CRC is checked before the version is compared, so a damaged file is reported as damaged
    // even when its version field reads as newer.
    if (version >= 2) {
        if (bytes.size() < kHeaderBytes + kCrcBytes)
            return QrpError::Damaged;
        checked.chop(kCrcBytes);
        // The stored CRC sits in the last four bytes, at offset size - 4.
        if (crc32(checked) != qFromBigEndian<quint32>(bytes.constData() + checked.size()))
            return QrpError::Damaged;
        if (version > kQrpVersion)
            return QrpError::NewerVersion;
    } else if (version != 1) {
        return QrpError::Damaged;
    }
    // The body starts after the header; for version 2 and later the view excludes the CRC, so the
    // end marker must be the last byte before it.
    Reader in(checked.sliced(kHeaderBytes));
    PreparedReport report;
    const QrpError result = decodeBody(in, report);
    // `out` is assigned only on success, so a failed decode leaves it as it was.
    if (result == QrpError::None)
        out = std::move(report);
    return result;
}

bool saveQrp(const PreparedReport& report, const QString& path, QString* error)
{
    return writeWholeFile(path, encodeQrp(report), error);
}

QrpError loadQrp(const QString& path, PreparedReport& out, QString* message)
{
    const QString shown = QDir::toNativeSeparators(path);
    QFileInfo info(path);
    if (!info.exists() || !info.isFile()) {
        if (message)
            *message = texts::fileDoesNotExist();
        return QrpError::NotFound;
    }
    QFile file(path);
    constexpr qint64 kMaxFileBytes = qint64(1) << 30; // far beyond any report's pages
    if (info.size() > kMaxFileBytes) {
        if (message)
            *message = texts::notASavedReport(shown);
        return QrpError::Damaged;
    }
    // errno is cleared so the reason given reflects this open's failure alone.
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        if (message)
            *message = texts::cannotOpen(shown, fileReadErrorReason(errno));
        return QrpError::Unreadable;
    }
    const QrpError result = decodeQrp(file.readAll(), out);
    if (message) {
        if (result == QrpError::Damaged)
            *message = texts::notASavedReport(shown);
        else if (result == QrpError::NewerVersion)
            *message = texts::newerVersion(shown);
        else
            message->clear();
    }
    return result;
}

} // namespace qre
