/*
 * Shows a prepared report in a dialog with a page view, optional thumbnails, a find bar and a
 * status line, and saves, loads and prints it. While a report run is unfinished, a zero-interval
 * timer advances it in short slices between user events, and the view, thumbnails and finder are
 * told how many pages are ready. Long work (finishing generation, PDF, PNG, printing) goes through
 * beginWork(), whose Progress callback shows the status line, pumps events and reports a cancel,
 * and endWork(); m_busy disables the commands in between. Settings are read and written through
 * functions the program supplies once for every dialog.
 */
#include "reportengine/PreviewDialog.h"

#include "reportengine/CsvFile.h"
#include "reportengine/PageRenderer.h"
#include "reportengine/PngPagesDialog.h"
#include "reportengine/PreviewThumbnails.h"
#include "reportengine/QrpFile.h"
#include "reportengine/Report.h"
#include "reportengine/ReportExport.h"
#include "reportengine/TextMeasure.h"
#include "reportengine/Texts.h"
#include "util/Messages.h"
#include "util/ReleaseMemory.h"
#include "util/SafeFile.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSpinBox>
#include <QSplitter>
#include <QStandardPaths>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace qre {

namespace {

// Every setting is a string; on/off settings are stored as "1" or "0".
const QString kFolderKey = u"Folder"_s;
const QString kThumbnailsKey = u"Thumbnails"_s;
const QString kZoomKey = u"Zoom"_s; // WholePage, PageWidth or a percentage
const QString kContinuousKey = u"Continuous"_s;
const QString kGeometryKey = u"Geometry"_s; // x,y,width,height of the window's inside
const QString kMaximizedKey = u"Maximized"_s;
const QString kWholePageValue = u"WholePage"_s;
const QString kPageWidthValue = u"PageWidth"_s;
// The bounds a remembered zoom must fall within to be restored.
constexpr int kMinZoomPercent = 10;
constexpr int kMaxZoomPercent = 800;
// Short jobs finish before this delay, so the status line only appears for work that lasts. Each
// timer tick runs generation for about kGenerateSliceMs before returning to the event loop.
constexpr int kShowProgressAfterMs = 500;
constexpr int kGenerateSliceMs = 25;

// A single holder for the whole program, created on first use; setSettings() replaces it for every
// dialog opened afterwards.
PreviewDialog::Settings& settings()
{
    static PreviewDialog::Settings s;
    return s;
}

QString setting(const QString& key)
{
    // Without a read function every setting reads as an empty string, so restoreView() and the
    // thumbnails fall back to their defaults.
    return settings().read ? settings().read(key) : QString();
}

void writeSetting(const QString& key, const QString& value)
{
    if (settings().write)
        settings().write(key, value);
}

// "x,y,width,height" as written by rememberView(); nullopt when damaged.
std::optional<QRect> parseGeometry(const QString& text)
{
    // Example: "10, 20,800,600" gives QRect(10, 20, 800, 600) once each part is trimmed;
    // "10,20,800" has three parts and gives nullopt.
    const QStringList parts = text.split(u',');
    if (parts.size() != 4)
        return std::nullopt;
    int numbers[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        numbers[i] = parts.at(i).trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    return QRect(numbers[0], numbers[1], numbers[2], numbers[3]);
}

// The screen that shows enough of the window to take hold of it (its title
// and a good part of it); nullptr when none does.
QScreen* screenShowing(const QRect& window)
{
    // The first screen in the system's order that qualifies is taken.
    for (QScreen* screen : QGuiApplication::screens()) {
        // The window's top edge, where its title is, in the middle.
        const QRect room = screen->availableGeometry();
        const QRect shown = room.intersected(window);
        // The required size shrinks for small windows: a window 150 wide must show all 150 pixels,
        // not 200. The top-centre point must lie in the available area, so the title bar can be
        // reached.
        if (shown.width() >= std::min(200, window.width()) &&
            shown.height() >= std::min(100, window.height()) &&
            room.contains(QPoint(window.center().x(), window.top())))
            return screen;
    }
    return nullptr;
}

// A name the file systems take: no folder separators, no characters
// Windows refuses, no blanks or dots at the ends.
QString fileNameFrom(const QString& name)
{
    QString out;
    out.reserve(name.size());
    // Control characters and the nine reserved characters each become '-'. Example: "Sales 1/2:
    // North." becomes "Sales 1-2- North." and, after the trailing dot goes, "Sales 1-2- North".
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || QStringView(u"/\\:*?\"<>|").contains(c))
            out.append(u'-');
        else
            out.append(c);
    }
    // simplified() trims and collapses whitespace, so a name of only blanks or dots ends up empty
    // and the default name is used.
    out = out.simplified();
    while (out.endsWith(u'.') || out.endsWith(u' '))
        out.chop(1);
    return out.isEmpty() ? texts::defaultFileName() : out;
}

// PreparedReport, and any value outside the listed ones, falls through to "QRP".
QString suffixOf(PreviewDialog::FileType type)
{
    switch (type) {
    case PreviewDialog::FileType::Pdf:
        return u"pdf"_s;
    case PreviewDialog::FileType::Png:
        return u"png"_s;
    case PreviewDialog::FileType::Csv:
        return u"csv"_s;
    case PreviewDialog::FileType::PreparedReport:
        break;
    }
    return u"QRP"_s;
}

} // namespace

// Affects every dialog opened afterwards, since all of them share the one holder.
void PreviewDialog::setSettings(Settings s)
{
    settings() = std::move(s);
}

