#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

#include <functional>
#include <variant>
#include <vector>

// The definition of a banded report: copyable values that a report window
// builds once and whose captions its callbacks change while the report is
// generated. Every length is in millimetres, measured from the top-left
// corner of the band that holds the element.
namespace qre {

// One report pixel is 1/96 inch; layouts given in pixels convert with this.
constexpr double kMmPerReportPixel = 25.4 / 96.0;

struct FontSpec {
    QString family;         // empty: the report's default family
    double pointSize = 0.0; // 0 or less: the report's default size
    bool bold = false;
    bool italic = false;

    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

struct Label {
    QString name;    // looked up by Report::label(), without regard to case
    QString caption; // set at run time; CR, LF or CR LF start a new line
    QRectF rect;     // mm within the band
    FontSpec font;
    Qt::Alignment alignment = Qt::AlignLeft; // AlignLeft, AlignRight or AlignHCenter
    // The width follows the text (one line unless wrapping); the left edge
    // stays for left alignment, the right edge for right, the centre for
    // centre. Only for texts whose growth the layout leaves room for: it
    // takes precedence over `overflow`.
    bool autoSize = false;
    bool wordWrap = false;    // break lines at blanks to fit the width
    bool autoStretch = false; // grow downwards (and the band with it) to show every line
    // What a line too wide for the width does (wrapped lines always fit).
    // Either way it stays inside the box, whatever the alignment.
    enum class Overflow {
        // Free text: keeps its beginning and ends with "…".
        CutAtEnd,
        // Codes, numbers, dates and short fixed texts, which a cut would
        // falsify: the whole label prints in a smaller size (down to 4 pt)
        // on the same baseline; past that it is cut as above.
        Shrink,
    };
    Overflow overflow = Overflow::CutAtEnd;
    bool visible = true;
};

enum class ShapeKind { Rectangle, HorizontalLine, VerticalLine };

struct Shape {
    QString name;
    ShapeKind kind = ShapeKind::Rectangle;
    // mm within the band. A horizontal line runs across the middle of the
    // box, a vertical one down its middle. A zero width (or, for rectangles
    // and vertical lines, a zero height) draws nothing.
    QRectF rect;
    bool silverFill = false;               // rectangles only
    double penWidth = kMmPerReportPixel;   // mm
    Qt::PenStyle penStyle = Qt::SolidLine; // Qt::DotLine for dotted lines
    bool visible = true;
};

struct Image {
    QString name;
    QRectF rect;    // mm within the band; the picture is stretched to it
    QImage picture; // stored once in prepared pages however often it prints
    bool visible = true;
};

enum class BandKind { Title, PageHeader, Detail, PageFooter };

class Band;
// Runs before every print of the band; clearing printBand leaves it out
// (it then takes no room on the page).
using BandBeforePrint = std::function<void(Band& band, bool& printBand)>;

class Band {
public:
    using Element = std::variant<Label, Shape, Image>;

    Band(BandKind kind, QString name, double heightMm);

    BandKind kind() const { return m_kind; }
    const QString& name() const { return m_name; }
    double height() const { return m_height; } // mm, before labels grow
    void setHeight(double heightMm) { m_height = heightMm; }

    // Elements are drawn in the order they are added: later ones cover
    // earlier ones. The references stay valid until the next add.
    Label& addLabel(const QString& name, const QRectF& rectMm, const QString& caption = {});
    Shape& addShape(const QString& name, ShapeKind kind, const QRectF& rectMm);
    Image& addImage(const QString& name, const QRectF& rectMm, const QImage& picture);

    const std::vector<Element>& elements() const { return m_elements; }
    std::vector<Element>& elements() { return m_elements; }

    // Lookups without regard to case; nullptr when there is none.
    Label* label(const QString& name);
    Shape* shape(const QString& name);
    Image* image(const QString& name);

    BandBeforePrint onBeforePrint;

private:
    template <typename T> T* find(const QString& name);

    BandKind m_kind;
    QString m_name;
    double m_height;
    std::vector<Element> m_elements;
};

enum class PaperSize { Letter, A4 };
enum class Orientation { Portrait, Landscape };

struct PageSetup {
    PaperSize paper = PaperSize::A4;
    Orientation orientation = Orientation::Portrait;
    double topMargin = 10.0; // mm
    double bottomMargin = 10.0;
    double leftMargin = 10.0;
    double rightMargin = 10.0;
    int columns = 1;            // detail bands fill column by column
    double columnSpacing = 0.0; // mm between two columns
    FontSpec defaultFont{QStringLiteral("Arial"), 10.0, false, false};
    bool pageHeaderOnFirstPage = true;
    bool pageFooterOnLastPage = true;
    // Off: a report whose need-data callback hands no row makes no page at
    // all (on: one page with its page header, title and footer).
    bool printedWhenEmpty = true;

    QSizeF paperSizeMm() const; // width and height as oriented
};

} // namespace qre
