// The split of a response body into lines, as text (from a view, and taking
// the body over) and as bytes.

#include "fuzz/FuzzTarget.h"

#include "net/ResponseLines.h"
#include "util/Cp1252.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView body(data, qsizetype(size));
    const QStringList lines = splitResponseLines(body);
    const QList<QByteArray> raw = splitResponseLineBytes(body);
    fuzz::check(lines.size() == raw.size());
    // Taken over (decoded from the end and released as it goes), the same.
    QByteArray own = body.toByteArray();
    fuzz::check(takeResponseLines(std::move(own)) == lines);
    fuzz::check(own.isEmpty());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        fuzz::check(lines[i] == cp1252::decode(raw[i]));
        fuzz::check(!raw[i].contains('\r') && !raw[i].contains('\n') && !raw[i].contains('\0'));
    }
    // The lines are the body up to its first NUL, breaks taken out.
    const qsizetype nul = body.indexOf('\0');
    QByteArray kept = (nul < 0 ? body : body.first(nul)).toByteArray();
    kept.replace("\r\n", "\n").replace('\r', '\n');
    if (kept.endsWith('\n'))
        kept.chop(1);
    QByteArray joined;
    for (qsizetype i = 0; i < raw.size(); ++i)
        joined += (i ? "\n" : "") + raw[i];
    fuzz::check(joined == kept);
    return 0;
}