// The report is already complete: m_run stays empty, so shownPages() counts every page.
PreviewDialog::PreviewDialog(PreparedReport report, Regenerate regenerate, QWidget* parent)
    : QDialog(parent)
    , m_report(std::move(report))
    , m_regenerate(std::move(regenerate))
{
    build();
}

// The pages ready so far are moved in before build(), so the view and thumbnails start with them.
// From then on the run adds its pages to m_report. A run that has already finished is not kept and
// is released when the constructor returns.
PreviewDialog::PreviewDialog(std::unique_ptr<ReportRun> run, Regenerate regenerate, QWidget* parent)
    : QDialog(parent)
    , m_regenerate(std::move(regenerate))
{
    run->moveOutput(m_report);
    if (!run->finished())
        m_run = std::move(run);
    build();
    if (m_run) {
        m_runClock.start();
        m_generateTimer->start();
    }
}

PreviewDialog::~PreviewDialog()
{
    // The pages, the answer and the grid of a large report are freed as the
    // preview and its report window go; the system gets their memory back.
    memory::releaseFreedMemorySoon();
}

// The order matters: the toolbar and the find bar use the actions made by createActions(), the
// view needs its report before restoreView(), and updateNavigation() needs every widget.
void PreviewDialog::build()
{
    // Kept for the dialog's life, so the printer chosen in printerSetup() is the one print()
    // offers.
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    setWindowTitle(texts::previewTitle());
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);
    m_view = new PageView(this);
    m_thumbs = new PreviewThumbnails(this);
    m_thumbList = new QListView(this);
    m_thumbList->setObjectName(u"Thumbnails"_s);
    m_thumbList->setModel(m_thumbs);
    m_thumbList->setViewMode(QListView::IconMode);
    m_thumbList->setFlow(QListView::TopToBottom);
    m_thumbList->setWrapping(false);
    m_thumbList->setMovement(QListView::Static);
    m_thumbList->setUniformItemSizes(true);
    // Icons are laid out at a width-to-height ratio of 2:3.
    m_thumbList->setIconSize(QSize(PreviewThumbnails::kWidth, PreviewThumbnails::kWidth * 3 / 2));
    m_thumbList->setSpacing(6);
    m_thumbList->setMinimumWidth(PreviewThumbnails::kWidth + 40);
    // A row of the list is a 0-based page index.
    connect(m_thumbList, &QListView::clicked, this,
            [this](const QModelIndex& index) { goToPage(index.row()); });
    m_generateTimer = new QTimer(this);
    // With interval 0 the timer fires whenever the event loop is idle, so generation goes on in
    // slices and the window stays responsive.
    m_generateTimer->setInterval(0);
    connect(m_generateTimer, &QTimer::timeout, this, &PreviewDialog::generateSome);

    createActions();
    QToolBar* bar = createToolBar();
    // Close stands beside the toolbar, never in its overflow menu, however
    // narrow the window and however wide the page count grows.
    m_closeButton = new QToolButton(this);
    m_closeButton->setObjectName(u"Close"_s);
    m_closeButton->setDefaultAction(m_close);
    m_closeButton->setAutoRaise(true);
    m_closeButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 6, 0);
    top->setSpacing(0);
    top->addWidget(bar, 1);
    top->addWidget(m_closeButton);
    m_splitter = new QSplitter(this);
    m_splitter->addWidget(m_thumbList);
    m_splitter->addWidget(m_view);
    m_splitter->setStretchFactor(1, 1);
    // The page view cannot be collapsed away; the thumbnail list can.
    m_splitter->setCollapsible(1, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(top);
    layout->addWidget(createFindBar());
    layout->addWidget(m_splitter, 1);
    layout->addWidget(createStatusLine());
    m_view->setReport(&m_report);
    // While a run goes on, the view and thumbnails see only the pages it has finished.
    m_view->setPageCount(shownPages());
    m_thumbs->setReport(&m_report, shownPages());
    // Thumbnails show only when the setting is exactly "1"; a missing setting leaves them hidden.
    setThumbnailsVisible(setting(kThumbnailsKey) == u"1");
    connect(m_view, &PageView::zoomChanged, this, &PreviewDialog::updateNavigation);
    connect(m_view, &PageView::pageChanged, this, &PreviewDialog::updateNavigation);
    // Without a screen, 1024×768 is assumed. The window takes 3/4 of the width and 9/10 of the
    // height: 1920×1040 available gives 1440×936. restoreView() may then replace this with a
    // remembered geometry.
    const QSize available = screen() ? screen()->availableSize() : QSize(1024, 768);
    resize(available.width() * 3 / 4, available.height() * 9 / 10);
    restoreView();
    updateNavigation();
    // Keys go to the view first, so the wheel, Ctrl+C and Escape work at once.
    m_view->setFocus();
}

