// The all-members statement of one month against the demo server, from the
// click on OK to the data loaded, to the last page prepared and to the first
// page on screen in the preview, with the peak memory. Usage:
//   bench_statements [scale [month]]   (scale 100 and month 11 by default)
#include "bench/reports/BenchStart.h"

#include "reportengine/PageView.h"
#include "reportengine/PreviewDialog.h"
#include "reports/statements/FrmExtratoMensalDeComprasDoAssociado.h"
#include "support/PreviewHook.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

// Types the month and year into the statement dialog once it is up and
// presses OK, starting the clock.
void pressOk(const QString& month, QElapsedTimer& clock)
{
    QTimer::singleShot(20, [month, &clock] {
        auto* dialog = qobject_cast<TFrmExtratoMensalDeComprasDoAssociadoTodosAssociados*>(
            QApplication::activeModalWidget());
        if (!dialog) {
            pressOk(month, clock);
            return;
        }
        dialog->EdtMes->setText(month);
        dialog->EdtAno->setText(u"2026"_s);
        clock.start();
        dialog->BotOk->click();
    });
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int scale = argc > 1 ? std::atoi(argv[1]) : 100;
    const QString month = argc > 2 ? QString::fromLocal8Bit(argv[2]) : u"11"_s;
    const bench::Start started = bench::start(scale);
    if (!started.menu)
        return 1;
    TFrmMenu& menu = *started.menu;
    QElapsedTimer clock;
    clock.start();
    const long before = bench::peakMemoryKb();
    double loaded = -1, lastPage = -1, firstOnScreen = -1;
    int rows = 0;
    qsizetype pages = 0;
    // The preview as the program runs it, with the clock read at each step.
    const PreviewHook hook([&](GridReport& report, QWidget* parent) {
        const auto beforePrint = report.QuickRep1.onBeforePrint;
        report.QuickRep1.onBeforePrint = [&](qre::Report& r, bool& printReport) {
            beforePrint(r, printReport);
            loaded = clock.nsecsElapsed() / 1e9;
        };
        std::optional<qre::PreparedReport> prepared = report.QuickRep1.prepare();
        lastPage = clock.nsecsElapsed() / 1e9;
        if (!prepared)
            return;
        rows = report.GrdRel.rowCount();
        pages = prepared->pages.size();
        qre::PreviewDialog dialog(std::move(*prepared), {}, parent);
        dialog.show();
        dialog.pageView()->viewport()->repaint();
        firstOnScreen = clock.nsecsElapsed() / 1e9;
    });
    pressOk(month, clock);
    menu.trigger(u"ExtratodeComprasdoAssociadoTodos1"_s);
    if (firstOnScreen < 0) {
        std::fprintf(stderr, "the statement did not reach the preview\n");
        return 1;
    }
    std::printf("all-members statement %s/2026: %d rows, %lld pages\n", qPrintable(month), rows,
                static_cast<long long>(pages));
    std::printf("  OK to data loaded (request and grid)   %8.3f s\n", loaded);
    std::printf("  OK to last page prepared               %8.3f s\n", lastPage);
    std::printf("  OK to first page on screen             %8.3f s\n", firstOnScreen);
    std::printf("peak memory: %.1f MiB (%.1f MiB before the statement)\n", bench::peakMemoryKb() / 1024.0,
                before / 1024.0);
    return 0;
}
