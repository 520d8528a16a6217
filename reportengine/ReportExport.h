#pragma once

#include "reportengine/PreparedReport.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QPrinter;

namespace qre {

// The ways a prepared report leaves the program: on paper, or as a file
// (.QRP, PDF, PNG pictures, CSV rows). Each is a plain function of the pages,
// so it runs and is tested without a window. Long work tells `progress` the
// pages done (false cancels it). A failure, or a cancel, leaves no file nor
// part of one, and any older file of that name as it was.

// Told the pages done so far; false cancels (see Report.h).
using Progress = std::function<bool(qsizetype pagesDone)>;

// Why an export failed: the file it could not write (empty when no file was
// involved) and the reason, in the operator's words. Both empty after a cancel.
struct ExportError {
    QString file;
    QString reason;
};

bool exportQrp(const PreparedReport& report, const QString& path, ExportError* error = nullptr);

// Every page as PDF, each in its own paper size.
bool exportPdf(const PreparedReport& report, const QString& path, const Progress& progress = {},
               ExportError* error = nullptr);

// Pages from..to (from 0) as PNG pictures at `dpi`: the path itself for one
// page, else name-1.png, name-2.png... numbered by page. The pictures take
// their names only once all of them are written.
bool exportPng(const PreparedReport& report, const QString& path, qsizetype from, qsizetype to, int dpi,
               const Progress& progress, ExportError* error = nullptr);

bool exportCsv(const QList<QStringList>& rows, const QString& path, ExportError* error = nullptr);

// The pages a print takes from the printer's range (from 0, in their own
// order, each once): all of them, its page ranges ("1-3,7"), or the page
// shown (`currentPage`); and the copies the program paints itself (1 when
// the printer makes them).
struct PrintRange {
    QList<qsizetype> pages;
    int copies = 1;
    qsizetype sheets() const { return pages.size() * copies; }
};
PrintRange printRange(const PreparedReport& report, const QPrinter& printer, qsizetype currentPage = 0);

// Prints the printer's range with its copies, collated or not, in its page
// order; the job's title is the printer's document name. Nothing reaches a
// printer before the last page is painted: a queue of the print server
// (CUPS, on Linux) gets one finished PDF; a print to a PDF file is written
// beside the old file and takes its name at the end. So a cancel, at any
// page, leaves no job, no new file and an older file of that name as it
// was. (The printers of Windows print straight on their device; a cancel
// there withdraws the job the system spooled.)
bool printPages(const PreparedReport& report, QPrinter& printer, const Progress& progress,
                ExportError* error = nullptr, qsizetype currentPage = 0);

} // namespace qre