void PreviewDialog::createActions()
{
    // SP_CustomBase stands for "no icon". Each action is added to the dialog itself with a
    // window-wide shortcut, so its key works while the focus is in any child, including for
    // actions shown only inside the View menu.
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
    m_first = add(texts::firstPage(), QStyle::SP_MediaSkipBackward, QKeySequence(Qt::Key_Home),
                  &PreviewDialog::firstPage);
    m_previous = add(texts::previousPage(), QStyle::SP_MediaSeekBackward, QKeySequence(Qt::Key_PageUp),
                     &PreviewDialog::previousPage);
    m_next = add(texts::nextPage(), QStyle::SP_MediaSeekForward, QKeySequence(Qt::Key_PageDown),
                 &PreviewDialog::nextPage);
    m_last = add(texts::lastPage(), QStyle::SP_MediaSkipForward, QKeySequence(Qt::Key_End),
                 &PreviewDialog::lastPage);
    m_wholePage = add(texts::wholePage(), QStyle::SP_CustomBase, {},
                      [this] { m_view->setZoomMode(PageView::ZoomMode::WholePage); });
    m_pageWidth = add(texts::pageWidth(), QStyle::SP_CustomBase, {},
                      [this] { m_view->setZoomMode(PageView::ZoomMode::PageWidth); });
    m_actualSize = add(u"100 %"_s, QStyle::SP_CustomBase, QKeySequence(Qt::CTRL | Qt::Key_0),
                       [this] { m_view->setZoomFactor(1.0); });
    m_zoomIn =
        add(texts::zoomIn(), QStyle::SP_CustomBase, QKeySequence::ZoomIn, [this] { m_view->zoomIn(); });
    m_zoomOut =
        add(texts::zoomOut(), QStyle::SP_CustomBase, QKeySequence::ZoomOut, [this] { m_view->zoomOut(); });
    // Checkable actions hand their new checked state to the slot.
    m_continuous = add(texts::continuous(), QStyle::SP_CustomBase, {}, [this](bool on) {
        m_view->setContinuous(on);
        updateNavigation();
    });
    m_continuous->setCheckable(true);
    m_thumbnails = add(texts::thumbnails(), QStyle::SP_CustomBase, {}, [this](bool on) {
        setThumbnailsVisible(on);
        writeSetting(kThumbnailsKey, on ? u"1"_s : u"0"_s);
    });
    m_thumbnails->setCheckable(true);
    m_find = add(texts::find(), QStyle::SP_CustomBase, QKeySequence(Qt::CTRL | Qt::Key_F),
                 &PreviewDialog::showFindBar);
    m_findNext =
        add(texts::findNext(), QStyle::SP_CustomBase, QKeySequence(Qt::Key_F3), &PreviewDialog::findNext);
    m_findPrevious = add(texts::findPrevious(), QStyle::SP_CustomBase, QKeySequence(Qt::SHIFT | Qt::Key_F3),
                         &PreviewDialog::findPrevious);
    m_print =
        add(texts::print(), QStyle::SP_CustomBase, QKeySequence(Qt::CTRL | Qt::Key_P), &PreviewDialog::print);
    m_setup = add(texts::printerSetup(), QStyle::SP_CustomBase, {}, &PreviewDialog::printerSetup);
    m_save = add(texts::saveReport(), QStyle::SP_CustomBase, QKeySequence::Save, &PreviewDialog::saveReport);
    m_load = add(texts::loadReport(), QStyle::SP_CustomBase, QKeySequence::Open, &PreviewDialog::loadReport);
    // Close goes through reject(), the same path as Escape.
    m_close = add(texts::close(), QStyle::SP_CustomBase, {}, &PreviewDialog::reject);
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
    // With keyboard tracking off, the page changes only on Enter or when the focus leaves, so
    // typing "12" does not jump to page 1 first.
    m_pageBox->setKeyboardTracking(false);
    m_pageBox->setAccelerated(true);
    bar->addWidget(m_pageBox);
    // The box counts from 1, goToPage() from 0.
    connect(m_pageBox, &QSpinBox::valueChanged, this, [this](int value) { goToPage(value - 1); });
    bar->addAction(m_next);
    bar->addAction(m_last);
    m_pageLabel = new QLabel(bar);
    m_pageLabel->setObjectName(u"PageOf"_s);
    m_pageLabel->setContentsMargins(6, 0, 6, 0);
    bar->addWidget(m_pageLabel);
    bar->addSeparator();
    // A zoom can be typed ("130" or "130 %") or picked, fitted modes included.
    m_zoomBox = new QComboBox(bar);
    m_zoomBox->setObjectName(u"ZoomBox"_s);
    m_zoomBox->setEditable(true);
    // A typed zoom is applied but never added to the list.
    m_zoomBox->setInsertPolicy(QComboBox::NoInsert);
    m_zoomBox->addItems({m_wholePage->text(), m_pageWidth->text(), u"50 %"_s, u"75 %"_s, u"100 %"_s,
                         u"125 %"_s, u"150 %"_s, u"200 %"_s, u"400 %"_s});
    m_zoomBox->setMinimumContentsLength(10);
    // The list opens wide enough for the fitted modes' names, the box stays narrow.
    m_zoomBox->view()->setMinimumWidth(m_zoomBox->view()->sizeHintForColumn(0) +
                                       style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    m_zoomBox->setToolTip(texts::zoom());
    // Picking an item gives textActivated; Enter in the typed text is handled separately.
    connect(m_zoomBox, &QComboBox::textActivated, this, &PreviewDialog::applyZoomText);
    connect(m_zoomBox->lineEdit(), &QLineEdit::returnPressed, this,
            [this] { applyZoomText(m_zoomBox->currentText()); });
    bar->addWidget(m_zoomBox);
    // The view commands under one button, so that the file commands fit on
    // a small screen too; their shortcuts work all the same.
    auto* view = new QToolButton(bar);
    view->setObjectName(u"Zoom"_s);
    view->setText(texts::viewMenu());
    view->setPopupMode(QToolButton::InstantPopup);
    auto* viewMenu = new QMenu(view);
    for (QAction* action : {m_wholePage, m_pageWidth, m_actualSize, m_zoomIn, m_zoomOut})
        viewMenu->addAction(action);
    viewMenu->addSeparator();
    for (QAction* action : {m_continuous, m_thumbnails, m_find, m_findNext, m_findPrevious})
        viewMenu->addAction(action);
    view->setMenu(viewMenu);
    bar->addWidget(view);
    bar->addSeparator();
    for (QAction* action : {m_print, m_setup, m_save, m_load})
        bar->addAction(action);
    return bar;
}

QWidget* PreviewDialog::createFindBar()
{
    m_findBar = new QWidget(this);
    m_findBar->setObjectName(u"FindBar"_s);
    auto* row = new QHBoxLayout(m_findBar);
    row->setContentsMargins(6, 3, 6, 3);
    row->addWidget(new QLabel(texts::findLabel(), m_findBar));
    m_findText = new QLineEdit(m_findBar);
    m_findText->setObjectName(u"FindText"_s);
    m_findText->setClearButtonEnabled(true);
    row->addWidget(m_findText, 1);
    // The find bar's buttons trigger the same actions as F3 and Shift+F3.
    const auto button = [this, row](const QString& text, QAction* action) {
        auto* b = new QToolButton(m_findBar);
        b->setText(text);
        b->setToolTip(action->text());
        connect(b, &QToolButton::clicked, action, &QAction::trigger);
        row->addWidget(b);
    };
    button(texts::findBarPrevious(), m_findPrevious);
    button(texts::findBarNext(), m_findNext);
    m_findCount = new QLabel(m_findBar);
    m_findCount->setObjectName(u"FindCount"_s);
    m_findCount->setMinimumWidth(120);
    row->addWidget(m_findCount);
    // The search starts again on every change of the text.
    connect(m_findText, &QLineEdit::textChanged, this, &PreviewDialog::find);
    connect(m_findText, &QLineEdit::returnPressed, this, [this] {
        // Shift+Enter searches backwards.
        if (QGuiApplication::keyboardModifiers() & Qt::ShiftModifier)
            findPrevious();
        else
            findNext();
    });
    m_findBar->hide();
    return m_findBar;
}

QWidget* PreviewDialog::createStatusLine()
{
    m_statusLine = new QWidget(this);
    m_statusLine->setObjectName(u"StatusLine"_s);
    auto* row = new QHBoxLayout(m_statusLine);
    row->setContentsMargins(6, 3, 6, 3);
    m_status = new QLabel(m_statusLine);
    m_status->setObjectName(u"Status"_s);
    row->addWidget(m_status, 1);
    m_cancel = new QPushButton(texts::cancel(), m_statusLine);
    m_cancel->setObjectName(u"Cancel"_s);
    m_cancel->setAutoDefault(false);
    connect(m_cancel, &QPushButton::clicked, this, &PreviewDialog::cancelWork);
    row->addWidget(m_cancel);
    m_statusLine->hide();
    return m_statusLine;
}

// While a run goes on, only its finished pages count.
qsizetype PreviewDialog::shownPages() const
{
    return m_run ? m_run->readyPages() : m_report.pages.size();
}

qsizetype PreviewDialog::currentPage() const
{
    return m_view->page();
}

// The view is not told the page it already shows, so a repeated click does not scroll back to the
// page's top. The view clamps the index: previousPage() on page 0 asks for -1 and stays on 0.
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
    goToPage(shownPages() - 1);
}

