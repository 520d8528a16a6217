#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class ReportGrid;

// The payroll-deduction text file of one month: one group per run of rows
// of the same company (name, CNPJ and month), each with its heading lines,
// then one line per member with the server's cells joined by ";". Texts are
// Windows-1252: the server's cells, decoded from it into the report grid,
// are encoded back, which gives every byte as the server sent it. Lines are
// built here and written apart.
class PayrollFile {
public:
    // The lines, without their line ends.
    static QList<QByteArray> lines(const ReportGrid& grid);
    // The lines, each ended by CR LF.
    static QByteArray content(const QList<QByteArray>& lines);

    // "ArqExpFolha" + month + year + ".txt", both as typed.
    static QString fileName(const QString& mes, const QString& ano);
    // Where the files go: ~/qarn/exportar, or \qarn\exportar on the system
    // drive on Windows.
    static QString exportFolder();

    // Writes `data` to `path` through a temporary file in the same folder,
    // renamed over the old file only once complete; creates the folder when
    // missing. On false nothing was changed and `error` says why.
    static bool write(const QString& path, const QByteArray& data, QString* error);

    // The fixed column heading, 177 characters.
    static QByteArray columnHeading();
};
