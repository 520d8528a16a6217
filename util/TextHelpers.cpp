/*
 * Provides ASCII-case-insensitive text replacement and comma-joined quoting. ReplaceText searches
 * a lowercased copy that is kept in step with the real text, so an index found in the copy applies
 * to both strings.
 */
#include "util/TextHelpers.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// Only A to Z are lowered, so every character keeps its position and the folded copy matches the
// original index for index.
QString foldAscii(const QString& text)
{
    QString out = text;
    for (QChar& c : out) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    }
    return out;
}

bool isBlankOrControl(QChar c)
{
    // Code points up to 32 are the space and the C0 control characters.
    return c.unicode() <= 32;
}

} // namespace

QString commaText(const QStringList& lines)
{
    // Without this case a lone empty line would join to an empty string, the same result as no
    // lines at all.
    if (lines.size() == 1 && lines.first().isEmpty())
        return u"\"\""_s;
    QStringList parts;
    for (const QString& line : lines) {
        const bool needsQuotes = std::any_of(
            line.begin(), line.end(), [](QChar c) { return isBlankOrControl(c) || c == u'"' || c == u','; });
        if (needsQuotes) {
            QString inner = line;
            inner.replace(u'"', u"\"\""_s);
            parts << u'"' + inner + u'"';
        } else {
            parts << line;
        }
    }
    return parts.join(u',');
}

QString ReplaceText(const QString& source, const QString& pattern, const QString& replacement)
{
    if (pattern.isEmpty() || source.isEmpty())
        return source;
    const QString lowPattern = foldAscii(pattern);
    // Checked once: if the folded replacement holds the pattern, searching again from the start
    // would keep matching forever.
    const bool selfFeeding = foldAscii(replacement).contains(lowPattern);
    QString text = source;
    QString lowText = foldAscii(text);
    const QString lowReplacement = foldAscii(replacement);
    qsizetype from = 0;
    for (;;) {
        // Example: in "a", three blanks, "b", replacing two blanks by nothing matches at 1 and
        // leaves "a b"; from becomes max(0, 1-2+1) = 0, the next search finds nothing, and one
        // blank remains.
        const qsizetype at = lowText.indexOf(lowPattern, from);
        if (at < 0)
            break;
        text.replace(at, pattern.size(), replacement);
        // The folded copy gets the folded replacement at the same place, so both strings keep the
        // same length and positions.
        lowText.replace(at, pattern.size(), lowReplacement);
        // Before `at` nothing matched, so a new match can begin at the
        // earliest where it would still reach into the replacement: the same
        // result as starting from the beginning, without rescanning.
        from = selfFeeding ? at + replacement.size() : std::max<qsizetype>(0, at - pattern.size() + 1);
    }
    return text;
}
