#include "config/ProfileFile.h"

#include "util/Cp1252.h"

#include <QFile>
#include <QSaveFile>

using namespace Qt::Literals::StringLiterals;

namespace {

QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = cp1252::decode(file.readAll());
    QStringList lines = text.split(u'\n');
    // A line may end in CR CR LF (a CR LF file passed once more through a
    // text-mode write): every CR before the LF belongs to the line break, or
    // the value would keep a CR that the next write drops.
    for (QString& line : lines) {
        while (line.endsWith(u'\r'))
            line.chop(1);
    }
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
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
    const QStringList lines = readLines(m_path);
    const auto [begin, end] = sectionRange(lines, section);
    for (qsizetype i = begin; begin >= 0 && i < end; ++i) {
        const QString name = keyName(lines[i]);
        if (!name.isNull() && sameName(name, key))
            return lines[i].mid(lines[i].indexOf(u'=') + 1).left(kMaxValueLength);
    }
    return defaultValue;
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
    QStringList lines = readLines(m_path);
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
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(cp1252::encode(QString(lines.join(eol) + eol)));
    return file.commit();
}
