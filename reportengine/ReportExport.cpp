#include "reportengine/ReportExport.h"

#include "reportengine/CsvFile.h"
#include "reportengine/PageRenderer.h"
#include "reportengine/QrpFile.h"
#include "reportengine/Texts.h"
#include "util/SafeFile.h"

#ifdef QARN_HAVE_CUPS
#include "reportengine/PrintQueue.h"
#endif

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPageRanges>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>

using namespace Qt::Literals::StringLiterals;

namespace qre {

namespace {

bool fail(ExportError* error, const QString& file, const QString& reason)
{
    if (error)
        *error = {file, reason};
    return false;
}

bool cancelled(ExportError* error)
{
    return fail(error, {}, {});
}

} // namespace

bool exportQrp(const PreparedReport& report, const QString& path, ExportError* error)
{
    QString reason;
    return saveQrp(report, path, &reason) || fail(error, path, reason);
}

bool exportPdf(const PreparedReport& report, const QString& path, const Progress& progress,
               ExportError* error)
{
    if (report.pages.isEmpty())
        return fail(error, path, texts::noPagesToSave());
    SafeFile file(path);
    if (!file.open())
        return fail(error, path, file.failure());
    {
        QPdfWriter writer(file.device());
        writer.setCreator(u"Qarn-Cliente"_s);
        writer.setTitle(report.title);
        const double dotsPerMm = writer.resolution() / 25.4;
        QPainter painter;
        for (qsizetype i = 0; i < report.pages.size(); ++i) {
            writer.setPageLayout(pageLayoutFor(report.pages.at(i).paperMm));
            if (i == 0) {
                if (!painter.begin(&writer))
                    return fail(error, path, texts::pdfNotStarted());
            } else {
                writer.newPage();
            }
            paintPage(painter, report, i, dotsPerMm);
            if (file.failed())
                break; // a full disk: no use drawing the pages left
            if (progress && !progress(i + 1)) {
                painter.end();
                return cancelled(error);
            }
        }
        painter.end();
    }
    return file.commit() || fail(error, path, file.failure());
}

bool exportPng(const PreparedReport& report, const QString& path, qsizetype from, qsizetype to, int dpi,
               const Progress& progress, ExportError* error)
{
    from = std::max<qsizetype>(0, from);
    to = std::min<qsizetype>(to, report.pages.size() - 1);
    if (from > to)
        return fail(error, path, texts::noPagesToSave());
    for (qsizetype page = from; page <= to; ++page) {
        const QSize size = pagePixels(report.pages.at(page).paperMm, dpi);
        if (qint64(size.width()) * size.height() > kMaxPicturePixels)
            return fail(error, {}, texts::pictureTooLarge(page + 1, size.width(), size.height(), dpi));
    }
    const QFileInfo info(path);
    const QString base = info.path() + u'/' + info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? u"png"_s : info.suffix();
    // Every picture is written whole under a name of its own first; only when
    // all are there do they take their names, so a failure or a cancel leaves
    // any pictures of an earlier save as they were.
    QStringList names;
    QStringList staged;
    const auto dropStaged = [&staged](qsizetype first) {
        for (qsizetype i = first; i < staged.size(); ++i)
            QFile::remove(staged.at(i));
    };
    for (qsizetype page = from; page <= to; ++page) {
        const QString name = from == to ? path : u"%1-%2.%3"_s.arg(base).arg(page + 1).arg(suffix);
        const QString stage = name + u".part"_s;
        // Encoded in memory first: the PNG library, when a write fails under
        // it, leaves some of its memory behind.
        QByteArray png;
        QBuffer buffer(&png);
        if (!buffer.open(QIODevice::WriteOnly) || !renderPage(report, page, dpi).save(&buffer, "PNG")) {
            dropStaged(0);
            return fail(error, name, texts::noMemoryForPicture());
        }
        QString reason;
        if (!writeWholeFile(stage, png, &reason)) {
            dropStaged(0);
            return fail(error, name, reason);
        }
        names.append(name);
        staged.append(stage);
        if (progress && !progress(page - from + 1)) {
            dropStaged(0);
            return cancelled(error);
        }
    }
    for (qsizetype i = 0; i < staged.size(); ++i) {
        QString reason;
        if (!replaceFile(staged.at(i), names.at(i), &reason)) {
            dropStaged(i);
            return fail(error, names.at(i), reason);
        }
    }
    return true;
}

bool exportCsv(const QList<QStringList>& rows, const QString& path, ExportError* error)
{
    QString reason;
    return writeWholeFile(path, encodeCsv(rows), &reason) || fail(error, path, reason);
}

PrintRange printRange(const PreparedReport& report, const QPrinter& printer, qsizetype currentPage)
{
    PrintRange range;
    const qsizetype count = report.pages.size();
    const auto add = [&range, count](qsizetype first, qsizetype last) {
        for (qsizetype page = std::max<qsizetype>(0, first); page <= std::min(last, count - 1); ++page)
            range.pages.append(page);
    };
    const QList<QPageRanges::Range> spans = printer.pageRanges().toRangeList();
    if (printer.printRange() == QPrinter::PageRange && !spans.isEmpty()) {
        for (const QPageRanges::Range& span : spans)
            add(span.from - 1, span.to - 1);
    } else if (printer.printRange() == QPrinter::CurrentPage && count > 0) {
        add(std::clamp<qsizetype>(currentPage, 0, count - 1),
            std::clamp<qsizetype>(currentPage, 0, count - 1));
    } else {
        add(0, count - 1);
    }
    range.copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    return range;
}

namespace {

// The order of the sheets: the copies one after the other (collated) or
// each page `copies` times in a row; the last page first or not.
struct SheetOrder {
    bool collate = true;
    bool lastFirst = false;
};

SheetOrder sheetOrder(const QPrinter& printer)
{
    return {printer.collateCopies(), printer.pageOrder() == QPrinter::LastPageFirst};
}

// The page painted as sheet `sheet` (from 0) of a print.
qsizetype pageOfSheet(const PrintRange& range, SheetOrder order, qsizetype sheet)
{
    const qsizetype pages = range.pages.size();
    const qsizetype index = order.collate ? sheet % pages : sheet / range.copies;
    return range.pages.at(order.lastFirst ? pages - 1 - index : index);
}

// Paints every sheet of the print on `device`, which `painter` has begun
// on; false when the progress cancelled it.
bool paintSheets(QPainter& painter, QPrinter& device, const PreparedReport& report, const PrintRange& range,
                 SheetOrder order, const Progress& progress)
{
    const double dotsPerMm = device.resolution() / 25.4;
    for (qsizetype sheet = 0; sheet < range.sheets(); ++sheet) {
        const qsizetype page = pageOfSheet(range, order, sheet);
        if (sheet > 0) {
            device.setPageLayout(pageLayoutFor(report.pages.at(page).paperMm));
            device.newPage();
        }
        paintPage(painter, report, page, dotsPerMm);
        if (progress && !progress(sheet + 1))
            return false;
    }
    return true;
}

enum class Outcome { Done, Cancelled, Failed };

// Whether a PDF the toolkit wrote is whole: it ends with its trailer, and
// the cross-reference table is where the trailer says. The writer counts
// every byte it meant to write, so a write the disk refused (the toolkit
// does not tell) moves the table away from there, or cuts the trailer off.
bool wholePdf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 32)
        return false;
    file.seek(std::max<qint64>(0, file.size() - 64));
    const QByteArray tail = file.readAll();
    const qsizetype at = tail.lastIndexOf("startxref");
    if (at < 0 || !tail.trimmed().endsWith("%%EOF"))
        return false;
    bool ok = false;
    const qint64 offset = tail.mid(at + 9).split('%').constFirst().trimmed().toLongLong(&ok);
    return ok && offset > 0 && file.seek(offset) && file.read(4) == "xref";
}

