// The payroll export file: its lines from a scripted answer, compared byte
// for byte with a file written by hand; the dialog's checks; the file's
// folder and its replacement.
#include "export/FrmArquivoExportacaoFolhaPagamento.h"
#include "export/PayrollFile.h"
#include "reports/protocol/ReportAnswer.h"
#include "reports/protocol/ReportGrid.h"
#include "support/FakeSite.h"
#include "support/FileFaults.h"
#include "support/MessageRecorder.h"
#include "support/ScriptedPeer.h"
#include "support/SiteFixture.h"
#include "support/TestPlaces.h"
#include "util/Cp1252.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_WIN
#include <csignal>
#include <sys/resource.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace {

// The scripted answer: two rows of one company, one of another, then the
// first company again; blanks around cells, bytes above 0x7F (0x81 and 0x8D
// included, which Windows-1252 leaves undefined).
QByteArray scriptedBody()
{
    // Every row has 16 cells, matching the count sent after Ok; the expected file on disk fixes
    // the output for exactly these rows, so changing a cell means changing that file too.
    const QList<QList<QByteArray>> rows = {
        {"  ASSOCIA\xc7\xc3O DOS SERVIDORES  ", "001", " PREFEITURA MUNICIPAL ", "11.111.111/0001-11",
         "15/12/2026", "11/2026 ", " 1.000,00", "5.000,00 ", "  300,00", "111.111.111-11", " 123", "INS1 ",
         "JOS\xc9 DA SILVA", "   500,00", "2.500,00", " 150,00 "},
        {"OUTRA", "001", "PREFEITURA MUNICIPAL", "11.111.111/0001-11", "16/12/2026", "11/2026", "1,00",
         "2,00", "999,99", "222.222.222-22", "456", "INS2", "ANDR\xc9 \x80\x81\x8d", "100,00", "200,00",
         "0,00"},
        {"ASSOCIA\xc7\xc3O DOS SERVIDORES", "001", "C\xc2MARA MUNICIPAL", "22.222.222/0001-22", "15/12/2026",
         "11/2026", "700,00", "900,00", "50,00", "333.333.333-33", "789", "INS3", "ZO\xcb", "700,00",
         "900,00", "50,00"},
        {"ASSOCIA\xc7\xc3O DOS SERVIDORES", "001", "PREFEITURA MUNICIPAL", "11.111.111/0001-11", "15/12/2026",
         "11/2026", " 1.000,00", "5.000,00 ", "  300,00", "444.444.444-44", "999", "INS4", "\xffLTIMO",
         "400,00", "1.400,00", "100,00"},
    };
    // "Ok", then the column count, then each cell on its own CRLF line, row after row.
    QByteArray body = "Ok\r\n16\r\n";
    for (const QList<QByteArray>& row : rows) {
        for (const QByteArray& cell : row)
            body += cell + "\r\n";
    }
    // Sixteen empty lines close the answer as one empty row, the same way gridOf closes its
    // answers.
    for (int c = 0; c < 16; ++c)
        body += "\r\n";
    return body;
}

QByteArray expectedFile()
{
    // Read from the source tree through QARN_SOURCE_DIR; an unset variable or a missing file gives
    // an empty array, which the test rejects before comparing.
    QFile file(qEnvironmentVariable("QARN_SOURCE_DIR") + u"/tests/export/data/ArqExpFolha112026.expected"_s);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The grid of an answer of `cols` columns with these rows of cells and the
// closing empty row, as the export loads it.
ReportGrid gridOf(int cols, const QList<QList<QByteArray>>& rows)
{
    // Rows need not hold cols cells: the short-answer case sends 6 cells with cols 10, followed by
    // 10 empty lines.
    QByteArray body = "Ok\r\n" + QByteArray::number(cols) + "\r\n";
    for (const auto& row : rows) {
        for (const QByteArray& cell : row)
            body += cell + "\r\n";
    }
    for (int c = 0; c < cols; ++c)
        body += "\r\n";
    ReportGrid grid;
    // Loaded by ReportAnswer::load, so the expected lines are built from the grid's cells, not
    // from the raw text.
    ReportAnswer::load(ResponseLines(body), grid);
    return grid;
}

// A cell as the file holds it: Windows-1252.
QByteArray bytesOf(const ReportGrid& grid, int col, int row)
{
    // The file's bytes are Windows-1252, so the expected lines are built from the encoded cell.
    return cp1252::encode(grid.cell(col, row));
}

QList<QByteArray> payrollRow(const QByteArray& company, const QByteArray& cnpj, const QByteArray& month,
                             const QByteArray& cpf)
{
    // Sixteen cells, where only company (2), CNPJ (3), month (5) and CPF (9) vary between the
    // groups cases.
    return {"P", "001", company, cnpj, "15/12/2026", month, "1", "2", "3", cpf, "M", "I", "N", "4", "5", "6"};
}

// A private HOME for the export folder while a test lives.
struct HomeFixture {
    // Saves places::kFilesRoot, points it at a fresh temporary folder, and restores the saved
    // value in the destructor, so the export folder is qarn/exportar inside that folder.
    HomeFixture()
        : old(qgetenv(places::kFilesRoot))
    {
        qputenv(places::kFilesRoot, home.path().toUtf8());
    }
    ~HomeFixture() { qputenv(places::kFilesRoot, old); }
    QString folder() const { return home.path() + u"/qarn/exportar"_s; }
    QTemporaryDir home;
    QByteArray old;
};

} // namespace

