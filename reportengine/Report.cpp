#include "reportengine/Report.h"

#include "reportengine/PageRenderer.h"
#include "reportengine/PreviewDialog.h"
#include "reportengine/ReportGenerator.h"

namespace qre {

Report::Report() = default;
Report::~Report() = default;

Band& Report::addBand(BandKind kind, const QString& name, double heightMm)
{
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
    if (m_generator)
        m_generator->newPageRequested();
}

std::optional<PreparedReport> Report::prepare()
{
    PreparedReport prepared;
    ReportGenerator generator(*this, prepared);
    ReportGenerator* const outer = m_generator;
    m_generator = &generator;
    const bool done = generator.run();
    m_generator = outer;
    if (!done)
        return std::nullopt;
    return prepared;
}

bool Report::exportPdf(const QString& path, QString* error)
{
    const std::optional<PreparedReport> prepared = prepare();
    if (!prepared)
        return false;
    return writePdf(*prepared, path, error);
}

void Report::preview(QWidget* parent)
{
    std::optional<PreparedReport> prepared = prepare();
    if (!prepared)
        return;
    PreviewDialog dialog(
        std::move(*prepared), [this] { return prepare(); }, parent);
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    dialog.exec();
}

} // namespace qre