// Recomputes every enabled state and label from the page count, the current page, m_busy, m_run
// and m_runCancelled. Nearly every change calls it.
void PreviewDialog::updateNavigation()
{
    const qsizetype count = shownPages();
    const qsizetype page = currentPage();
    m_first->setEnabled(page > 0);
    m_previous->setEnabled(page > 0);
    m_next->setEnabled(page + 1 < count);
    m_last->setEnabled(page + 1 < count);
    // Blocked, so setting the value does not come back through valueChanged into goToPage().
    const QSignalBlocker blocker(m_pageBox);
    // The range is at least 1, so a report without pages still has a valid, though disabled, box.
    m_pageBox->setRange(1, int(std::max<qsizetype>(1, count)));
    m_pageBox->setValue(int(page + 1));
    m_pageBox->setEnabled(count > 0);
    // A report without pages (one that is not printed when empty) has
    // nothing to print or save; loading a file is still offered. Pages cut
    // short by a cancel are not saved as if they were the report.
    m_print->setEnabled(count > 0 && !m_busy);
    m_save->setEnabled(count > 0 && !m_busy && !m_runCancelled);
    m_load->setEnabled(!m_busy);
    // loadFrom() marks the setup action through its data, which keeps it disabled from then on.
    m_setup->setEnabled(!m_busy && m_setup->data().toString().isEmpty());
    const QString total = m_run            ? texts::pagesSoFar(count)
                          : m_runCancelled ? texts::pagesBeforeCancel(count)
                                           : QString::number(count);
    // The zoom is shown as a percentage: a factor of 1.25 shows as 125.
    m_pageLabel->setText(texts::pageOf(count > 0 ? page + 1 : 0, total, qRound(m_view->zoomFactor() * 100)));
    updateZoomBox();
    // Thumbnails are kept in step only while visible; setThumbnailsVisible() calls this again when
    // they are shown. The row check covers a list that has fewer rows than the view has pages.
    if (!m_thumbList->isHidden() && page < m_thumbs->rowCount()) {
        const QModelIndex index = m_thumbs->index(int(page));
        if (m_thumbList->currentIndex() != index) {
            m_thumbList->setCurrentIndex(index);
            m_thumbList->scrollTo(index);
        }
    }
}

