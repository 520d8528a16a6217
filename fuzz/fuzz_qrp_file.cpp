// The saved-report file (.QRP), its pictures included: whatever the reader
// accepts, the writer writes back to the same pages, and the pages draw.
// The seeds are version 1 files, which carry no CRC, so mutations reach the
// body's reader instead of stopping at a failed CRC.

#include "fuzz/FuzzTarget.h"

#include "reportengine/PageRenderer.h"
#include "reportengine/QrpFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace qre;
    PreparedReport report;
    if (decodeQrp(fuzz::bytes(data, size), report) != QrpError::None) {
        fuzz::check(report.isEmpty());
        return 0;
    }
    fuzz::check(!report.isEmpty());
    PreparedReport again;
    fuzz::check(decodeQrp(encodeQrp(report), again) == QrpError::None);
    fuzz::check(again.fonts == report.fonts && again.images.size() == report.images.size() &&
                again.pages.size() == report.pages.size());
    for (qsizetype p = 0; p < report.pages.size(); ++p)
        fuzz::check(again.pages[p].items == report.pages[p].items &&
                    again.pages[p].text == report.pages[p].text);
    // Drawn small: the preview draws what the file holds.
    for (qsizetype p = 0; p < std::min<qsizetype>(2, report.pages.size()); ++p)
        renderPage(report, p, 8);
    return 0;
}
