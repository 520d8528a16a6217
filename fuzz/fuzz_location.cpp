// A redirect's Location resolved against the URL it answered, then parsed
// and encoded for the request line as the client does.

#include "fuzz/FuzzTarget.h"

#include "net/HttpUrl.h"
#include "net/SockError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The first line is the base, the rest the reference, as Latin-1 (a
    // header's bytes).
    const QString input = QString::fromLatin1(fuzz::bytes(data, size));
    const qsizetype newline = input.indexOf(u'\n');
    const QString base = newline < 0 ? QStringLiteral("http://localhost/QarnServer/") : input.left(newline);
    const QString reference = newline < 0 ? input : input.mid(newline + 1);

    const QString resolved = HttpUrl::resolve(base, reference);
    fuzz::check(!resolved.contains(u'#') || reference.contains(u'#') || base.contains(u'#'));
    try {
        const HttpUrl url = HttpUrl::parse(resolved);
        const QByteArray target = HttpUrl::encodeTarget(url.path.toLatin1());
        for (const char c : target) {
            const auto byte = static_cast<unsigned char>(c);
            fuzz::check(byte > 32 && byte < 127 && !QByteArrayView("\"<>\\^`{|}").contains(c));
        }
    } catch (const Exception&) {
        // Refused with a message: what the client shows for a bad URL.
    }
    return 0;
}