// Why a file could not be written, or not whole: what the system answers
// to one more write there (a full disk stays full).
QString whyUnwritten(const QString& path)
{
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::Append))
        return fileErrorReason(errno != 0 ? errno : EACCES);
    const QByteArray probe(64 * 1024, '\0');
    errno = 0;
    if (file.write(probe) != probe.size() || !file.flush())
        return fileErrorReason(errno != 0 ? errno : EIO);
    return texts::fileNotWhole();
}

// Paints the print into a PDF at `path`, a file of the program's own, with
// what the chosen printer was set to: colour or grey, resolution, document
// name. Done means the file is whole and on the disk.
Outcome printPdf(const PreparedReport& report, const PrintRange& range, SheetOrder order,
                 const QPrinter& chosen, const QString& path, const Progress& progress, QString* reason)
{
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(path);
    pdf.setPdfVersion(chosen.pdfVersion());
    pdf.setResolution(chosen.resolution());
    pdf.setColorMode(chosen.colorMode());
    pdf.setDocName(chosen.docName());
    pdf.setCreator(u"Qarn-Cliente"_s);
    pdf.setFullPage(true);
    pdf.setPageLayout(pageLayoutFor(report.pages.at(pageOfSheet(range, order, 0)).paperMm));
    QPainter painter;
    if (!painter.begin(&pdf)) {
        *reason = whyUnwritten(path);
        return Outcome::Failed;
    }
    const bool painted = paintSheets(painter, pdf, report, range, order, progress);
    painter.end();
    if (!painted)
        return Outcome::Cancelled;
    if (!wholePdf(path)) {
        *reason = whyUnwritten(path);
        return Outcome::Failed;
    }
    return syncFile(path, reason) ? Outcome::Done : Outcome::Failed;
}

