/*
 * Builds the payroll export file from the report grid and writes it. lines() walks the rows once
 * and starts a new group, with its heading, whenever the company key changes; content() ends each
 * line with CR LF. write() creates the export folder and hands the bytes to writeWholeFile. All
 * text is encoded to Windows-1252 here, so the file holds bytes rather than program strings.
 */
#include "export/PayrollFile.h"

#include "config/Settings.h"
#include "reports/protocol/ReportGrid.h"
#include "util/Cp1252.h"
#include "util/SafeFile.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qsizetype kSeparatorWidth = 74;
constexpr qsizetype kRuleWidth = 177;

// Bytes of code 32 or less cut from both ends, as the dialogs trim text.
QByteArray trimmed(const QByteArray& bytes)
{
    qsizetype begin = 0, end = bytes.size();
    while (begin < end && static_cast<unsigned char>(bytes[begin]) <= 32)
        ++begin;
    while (end > begin && static_cast<unsigned char>(bytes[end - 1]) <= 32)
        --end;
    return bytes.mid(begin, end - begin);
}

QByteArray text(QStringView programText)
{
    return cp1252::encode(programText);
}

void addHeading(QList<QByteArray>& out, const ReportGrid& grid, int row)
{
    auto cell = [&](int col) { return text(grid.cell(col, row)); };
    out << text(u"Prestadora Serviço: ") + trimmed(cell(0));
    out << text(u"Razão Social: ") + trimmed(cell(2));
    out << text(u"Cnpj: ") + trimmed(cell(3));
    out << text(u"Emissão: ") + trimmed(cell(4));
    out << text(u"Mês/Ano: ") + trimmed(cell(5));
    // The limits and the total keep the server's blanks; only the five fields above are trimmed.
    out << text(u"Limite Mensal de Crédito: ") + cell(6);
    out << text(u"Limite Total de Crédito: ") + cell(7);
    out << text(u"Valor Total: ") + cell(8);
    out << QByteArray(kRuleWidth, '-');
    out << PayrollFile::columnHeading();
    out << QByteArray(kRuleWidth, '-');
}

} // namespace

QByteArray PayrollFile::columnHeading()
{
    // The column heading is 14 + 27 + 96 + 40 characters, 177 in all, the width of the dashed
    // rules around it.
    return "CPF" + QByteArray(11, ' ') + ";Matricula ;Inscricao ;Nome" + QByteArray(96, ' ') +
           ";Lim.Mens.;Lim.Total;Valor Total Compras";
}

QList<QByteArray> PayrollFile::lines(const ReportGrid& grid)
{
    QList<QByteArray> out;
    QByteArray previousKey;
    for (int row = 0; row < grid.rowCount(); ++row) {
        const auto cell = [&](int col) { return text(grid.cell(col, row)); };
        // The group key joins the trimmed company name, CNPJ and month cells. Only consecutive
        // rows with the same key share one heading, so a company that comes back after another
        // gets a second heading.
        const QByteArray key = trimmed(cell(2)) + trimmed(cell(3)) + trimmed(cell(5));
        if (key != previousKey) {
            // The 74-dash separator goes only between groups, never before the first.
            if (!previousKey.isEmpty())
                out << QByteArray(kSeparatorWidth, '-');
            addHeading(out, grid, row);
            previousKey = key;
        }
        // Cells 9 to 15, seven in all, untrimmed and joined by six semicolons.
        QByteArray detail = cell(9);
        for (int col = 10; col <= 15; ++col)
            detail += ';' + cell(col);
        out << detail;
    }
    return out;
}

QByteArray PayrollFile::content(const QList<QByteArray>& lines)
{
    QByteArray data;
    for (const QByteArray& line : lines)
        data += line + "\r\n";
    return data;
}

QString PayrollFile::fileName(const QString& mes, const QString& ano)
{
    return u"ArqExpFolha"_s + mes + ano + u".txt"_s;
}

QString PayrollFile::exportFolder()
{
    return settings::clientFolder(u"exportar"_s);
}

bool PayrollFile::write(const QString& path, const QByteArray& data, QString* error)
{
    auto fail = [&](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    const QString folder = QFileInfo(path).absolutePath();
    // errno is cleared first so that a value left by an earlier call is not reported; when mkpath
    // fails without setting it, the reason given is EACCES.
    errno = 0;
    if (!QDir().mkpath(folder))
        return fail(u"não foi possível criar a pasta "_s + QDir::toNativeSeparators(folder) + u": "_s +
                    fileErrorReason(errno != 0 ? errno : EACCES));
    QString reason;
    return writeWholeFile(path, data, &reason) || fail(reason);
}
