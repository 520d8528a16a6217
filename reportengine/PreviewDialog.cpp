#include "reportengine/PreviewDialog.h"

#include "reportengine/PageRenderer.h"
#include "reportengine/PageView.h"
#include "reportengine/QrpFile.h"
#include "util/Messages.h"

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace qre {

namespace {

const QString kQrpFilter = u"Prepared report (*.QRP *.qrp)"_s;
const QString kPdfFilter = u"PDF file (*.pdf *.PDF)"_s;

} // namespace

PreviewDialog::PreviewDialog(PreparedReport report, Regenerate regenerate, QWidget* parent)
    : QDialog(parent)
    , m_report(std::move(report))
    , m_regenerate(std::move(regenerate))
    , m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    setWindowTitle(u"Preview"_s);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);
    m_view = new PageView(this);
    createActions();
    QToolBar* bar = createToolBar();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(m_view, 1);
    m_view->setReport(&m_report);
    connect(m_view, &PageView::zoomChanged, this, &PreviewDialog::updateNavigation);
    const QSize available = screen() ? screen()->availableSize() : QSize(1024, 768);
    resize(available.width() * 3 / 4, available.height() * 9 / 10);
    updateNavigation();
    m_view->setFocus();
}

PreviewDialog::~PreviewDialog() = default;

void PreviewDialog::createActions()
{
    const auto add = [this](const QString& text, QStyle::StandardPixmap icon, const QKeySequence& key,
                            auto slot) {
        auto* action =
            new QAction(icon == QStyle::SP_CustomBase ? QIcon() : style()->standardIcon(icon), text, this);
        if (!key.isEmpty())
            action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
        return action;
    };
    m_first = add(u"First page"_s, QStyle::SP_MediaSkipBackward, QKeySequence(Qt::Key_Home),
                  &PreviewDialog::firstPage);
    m_previous = add(u"Previous page"_s, QStyle::SP_MediaSeekBackward, QKeySequence(Qt::Key_PageUp),
                     &PreviewDialog::previousPage);
    m_next = add(u"Next page"_s, QStyle::SP_MediaSeekForward, QKeySequence(Qt::Key_PageDown),
                 &PreviewDialog::nextPage);
    m_last =
        add(u"Last page"_s, QStyle::SP_MediaSkipForward, QKeySequence(Qt::Key_End), &PreviewDialog::lastPage);
    m_wholePage = add(u"Whole page"_s, QStyle::SP_CustomBase, {},
                      [this] { m_view->setZoomMode(PageView::ZoomMode::WholePage); });
    m_pageWidth = add(u"Page width"_s, QStyle::SP_CustomBase, {},
                      [this] { m_view->setZoomMode(PageView::ZoomMode::PageWidth); });
    m_actualSize = add(u"100 %"_s, QStyle::SP_CustomBase, QKeySequence(Qt::CTRL | Qt::Key_0),
                       [this] { m_view->setZoomFactor(1.0); });
    m_zoomIn = add(u"Zoom in"_s, QStyle::SP_CustomBase, QKeySequence::ZoomIn, [this] { m_view->zoomIn(); });
    m_zoomOut =
        add(u"Zoom out"_s, QStyle::SP_CustomBase, QKeySequence::ZoomOut, [this] { m_view->zoomOut(); });
    m_print =
        add(u"Print"_s, QStyle::SP_CustomBase, QKeySequence(Qt::CTRL | Qt::Key_P), &PreviewDialog::print);
    m_setup = add(u"Printer setup"_s, QStyle::SP_CustomBase, {}, &PreviewDialog::printerSetup);
    m_save = add(u"Save Report"_s, QStyle::SP_CustomBase, QKeySequence::Save, &PreviewDialog::saveReport);
    m_load = add(u"Load Report"_s, QStyle::SP_CustomBase, QKeySequence::Open, &PreviewDialog::loadReport);
    m_close = add(u"Close"_s, QStyle::SP_CustomBase, {}, &QDialog::reject);
}

QToolBar* PreviewDialog::createToolBar()
{
    auto* bar = new QToolBar(this);
    // Navigation shows its icons (names in the tool tips), the other commands their names.
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    bar->addAction(m_first);
    bar->addAction(m_previous);
    m_pageBox = new QSpinBox(bar);
    m_pageBox->setObjectName(u"PageNumber"_s);
    m_pageBox->setKeyboardTracking(false);
    m_pageBox->setAccelerated(true);
    bar->addWidget(m_pageBox);
    connect(m_pageBox, &QSpinBox::valueChanged, this, [this](int value) { goToPage(value - 1); });
    bar->addAction(m_next);
    bar->addAction(m_last);
    m_pageLabel = new QLabel(bar);
    m_pageLabel->setObjectName(u"PageOf"_s);
    m_pageLabel->setContentsMargins(6, 0, 6, 0);
    bar->addWidget(m_pageLabel);
    bar->addSeparator();
    // The zoom commands under one button, so that the file commands fit on
    // a small screen too; their shortcuts work all the same.
    auto* zoom = new QToolButton(bar);
    zoom->setObjectName(u"Zoom"_s);
    zoom->setText(u"Zoom"_s);
    zoom->setPopupMode(QToolButton::InstantPopup);
    auto* zoomMenu = new QMenu(zoom);
    for (QAction* action : {m_wholePage, m_pageWidth, m_actualSize, m_zoomIn, m_zoomOut})
        zoomMenu->addAction(action);
    zoom->setMenu(zoomMenu);
    bar->addWidget(zoom);
    bar->addSeparator();
    for (QAction* action : {m_print, m_setup, m_save, m_load})
        bar->addAction(action);
    bar->addSeparator();
    bar->addAction(m_close);
    return bar;
}

