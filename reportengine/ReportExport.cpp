#include "reportengine/ReportExport.h"

#include "reportengine/CsvFile.h"
#include "reportengine/PageRenderer.h"
#include "reportengine/QrpFile.h"
#include "reportengine/Texts.h"
#include "util/SafeFile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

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

PrintRange printRange(const PreparedReport& report, const QPrinter& printer)
{
    PrintRange range{0, report.pages.size() - 1, 1};
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        range.from = printer.fromPage() - 1;
        range.to = std::min<qsizetype>(range.to, printer.toPage() - 1);
    }
    range.copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    return range;
}

bool printPages(const PreparedReport& report, QPrinter& printer, const Progress& progress, ExportError* error)
{
    const auto [from, to, copies] = printRange(report, printer);
    if (from > to)
        return true;
    printer.setFullPage(true);
    printer.setPageLayout(pageLayoutFor(report.pages.at(from).paperMm));
    // A print to a file that is cancelled leaves no file behind.
    const QString outputFile = printer.outputFileName();
    const bool fileExisted = !outputFile.isEmpty() && QFileInfo::exists(outputFile);
    QPainter painter;
    if (!painter.begin(&printer))
        return fail(error, {}, texts::printerNotStarted());
    qsizetype done = 0;
    bool firstSheet = true;
    bool stopped = false;
    for (int copy = 0; copy < copies && !stopped; ++copy) {
        for (qsizetype i = from; i <= to && !stopped; ++i) {
            if (!firstSheet) {
                printer.setPageLayout(pageLayoutFor(report.pages.at(i).paperMm));
                printer.newPage();
            }
            firstSheet = false;
            paintPage(painter, report, i, printer.resolution() / 25.4);
            stopped = progress && !progress(++done);
        }
    }
    if (stopped) {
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

} // namespace qre
