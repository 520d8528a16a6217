#pragma once

#include "reportengine/PreparedReport.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QList>
#include <QStringView>

#include <memory>
#include <vector>

namespace qre {

// Texts are measured once, at this resolution, and the pages keep the result.
constexpr double kReferenceDpi = 1200.0;

// The installed family that stands in for a layout's family: the Liberation
// fonts share the widths of the families the layouts were drawn with.
QString installedFamily(const QString& layoutFamily);

// The font to draw or measure with, unhinted so that widths scale linearly
// from one resolution to another. pixelsPerPoint converts the size for the
// device at hand (device pixels per point divided by the device's own
// logical pixels per point, see PageRenderer).
QFont makeFont(const PreparedFont& font, double pointScale = 1.0);

struct TextLine {
    qsizetype start = 0; // into the measured text
    qsizetype length = 0;
    double widthMm = 0.0;
};

// Metrics of the fonts of one generation, at the reference resolution.
class TextMeasure {
public:
    TextMeasure();
    TextMeasure(const TextMeasure&) = delete;
    TextMeasure& operator=(const TextMeasure&) = delete;

    // The index of the font in report.fonts, added there on first use.
    quint16 fontIndex(const PreparedFont& font, PreparedReport& report);

    double ascentMm(quint16 font) const;
    double lineSpacingMm(quint16 font) const;
    double widthMm(quint16 font, QStringView text) const;

    // Lines of text: a new line at every CR, LF or CR LF; with a wrap width
    // (mm, > 0) also where the next word would pass it, and inside a word
    // too long for a line of its own. Blanks at a wrap are dropped.
    QList<TextLine> breakLines(quint16 font, QStringView text, double wrapWidthMm) const;

    // How many characters of text, from its start, fit the width (none may);
    // widthMm becomes their width.
    qsizetype fittingLength(quint16 font, QStringView text, double maxWidthMm, double& widthMm) const;

private:
    void wrapParagraph(quint16 font, QStringView text, qsizetype offset, double wrapWidthMm,
                       QList<TextLine>& lines) const;
    // The longest prefix of text, from `fits` (known to fit; its width in
    // fitWidthMm) up to `limit` characters, that fits the width; fitWidthMm
    // becomes its width. Without `partial`, it only tells whether all of
    // `limit` fits: anything shorter may come back short of the longest.
    qsizetype longestFit(quint16 font, QStringView text, qsizetype fits, qsizetype limit, double wrapWidthMm,
                         bool partial, double& fitWidthMm) const;

    // Latin text is measured from each character's advance and each pair's
    // kerning, both taken once from the shaped text, which is what shaping
    // the whole line gives (checked per font: a font that forms ligatures
    // or kerns in context is always shaped).
    static constexpr char16_t kTableEnd = 0x180;
    struct Metrics {
        std::unique_ptr<QFontMetricsF> shaped;
        std::vector<double> advance; // by character below kTableEnd; < 0 not yet known
        QHash<quint32, double> kerning;
        bool byPairs = false;
    };
    double shapedWidth(const Metrics& metrics, QStringView text) const;
    double pairedWidth(Metrics& metrics, QStringView text) const; // < 0: the text needs shaping

    QImage m_device;                        // a 1 x 1 image that only carries the reference resolution
    mutable std::vector<Metrics> m_metrics; // by font index
};

} // namespace qre