void PreviewDialog::updateZoomBox()
{
    // While the operator is typing a zoom, their text is left alone.
    if (m_zoomBox->lineEdit()->hasFocus())
        return;
    const QSignalBlocker blocker(m_zoomBox);
    // The box always shows the factor in effect, in the fitted modes too.
    m_zoomBox->setEditText(u"%1 %"_s.arg(qRound(m_view->zoomFactor() * 100)));
}

void PreviewDialog::applyZoomText(const QString& text)
{
    if (text == m_wholePage->text()) {
        m_view->setZoomMode(PageView::ZoomMode::WholePage);
    } else if (text == m_pageWidth->text()) {
        m_view->setZoomMode(PageView::ZoomMode::PageWidth);
    } else {
        // "130 %" reads as 130, and "12,5" as 12.5, giving a factor of 0.125. A value outside 10
        // to 800, or text that is not a number, changes nothing.
        QString number = text;
        number.remove(u'%');
        number.replace(u',', u'.');
        bool ok = false;
        const double percent = number.trimmed().toDouble(&ok);
        if (ok && percent >= 10 && percent <= 800)
            m_view->setZoomFactor(percent / 100);
    }
    // The focus leaves the box first, so updateZoomBox() inside updateNavigation() is not skipped
    // and the box shows the zoom actually in effect.
    m_view->setFocus();
    updateNavigation();
}

bool PreviewDialog::printerSetupEnabled() const
{
    return m_setup->isEnabled();
}

void PreviewDialog::setRowsProvider(RowsProvider rows)
{
    m_rows = std::move(rows);
}

void PreviewDialog::setThumbnailsVisible(bool visible)
{
    // Narrowed only when the list turns from hidden to shown, so a width the operator dragged is
    // kept while the list stays visible.
    if (visible && m_thumbList->isHidden())
        narrowThumbnails();
    m_thumbList->setVisible(visible);
    const QSignalBlocker blocker(m_thumbnails);
    m_thumbnails->setChecked(visible);
    if (visible)
        updateNavigation();
}

void PreviewDialog::narrowThumbnails()
{
    // The miniatures take the room they need; the page keeps the rest.
    m_splitter->setSizes({m_thumbList->minimumWidth(), QWIDGETSIZE_MAX / 2});
}

void PreviewDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The splitter shares the room out on its first show, whatever it was told before.
    if (!event->spontaneous() && !m_thumbList->isHidden())
        narrowThumbnails();
}

bool PreviewDialog::thumbnailsVisible() const
{
    return !m_thumbList->isHidden();
}

// --- Generation in the event loop -----------------------------------------

void PreviewDialog::generateSome()
{
    // While long work runs, processEvents() in its Progress may deliver ticks; they do nothing
    // then.
    if (!m_run || m_busy)
        return;
    m_run->advance(kGenerateSliceMs);
    const qsizetype ready = m_run->readyPages();
    // A finished run goes to stopRun(false), which shows every page; otherwise the ready count is
    // passed on.
    if (m_run->finished()) {
        stopRun(false);
        return;
    }
    m_view->setPageCount(ready);
    m_thumbs->setCount(ready);
    searchNewPages();
    // The progress line appears only once the preview has been open longer than the delay.
    if (m_runClock.elapsed() >= kShowProgressAfterMs) {
        m_status->setText(texts::generating().arg(ready));
        m_cancel->show();
        m_statusLine->show();
    }
    updateNavigation();
}

// Ends background generation. A cancel keeps the finished pages only; either way the view switches
// to showing every page of m_report. The status line then shows the cancel message, or is hidden
// unless long work is using it.
void PreviewDialog::stopRun(bool cancelled)
{
    if (!m_run)
        return;
    m_generateTimer->stop();
    if (cancelled) {
        // The page in the making is left out.
        m_report.pages.resize(m_run->readyPages());
    }
    m_run.reset();
    m_runCancelled = cancelled;
    m_view->setPageCount(-1);
    m_thumbs->setCount(m_report.pages.size());
    searchNewPages();
    if (cancelled) {
        m_status->setText(texts::cancelledAfter(m_report.pages.size()));
        m_cancel->hide();
        m_statusLine->show();
    } else if (!m_busy) {
        m_statusLine->hide();
    }
    updateNavigation();
}

// Runs the rest of the report in the foreground with progress and Cancel. Returns true only when
// the report is complete: a run cancelled now, or one cancelled earlier (m_run empty,
// m_runCancelled set), gives false, so exports and prints refuse cut-short pages.
bool PreviewDialog::finishGeneration()
{
    if (!m_run)
        return !m_runCancelled;
    m_generateTimer->stop();
    // A total of -1 means the label has a single %1, the pages done.
    const Progress progress = beginWork(texts::generating(), -1);
    m_busyClock = m_runClock; // the run has been going on since the preview opened
    // advance() returns true while there is more to do; a false from the progress callback means
    // Cancel was pressed.
    while (m_run->advance(kGenerateSliceMs)) {
        if (!progress(m_run->readyPages()))
            break;
    }
    const bool done = m_run->finished();
    // endWork() comes before stopRun(): endWork() hides the status line, then a cancel's message
    // is shown again by stopRun().
    endWork();
    stopRun(!done);
    return done;
}

// --- Long work: progress line and Cancel -----------------------------------