class TestExport : public QObject {
    Q_OBJECT
private slots:
    void fileFromTheServerMatchesByteForByte();
    void groups_data();
    void groups();
    void dialogChecks_data();
    void dialogChecks();
    void refusalOrFailureWritesNothing();
    void unwritableFolderKeepsTheDialogOpen();
    void existingFileReplacedOnlyWhenComplete();
    void failedWriteKeepsTheOldFile_data();
    void failedWriteKeepsTheOldFile();
};

void TestExport::fileFromTheServerMatchesByteForByte()
{
    HomeFixture home;
    // The export folder does not exist yet, and the listing below shows that the export created
    // it.
    QVERIFY(!QDir(home.folder()).exists());
    const QByteArray expected = expectedFile();
    QVERIFY(!expected.isEmpty());

    SiteFixture fx;
    fx.session.PrseCodigo = u"001"_s;
    fx.session.PejuCodigo = u"00001"_s;
    ScriptedPeer peer(
        {ScriptedPeer::http(200, "OK", "conectado"), ScriptedPeer::http(200, "OK", scriptedBody())});
    fx.setHost(u"127.0.0.1:"_s + QString::number(peer.port()));
    MessageRecorder messages;

    // The QPointer becomes null if the dialog deletes itself, so the visibility check and the
    // delete below work in both cases.
    QPointer dialog = new TFrmArquivoExportacaoFolhaPagamento(fx.access, fx.session);
    dialog->show();
    dialog->EdtMes->setText(u"11"_s);
    dialog->EdtAno->setText(u"2026"_s);
    // Called directly, and the checks below run right after it returns, so the request, the write
    // and the message all happen within this call.
    dialog->BotOkClick();

    const QString path = home.folder() + u"/ArqExpFolha112026.txt"_s;
    QCOMPARE(messages.texts(), QStringList{u"Arquivo Gerado com o nome "_s + QDir::toNativeSeparators(path)});
    QVERIFY(!dialog || !dialog->isVisible());
    delete dialog;
    QCOMPARE(readFile(path), expected);
    // Nothing else left in the folder, which was created.
    QCOMPARE(QDir(home.folder()).entryList(QDir::Files | QDir::Hidden),
             QStringList{u"ArqExpFolha112026.txt"_s});
    // last(), because the report request is the second of the two.
    QVERIFY(peer.requests().last().startsWith(
        "GET "
        "/QarnServer/GerarRelatorio.php?TserCodigo=0019&Mes=11&Ano=2026&PrseCodigo=001&PejuCodigo=00001 "));
}

void TestExport::groups_data()
{
    QTest::addColumn<ReportGrid>("grid");
    QTest::addColumn<QList<int>>("lineKinds"); // 0 detail, 1 heading (11 lines), 2 separator

    // One group's heading followed by its detail; separators only appear between groups.
    QTest::newRow("one row: one group, no separator")
        << gridOf(16, {payrollRow("A", "1", "11/2026", "c1")}) << QList<int>{1, 0};
    // Blanks around key cells do not split a group: " A" and "1 " match "A" and "1".
    QTest::newRow("key of trimmed cells")
        << gridOf(16, {payrollRow("A", "1", "11/2026", "c1"), payrollRow(" A", "1 ", "11/2026", "c2")})
        << QList<int>{1, 0, 0};
    QTest::newRow("another month is another group")
        << gridOf(16, {payrollRow("A", "1", "11/2026", "c1"), payrollRow("A", "1", "12/2026", "c2")})
        << QList<int>{1, 0, 2, 1, 0};
    // An empty key on the first row gives a detail line with no heading; the next keyed row opens
    // a group with no separator before it.
    QTest::newRow("first row without a key: detail without heading")
        << gridOf(16, {payrollRow("", "", "", "c1"), payrollRow("A", "1", "11/2026", "c2")})
        << QList<int>{0, 1, 0};
    // With cols 10 the 6-cell row leaves cells 6 to 15 missing, and their expected text comes from
    // grid.cell.
    QTest::newRow("short answer: missing cells are empty")
        << gridOf(10, {{"P", "1", "A", "1", "E", "M"}}) << QList<int>{1, 0};
}

