// Runs the requests-by-month report end to end (request, load, generation)
// against the demo server and prints the figures. Usage:
//   bench_reports [scale [pdf]]   (scale 100 by default; the month's report
//                                 is also written to the PDF file when named)
#include "bench/reports/BenchStart.h"

#include "reports/requests/FrmQrpSolicitacoes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int scale = argc > 1 ? std::atoi(argv[1]) : 100;
    const bench::Start started = bench::start(scale);
    if (!started.menu)
        return 1;
    TFrmMenu& menu = *started.menu;
    QElapsedTimer clock;
    clock.start();
    const long before = bench::peakMemoryKb();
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
    std::printf("peak memory: %.1f MiB (%.1f MiB before the reports)\n", bench::peakMemoryKb() / 1024.0,
                before / 1024.0);
    return 0;
}