Progress PreviewDialog::beginWork(const QString& label, qsizetype total)
{
    m_busy = true;
    m_cancelRequested = false;
    m_busyClock.start();
    m_pumpClock.start();
    updateNavigation();
    return [this, label, total](qsizetype done) {
        if (m_busyClock.elapsed() >= kShowProgressAfterMs) {
            m_status->setText(total >= 0 ? label.arg(done).arg(total) : label.arg(done));
            m_cancel->show();
            m_statusLine->show();
        }
        // Let the window repaint and the Cancel button work.
        if (m_pumpClock.elapsed() >= 40) {
            QCoreApplication::processEvents();
            m_pumpClock.restart();
        }
        // False asks the caller to stop.
        return !m_cancelRequested;
    };
}

void PreviewDialog::endWork()
{
    // The status line is hidden even if it was never shown.
    m_busy = false;
    m_cancelRequested = false;
    m_statusLine->hide();
    updateNavigation();
}

QString PreviewDialog::statusText() const
{
    return m_statusLine->isHidden() ? QString() : m_status->text();
}

void PreviewDialog::cancelWork()
{
    // During long work only a flag is set, seen at the next progress call; during background
    // generation the run stops at once and keeps its finished pages.
    if (m_busy)
        m_cancelRequested = true;
    else if (m_run)
        stopRun(true);
}

void PreviewDialog::restoreView()
{
    // "WholePage", an empty value or a damaged one leaves the view's zoom as it is.
    const QString zoom = setting(kZoomKey).trimmed();
    if (zoom == kPageWidthValue) {
        m_view->setZoomMode(PageView::ZoomMode::PageWidth);
    } else if (zoom != kWholePageValue) {
        bool ok = false;
        const int percent = zoom.toInt(&ok);
        if (ok && percent >= kMinZoomPercent && percent <= kMaxZoomPercent)
            m_view->setZoomFactor(percent / 100.0);
    }
    if (setting(kContinuousKey) == u"1") {
        m_continuous->setChecked(true);
        m_view->setContinuous(true);
    }
    // The remembered geometry is used only if some screen shows enough of it; otherwise the size
    // chosen in build() stays.
    if (const std::optional<QRect> saved = parseGeometry(setting(kGeometryKey))) {
        if (QScreen* shown = screenShowing(*saved)) {
            // Never larger than the screen it is on now.
            const QRect room = shown->availableGeometry();
            QRect window = *saved;
            // Example: a saved 2000×1200 on a screen with 1920×1040 available becomes 1920×1040,
            // and never smaller than minimumSizeHint().
            window.setSize(window.size().boundedTo(room.size()).expandedTo(minimumSizeHint()));
            setGeometry(window);
        }
    }
    // Maximizing comes after setGeometry(), so the remembered size is the one the window returns
    // to from maximized.
    if (setting(kMaximizedKey) == u"1")
        setWindowState(windowState() | Qt::WindowMaximized);
}

void PreviewDialog::rememberView()
{
    switch (m_view->zoomMode()) {
    case PageView::ZoomMode::WholePage:
        writeSetting(kZoomKey, kWholePageValue);
        break;
    case PageView::ZoomMode::PageWidth:
        writeSetting(kZoomKey, kPageWidthValue);
        break;
    case PageView::ZoomMode::Factor:
        writeSetting(kZoomKey, QString::number(qRound(m_view->zoomFactor() * 100)));
        break;
    }
    writeSetting(kContinuousKey, m_view->continuous() ? u"1"_s : u"0"_s);
    const bool maximized = isMaximized();
    // When maximized, normalGeometry() is the size to return to, not the one that fills the
    // screen.
    const QRect window = maximized ? normalGeometry() : geometry();
    // An invalid geometry is not written, so the last good one stays.
    if (window.isValid())
        writeSetting(
            kGeometryKey,
            u"%1,%2,%3,%4"_s.arg(window.x()).arg(window.y()).arg(window.width()).arg(window.height()));
    writeSetting(kMaximizedKey, maximized ? u"1"_s : u"0"_s);
}

void PreviewDialog::done(int result)
{
    // accept() and reject() both end here; the view is remembered only if the window was shown.
    if (isVisible())
        rememberView();
    QDialog::done(result);
}

void PreviewDialog::reject()
{
    // Escape or Close while work runs stops the work; the window stays.
    if (m_busy) {
        m_cancelRequested = true;
        return;
    }
    // Escape with the focus inside the find bar closes the bar only. m_closing skips this when
    // QDialog::closeEvent() calls reject(), so the title bar's close button always closes.
    if (!m_closing && m_findBar->isVisible() && m_findBar->isAncestorOf(focusWidget())) {
        // The bar goes and its highlights with it; F3 finds the same text again.
        m_findBar->hide();
        m_view->setMatches({}, -1);
        m_view->setFocus();
        return;
    }
    // The timer stops and the run is dropped before closing, so no slice runs on a closed dialog.
    m_generateTimer->stop();
    m_run.reset();
    QDialog::reject();
}

void PreviewDialog::closeEvent(QCloseEvent* event)
{
    // Closing during long work only asks it to stop; the window stays open.
    if (m_busy) {
        m_cancelRequested = true;
        event->ignore();
        return;
    }
    m_generateTimer->stop();
    m_run.reset();
    // The window's close button closes the window, wherever the focus is.
    m_closing = true;
    QDialog::closeEvent(event);
    m_closing = false;
}

// --- Find ------------------------------------------------------------------

void PreviewDialog::showFindBar()
{
    m_findBar->show();
    m_findText->setFocus();
    m_findText->selectAll();
}

void PreviewDialog::find(const QString& text)
{
    // When called from code, the text is set with signals blocked, so textChanged does not call
    // find() again.
    if (m_findText->text() != text) {
        const QSignalBlocker blocker(m_findText);
        m_findText->setText(text);
    }
    m_finder.start(text);
    m_finder.searchNewPages(m_report, shownPages());
    // The first match at or after the page on screen becomes current.
    goToMatch(m_finder.firstFrom(currentPage()));
}

