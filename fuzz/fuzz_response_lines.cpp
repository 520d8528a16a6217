// The split of a response body into lines: their bytes, and their text.

#include "fuzz/FuzzTarget.h"

#include "net/ResponseLines.h"
#include "util/Cp1252.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView body(data, qsizetype(size));
    const ResponseLines lines(body.toByteArray());
    QList<QByteArray> raw;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        raw.append(lines.bytes(i).toByteArray());
        fuzz::check(lines.at(i) == cp1252::decode(raw[i]));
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