void TestExport::groups()
{
    QFETCH(ReportGrid, grid);
    QFETCH(QList<int>, lineKinds);
    QList<QByteArray> expected;
    // row moves on only after a detail line, so each heading is built from the same row as the
    // detail that follows it.
    int row = 0;
    for (int kind : lineKinds) {
        if (kind == 2) {
            // 74 dashes separate groups.
            expected << QByteArray(74, '-');
        } else if (kind == 1) {
            // Heading fields 0, 2, 3, 4 and 5 are trimmed, while the amounts in cells 6, 7 and 8
            // are used untrimmed.
            expected << "Prestadora Servi\xe7o: " + bytesOf(grid, 0, row).trimmed();
            expected << "Raz\xe3o Social: " + bytesOf(grid, 2, row).trimmed();
            expected << "Cnpj: " + bytesOf(grid, 3, row).trimmed();
            expected << "Emiss\xe3o: " + bytesOf(grid, 4, row).trimmed();
            expected << "M\xeas/Ano: " + bytesOf(grid, 5, row).trimmed();
            expected << "Limite Mensal de Cr\xe9"
                        "dito: " +
                            bytesOf(grid, 6, row);
            expected << "Limite Total de Cr\xe9"
                        "dito: " +
                            bytesOf(grid, 7, row);
            expected << "Valor Total: " + bytesOf(grid, 8, row);
            // The column heading sits between two 177-dash rules, the same width as the heading
            // itself, which is checked below.
            expected << QByteArray(177, '-') << PayrollFile::columnHeading() << QByteArray(177, '-');
        } else {
            QList<QByteArray> cells;
            // A detail line is cells 9 to 15, untrimmed, joined by semicolons.
            for (int c = 9; c <= 15; ++c)
                cells << bytesOf(grid, c, row);
            expected << cells.join(';');
            ++row;
        }
    }
    QCOMPARE(PayrollFile::lines(grid), expected);
    QCOMPARE(PayrollFile::columnHeading().size(), 177);
}

void TestExport::dialogChecks_data()
{
    QTest::addColumn<QString>("mes");
    QTest::addColumn<QString>("ano");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("field");
    const QString range = u"O mês deve ser um número inteiro entre 1 e 12."_s;
    QTest::newRow("no month") << u" "_s << u"2026"_s << u"Informe o Mês de referência."_s << u"EdtMes"_s;
    QTest::newRow("month a letter") << u"a"_s << u"2026"_s << u"Mês deve ser um número inteiro."_s
                                    << u"EdtMes"_s;
    QTest::newRow("month 0") << u"0"_s << u"2026"_s << range << u"EdtMes"_s;
    QTest::newRow("month 13") << u"13"_s << u"2026"_s << range << u"EdtMes"_s;
    QTest::newRow("month -1") << u"-1"_s << u"2026"_s << range << u"EdtMes"_s;
    QTest::newRow("no year") << u"3"_s << QString() << u"Informe o Ano de referência."_s << u"EdtAno"_s;
    QTest::newRow("three-digit year")
        << u"3"_s << u"202"_s << u"Informe o Ano com 4 digitos."_s << u"EdtAno"_s;
    QTest::newRow("letter in the year")
        << u"3"_s << u"20a6"_s << u"O ano deve ser um número inteiro de 4 digitos."_s << u"EdtAno"_s;
    // For valid input, field holds the expected file name, with the month kept as typed: "3" gives
    // ArqExpFolha30001.txt and "03" gives ArqExpFolha032004.txt.
    QTest::newRow("year 0001, month typed as one digit")
        << u"3"_s << u"0001"_s << QString() << u"ArqExpFolha30001.txt"_s;
    QTest::newRow("month typed as two digits")
        << u"03"_s << u"2004"_s << QString() << u"ArqExpFolha032004.txt"_s;
}

