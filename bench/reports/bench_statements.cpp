// The all-members statement of one month against the demo server, as the
// operator gets it: from the click on OK to the data loaded, to the first
// page on screen in the preview (while the rest is still being generated)
// and to the last page prepared, with the peak memory, and the resident
// memory before it opens and after its preview closes; then, in the
// finished preview at 100 %, 200 page turns (Page Down, as the operator
// presses it, to the next page painted by the view), their median and
// 95th percentile. Usage:
//   bench_statements [scale [month [posteriores]]]
// (scale 100, month 11, without the later statements by default; a third
// argument "posteriores" ticks the later statements too).
#include "bench/reports/BenchStart.h"

#include "reportengine/PageView.h"
#include "reportengine/PreviewDialog.h"
#include "reports/statements/FrmExtratoMensalDeComprasDoAssociado.h"
#include "support/ModalDialog.h"
#include "support/PreviewHook.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <vector>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int scale = argc > 1 ? std::atoi(argv[1]) : 100;
    const QString month = argc > 2 ? QString::fromLocal8Bit(argv[2]) : u"11"_s;
    const bool later = argc > 3 && qstrcmp(argv[3], "posteriores") == 0;
    const bench::Start started = bench::start(scale);
    if (!started.menu)
        return 1;
    TFrmMenu& menu = *started.menu;
    QElapsedTimer clock;
    clock.start();
    const long before = bench::peakMemoryKb();
    const qint64 residentBefore = processmemory::current();
    double loaded = -1, firstOnScreen = -1, lastPage = -1;
    std::vector<double> turns; // ms from the key press to the page painted
    qsizetype turnedTo = 0;
    QSize viewSize;
    int rows = 0;
    qsizetype pagesAtFirst = 0, pages = 0;

    // The engine's own preview, which opens on the first pages and goes on
    // generating in its event loop. A timer of that loop reads the clock when
    // the preview's first page has been painted and when the last page is
    // done, then closes the preview.
    const PreviewHook hook([&](GridReport& report, QWidget* parent) {
        const auto beforePrint = report.QuickRep1.onBeforePrint;
        report.QuickRep1.onBeforePrint = [&](qre::Report& r, bool& printReport) {
            beforePrint(r, printReport);
            loaded = clock.nsecsElapsed() / 1e9;
        };
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* preview = qobject_cast<qre::PreviewDialog*>(QApplication::activeModalWidget());
            if (!preview)
                return;
            if (firstOnScreen < 0) {
                preview->pageView()->viewport()->repaint();
                firstOnScreen = clock.nsecsElapsed() / 1e9;
                pagesAtFirst = preview->pageView()->pageCount();
            }
            if (preview->generating())
                return;
            lastPage = clock.nsecsElapsed() / 1e9;
            pages = preview->report().pages.size();
            watch.stop();
            qre::PageView* view = preview->pageView();
            viewSize = view->viewport()->size();
            view->setZoomFactor(1.0);
            preview->goToPage(0);
            view->viewport()->repaint();
            QElapsedTimer turn;
            for (int i = 0; i < 200 && view->page() + 1 < view->pageCount(); ++i) {
                turn.start();
                QTest::keyClick(view, Qt::Key_PageDown);
                view->viewport()->repaint();
                turns.push_back(turn.nsecsElapsed() / 1e6);
            }
            turnedTo = view->page() + 1;
            preview->reject();
        });
        watch.start(1);
        report.QuickRep1.preview(parent);
        rows = report.GrdRel.rowCount();
    });
    onModal<TFrmExtratoMensalDeComprasDoAssociadoTodosAssociados>(
        [&](TFrmExtratoMensalDeComprasDoAssociadoTodosAssociados* dialog) {
            dialog->EdtMes->setText(month);
            dialog->EdtAno->setText(u"2026"_s);
            dialog->ChkPosteriores->setChecked(later);
            clock.start();
            dialog->BotOk->click();
        });
    menu.trigger(u"ExtratodeComprasdoAssociadoTodos1"_s);
    // The dialog, its report window and the preview are closed by now. The
    // program's own event loop then deletes what was left to it and gives
    // the freed memory back (the preview asks for that as it goes); a short
    // run of the loop does the same here. What is still resident then is
    // held by someone (in use on the heap) or kept by the C library.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 200)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const qint64 residentAfter = processmemory::current();
    const struct mallinfo2 heap = mallinfo2();
    if (firstOnScreen < 0 || lastPage < 0) {
        std::fprintf(stderr, "the statement did not reach the preview\n");
        return 1;
    }
    std::printf("all-members statement %s/2026%s: %d rows, %lld pages\n", qPrintable(month),
                later ? " with the later statements" : "", rows, static_cast<long long>(pages));
    std::printf("  OK to data loaded (request and grid)   %8.3f s\n", loaded);
    std::printf("  OK to first page on screen             %8.3f s  (%lld pages ready, the rest generating)\n",
                firstOnScreen, static_cast<long long>(pagesAtFirst));
    std::printf("  OK to last page prepared               %8.3f s\n", lastPage);
    std::printf("peak memory: %.1f MiB (%.1f MiB before the statement)\n", bench::peakMemoryKb() / 1024.0,
                before / 1024.0);
    if (!turns.empty()) {
        std::sort(turns.begin(), turns.end());
        const double median = turns[turns.size() / 2];
        std::printf("page turn at 100 %% (%zu turns to page %lld, key press to page painted in a %d x %d "
                    "view): median %.2f ms, 95th percentile %.2f ms: %s\n",
                    turns.size(), static_cast<long long>(turnedTo), viewSize.width(), viewSize.height(),
                    median, turns[turns.size() * 95 / 100],
                    median <= 16.0 ? "within 16 ms" : "MORE than 16 ms");
    }
    const double grownMiB = (residentAfter - residentBefore) / 1048576.0;
    std::printf("resident memory: %.1f MiB before the statement opened, %.1f MiB at its peak, %.1f MiB after "
                "its preview closed (%+.1f MiB; %.1f MiB in use on the heap): %s\n",
                residentBefore / 1048576.0, bench::peakMemoryKb() / 1024.0, residentAfter / 1048576.0,
                grownMiB, heap.uordblks / 1048576.0,
                grownMiB <= 30.0 ? "within 30 MiB of before" : "MORE than 30 MiB above before");
    return 0;
}
