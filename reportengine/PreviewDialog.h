#pragma once

#include "reportengine/PreparedReport.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QPrinter;
class QSpinBox;
class QToolBar;

namespace qre {

class PageView;

// The report preview: page navigation, zoom, print, printer setup, save and
// load. Report::preview() runs it modally; the report windows never create
// it themselves.
class PreviewDialog : public QDialog {
    Q_OBJECT
public:
    // Generates the report again for printing; empty for pages that cannot
    // be generated again (a loaded file). nullopt when the report was cancelled.
    using Regenerate = std::function<std::optional<PreparedReport>()>;

    PreviewDialog(PreparedReport report, Regenerate regenerate, QWidget* parent = nullptr);
    ~PreviewDialog() override;

    const PreparedReport& report() const { return m_report; }
    qsizetype currentPage() const; // from 0
    PageView* pageView() const { return m_view; }

    void goToPage(qsizetype index); // from 0, clamped

    // The commands of the toolbar, without their file or printer dialogs.
    enum class FileType { PreparedReport, Pdf };
    bool saveTo(const QString& path, FileType type);
    // Replaces the pages with the file's and goes to page 1; on any failure
    // the operator is told and nothing changes.
    bool loadFrom(const QString& path);
    // Prints the printer's page range with its copies, generating the report
    // again first when it can be; false when the report was cancelled.
    bool printTo(QPrinter& printer);

    bool printerSetupEnabled() const;

public slots:
    void firstPage();
    void previousPage();
    void nextPage();
    void lastPage();
    void print();        // the print dialog, then printTo()
    void printerSetup(); // the printer dialog, keeping the choice for print()
    void saveReport();   // "Save report" dialog, then saveTo()
    void loadReport();   // "Load report" dialog, then loadFrom()

private:
    void createActions();
    QToolBar* createToolBar();
    void updateNavigation();

    PreparedReport m_report;
    Regenerate m_regenerate;
    std::unique_ptr<QPrinter> m_printer;
    PageView* m_view = nullptr;
    QSpinBox* m_pageBox = nullptr;
    QLabel* m_pageLabel = nullptr;
    QAction* m_first = nullptr;
    QAction* m_previous = nullptr;
    QAction* m_next = nullptr;
    QAction* m_last = nullptr;
    QAction* m_wholePage = nullptr;
    QAction* m_pageWidth = nullptr;
    QAction* m_actualSize = nullptr;
    QAction* m_zoomIn = nullptr;
    QAction* m_zoomOut = nullptr;
    QAction* m_print = nullptr;
    QAction* m_setup = nullptr;
    QAction* m_save = nullptr;
    QAction* m_load = nullptr;
    QAction* m_close = nullptr;
};

} // namespace qre