void TestExport::dialogChecks()
{
    QFETCH(QString, mes);
    QFETCH(QString, ano);
    QFETCH(QString, message);
    QFETCH(QString, field);
    HomeFixture home;
    MessageRecorder messages;
    FakeSite site;
    // One answer with a column count and no rows, which is enough for the valid cases to write a
    // file.
    site.answers << FakeSite::Answer{true, {u"Ok"_s, u"16"_s}};
    Session session;
    session.PrseCodigo = u"001"_s;
    session.PejuCodigo = u"00001"_s;

    QPointer dialog = new TFrmArquivoExportacaoFolhaPagamento(site, session);
    dialog->show();
    // Waits until the window is active, so the focus check below sees the dialog's own widgets.
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    dialog->EdtMes->setText(mes);
    dialog->EdtAno->setText(ano);
    // Focus starts on Cancel, so the focus check only passes if a failed check moves focus to the
    // field at fault.
    dialog->BotCancelar->setFocus();
    dialog->BotOkClick();
    if (message.isEmpty()) {
        const QString path = home.folder() + u'/' + field;
        QCOMPARE(messages.texts(),
                 QStringList{u"Arquivo Gerado com o nome "_s + QDir::toNativeSeparators(path)});
        // Month and year are sent as typed, together with the session's PrseCodigo and PejuCodigo.
        QCOMPARE(site.suffixes, QStringList{u"GerarRelatorio.php?TserCodigo=0019&Mes="_s + mes + u"&Ano="_s +
                                            ano + u"&PrseCodigo=001&PejuCodigo=00001"_s});
        QVERIFY(QFile::exists(path));
    } else {
        QCOMPARE(messages.texts(), QStringList{message});
        // A failed check sends no request and leaves the dialog open.
        QVERIFY(site.suffixes.isEmpty());
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(QApplication::focusWidget()->objectName(), field);
    }
    delete dialog;
}

void TestExport::refusalOrFailureWritesNothing()
{
    HomeFixture home;
    MessageRecorder messages;
    FakeSite site;
    // Three answers used in turn: a refusal, a failed request, and an Ok with zero columns.
    site.answers << FakeSite::Answer{true,
                                     {u"Erro"_s, u"Não há associados no mês de referência informado."_s}}
                 << FakeSite::Answer{false, {}} << FakeSite::Answer{true, {u"Ok"_s, u"0"_s}};
    Session session;
    QPointer dialog = new TFrmArquivoExportacaoFolhaPagamento(site, session);
    dialog->show();
    // Each attempt uses up one answer, and the dialog must stay open after every attempt.
    for (int attempt = 0; attempt < 3; ++attempt) {
        dialog->EdtMes->setText(u"11"_s);
        dialog->EdtAno->setText(u"2026"_s);
        dialog->BotOkClick();
        QVERIFY(dialog && dialog->isVisible());
    }
    QCOMPARE(messages.texts(), (QStringList{u"Não há associados no mês de referência informado."_s,
                                            u"failure"_s, msg::invalidAnswerText()}));
    // When nothing is written, not even the folder is made.
    QVERIFY(!QDir(home.folder()).exists());
    delete dialog;
}

void TestExport::unwritableFolderKeepsTheDialogOpen()
{
    HomeFixture home;
    // The export folder's place is taken by a file: no folder can be made.
    QVERIFY(QDir(home.home.path()).mkpath(u"qarn"_s));
    // A plain file stands where qarn/exportar would be, so the folder cannot be created.
    QFile blocker(home.folder());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    MessageRecorder messages;
    FakeSite site;
    site.answers << FakeSite::Answer{true, {u"Ok"_s, u"16"_s}};
    Session session;
    QPointer dialog = new TFrmArquivoExportacaoFolhaPagamento(site, session);
    dialog->show();
    dialog->EdtMes->setText(u"11"_s);
    dialog->EdtAno->setText(u"2026"_s);
    dialog->BotOkClick();
    QVERIFY(dialog && dialog->isVisible());
    // Exactly one error; only its path prefix and the word "pasta" are required, not the system's
    // exact wording.
    QCOMPARE(messages.entries().size(), 1);
    QCOMPARE(messages.entries().first().kind, msg::Kind::Error);
    const QString text = messages.texts().first();
    QVERIFY2(text.startsWith(u"Não foi possível gravar o arquivo "_s +
                             QDir::toNativeSeparators(home.folder() + u"/ArqExpFolha112026.txt"_s) +
                             u":\n"_s),
             qPrintable(text));
    QVERIFY2(text.contains(u"pasta"_s), qPrintable(text));
    delete dialog;
}

