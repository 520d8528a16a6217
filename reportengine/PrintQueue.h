#pragma once

#include <QByteArray>
#include <QList>
#include <QSizeF>
#include <QString>

#include <utility>

class QPrinter;

namespace qre {

// A finished PDF handed to a queue of the system's print server (CUPS) as
// one job, with what the operator chose for it. Built only where the program
// links the print server's library (Linux).
struct QueueJob {
    QString queue;        // the printer's name: "queue", or "queue/instance"
    QString title;        // what the queue lists the job as
    int copies = 1;       // made by the print server
    bool collate = true;  // copies one after the other, not each page n times over
    bool reverse = false; // the last page first
    QString sides;        // "one-sided", "two-sided-long-edge"...; empty: the queue's default
    QString media;        // the paper ("A4", "Letter"); empty: the queue's default
    // The other choices of the print dialog (banner pages, pages per sheet,
    // the driver's own options), as name, value pairs.
    QList<std::pair<QByteArray, QByteArray>> options;
};

// What `printer`, a queue chosen in the print dialog, was set to, for a
// print whose first page has the paper `paperMm`. The file holds only the
// pages chosen, in their own order.
QueueJob queueJobFor(const QPrinter& printer, QSizeF paperMm);

// Submits the PDF as one job; false with the print server's reason.
bool submitToQueue(const QString& pdf, const QueueJob& job, QString* reason);

} // namespace qre
