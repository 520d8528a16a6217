// Runs the member lists from their dialog's OK against the demo server and
// prints, for each, the time to the last page prepared and to the first page
// on screen, with the peak memory. Usage:
//   bench_lists [scale]   (scale 100 by default: 20 000 members)
#include "bench/reports/BenchStart.h"

#include "reportengine/PreviewDialog.h"
#include "reports/lists/FrmListaDeAssociados.h"
#include "support/PreviewHook.h"
#include "util/RadioGroup.h"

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
    std::printf("peak memory before the lists: %.1f MiB\n", bench::peakMemoryKb() / 1024.0);

    // The preview as the operator gets it: generated in full, then shown
    // with its first page painted.
    double prepared = 0, onScreen = 0;
    int rows = 0;
    qsizetype pages = 0;
    const PreviewHook hook([&](GridReport& report, QWidget* parent) {
        auto pagesReady = report.QuickRep1.prepare();
        prepared = clock.nsecsElapsed() / 1e9;
        if (!pagesReady)
            return;
        rows = report.GrdRel.rowCount();
        pages = pagesReady->pages.size();
        qre::PreviewDialog dialog(
            std::move(*pagesReady), [&report] { return report.QuickRep1.prepare(); }, parent);
        dialog.resize(900, 1000);
        dialog.show();
        QApplication::processEvents();
        dialog.repaint();
        onScreen = clock.nsecsElapsed() / 1e9;
    });

    TFrmListaDeAssociados dialog(*menu.siteAccess(), menu.session());
    const char* const names[] = {"identification", "addressing", "financial", "workplace", "credit cards"};
    for (int list = 0; list < 5; ++list) {
        dialog.GrpDadosAsso->setItemIndex(list);
        dialog.GrpOrdem->setItemIndex(1);
        prepared = onScreen = 0;
        clock.restart();
        dialog.BotOkClick();
        std::printf("%-15s %6d rows %5lld pages  last page prepared %6.3f s  first page on screen %6.3f s  "
                    "peak memory %.1f MiB\n",
                    names[list], rows, static_cast<long long>(pages), prepared, onScreen,
                    bench::peakMemoryKb() / 1024.0);
    }
    return 0;
}