void TestExport::existingFileReplacedOnlyWhenComplete()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"ArqExpFolha112026.txt"_s);
    // Writes the old content first, this time without asking for an error text.
    QVERIFY(PayrollFile::write(path, "old\r\n", nullptr));

    // A write that fails half-way (the file size limit of the process)
    // leaves the old file as it was, and no temporary file behind.
    const QByteArray big(64 * 1024, 'x');
    QString error;
#ifdef Q_OS_WIN
    QSKIP("a write that fails half-way is not made on Windows (no file size limit for a process)");
#else
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going past RLIMIT_FSIZE raises SIGXFSZ, which would end the process; with the signal
    // ignored, the write fails with an error instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 1000;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = PayrollFile::write(path, big, &error);
    // Limit and handler are restored right after the write, before any check can return early.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    QVERIFY(!written);
    QVERIFY(!error.isEmpty());
    QCOMPARE(readFile(path), QByteArray("old\r\n"));
    // Only the target file remains, so the failed write's temporary file was removed.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"ArqExpFolha112026.txt"_s});
#endif

    // A complete write replaces it.
    QVERIFY(PayrollFile::write(path, big, &error));
    QCOMPARE(readFile(path), big);
}

void TestExport::failedWriteKeepsTheOldFile_data()
{
    QTest::addColumn<int>("fault");
    for (const auto kind : {FileFault::FullDisk, FileFault::ReadOnlyFolder})
        QTest::newRow(FileFault::name(kind)) << int(kind);
}

void TestExport::failedWriteKeepsTheOldFile()
{
    // A client company's file is a few kilobytes: smaller than the toolkit's
    // write buffer, it once went to the disk only at the commit, whose
    // failure nobody saw, and the old file became an empty one.
    QFETCH(int, fault);
    QARN_SKIP_UNMADE_FAULT(FileFault::Kind(fault));
    FileFault scene(FileFault::Kind(fault), u"qarn/exportar"_s);
    const QByteArray oldHome = qgetenv(places::kFilesRoot);
    // The dialog writes under places::kFilesRoot, so pointing it at the scene's root makes the
    // scene's qarn/exportar the target folder.
    qputenv(places::kFilesRoot, scene.root().toUtf8());
    const QByteArray old = "the month's file of last week\r\n";
    scene.putOldFile(u"ArqExpFolha112026.txt"_s, old);

    MessageRecorder messages;
    FakeSite site;
    QStringList answer{u"Ok"_s, u"16"_s};
    // One data row plus 16 empty closing cells, built as strings because FakeSite answers with a
    // list of lines.
    for (const QByteArray& cell : payrollRow("PREFEITURA", "11.111.111/0001-11", "11/2026", "111.111.111-11"))
        answer << QString::fromLatin1(cell);
    for (int c = 0; c < 16; ++c)
        answer << QString();
    site.answers << FakeSite::Answer{true, answer};
    Session session;
    QPointer dialog = new TFrmArquivoExportacaoFolhaPagamento(site, session);
    dialog->show();
    dialog->EdtMes->setText(u"11"_s);
    dialog->EdtAno->setText(u"2026"_s);
    // The fault is active only around BotOkClick, so the old file was written without it and the
    // reads below are not affected.
    scene.arm();
    dialog->BotOkClick();
    scene.disarm();
    // The environment is restored before the checks, so a failing check cannot leave it pointing
    // at the scene.
    qputenv(places::kFilesRoot, oldHome);

    QVERIFY(dialog && dialog->isVisible());
    const QString path = scene.path(u"ArqExpFolha112026.txt"_s);
    QCOMPARE(messages.texts(),
             QStringList{u"Não foi possível gravar o arquivo "_s + path + u":\n"_s + scene.reason()});
    QCOMPARE(messages.entries().first().kind, msg::Kind::Error);
    QCOMPARE(readFile(path), old);
    // Only the old file remains, still holding its old bytes.
    QCOMPARE(scene.files(), QStringList{u"ArqExpFolha112026.txt"_s});
    delete dialog;
}

#include "support/TestMain.h"

// The QApplication is created before the tests because the dialogs are widgets; runTestClasses
// then runs TestExport with the command-line arguments.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    return runTestClasses<TestExport>(argc, argv);
}

#include "tst_export.moc"