// A new empty file beside `target`, for a print that takes the target's
// name once it is whole; empty, with the reason, when none can be made.
QString stageBeside(const QString& target, QString* reason)
{
    QTemporaryFile file(target + u".XXXXXX"_s);
    file.setAutoRemove(false);
    errno = 0;
    if (file.open())
        return file.fileName();
    int errnum = errno;
    if (errnum == 0) // Qt refused before asking the system
        errnum = QFileInfo(target).absoluteDir().exists() ? EACCES : ENOENT;
    *reason = fileErrorReason(errnum);
    return {};
}

bool printToFile(const PreparedReport& report, const PrintRange& range, const QPrinter& printer,
                 const Progress& progress, ExportError* error)
{
    const QString target = printer.outputFileName();
    QString reason;
    const QString stage = stageBeside(target, &reason);
    if (stage.isEmpty())
        return fail(error, target, reason);
    const Outcome outcome = printPdf(report, range, sheetOrder(printer), printer, stage, progress, &reason);
    if (outcome == Outcome::Done && replaceFile(stage, target, &reason))
        return true;
    QFile::remove(stage);
    return outcome == Outcome::Cancelled ? cancelled(error) : fail(error, target, reason);
}

#ifdef QARN_HAVE_CUPS
// A queue of the print server gets the print as one finished PDF; the job
// exists only once every page is painted, so a cancel leaves none.
bool printToQueue(const PreparedReport& report, const PrintRange& range, const QPrinter& printer,
                  const Progress& progress, ExportError* error)
{
    const QTemporaryDir folder;
    if (!folder.isValid())
        return fail(error, {}, texts::printNotPrepared(folder.errorString()));
    const QString pdf = folder.filePath(u"impressao.pdf"_s);
    // The pages go in their own order: the queue puts the last first
    // (QueueJob::reverse), by sheets, so that the two sides of a sheet stay
    // together.
    const SheetOrder order{printer.collateCopies(), false};
    QString reason;
    switch (printPdf(report, range, order, printer, pdf, progress, &reason)) {
    case Outcome::Cancelled:
        return cancelled(error);
    case Outcome::Failed:
        return fail(error, {}, texts::printNotPrepared(reason));
    case Outcome::Done:
        break;
    }
    const QueueJob job = queueJobFor(printer, report.pages.at(range.pages.first()).paperMm);
    if (!submitToQueue(pdf, job, &reason))
        return fail(error, {}, texts::printerRefused(printer.printerName(), reason));
    return true;
}
#endif

// Straight onto the printer's own device (the printers of Windows): a
// cancel aborts the job the system spools.
bool printOnDevice(const PreparedReport& report, const PrintRange& range, QPrinter& printer,
                   const Progress& progress, ExportError* error)
{
    // The printer's own print to a file: a cancelled one leaves no new file.
    const QString outputFile = printer.outputFileName();
    const bool fileExisted = !outputFile.isEmpty() && QFileInfo::exists(outputFile);
    printer.setFullPage(true);
    printer.setPageLayout(pageLayoutFor(report.pages.at(pageOfSheet(range, sheetOrder(printer), 0)).paperMm));
    QPainter painter;
    if (!painter.begin(&printer))
        return fail(error, {}, texts::printerNotStarted());
    if (!paintSheets(painter, printer, report, range, sheetOrder(printer), progress)) {
        printer.abort();
        painter.end();
        if (!outputFile.isEmpty() && !fileExisted)
            QFile::remove(outputFile);
        return cancelled(error);
    }
    if (painter.end())
        return true;
    return outputFile.isEmpty() ? fail(error, {}, texts::printerNotFinished())
                                : fail(error, outputFile, texts::printFileNotFinished());
}

} // namespace

bool printPages(const PreparedReport& report, QPrinter& printer, const Progress& progress, ExportError* error,
                qsizetype currentPage)
{
    const PrintRange range = printRange(report, printer, currentPage);
    if (range.sheets() == 0)
        return true;
    const bool toFile = !printer.outputFileName().isEmpty();
#ifdef QARN_HAVE_CUPS
    // Here a printer of the toolkit is a queue of the print server, or a PDF
    // file.
    if (toFile)
        return printToFile(report, range, printer, progress, error);
    if (printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty())
        return printToQueue(report, range, printer, progress, error);
#else
    if (toFile && printer.outputFormat() == QPrinter::PdfFormat)
        return printToFile(report, range, printer, progress, error);
#endif
    return printOnDevice(report, range, printer, progress, error);
}

} // namespace qre