qsizetype PreviewDialog::currentPage() const
{
    return m_view->page();
}

void PreviewDialog::goToPage(qsizetype index)
{
    if (index != m_view->page())
        m_view->setPage(index);
    updateNavigation();
}

void PreviewDialog::firstPage()
{
    goToPage(0);
}
void PreviewDialog::previousPage()
{
    goToPage(currentPage() - 1);
}
void PreviewDialog::nextPage()
{
    goToPage(currentPage() + 1);
}
void PreviewDialog::lastPage()
{
    goToPage(m_report.pages.size() - 1);
}

void PreviewDialog::updateNavigation()
{
    const qsizetype count = m_report.pages.size();
    const qsizetype page = currentPage();
    m_first->setEnabled(page > 0);
    m_previous->setEnabled(page > 0);
    m_next->setEnabled(page + 1 < count);
    m_last->setEnabled(page + 1 < count);
    const QSignalBlocker blocker(m_pageBox);
    m_pageBox->setRange(1, int(std::max<qsizetype>(1, count)));
    m_pageBox->setValue(int(page + 1));
    m_pageBox->setEnabled(count > 0);
    // A report without pages (one that is not printed when empty) has
    // nothing to print or save; loading a file is still offered.
    m_print->setEnabled(count > 0);
    m_save->setEnabled(count > 0);
    m_pageLabel->setText(u"Page %1 of %2   %3 %"_s.arg(count > 0 ? page + 1 : 0)
                             .arg(count)
                             .arg(qRound(m_view->zoomFactor() * 100)));
}

bool PreviewDialog::printerSetupEnabled() const
{
    return m_setup->isEnabled();
}

bool PreviewDialog::saveTo(const QString& path, FileType type)
{
    QString error;
    const bool saved =
        type == FileType::Pdf ? writePdf(m_report, path, &error) : saveQrp(m_report, path, &error);
    if (!saved)
        msg::error(u"Cannot save the report to \"%1\": %2"_s.arg(QDir::toNativeSeparators(path), error));
    return saved;
}

bool PreviewDialog::loadFrom(const QString& path)
{
    PreparedReport loaded;
    QString message;
    const QrpError result = loadQrp(path, loaded, &message);
    if (result == QrpError::NotFound) {
        msg::information(message);
        return false;
    }
    if (result != QrpError::None) {
        msg::error(message);
        return false;
    }
    m_report = std::move(loaded);
    // Loaded pages keep the setup they were made with, and cannot be generated again.
    m_regenerate = nullptr;
    m_setup->setEnabled(false);
    m_view->setReport(&m_report);
    updateNavigation();
    return true;
}

bool PreviewDialog::printTo(QPrinter& printer)
{
    std::optional<PreparedReport> fresh;
    if (m_regenerate) {
        fresh = m_regenerate();
        if (!fresh)
            return false;
    }
    const PreparedReport& pages = fresh ? *fresh : m_report;
    qsizetype from = 0;
    qsizetype to = pages.pages.size() - 1;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = printer.fromPage() - 1;
        to = std::min<qsizetype>(to, printer.toPage() - 1);
    }
    if (from > to)
        return true;
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    printer.setFullPage(true);
    printer.setPageLayout(pageLayoutFor(pages.pages.at(from).paperMm));
    QPainter painter;
    if (!painter.begin(&printer)) {
        msg::error(u"The printer could not be started."_s);
        return false;
    }
    bool firstSheet = true;
    for (int copy = 0; copy < copies; ++copy) {
        for (qsizetype i = from; i <= to; ++i) {
            if (!firstSheet) {
                printer.setPageLayout(pageLayoutFor(pages.pages.at(i).paperMm));
                printer.newPage();
            }
            firstSheet = false;
            paintPage(painter, pages, i, printer.resolution() / 25.4);
        }
    }
    return painter.end();
}

void PreviewDialog::print()
{
    if (!m_print->isEnabled())
        return;
    QPrintDialog dialog(m_printer.get(), this);
    dialog.setWindowTitle(u"Print"_s);
    dialog.setMinMax(1, int(m_report.pages.size()));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies);
    if (dialog.exec() == QDialog::Accepted)
        printTo(*m_printer);
}

void PreviewDialog::printerSetup()
{
    if (!m_setup->isEnabled())
        return;
    // The printer chosen here is the one print() offers; paper and margins
    // stay the report's own.
    QPrintDialog dialog(m_printer.get(), this);
    dialog.setWindowTitle(u"Printer setup"_s);
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    dialog.exec();
}

void PreviewDialog::saveReport()
{
    if (!m_save->isEnabled())
        return;
    QFileDialog dialog(this, u"Save report"_s);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({kQrpFilter, kPdfFilter});
    dialog.setDefaultSuffix(u"QRP"_s);
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(filter == kPdfFilter ? u"pdf"_s : u"QRP"_s);
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    const bool pdf =
        dialog.selectedNameFilter() == kPdfFilter || path.endsWith(u".pdf"_s, Qt::CaseInsensitive);
    saveTo(path, pdf ? FileType::Pdf : FileType::PreparedReport);
}

void PreviewDialog::loadReport()
{
    QFileDialog dialog(this, u"Load report"_s);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Any name may be typed: a missing file gets its own message.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({kQrpFilter});
    dialog.setDefaultSuffix(u"QRP"_s);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    loadFrom(dialog.selectedFiles().constFirst());
}

} // namespace qre
