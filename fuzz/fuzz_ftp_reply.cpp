// The FTP control connection's replies, read one after the other from the
// bytes the server sent.

#include "fuzz/FuzzTarget.h"

#include "net/FtpReply.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArrayView rest(data, qsizetype(size));
    while (!rest.isEmpty()) {
        FtpReplyReader reader;
        const qsizetype used = readFtpReply(rest, reader);
        fuzz::check(used >= 0 && used <= rest.size());
        if (used == 0)
            break; // no complete reply yet
        fuzz::check(reader.complete() && rest[used - 1] == '\n' && reader.code() >= 0);
        fuzz::check(reader.code() == ftpReplyCode(reader.firstLine()));
        // Line by line, the same reply ends at the same byte.
        FtpReplyReader byLine;
        qsizetype at = 0;
        while (!byLine.complete()) {
            const qsizetype lf = rest.indexOf('\n', at);
            fuzz::check(lf >= 0);
            byLine.addLine(rest.sliced(at, lf + 1 - at));
            at = lf + 1;
        }
        fuzz::check(at == used && byLine.lineCount() == reader.lineCount() && byLine.code() == reader.code());
        rest = rest.sliced(used);
    }
    return 0;
}
