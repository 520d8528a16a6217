#pragma once

#include "reportengine/PreparedReport.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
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

// The pages a print takes from the printer's page range (from 0), and the
// copies the program makes itself (1 when the printer makes them).
struct PrintRange {
    qsizetype from = 0;
    qsizetype to = -1;
    int copies = 1;
    qsizetype sheets() const { return std::max<qsizetype>(0, to - from + 1) * copies; }
};
PrintRange printRange(const PreparedReport& report, const QPrinter& printer);

// Prints the printer's page range with its copies (when the printer does not
// make copies itself). A cancelled print to a file leaves no file.
bool printPages(const PreparedReport& report, QPrinter& printer, const Progress& progress,
                ExportError* error = nullptr);

} // namespace qre
