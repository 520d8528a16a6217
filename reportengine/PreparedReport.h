#pragma once

#include "reportengine/ReportModel.h"

#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringView>

// A generated report: finished pages made of drawing records in millimetres
// from the paper's top-left corner, with every text already broken into
// lines. The preview, the printer, the PDF and a reloaded file all draw
// these same records, so they show the same lines on the same pages.
namespace qre {

// Bounds of the pages' geometry, in mm. The saved-report reader refuses a
// file beyond them, so generation keeps every page within them.
// A side of the paper: the engine's papers (Letter, A4) with room to spare,
// up to the long side of A3; a page's picture at a given resolution is no
// larger than a square of this side.
constexpr double kMaxPaperMm = 420.0;
constexpr double kMaxCoordinateMm = 10000.0;

// A font as the pages use it: the family is the one installed here (the
// layout's family already mapped), the size in points.
struct PreparedFont {
    QString family;
    double pointSize = 10.0;
    bool bold = false;
    bool italic = false;

    friend bool operator==(const PreparedFont&, const PreparedFont&) = default;
};

struct PageItem {
    enum Kind : quint8 {
        Text,      // one line: x left, y baseline, w measured width, h unused
        ClipRect,  // the next Text item is clipped to x, y, w, h
        Rectangle, // x, y, w, h; flag SilverFill
        Line,      // from (x, y) to (x + w, y + h)
        Picture,   // x, y, w, h; ref = index into PreparedReport::images
    };
    enum Flag : quint8 { SilverFill = 1, Dotted = 2 };

    Kind kind = Text;
    quint8 flags = 0;
    quint16 font = 0; // Text: index into PreparedReport::fonts
    float x = 0, y = 0, w = 0, h = 0;
    float pen = 0;      // shapes: pen width in mm
    quint32 ref = 0;    // Text: offset into PreparedPage::text; Picture: image index
    quint32 length = 0; // Text: number of UTF-16 units

    friend bool operator==(const PageItem&, const PageItem&) = default;
};

struct PreparedPage {
    QSizeF paperMm;
    QList<PageItem> items; // in drawing order
    QString text;          // the texts of all Text items, back to back

    QStringView textOf(const PageItem& item) const { return QStringView(text).mid(item.ref, item.length); }
    void addText(float x, float baseline, float width, quint16 font, QStringView line);
};

struct PreparedReport {
    QList<PreparedPage> pages;
    QList<PreparedFont> fonts;
    QList<QImage> images; // each picture once
    QString title;        // the report's, for a PDF's properties (not kept in .QRP files)

    bool isEmpty() const { return pages.isEmpty(); }
};

} // namespace qre
