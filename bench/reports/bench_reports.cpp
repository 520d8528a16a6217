// Runs the requests-by-month report end to end (request, load, generation)
// against the demo server and prints the figures. Usage:
//   bench_reports [scale [pdf]]   (scale 100 by default; the month's report
//                                 is also written to the PDF file when named)
#include "support/DemoServerProcess.h"

#include "app/FrmMenu.h"
#include "reports/FrmQrpSolicitacoes.h"
#include "util/Md5.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

long peakMemoryKb()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int scale = argc > 1 ? std::atoi(argv[1]) : 100;
    QElapsedTimer clock;
    clock.start();
    DemoServerProcess server(scale);
    if (!server.isRunning()) {
        std::fprintf(stderr, "the demo server did not start:\n%s\n", qPrintable(server.log()));
        return 1;
    }
    std::printf("demo server at scale %d ready in %.2f s\n", scale, clock.nsecsElapsed() / 1e9);

    TFrmMenu menu;
    if (!menu.LogarOperador(u"123.456.789.012"_s, Md5Hex(Md5Texto(u"123456"_s))))
        return 1;
    const long before = peakMemoryKb();
    for (const QString& month : {u"11"_s, QString()}) {
        TFrmQrpSolicitacoes::setParams({month, u"2026"_s, QString()});
        TFrmQrpSolicitacoes report(*menu.siteAccess(), menu.session());
        clock.restart();
        const auto prepared = report.QuickRep1.prepare();
        const double seconds = clock.nsecsElapsed() / 1e9;
        if (!prepared)
            return 1;
        if (argc > 2 && !month.isEmpty())
            report.QuickRep1.exportPdf(QString::fromLocal8Bit(argv[2]));
        std::printf("month %-4s  %6d rows  %5lld pages  %8.3f s (request, load and generation)\n",
                    month.isEmpty() ? "year" : qPrintable(month), report.GrdRel.rowCount(),
                    static_cast<long long>(prepared->pages.size()), seconds);
    }
    std::printf("peak memory: %.1f MiB (%.1f MiB before the reports)\n", peakMemoryKb() / 1024.0,
                before / 1024.0);
    return 0;
}
