#include "config/ProfileFile.h"

#include "util/Cp1252.h"
#include "util/SafeFile.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

using namespace Qt::Literals::StringLiterals;

namespace {

// How the file's text is stored. Windows-1252 unless the file begins with a
// byte-order mark, as editors write UTF-8 and UTF-16 files; a write keeps the
// file's own encoding.
enum class Encoding { Cp1252, Utf8, Utf16LE, Utf16BE };

struct Text {
    QStringList lines;
    Encoding encoding = Encoding::Cp1252;
};

QString decode(const QByteArray& bytes, Encoding& encoding)
{
    const auto bomDecode = [&](QStringConverter::Encoding e, qsizetype bom) -> QString {
        QStringDecoder decoder(e, QStringConverter::Flag::Stateless);
        return QString(decoder.decode(QByteArrayView(bytes).sliced(bom)));
    };
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        encoding = Encoding::Utf8;
        return bomDecode(QStringConverter::Utf8, 3);
    }
    if (bytes.startsWith("\xFF\xFE")) {
        encoding = Encoding::Utf16LE;
        return bomDecode(QStringConverter::Utf16LE, 2);
    }
    if (bytes.startsWith("\xFE\xFF")) {
        encoding = Encoding::Utf16BE;
        return bomDecode(QStringConverter::Utf16BE, 2);
    }
    encoding = Encoding::Cp1252;
    return cp1252::decode(bytes);
}

QByteArray encode(const QString& text, Encoding encoding)
{
    const auto withBom = [&](QStringConverter::Encoding e, const char* bom) -> QByteArray {
        QStringEncoder encoder(e, QStringConverter::Flag::Stateless);
        return QByteArray(bom) + QByteArray(encoder.encode(text));
    };
    switch (encoding) {
    case Encoding::Utf8:
        return withBom(QStringConverter::Utf8, "\xEF\xBB\xBF");
    case Encoding::Utf16LE:
        return withBom(QStringConverter::Utf16LE, "\xFF\xFE");
    case Encoding::Utf16BE:
        return withBom(QStringConverter::Utf16BE, "\xFE\xFF");
    case Encoding::Cp1252:
        break;
    }
    return cp1252::encode(text);
}

// Lines end in LF, CR LF or a lone CR (old Mac editors). A line may also end
// in CR CR LF (a CR LF file passed once more through a text-mode write):
// every CR before the LF belongs to the line break, or the value would keep a
// CR that the next write drops.
QStringList splitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text.at(i);
        if (c != u'\n' && c != u'\r') {
            ++i;
            continue;
        }
        lines << text.mid(start, i - start);
        qsizetype crs = 0;
        while (i < text.size() && text.at(i) == u'\r') {
            ++crs;
            ++i;
        }
        if (i < text.size() && text.at(i) == u'\n')
            ++i; // CR... LF, or LF alone: one break
        else
            for (qsizetype k = 1; k < crs; ++k)
                lines << QString(); // CR CR: an empty line between
        start = i;
    }
    if (start < text.size())
        lines << text.mid(start);
    return lines;
}

Text readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    Text text;
    text.lines = splitLines(decode(file.readAll(), text.encoding));
    return text;
}

QStringList readLines(const QString& path)
{
    return readText(path).lines;
}

// The section name of a "[name]" line, or a null string for any other line.
QString sectionName(const QString& line)
{
    const QString t = line.trimmed();
    if (t.size() < 2 || !t.startsWith(u'[') || !t.endsWith(u']'))
        return {};
    return t.mid(1, t.size() - 2).trimmed();
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The key name of a "key=value" line, or a null string.
QString keyName(const QString& line)
{
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0)
        return {};
    return line.left(eq).trimmed();
}

// Index range [begin, end) of the lines that belong to the section (after its
// header), or begin == -1 when the section is missing.
std::pair<qsizetype, qsizetype> sectionRange(const QStringList& lines, const QString& section)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString name = sectionName(lines[i]);
        if (name.isNull() || !sameName(name, section))
            continue;
        qsizetype end = i + 1;
        while (end < lines.size() && sectionName(lines[end]).isNull())
            ++end;
        return {i + 1, end};
    }
    return {-1, -1};
}

} // namespace

ProfileFile::ProfileFile(QString path)
    : m_path(std::move(path))
{
}

QString ProfileFile::read(const QString& section, const QString& key, const QString& defaultValue) const
{
    return find(section, key).value_or(defaultValue);
}

std::optional<QString> ProfileFile::find(const QString& section, const QString& key) const
{
    const QStringList lines = readLines(m_path);
    const auto [begin, end] = sectionRange(lines, section);
    for (qsizetype i = begin; begin >= 0 && i < end; ++i) {
        const QString name = keyName(lines[i]);
        if (!name.isNull() && sameName(name, key))
            return lines[i].mid(lines[i].indexOf(u'=') + 1).left(kMaxValueLength);
    }
    return std::nullopt;
}

QStringList ProfileFile::keys(const QString& section) const
{
    const QStringList lines = readLines(m_path);
    const auto [begin, end] = sectionRange(lines, section);
    QStringList out;
    for (qsizetype i = begin; begin >= 0 && i < end; ++i) {
        const QString name = keyName(lines[i]);
        if (!name.isEmpty())
            out << name;
    }
    return out;
}

bool ProfileFile::write(const QString& section, const QString& key, const QString& value) const
{
    Text text = readText(m_path);
    QStringList& lines = text.lines;
    const QString entry = key + u'=' + value;
    const auto [begin, end] = sectionRange(lines, section);
    if (begin < 0) {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines << QString();
        lines << u'[' + section + u']' << entry;
    } else {
        qsizetype found = -1;
        for (qsizetype i = begin; i < end && found < 0; ++i) {
            const QString name = keyName(lines[i]);
            if (!name.isNull() && sameName(name, key))
                found = i;
        }
        if (found >= 0) {
            lines[found] = entry;
        } else {
            qsizetype at = end;
            while (at > begin && lines[at - 1].trimmed().isEmpty())
                --at;
            lines.insert(at, entry);
        }
    }
#ifdef Q_OS_WIN
    const QString eol = u"\r\n"_s;
#else
    const QString eol = u"\n"_s;
#endif
    return writeWholeFile(m_path, encode(lines.join(eol) + eol, text.encoding));
}
