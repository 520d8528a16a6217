/*
 * Holds a report's bands and their elements and drives its generation. `prepare` runs a
 * `ReportGenerator` to the end, while `ReportRun` runs one in time slices for the preview. Either
 * one, while running, installs its generator in `m_generator`, so `newPage` can reach it from
 * callbacks, and restores the previous one afterwards. `ScopedProgress` installs a progress
 * callback for a scope, stacked on any outer one, which `prepare` uses when it is given none.
 */
#include "reportengine/Report.h"

#include "reportengine/PageRenderer.h"
#include "reportengine/PreviewDialog.h"
#include "reportengine/ReportExport.h"
#include "reportengine/ReportGenerator.h"
#include "reportengine/Texts.h"

#include <QElapsedTimer>

#include <utility>

namespace qre {

Report::Report() = default;
Report::~Report() = default;

Band& Report::addBand(BandKind kind, const QString& name, double heightMm)
{
    // Each band is held by a unique_ptr, so the reference returned stays valid as more bands are
    // added.
    return *m_bands.emplace_back(std::make_unique<Band>(kind, name, heightMm));
}

Band* Report::band(BandKind kind)
{
    for (const auto& band : m_bands) {
        if (band->kind() == kind)
            return band.get();
    }
    return nullptr;
}

Band* Report::band(const QString& name)
{
    for (const auto& band : m_bands) {
        // The first band whose name matches, ignoring case.
        if (band->name().compare(name, Qt::CaseInsensitive) == 0)
            return band.get();
    }
    return nullptr;
}

template <typename T> T* Report::findElement(const QString& name)
{
    // Callbacks look labels up for every row: remember where each one was
    // found, and check on every hit that it is still there.
    const QString key = name.toLower();
    // A remembered position is used only if both indices are still in range, the element there is
    // of type T and its name still matches; otherwise the full scan below runs.
    if (const auto it = m_elementIndex.constFind(key); it != m_elementIndex.constEnd()) {
        const auto [b, e] = it.value();
        if (b < m_bands.size() && e < m_bands[b]->elements().size()) {
            if (T* item = std::get_if<T>(&m_bands[b]->elements()[e]);
                item && item->name.compare(name, Qt::CaseInsensitive) == 0)
                return item;
        }
    }
    for (size_t b = 0; b < m_bands.size(); ++b) {
        auto& elements = m_bands[b]->elements();
        for (size_t e = 0; e < elements.size(); ++e) {
            if (T* item = std::get_if<T>(&elements[e]);
                item && item->name.compare(name, Qt::CaseInsensitive) == 0) {
                // Inserting replaces any stale position under the same lowercased key.
                m_elementIndex.insert(key, {b, e});
                return item;
            }
        }
    }
    return nullptr;
}

Label* Report::label(const QString& name)
{
    return findElement<Label>(name);
}
Shape* Report::shape(const QString& name)
{
    return findElement<Shape>(name);
}
Image* Report::image(const QString& name)
{
    return findElement<Image>(name);
}

bool Report::setCaption(const QString& labelName, const QString& caption)
{
    Label* found = label(labelName);
    if (found)
        found->caption = caption;
    return found != nullptr;
}

void Report::newPage()
{
    // With no generator running, a new page request does nothing.
    if (m_generator)
        m_generator->newPageRequested();
}

namespace {
const Progress* g_progress = nullptr;
} // namespace

// The outer pointer is saved so nested scopes restore it; scopes must end in the reverse order
// they began.
ScopedProgress::ScopedProgress(Progress progress)
    : m_progress(std::move(progress))
    , m_outer(g_progress)
{
    g_progress = &m_progress;
}

ScopedProgress::~ScopedProgress()
{
    g_progress = m_outer;
}

const Progress* ScopedProgress::current()
{
    return g_progress;
}

std::optional<PreparedReport> Report::prepare(const Progress& progress)
{
    // A progress given here wins; an empty one falls back to the innermost ScopedProgress, if any.
    const Progress* told = progress ? &progress : ScopedProgress::current();
    PreparedReport prepared;
    ReportGenerator generator(*this, prepared);
    ReportGenerator* const outer = m_generator;
    m_generator = &generator;
    bool done = generator.start();
    qsizetype reported = 0;
    while (done && generator.step()) {
        // The callback is told only when the count of ready pages has changed; a false return
        // cancels the run.
        if (told && generator.readyPages() != reported) {
            reported = generator.readyPages();
            if (!(*told)(reported))
                done = false;
        }
    }
    // Restored on cancel as well, so a nested prepare leaves the outer generator in place.
    m_generator = outer;
    if (!done)
        return std::nullopt;
    return prepared;
}

bool Report::exportPdf(const QString& path, QString* error, const Progress& progress)
{
    const std::optional<PreparedReport> prepared = prepare(progress);
    if (!prepared)
        return false;
    ExportError failure;
    if (qre::exportPdf(*prepared, path, progress, &failure))
        return true;
    // An export failure without a reason is reported as a cancellation.
    if (error)
        *error = failure.reason.isEmpty() ? texts::cancelled() : failure.reason;
    return false;
}

void Report::preview(QWidget* parent)
{
    auto run = std::make_unique<ReportRun>(*this);
    if (!run->start())
        return;
    // The preview opens with its first page; a short report is finished by then.
    QElapsedTimer clock;
    clock.start();
    // Runs in 20 ms slices until the report is finished, or until at least one page is ready and
    // 100 ms have passed.
    while (run->advance(20) && (run->readyPages() < 1 || clock.elapsed() < 100)) {
    }
    PreviewDialog dialog(
        std::move(run), [this] { return prepare(); }, parent);
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    dialog.setDocumentName(fileName.isEmpty() ? title : fileName);
    if (rowsProvider)
        dialog.setRowsProvider(rowsProvider);
    dialog.exec();
}

// The generator writes into the owned report, which m_pages also points at until moveOutput.
ReportRun::ReportRun(Report& report)
    : m_report(report)
    , m_own(std::make_unique<PreparedReport>())
    , m_pages(m_own.get())
    , m_generator(std::make_unique<ReportGenerator>(report, *m_own))
{
}

ReportRun::~ReportRun() = default;

bool ReportRun::start()
{
    ReportGenerator* const outer = std::exchange(m_report.m_generator, m_generator.get());
    const bool started = m_generator->start();
    m_report.m_generator = outer;
    return started;
}

bool ReportRun::advance(int milliseconds)
{
    if (m_generator->finished())
        return false;
    QElapsedTimer clock;
    clock.start();
    ReportGenerator* const outer = std::exchange(m_report.m_generator, m_generator.get());
    // The clock is read every few rows: a row takes microseconds.
    int rows = 0;
    while (m_generator->step()) {
        // Elapsed time is checked only every 16th row, so a slice can run past its budget by up to
        // 15 rows.
        if (++rows % 16 == 0 && clock.elapsed() >= milliseconds)
            break;
    }
    m_report.m_generator = outer;
    // True while the generator still has work.
    return !m_generator->finished();
}

bool ReportRun::finished() const
{
    return m_generator->finished();
}

qsizetype ReportRun::readyPages() const
{
    return m_generator->readyPages();
}

void ReportRun::moveOutput(PreparedReport& to)
{
    m_generator->moveOutput(to);
    // From here the pages are read from the destination, and the owned storage is released.
    m_pages = &to;
    m_own.reset();
}

} // namespace qre