void PreviewDialog::searchNewPages()
{
    // The current match is kept while pages are added; when none was current, the first match is
    // taken.
    const qsizetype current = m_finder.current();
    if (m_finder.searchNewPages(m_report, shownPages()))
        goToMatch(current < 0 ? 0 : current);
}

void PreviewDialog::goToMatch(qsizetype index)
{
    m_finder.setCurrent(index);
    m_view->setMatches(m_finder.matches(), m_finder.current());
    // The count text is told whether generation is still going.
    m_findCount->setText(m_finder.countText(m_run != nullptr));
    updateNavigation();
}

void PreviewDialog::findNext()
{
    // Without text to look for, F3 opens the bar to type it.
    if (m_finder.needle().isEmpty()) {
        showFindBar();
        return;
    }
    // Shown again in case Escape hid it, so the highlights return with the bar.
    m_findBar->show();
    if (!m_finder.matches().isEmpty())
        goToMatch(m_finder.next());
}

void PreviewDialog::findPrevious()
{
    if (m_finder.needle().isEmpty()) {
        showFindBar();
        return;
    }
    m_findBar->show();
    if (!m_finder.matches().isEmpty())
        goToMatch(m_finder.previous());
}

// --- Files -------------------------------------------------------------------

bool PreviewDialog::saveTo(const QString& path, FileType type)
{
    // PNG goes straight to savePng() with every page at 150 dpi; savePng() finishes generation
    // itself.
    if (type == FileType::Png)
        return savePng(path, 0, m_report.pages.size() - 1, 150);
    if (m_busy || !finishGeneration())
        return false;
    // CSV needs a rows provider, which a loaded report never has.
    if (type == FileType::Csv && !m_rows) {
        showExportError({path, texts::noRowsToExport()});
        return false;
    }
    ExportError error;
    bool saved = false;
    switch (type) {
    case FileType::Pdf:
        // Only the PDF gets a progress line; its work ends right after.
        saved = exportPdf(m_report, path, beginWork(texts::writingPdf(), m_report.pages.size()), &error);
        endWork();
        break;
    case FileType::PreparedReport:
        saved = exportQrp(m_report, path, &error);
        break;
    case FileType::Csv:
        saved = exportCsv(m_rows(), path, &error);
        break;
    case FileType::Png:
        break;
    }
    if (!saved)
        showExportError(error);
    return saved;
}

bool PreviewDialog::savePng(const QString& path, qsizetype from, qsizetype to, int dpi)
{
    if (m_busy || !finishGeneration())
        return false;
    // The range is clamped to the pages there are; an empty range returns false without a message.
    // With 5 pages, 3 to 9 passes (3 ≤ 4), 6 to 9 does not (6 > 4).
    if (std::max<qsizetype>(0, from) > std::min<qsizetype>(to, m_report.pages.size() - 1))
        return false;
    ExportError error;
    // The progress total is the number of pages asked for: 3 to 9 gives 7.
    const bool saved =
        exportPng(m_report, path, from, to, dpi, beginWork(texts::writingPictures(), to - from + 1), &error);
    endWork();
    if (!saved)
        showExportError(error);
    return saved;
}

void PreviewDialog::showExportError(const ExportError& error)
{
    // A cancel is the operator's own choice: nothing to tell.
    if (error.reason.isEmpty())
        return;
    // An error not tied to a file is shown as it is.
    if (error.file.isEmpty())
        msg::error(error.reason);
    else
        msg::error(texts::cannotSave(QDir::toNativeSeparators(error.file), error.reason));
}

bool PreviewDialog::loadFrom(const QString& path)
{
    if (m_busy)
        return false;
    PreparedReport loaded;
    QString message;
    const QrpError result = loadQrp(path, loaded, &message);
    // A missing file gets an information message, any other failure an error; either way the shown
    // report is kept.
    if (result == QrpError::NotFound) {
        msg::information(message);
        return false;
    }
    if (result != QrpError::None) {
        msg::error(message);
        return false;
    }
    // A run still going writes into the pages being replaced: it stops first.
    m_generateTimer->stop();
    m_run.reset();
    m_runCancelled = false;
    m_statusLine->hide();
    m_report = std::move(loaded);
    // A saved report keeps no title: its PDF and its copies take the file's name.
    m_report.title = QFileInfo(path).completeBaseName();
    m_documentName = m_report.title;
    // Loaded pages keep the setup they were made with, cannot be generated
    // again and have no rows.
    m_regenerate = nullptr;
    m_rows = nullptr;
    // The mark keeps Printer setup disabled through updateNavigation().
    m_setup->setData(u"loaded"_s);
    m_view->setReport(&m_report);
    m_thumbs->setReport(&m_report, m_report.pages.size());
    // The same text is searched again in the new pages, so the highlights and count fit them.
    m_finder.forgetFonts();
    find(m_finder.needle());
    updateNavigation();
    return true;
}

