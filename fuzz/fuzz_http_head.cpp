// The head of an HTTP answer: its status line, then its header lines.

#include "fuzz/FuzzTarget.h"

#include "net/HttpHead.h"

// Splits the input at line feeds: the first line goes to the status-line parser, and each later
// line goes to one HttpHead, so the checks must hold for whatever bytes arrive.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArrayView rest(data, qsizetype(size));
    const qsizetype firstEnd = rest.indexOf('\n');
    const QByteArrayView statusLine = firstEnd < 0 ? rest : rest.first(firstEnd + 1);
    if (const std::optional<int> status = HttpHead::parseStatusLine(statusLine)) {
        fuzz::check(*status >= 0 && *status <= 999);
        fuzz::check(statusLine.startsWith("HTTP/"));
    }
    // With no line feed the whole input was the status line, so no header line is left.
    rest = firstEnd < 0 ? QByteArrayView() : rest.sliced(firstEnd + 1);
    HttpHead head;
    while (!rest.isEmpty()) {
        const qsizetype end = rest.indexOf('\n');
        const QByteArrayView line = end < 0 ? rest : rest.first(end + 1);
        // Each line holds at most one line feed, at its end, and withoutLineEnd removes it.
        fuzz::check(!withoutLineEnd(line).endsWith('\n'));
        head.addHeaderLine(line);
        rest = rest.sliced(line.size());
    }
    fuzz::check(head.contentLength >= -1);
    for (const QByteArray& cookie : head.cookies)
        fuzz::check(cookie.indexOf('=') > 0 && !cookie.contains(';'));
    return 0;
}
