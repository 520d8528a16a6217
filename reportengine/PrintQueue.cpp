#include "reportengine/PrintQueue.h"

#include <QFile>
#include <QPageSize>
#include <QPrintEngine>
#include <QPrinter>
#include <QVariant>

#include <cups/cups.h>

using namespace Qt::Literals::StringLiterals;

namespace qre {

namespace {

// Qt's print dialog keeps the queue options it was given as name, value
// pairs in a private property of the printer's engine: PPK_CupsOptions, key
// 0xfe00 in qcups_p.h of Qt 6.4. That is no part of Qt's API and may change
// with Qt, so it is read with care: anything but an even list of texts is
// left out.
constexpr auto kDialogOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

QList<std::pair<QByteArray, QByteArray>> dialogOptions(const QPrinter& printer)
{
    QList<std::pair<QByteArray, QByteArray>> options;
    const QPrintEngine* engine = printer.printEngine();
    const QVariant value = engine ? engine->property(kDialogOptions) : QVariant();
    if (value.typeId() != QMetaType::QStringList)
        return options;
    const QStringList pairs = value.toStringList();
    if (pairs.size() % 2 != 0)
        return options;
    for (qsizetype i = 0; i < pairs.size(); i += 2) {
        // Only the pages chosen are painted (the printer's page ranges, Qt's
        // own way since Qt 6): page numbers sent as well would be taken from
        // those pages again.
        if (pairs.at(i) == u"page-ranges"_s)
            continue;
        options.append({pairs.at(i).toUtf8(), pairs.at(i + 1).toUtf8()});
    }
    return options;
}

QString sidesFor(QPrinter::DuplexMode duplex)
{
    switch (duplex) {
    case QPrinter::DuplexNone:
        return u"one-sided"_s;
    case QPrinter::DuplexLongSide:
        return u"two-sided-long-edge"_s;
    case QPrinter::DuplexShortSide:
        return u"two-sided-short-edge"_s;
    case QPrinter::DuplexAuto:
        break;
    }
    return {}; // the queue's own default
}

} // namespace

QueueJob queueJobFor(const QPrinter& printer, QSizeF paperMm)
{
    QueueJob job;
    job.queue = printer.printerName();
    job.title = printer.docName();
    // A printer that cannot make copies has them painted, each in the file.
    job.copies = printer.supportsMultipleCopies() ? std::max(1, printer.copyCount()) : 1;
    job.collate = printer.collateCopies();
    job.reverse = printer.pageOrder() == QPrinter::LastPageFirst;
    job.sides = sidesFor(printer.duplex());
    // The pages carry their own size and orientation; the paper is asked
    // for by name, so that a printer with several trays takes the right one.
    const QPageSize paper(paperMm.width() > paperMm.height() ? paperMm.transposed() : paperMm,
                          QPageSize::Millimeter);
    if (paper.id() != QPageSize::Custom)
        job.media = paper.key();
    job.options = dialogOptions(printer);
    return job;
}

bool submitToQueue(const QString& pdf, const QueueJob& job, QString* reason)
{
    // "queue/instance": an instance is a set of option defaults kept by the
    // client; the server knows only the queue.
    const QByteArray queue = job.queue.section(u'/', 0, 0).toUtf8();
    cups_option_t* options = nullptr;
    int count = 0;
    for (const auto& [name, value] : job.options)
        count = cupsAddOption(name.constData(), value.constData(), count, &options);
    count = cupsAddOption("document-format", "application/pdf", count, &options);
    count = cupsAddIntegerOption("copies", job.copies, count, &options);
    if (job.copies > 1)
        count = cupsAddOption("multiple-document-handling",
                              job.collate ? "separate-documents-collated-copies"
                                          : "separate-documents-uncollated-copies",
                              count, &options);
    if (job.reverse)
        count = cupsAddOption("outputorder", "reverse", count, &options);
    if (!job.sides.isEmpty())
        count = cupsAddOption("sides", job.sides.toUtf8().constData(), count, &options);
    if (!job.media.isEmpty())
        count = cupsAddOption("media", job.media.toUtf8().constData(), count, &options);
    const int id = cupsPrintFile2(CUPS_HTTP_DEFAULT, queue.constData(), QFile::encodeName(pdf).constData(),
                                  job.title.toUtf8().constData(), count, options);
    cupsFreeOptions(count, options);
    if (id > 0)
        return true;
    if (reason)
        *reason = QString::fromUtf8(cupsLastErrorString());
    return false;
}

} // namespace qre
