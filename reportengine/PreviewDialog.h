#pragma once

#include "reportengine/PageView.h"
#include "reportengine/PreparedReport.h"
#include "reportengine/PreviewFind.h"
#include "reportengine/ReportExport.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QList>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QPrinter;
class QPushButton;
class QSpinBox;
class QSplitter;
class QTimer;
class QToolBar;
class QToolButton;
class QWidget;

namespace qre {

class PreviewThumbnails;
class ReportRun;
class TextMeasure;

// The report preview: page navigation, zoom, find, thumbnails, continuous
// scroll, print, printer setup, save (prepared report, PDF, PNG pictures,
// the rows as CSV) and load. Report::preview() runs it modally; the report
// windows never create it themselves.
class PreviewDialog : public QDialog {
    Q_OBJECT
public:
    // Generates the report again for printing; empty for pages that cannot
    // be generated again (a loaded file). nullopt when the report was cancelled.
    using Regenerate = std::function<std::optional<PreparedReport>()>;
    using RowsProvider = std::function<QList<QStringList>()>;

    // What the preview remembers between runs, kept by the program in its
    // settings (by default nothing is remembered): the last folder, the zoom
    // (a fitted mode or a percentage), continuous mode, whether the
    // thumbnails show, and the window's place and size. A value that cannot
    // be used (damaged, or a place off every screen) is passed over.
    struct Settings {
        std::function<QString(const QString& key)> read;
        std::function<void(const QString& key, const QString& value)> write;
    };
    static void setSettings(Settings settings);

    // Finished pages.
    PreviewDialog(PreparedReport report, Regenerate regenerate, QWidget* parent = nullptr);
    // Pages still being generated: the run goes on in the event loop, the
    // pages showing as they are done.
    PreviewDialog(std::unique_ptr<ReportRun> run, Regenerate regenerate, QWidget* parent = nullptr);
    ~PreviewDialog() override;

    const PreparedReport& report() const { return m_report; }
    qsizetype currentPage() const; // from 0
    PageView* pageView() const { return m_view; }
    bool generating() const { return m_run != nullptr; }
    // Generates the rest of the report now, showing progress; false when
    // the operator cancelled it (the pages done so far stay).
    bool finishGeneration();

    // The name a saved copy is offered under, without folder or extension
    // (the report's title and parameters, "Solicitações 11-2026"); the
    // window's title when none is set. Characters a file name cannot hold
    // are replaced.
    void setDocumentName(const QString& name);
    // The report's rows for the CSV export (a first row of column names,
    // then the data); not kept after loading a file.
    void setRowsProvider(RowsProvider rows);
    bool csvOffered() const { return bool(m_rows); }

    void goToPage(qsizetype index); // from 0, clamped

    // The commands of the toolbar, without their file or printer dialogs.
    enum class FileType { PreparedReport, Pdf, Png, Csv };
    // The path the save dialog offers for the type: the document's name in
    // the folder last saved to or loaded from (the home folder at first).
    QString suggestedPath(FileType type) const;
    bool saveTo(const QString& path, FileType type);
    // Pages from..to (from 0) as PNG pictures at `dpi`: the path itself for
    // one page, else name-1.png, name-2.png... numbered by page.
    bool savePng(const QString& path, qsizetype from, qsizetype to, int dpi);
    // Replaces the pages with the file's and goes to page 1; on any failure
    // the operator is told and nothing changes.
    bool loadFrom(const QString& path);
    // Prints the printer's range (all pages, a page range, or the page shown)
    // with its copies, generating the report again first when it can be,
    // under the preview's title; false when the report or the print was
    // cancelled, or the print failed (the operator is told).
    bool printTo(QPrinter& printer);

    bool printerSetupEnabled() const;

    // Find: every match of the text in the pages (without regard to case),
    // and the one gone to; "n of m" shows beside the find bar.
    void find(const QString& text);
    qsizetype matchCount() const { return m_finder.matches().size(); }
    qsizetype currentMatch() const { return m_finder.current(); }
    void setThumbnailsVisible(bool visible);
    bool thumbnailsVisible() const;

    // Shown in the status line while long work runs ("" when it is hidden).
    QString statusText() const;
    // Asks the work in progress (generation, PDF, printing) to stop.
    void cancelWork();

public slots:
    void firstPage();
    void previousPage();
    void nextPage();
    void lastPage();
    void findNext();
    void findPrevious();
    void showFindBar();
    void print();        // the print dialog, then printTo()
    void printerSetup(); // the printer dialog, keeping the choice for print()
    void saveReport();   // "Save report" dialog, then saveTo()
    void loadReport();   // "Load report" dialog, then loadFrom()
    void reject() override;
    void done(int result) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void createActions();
    QToolBar* createToolBar();
    QWidget* createFindBar();
    QWidget* createStatusLine();
    void updateNavigation();
    void narrowThumbnails();
    void updateZoomBox();
    void applyZoomText(const QString& text);
    void generateSome();
    void stopRun(bool cancelled);
    void searchNewPages();
    void goToMatch(qsizetype index);
    qsizetype shownPages() const;
    QString startFolder() const;
    void rememberFolder(const QString& path);
    void restoreView();  // zoom, continuous mode, window's place and size
    void rememberView(); // as the window closes

    // Long work with progress: `label` gets %1 the pages done (and %2 the
    // total, when known); the status line shows after half a second.
    Progress beginWork(const QString& label, qsizetype total);
    void endWork();
    void showExportError(const ExportError& error);

    PreparedReport m_report;
    Regenerate m_regenerate;
    RowsProvider m_rows;
    QString m_documentName;
    bool m_closing = false;
    std::unique_ptr<ReportRun> m_run;
    bool m_runCancelled = false;
    std::unique_ptr<QPrinter> m_printer;
    PageView* m_view = nullptr;
    QSplitter* m_splitter = nullptr;
    QListView* m_thumbList = nullptr;
    PreviewThumbnails* m_thumbs = nullptr;
    QTimer* m_generateTimer = nullptr;
    QElapsedTimer m_runClock;
    QSpinBox* m_pageBox = nullptr;
    QLabel* m_pageLabel = nullptr;
    QComboBox* m_zoomBox = nullptr;
    QWidget* m_findBar = nullptr;
    QLineEdit* m_findText = nullptr;
    QLabel* m_findCount = nullptr;
    QWidget* m_statusLine = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_cancel = nullptr;
    QAction* m_first = nullptr;
    QAction* m_previous = nullptr;
    QAction* m_next = nullptr;
    QAction* m_last = nullptr;
    QAction* m_wholePage = nullptr;
    QAction* m_pageWidth = nullptr;
    QAction* m_actualSize = nullptr;
    QAction* m_zoomIn = nullptr;
    QAction* m_zoomOut = nullptr;
    QAction* m_continuous = nullptr;
    QAction* m_thumbnails = nullptr;
    QAction* m_find = nullptr;
    QAction* m_findNext = nullptr;
    QAction* m_findPrevious = nullptr;
    QAction* m_print = nullptr;
    QAction* m_setup = nullptr;
    QAction* m_save = nullptr;
    QAction* m_load = nullptr;
    QAction* m_close = nullptr;
    QToolButton* m_closeButton = nullptr;

    PreviewFind m_finder;

    // Long work
    bool m_busy = false;
    bool m_cancelRequested = false;
    QElapsedTimer m_busyClock;
    QElapsedTimer m_pumpClock;
};

} // namespace qre
