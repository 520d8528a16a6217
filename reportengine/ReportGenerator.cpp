/*
 * Turns a Report's bands and callbacks into the pages of a PreparedReport. start runs the report's
 * onBeforePrint; each step asks onNeedData for one row and prints the detail band; finish closes
 * the last page; run chains them for a whole generation in one call. Pages open only when
 * something prints: beginPage prints the page header and title, and endPage places the footer at
 * the paper's bottom and removes texts nothing can show. Every band is laid out before it is
 * emitted, because stretched or shrunk labels change its height. The current page, column and y
 * position are shared by all of these, and m_out may be repointed mid-run by moveOutput.
 */
#include "reportengine/ReportGenerator.h"

#include "reportengine/Report.h"

#include <algorithm>

namespace qre {

namespace {
// Tolerance for mm comparisons: a band ending 1e-6 mm past the body's bottom still counts as
// fitting, so rounding in summed heights does not push it to the next column.
constexpr double kSlack = 1e-6; // mm; an exact fit fits
// Shrinking never goes below this size; a line still too wide at 4 points is then cut with an
// ellipsis.
constexpr double kSmallestShrunkPoints = 4.0;

// The lines' widest width, after cutting every line wider than the largest
// paper to the characters that fit it: nothing past that can show, and a
// saved report keeps every width within what its reader accepts.
double capLineWidths(const TextMeasure& measure, quint16 font, QStringView caption, QList<TextLine>& lines)
{
    double widest = 0.0;
    for (TextLine& line : lines) {
        // fittingLength gets line.widthMm to update, so widest below counts the cut width and not
        // the original one.
        if (line.widthMm > kMaxPaperMm)
            line.length = measure.fittingLength(font, caption.sliced(line.start, line.length), kMaxPaperMm,
                                                line.widthMm);
        widest = std::max(widest, line.widthMm);
    }
    return widest;
}

// The line ended with an ellipsis within maxWidthMm, dropping characters (and
// the blanks before them) from its end to make room; widthMm becomes its width.
QString endedWithEllipsis(const TextMeasure& measure, quint16 font, QStringView line, double maxWidthMm,
                          double& widthMm)
{
    const QString ellipsis(1, QChar(0x2026));
    // Room for the ellipsis is taken off first: with maxWidthMm 20 and an ellipsis of 1.5 mm, the
    // text is cut to fit 18.5 mm.
    qsizetype kept = measure.fittingLength(font, line, maxWidthMm - measure.widthMm(font, ellipsis), widthMm);
    // Trailing blanks go, so "abc …" becomes "abc…"; kept may reach 0, leaving the ellipsis alone.
    while (kept > 0 && line[kept - 1].isSpace())
        --kept;
    const QString ended = line.first(kept).toString() + ellipsis;
    // Measured again over the joined string, since widthMm from fittingLength covers only the kept
    // text.
    widthMm = measure.widthMm(font, ended);
    return ended;
}
} // namespace

// m_out is a pointer so that moveOutput can redirect the rest of the run to another
// PreparedReport.
ReportGenerator::ReportGenerator(Report& report, PreparedReport& out)
    : m_report(report)
    , m_out(&out)
{
}

// False only when onBeforePrint cancelled; otherwise steps until the last page is closed.
bool ReportGenerator::run()
{
    if (!start())
        return false;
    while (step()) {
    }
    return true;
}

bool ReportGenerator::start()
{
    bool printReport = true;
    if (m_report.onBeforePrint)
        m_report.onBeforePrint(m_report, printReport);
    // A cancel sets m_done, so any later step returns false without calling onNeedData, and no
    // page is made.
    if (!printReport) {
        m_done = true;
        return false;
    }
    // Copied after the callback, so a title it sets reaches the pages.
    m_out->title = m_report.title; // as the callback left it
    // Without onNeedData the report finishes here, which also sets m_done so step never calls the
    // empty callback.
    if (!m_report.onNeedData)
        finish();
    return true;
}

bool ReportGenerator::step()
{
    if (m_done)
        return false;
    // m_firstRow makes moreData true only for the first call.
    bool moreData = m_firstRow;
    m_firstRow = false;
    // Only while this flag is set does newPageRequested act, so Report::newPage outside onNeedData
    // does nothing.
    m_inNeedData = true;
    m_report.onNeedData(m_report, moreData);
    m_inNeedData = false;
    if (!moreData) {
        finish();
        return false;
    }
    // The page opens only once the first row is confirmed, so header and title follow the first
    // onNeedData call.
    ensurePage();
    printDetail(m_report.band(BandKind::Detail));
    return true;
}

void ReportGenerator::finish()
{
    // A report without rows still gets its one page, unless told otherwise.
    if (m_pageOpen || m_report.page.printedWhenEmpty) {
        ensurePage();
        endPage(true);
    }
    m_done = true;
}

void ReportGenerator::moveOutput(PreparedReport& to)
{
    // The pages made so far move into `to`, and every later page is appended there.
    to = std::move(*m_out);
    m_out = &to;
}

void ReportGenerator::newPageRequested()
{
    if (!m_inNeedData)
        return;
    // On the first onNeedData call no page is open yet: only beginPage runs, and step's ensurePage
    // then finds the page already open.
    if (m_pageOpen)
        endPage(false);
    beginPage();
}

void ReportGenerator::ensurePage()
{
    if (!m_pageOpen)
        beginPage();
}

void ReportGenerator::beginPage()
{
    // Read before the new page is appended, so the first page is the one made into an empty list.
    const bool firstPage = m_out->pages.isEmpty();
    PreparedPage page;
    page.paperMm = m_report.page.paperSizeMm();
    m_out->pages.append(std::move(page));
    m_pageOpen = true;
    m_y = m_report.page.topMargin;
    // The header is left off the first page unless pageHeaderOnFirstPage; the title prints only
    // there, below the header.
    if (!firstPage || m_report.page.pageHeaderOnFirstPage)
        printFullWidth(m_report.band(BandKind::PageHeader));
    if (firstPage)
        printFullWidth(m_report.band(BandKind::Title));
    m_column = 0;
    // Later columns restart at this y, below the header and title.
    m_columnTop = m_y;
    m_columnUsed = false;
}

// Texts the reader cannot see: clipped away whole (a label of no width or
// height), or covered whole by a silver strip or an opaque picture drawn
// after them (a caption that the design keeps under a strip). They leave the
// page, so that the PDF's text, find and copy see only what the page shows.
void ReportGenerator::dropHiddenTexts(PreparedPage& page) const
{
    // Only these hide what is under them: silver-filled rectangles and pictures without an alpha
    // channel whose ref is a stored image.
    QList<qsizetype> strips; // opaque rectangles and pictures, in drawing order
    for (qsizetype i = 0; i < page.items.size(); ++i) {
        const PageItem& item = page.items.at(i);
        if ((item.kind == PageItem::Rectangle && (item.flags & PageItem::SilverFill)) ||
            (item.kind == PageItem::Picture && item.ref < quint32(m_out->images.size()) &&
             !m_out->images.at(item.ref).hasAlphaChannel()))
            strips.append(i);
    }
    QList<bool> hidden(page.items.size(), false);
    bool any = false;
    for (qsizetype i = 0; i < page.items.size(); ++i) {
        const PageItem& item = page.items.at(i);
        if (item.kind != PageItem::Text)
            continue;
        const double ascent = m_measure.ascentMm(item.font);
        // The text's ink: from its baseline minus the ascent, one line spacing tall, as wide as
        // the item.
        QRectF ink(item.x, item.y - ascent, item.w, m_measure.lineSpacingMm(item.font));
        // A ClipRect just before a text is the one emitLabel added for it, so the ink is cut to
        // it.
        if (i > 0 && page.items.at(i - 1).kind == PageItem::ClipRect) {
            const PageItem& clip = page.items.at(i - 1);
            ink = ink.intersected(QRectF(clip.x, clip.y, clip.w, clip.h));
        }
        bool covered = ink.isEmpty();
        for (qsizetype s = 0; s < strips.size() && !covered; ++s) {
            const PageItem& strip = page.items.at(strips.at(s));
            // Only items drawn later (higher index) cover a text; the strip is widened by kSlack
            // so one exactly over the text still contains it.
            covered = strips.at(s) > i && QRectF(strip.x, strip.y, strip.w, strip.h)
                                              .adjusted(-kSlack, -kSlack, kSlack, kSlack)
                                              .contains(ink);
        }
        if (covered) {
            hidden[i] = any = true;
            // The text's own clip goes too, so no ClipRect is left without its text.
            if (i > 0 && page.items.at(i - 1).kind == PageItem::ClipRect)
                hidden[i - 1] = true;
        }
    }
    // Nothing hidden: the page stays as it is.
    if (!any)
        return;
    PreparedPage shown;
    shown.paperMm = page.paperMm;
    for (qsizetype i = 0; i < page.items.size(); ++i) {
        if (hidden.at(i))
            continue;
        const PageItem& item = page.items.at(i);
        if (item.kind == PageItem::Text) {
            // Kept texts are added again through addText with their characters from textOf, not
            // copied as items.
            shown.addText(item.x, item.y, item.w, item.font, page.textOf(item));
        } else {
            shown.items.append(item);
        }
    }
    page = std::move(shown);
}

void ReportGenerator::endPage(bool last)
{
    Band* footer = m_report.band(BandKind::PageFooter);
    // The footer's onBeforePrint runs only when the footer is due on this page.
    if (footer && (!last || m_report.page.pageFooterOnLastPage) && bandWanted(footer)) {
        const BandLayout layout = layoutBand(*footer);
        const double paperBottom = m_report.page.paperSizeMm().height() - m_report.page.bottomMargin;
        // A stretched footer grows upward from the bottom margin: paper 297 mm, bottom margin 10,
        // footer 15 puts its top at 272.
        const double top = paperBottom - std::max(layout.height, footer->height());
        emitBand(*footer, layout, QPointF(m_report.page.leftMargin, top), paperBottom);
    }
    // Run after the footer so its strips can hide texts too.
    dropHiddenTexts(m_out->pages.last());
    m_pageOpen = false;
}

bool ReportGenerator::bandWanted(Band* band)
{
    // A kind with no band prints nothing and runs no callback.
    if (!band)
        return false;
    bool printBand = true;
    if (band->onBeforePrint)
        band->onBeforePrint(*band, printBand);
    return printBand;
}

void ReportGenerator::printFullWidth(Band* band)
{
    if (!bandWanted(band))
        return;
    const BandLayout layout = layoutBand(*band);
    emitBand(*band, layout, QPointF(m_report.page.leftMargin, m_y), bodyBottom());
    // m_y moves by the laid-out height, which stretched labels may make larger than the band's.
    m_y += layout.height;
}

void ReportGenerator::printDetail(Band* band)
{
    if (!bandWanted(band))
        return;
    const BandLayout layout = layoutBand(*band);
    // A band that does not fit goes to the next column or page; one that
    // does not fit an empty column either prints there, cut at the bottom.
    if (m_columnUsed && m_y + layout.height > bodyBottom() + kSlack)
        moveToNextColumn();
    // With 2 columns, 190 mm between margins and spacing 10, columns are 90 mm wide and the second
    // starts at leftMargin + 100.
    const double x = m_report.page.leftMargin + m_column * (columnWidth() + m_report.page.columnSpacing);
    emitBand(*band, layout, QPointF(x, m_y), bodyBottom());
    m_y += layout.height;
    m_columnUsed = true;
}

void ReportGenerator::moveToNextColumn()
{
    // A column count of 0 or less counts as one column.
    if (m_column + 1 < std::max(1, m_report.page.columns)) {
        ++m_column;
        m_y = m_columnTop;
        m_columnUsed = false;
        return;
    }
    // After the last column the page ends and the band goes to a new page.
    endPage(false);
    beginPage();
}

double ReportGenerator::columnWidth() const
{
    const PageSetup& page = m_report.page;
    const int columns = std::max(1, page.columns);
    const double width = page.paperSizeMm().width() - page.leftMargin - page.rightMargin;
    // Margins and spacing wider than the paper give width 0, not a negative one.
    return std::max(0.0, (width - (columns - 1) * page.columnSpacing) / columns);
}

double ReportGenerator::bodyBottom() const
{
    double bottom = m_report.page.paperSizeMm().height() - m_report.page.bottomMargin;
    // The footer's designed height is always kept free, whether or not the footer prints on this
    // page.
    if (const Band* footer = m_report.band(BandKind::PageFooter))
        bottom -= footer->height();
    return bottom;
}

ReportGenerator::BandLayout ReportGenerator::layoutBand(const Band& band)
{
    BandLayout layout;
    layout.height = band.height();
    for (const Band::Element& element : band.elements()) {
        const Label* label = std::get_if<Label>(&element);
        if (!label)
            continue;
        // Every label, visible or not, gets an entry in element order, which emitBand relies on to
        // pair them by index.
        LabelLayout& laid = layout.labels.emplace_back(layoutLabel(*label));
        if (label->visible)
            layout.height = std::max(layout.height, band.height() + laid.box.bottom() - label->rect.bottom());
    }
    return layout;
}

ReportGenerator::LabelLayout ReportGenerator::layoutLabel(const Label& label)
{
    LabelLayout laid;
    laid.box = label.rect;
    // An invisible or empty label keeps its designed box and no lines, so emitLabel draws nothing.
    if (!label.visible || label.caption.isEmpty())
        return laid;
    const FontSpec& fallback = m_report.page.defaultFont;
    FontSpec wanted = label.font;
    if (wanted.family.isEmpty())
        wanted.family = fallback.family;
    if (wanted.pointSize <= 0)
        wanted.pointSize = fallback.pointSize > 0 ? fallback.pointSize : 10.0;
    // Every row asks for the same few fonts.
    PreparedFont font;
    // Looked up by the requested spec, before the family is resolved to an installed one.
    const auto known = std::find_if(m_fontCache.cbegin(), m_fontCache.cend(),
                                    [&wanted](const auto& entry) { return entry.first == wanted; });
    if (known != m_fontCache.cend()) {
        laid.font = known->second;
        // The stored font is kept so fitToWidth can derive a shrunk size from it.
        font = m_out->fonts.at(laid.font);
    } else {
        font.family = installedFamily(wanted.family);
        font.pointSize = wanted.pointSize;
        font.bold = wanted.bold;
        font.italic = wanted.italic;
        laid.font = m_measure.fontIndex(font, *m_out);
        m_fontCache.emplace_back(wanted, laid.font);
    }

    // Word-wrapped labels break at the box width; others pass 0.
    laid.lines = m_measure.breakLines(laid.font, label.caption, label.wordWrap ? label.rect.width() : 0.0);
    double widest = capLineWidths(m_measure, laid.font, label.caption, laid.lines);
    // Only fixed-size labels without word wrap are fitted; others grow or wrap instead.
    if (!label.autoSize && !label.wordWrap && widest > label.rect.width() + kSlack)
        fitToWidth(label, font, laid, widest);
    if (label.autoSize && !label.wordWrap) {
        // Autosized boxes keep their right edge when right-aligned, their centre when centred,
        // else their left edge.
        if (label.alignment & Qt::AlignRight)
            laid.box.setLeft(label.rect.right() - widest);
        else if (label.alignment & Qt::AlignHCenter)
            laid.box.setLeft(label.rect.center().x() - widest / 2);
        laid.box.setWidth(widest);
    }
    // baselineDrop from shrinking counts toward the text's height.
    const double textHeight = laid.baselineDrop + laid.lines.size() * m_measure.lineSpacingMm(laid.font);
    if (label.autoStretch && textHeight > laid.box.height())
        laid.box.setHeight(textHeight);
    // With clip set, emitLabel puts a ClipRect before each line.
    laid.clip = widest > laid.box.width() + kSlack || textHeight > laid.box.height() + kSlack;
    return laid;
}

// A line wider than the label's box: shrunk (a code, a number) or cut at
// its end, so that it neither covers its neighbour nor loses its beginning.
void ReportGenerator::fitToWidth(const Label& label, PreparedFont font, LabelLayout& laid, double& widest)
{
    const double room = label.rect.width();
    if (label.overflow == Label::Overflow::Shrink) {
        // Widths scale with the size: one step down to the size that fits.
        const double ascent = m_measure.ascentMm(laid.font);
        // 10 points, room 30 mm and widest 40 mm give 0.99 × 10 × 30 / 40 = 7.425 points.
        font.pointSize = std::max(kSmallestShrunkPoints, 0.99 * font.pointSize * room / widest);
        laid.font = m_measure.fontIndex(font, *m_out);
        laid.lines = m_measure.breakLines(laid.font, label.caption, 0.0);
        widest = capLineWidths(m_measure, laid.font, label.caption, laid.lines);
        // emitLabel adds this drop to the new ascent, so the shrunk line keeps the baseline of the
        // designed size.
        laid.baselineDrop = ascent - m_measure.ascentMm(laid.font);
        // Still too wide at the smallest size: the lines are cut below, at the shrunk size.
        if (widest <= room + kSlack)
            return;
    }
    widest = 0.0;
    for (qsizetype i = 0; i < laid.lines.size(); ++i) {
        TextLine& line = laid.lines[i];
        if (line.widthMm > room + kSlack) {
            // Sized only on the first cut; an empty list means no line was cut.
            if (laid.cutLines.isEmpty())
                laid.cutLines.resize(laid.lines.size());
            const QStringView text = QStringView(label.caption).sliced(line.start, line.length);
            // endedWithEllipsis also sets line.widthMm to the cut line's width.
            laid.cutLines[i] = endedWithEllipsis(m_measure, laid.font, text, room, line.widthMm);
        }
        widest = std::max(widest, line.widthMm);
    }
}

void ReportGenerator::emitBand(const Band& band, const BandLayout& layout, QPointF origin, double limitY)
{
    size_t labelIndex = 0;
    for (const Band::Element& element : band.elements()) {
        // labelIndex walks layout.labels in the same element order layoutBand used.
        if (const Label* label = std::get_if<Label>(&element))
            emitLabel(*label, layout.labels[labelIndex++], origin, limitY);
        else if (const Shape* shape = std::get_if<Shape>(&element))
            emitShape(*shape, origin, limitY);
        else if (const Image* image = std::get_if<Image>(&element))
            emitImage(*image, origin, limitY);
    }
}

void ReportGenerator::emitLabel(const Label& label, const LabelLayout& layout, QPointF origin, double limitY)
{
    if (layout.lines.isEmpty())
        return;
    PreparedPage& page = m_out->pages.last();
    const QRectF box = layout.box.translated(origin);
    const double ascent = m_measure.ascentMm(layout.font);
    const double spacing = m_measure.lineSpacingMm(layout.font);
    // inBox: the line's top starts above the box's bottom; onPage: its baseline is not below
    // limitY.
    const auto inBox = [&](double baseline) { return baseline - ascent < box.bottom() - kSlack; };
    const auto onPage = [&](double baseline) { return baseline <= limitY + kSlack; };
    double baseline = box.top() + ascent + layout.baselineDrop;
    for (qsizetype i = 0; i < layout.lines.size() && inBox(baseline) && onPage(baseline); ++i) {
        TextLine line = layout.lines.at(i);
        QStringView text = QStringView(label.caption).mid(line.start, line.length);
        if (i < layout.cutLines.size() && !layout.cutLines.at(i).isEmpty()) {
            text = layout.cutLines.at(i);
            line.length = text.size();
        }
        // A label cut by the page's bottom (one taller than a whole page)
        // says so: its last line shown ends with an ellipsis.
        QString ended;
        const double next = baseline + spacing;
        // Only when a next line would still fit the box but falls past limitY does this line end
        // with an ellipsis.
        if (i + 1 < layout.lines.size() && inBox(next) && !onPage(next)) {
            ended = endedWithEllipsis(m_measure, layout.font, text, box.width(), line.widthMm);
            text = ended;
            line.length = ended.size();
        }
        double x = box.left();
        if (label.alignment & Qt::AlignRight)
            x = box.right() - line.widthMm;
        else if (label.alignment & Qt::AlignHCenter)
            x = box.left() + (box.width() - line.widthMm) / 2;
        if (layout.clip) {
            PageItem clip;
            clip.kind = PageItem::ClipRect;
            clip.x = float(box.left());
            clip.y = float(box.top());
            clip.w = float(box.width());
            // Each line gets its own clip, cut off at limitY.
            clip.h = float(std::min(box.bottom(), limitY) - box.top());
            page.items.append(clip);
        }
        if (line.length > 0)
            page.addText(float(x), float(baseline), float(line.widthMm), layout.font, text);
        else if (layout.clip)
            page.items.removeLast(); // no text for the clip
        baseline = next;
    }
}

void ReportGenerator::emitShape(const Shape& shape, QPointF origin, double limitY)
{
    const QRectF r = shape.rect.translated(origin);
    // A shape starting at or below limitY, or of no width, is left out.
    if (!shape.visible || r.top() >= limitY || r.width() <= 0)
        return;
    PageItem item;
    item.pen = float(shape.penWidth);
    // Any pen style other than solid is drawn dotted.
    item.flags = shape.penStyle == Qt::SolidLine ? 0 : PageItem::Dotted;
    switch (shape.kind) {
    case ShapeKind::Rectangle:
        if (r.height() <= 0)
            return;
        item.kind = PageItem::Rectangle;
        item.flags |= shape.silverFill ? PageItem::SilverFill : 0;
        item.x = float(r.left());
        item.y = float(r.top());
        item.w = float(r.width());
        item.h = float(std::min(r.bottom(), limitY) - r.top());
        break;
    case ShapeKind::HorizontalLine:
        item.kind = PageItem::Line;
        item.x = float(r.left());
        // A horizontal line runs through the vertical centre of its rect, so a rect of no height
        // still draws.
        item.y = float(r.center().y());
        item.w = float(r.width());
        break;
    case ShapeKind::VerticalLine:
        if (r.height() <= 0)
            return;
        item.kind = PageItem::Line;
        item.x = float(r.center().x());
        item.y = float(r.top());
        item.h = float(std::min(r.bottom(), limitY) - r.top());
        break;
    }
    m_out->pages.last().items.append(item);
}

void ReportGenerator::emitImage(const Image& image, QPointF origin, double limitY)
{
    const QRectF r = image.rect.translated(origin);
    // A picture starting above limitY is kept whole, not cut there.
    if (!image.visible || image.picture.isNull() || r.width() <= 0 || r.height() <= 0 || r.top() >= limitY)
        return;
    // Pictures are stored once per cacheKey, so one repeated on every row is kept once; item.ref
    // indexes m_out->images.
    auto it = m_imageIndex.constFind(image.picture.cacheKey());
    if (it == m_imageIndex.constEnd()) {
        it = m_imageIndex.insert(image.picture.cacheKey(), quint32(m_out->images.size()));
        m_out->images.append(image.picture);
    }
    PageItem item;
    item.kind = PageItem::Picture;
    item.x = float(r.left());
    item.y = float(r.top());
    item.w = float(r.width());
    item.h = float(r.height());
    item.ref = it.value();
    m_out->pages.last().items.append(item);
}

} // namespace qre