bool PreviewDialog::printTo(QPrinter& printer)
{
    if (m_busy || !finishGeneration())
        return false;
    // With a regenerate function the report is laid out again for printing and that copy is
    // printed, while the preview keeps its own pages. An empty result, as on cancel, prints
    // nothing.
    std::optional<PreparedReport> fresh;
    if (m_regenerate) {
        const Progress progress = beginWork(texts::generatingForPrinter(), -1);
        {
            // The progress is in effect only inside this block, so it ends before endWork().
            const ScopedProgress scope(progress);
            fresh = m_regenerate();
        }
        endWork();
        if (!fresh)
            return false;
    }
    const PreparedReport& pages = fresh ? *fresh : m_report;
    // The queue lists the job by the report's title.
    printer.setDocName(windowTitle());
    // The number of sheets the chosen range gives is the progress total; the page on screen serves
    // the dialog's current-page option.
    const qsizetype sheets = printRange(pages, printer, currentPage()).sheets();
    ExportError error;
    const bool printed =
        printPages(pages, printer, beginWork(texts::printing(), sheets), &error, currentPage());
    endWork();
    if (!printed)
        showExportError(error);
    return printed;
}

void PreviewDialog::print()
{
    if (!m_print->isEnabled() || m_busy)
        return;
    // Without any installed printer there is only a message, not an empty print dialog.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        msg::information(texts::noPrinter());
        return;
    }
    // Generation is finished first, so the dialog's page range covers the whole report.
    if (!finishGeneration())
        return;
    QPrintDialog dialog(m_printer.get(), this);
    dialog.setWindowTitle(texts::print());
    dialog.setMinMax(1, int(m_report.pages.size()));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies);
    if (dialog.exec() == QDialog::Accepted)
        printTo(*m_printer);
}

void PreviewDialog::printerSetup()
{
    if (!m_setup->isEnabled())
        return;
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        msg::information(texts::noPrinter());
        return;
    }
    // The printer chosen here is the one print() offers; paper and margins
    // stay the report's own.
    QPrintDialog dialog(m_printer.get(), this);
    dialog.setWindowTitle(texts::printerSetup());
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    // Confirming the choice prints nothing: its button does not say "Imprimir".
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(texts::confirmPrinter());
    }
    dialog.exec();
}

QString PreviewDialog::startFolder() const
{
    // The remembered folder is used only while it still exists; then the documents folder, then
    // home.
    const QString remembered = setting(kFolderKey);
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
        return remembered;
    // A folder that is not there would be offered as the file's name.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void PreviewDialog::setDocumentName(const QString& name)
{
    m_documentName = name;
}

QString PreviewDialog::suggestedPath(FileType type) const
{
    // Example: no document name and the title "Report: May" give "Report- May.pdf" in the start
    // folder.
    const QString name = fileNameFrom(m_documentName.isEmpty() ? windowTitle() : m_documentName);
    return QDir(startFolder()).filePath(name + u'.' + suffixOf(type));
}

void PreviewDialog::rememberFolder(const QString& path)
{
    writeSetting(kFolderKey, QFileInfo(path).absolutePath());
}

void PreviewDialog::saveReport()
{
    if (!m_save->isEnabled() || m_busy)
        return;
    QFileDialog dialog(this, texts::saveReportTitle(), startFolder());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // CSV is offered only when there are rows to export.
    QStringList filters{texts::qrpFilter(), texts::pdfFilter(), texts::pngFilter()};
    if (m_rows)
        filters.append(texts::csvFilter());
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(u"QRP"_s);
    dialog.selectFile(suggestedPath(FileType::PreparedReport));
    // Another type takes its own extension, on the name as typed so far.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        const FileType type = filter == texts::pdfFilter()   ? FileType::Pdf
                              : filter == texts::pngFilter() ? FileType::Png
                              : filter == texts::csvFilter() ? FileType::Csv
                                                             : FileType::PreparedReport;
        dialog.setDefaultSuffix(suffixOf(type));
        // Only the toolkit's own dialog (the one with widgets): the system's
        // dialog on Windows tells no typed name while it is open, and would
        // get the whole offered path back as its name.
        if (!dialog.findChild<QComboBox*>(u"fileTypeCombo"_s))
            return;
        const QStringList typed = dialog.selectedFiles();
        if (!typed.isEmpty() && !QFileInfo(typed.constFirst()).completeBaseName().isEmpty())
            dialog.selectFile(QFileInfo(typed.constFirst()).completeBaseName() + u'.' + suffixOf(type));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    rememberFolder(path);
    const QString filter = dialog.selectedNameFilter();
    // A typed extension counts as much as the selected filter: "a.pdf" under the QRP filter is
    // saved as PDF. Checks go PDF, CSV, PNG, and anything else is a prepared report.
    const auto is = [&](const QString& wanted, const QString& suffix) {
        return filter == wanted || path.endsWith(suffix, Qt::CaseInsensitive);
    };
    if (is(texts::pdfFilter(), u".pdf"_s)) {
        saveTo(path, FileType::Pdf);
    } else if (m_rows && is(texts::csvFilter(), u".csv"_s)) {
        saveTo(path, FileType::Csv);
    } else if (is(texts::pngFilter(), u".png"_s)) {
        PngPages pages;
        // The dialog counts pages from 1; savePng() from 0.
        if (askPngPages(this, int(m_report.pages.size()), int(currentPage() + 1), pages))
            savePng(path, pages.from - 1, pages.to - 1, pages.dpi);
    } else {
        saveTo(path, FileType::PreparedReport);
    }
}

void PreviewDialog::loadReport()
{
    if (m_busy)
        return;
    QFileDialog dialog(this, texts::loadReportTitle(), startFolder());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Any name may be typed: a missing file gets its own message.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({texts::qrpFilter()});
    dialog.setDefaultSuffix(u"QRP"_s);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // The folder is remembered even if loading then fails.
    rememberFolder(dialog.selectedFiles().constFirst());
    loadFrom(dialog.selectedFiles().constFirst());
}

} // namespace qre
