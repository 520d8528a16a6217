// Request packets: the text built from a form, and the submission's every way
// out (server answers, the local file, the upload's failures).
#include "net/NMFTP.h"
#include "net/RequestPacket.h"
#include "net/Session.h"
#include "support/FakeSite.h"
#include "support/FileFaults.h"
#include "support/MessageRecorder.h"
#include "util/Controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Builds forms of Qt widgets in memory and checks two things: the text packets::packetText makes
// from a form's controls, and each outcome of packets::Solicitar. Solicitar receives a FakeSite
// with queued answers, a logged-in Session, a stub upload function and a target folder. The
// expected calls show it asking SolicitarPacote.php for a file name, writing the packet under that
// name, uploading it, and calling ExecutarPacote.php only after an upload that returns true.
// MessageRecorder captures what the user would be shown, and the submission and local-file tests
// also check that no packet file remains in the folder.
Session loggedIn()
{
    Session s;
    s.CaopNumero = u"123.456.789.012"_s;
    s.PrseCodigo = u"001"_s;
    s.PejuCodigo = u"00001"_s;
    s.CaopSequencial = u"901"_s;
    return s;
}

// Creates a named child of parent and sets the tag property only when the tag is nonzero; a tag of
// 1 keeps the control out of the packet.
template <typename W> W* add(QWidget* parent, const QString& name, int tag = 0)
{
    auto* w = new W(parent);
    w->setObjectName(name);
    if (tag != 0)
        w->setProperty(packets::kTagProperty, tag);
    return w;
}

// Every expected packet starts with this text, which matches the loggedIn() values for PrseCodigo,
// PejuCodigo and CaopSequencial; CaopNumero does not appear in it.
const QString kHead = u"exec sp_x @prse_codigo=\"001\",@peju_codigo=\"00001\",@caop_sequencial=\"901\","_s;

} // namespace

class TestPackets : public QObject {
    Q_OBJECT
private:
    // Shared by every submission row, so the final empty-folder check also protects the rows that
    // follow.
    QTemporaryDir m_dir;

private slots:
    void packetText_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("packet");
        // Edit values go in single quotes, a ticked check box becomes an unquoted 1, and the
        // description goes in double quotes after the session fields.
        QTest::newRow("edit and ticked check box")
            << u"example"_s << u"teste"_s
            << kHead + u"@soli_descricao=\"teste\",@EdtValor='10',@ChkAtivo=1"_s;
        QTest::newRow("a control with Tag 1 is left out")
            << u"tagged"_s << u"teste"_s << kHead + u"@soli_descricao=\"teste\",@EdtValor='10',@ChkAtivo=1"_s;
        // These rows pin how blanks in the description are squeezed: a run of three leaves one
        // blank, and a run of four leaves none.
        QTest::newRow("three blanks become one")
            << u"example"_s << u"a   b"_s << kHead + u"@soli_descricao=\"a b\",@EdtValor='10',@ChkAtivo=1"_s;
        QTest::newRow("four blanks vanish")
            << u"example"_s << u"a    b"_s << kHead + u"@soli_descricao=\"ab\",@EdtValor='10',@ChkAtivo=1"_s;
        QTest::newRow("a single quote is doubled")
            << u"quote"_s << u"teste"_s << kHead + u"@soli_descricao=\"teste\",@EdtNome='D''Ávila'"_s;
        // The label, push button and lookup combo box are absent. An empty edit gives null, the
        // spin box and plain text edit inside the group box follow EdtVazio in creation order, and
        // the combo box gives its index 1 rather than its text.
        QTest::newRow("creation order, nested controls, other classes never")
            << u"mixed"_s << u"teste"_s
            << kHead + u"@soli_descricao=\"teste\",@EdtVazio=null,@SpnParcelas='3',@MemObs='',@CmbTipo='1'"_s;
    }
    void packetText()
    {
        QFETCH(QString, form);
        QWidget w;
        if (form == u"example"_s || form == u"tagged"_s) {
            add<QLineEdit>(&w, u"EdtValor"_s)->setText(u"10"_s);
            if (form == u"tagged"_s)
                add<QLineEdit>(&w, u"EdtOculto"_s, 1)->setText(u"99"_s);
            add<QCheckBox>(&w, u"ChkAtivo"_s)->setChecked(true);
        } else if (form == u"quote"_s) {
            add<QLineEdit>(&w, u"EdtNome"_s)->setText(u"D'Ávila"_s);
        } else {
            add<QLabel>(&w, u"LblTitulo"_s);
            add<QLineEdit>(&w, u"EdtVazio"_s);
            auto* box = add<QGroupBox>(&w, u"GrpDados"_s);
            add<QSpinBox>(box, u"SpnParcelas"_s)->setValue(3);
            add<QPlainTextEdit>(box, u"MemObs"_s);
            add<QPushButton>(&w, u"BotOk"_s);
            auto* lookup = add<TDBLookupComboBox>(&w, u"CmbConveniado"_s);
            lookup->addRecord(u"Loja"_s, u"00100"_s);
            auto* combo = add<QComboBox>(&w, u"CmbTipo"_s);
            combo->addItems({u"a"_s, u"b"_s});
            combo->setCurrentIndex(1);
        }
        QFETCH(QString, description);
        QTEST(packets::packetText(u"sp_x"_s, description, &w, loggedIn()), "packet");
    }

    void submission_data()
    {
        // Each list holds the lines the fake site returns for one request: first for the name
        // request, then for the execution.
        QTest::addColumn<QStringList>("nameAnswer");
        QTest::addColumn<QString>("upload"); // "ok", "false", "ftp", "socket"
        QTest::addColumn<QStringList>("execAnswer");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("executed");
        // An ok line followed by the file name under which the packet is saved and uploaded.
        const QStringList issued{u"ok"_s, u"PCT123456789012_000001.sql"_s};
        const QString comm = packets::communicationProblemMessage();
        QTest::newRow("sale confirmed: nothing shown")
            << issued << u"ok"_s << QStringList{u"Compra efetuada. Transação 100"_s} << QStringList() << true;
        QTest::newRow("reversal confirmed")
            << issued << u"ok"_s << QStringList{u"Estorno efetuado. Transação 100"_s} << QStringList()
            << true;
        QTest::newRow("sale started")
            << issued << u"ok"_s << QStringList{u"Iniciando Execução de Venda Crédito no servidor"_s}
            << QStringList() << true;
        // An answer that is not a confirmation is shown with its lines joined by newlines.
        QTest::newRow("another answer is shown whole")
            << issued << u"ok"_s << QStringList{u"Erro ao executar o pacote X: motivo"_s, u"linha 2"_s}
            << QStringList{u"Erro ao executar o pacote X: motivo\nlinha 2"_s} << true;
        // Confirmations match only in their exact letter case, so the lowercase text is shown.
        QTest::newRow("confirmation in other letter case is shown")
            << issued << u"ok"_s << QStringList{u"compra efetuada"_s} << QStringList{u"compra efetuada"_s}
            << true;
        QTest::newRow("empty execution answer")
            << issued << u"ok"_s << QStringList() << QStringList{u"Resposta inválida do servidor."_s} << true;
        QTest::newRow("server gives no name")
            << QStringList{u"Erro"_s, u"negado"_s} << u"ok"_s << QStringList()
            << QStringList{packets::saveProblemMessage()} << false;
        // A name with a parent-directory part counts as an invalid answer and nothing is executed;
        // the test also checks that no fora.sql appears beside the folder.
        QTest::newRow("a name that leaves the folder")
            << QStringList{u"ok"_s, u"../fora.sql"_s} << u"ok"_s << QStringList()
            << QStringList{u"Resposta inválida do servidor."_s} << false;
        QTest::newRow("no name after ok") << QStringList{u"ok"_s} << u"ok"_s << QStringList()
                                          << QStringList{u"Resposta inválida do servidor."_s} << false;
        QTest::newRow("upload not confirmed")
            << issued << u"false"_s << QStringList() << QStringList{comm} << false;
        // An exception from the upload is caught, and its text is appended to the communication
        // message after a blank line.
        QTest::newRow("upload refused by the server")
            << issued << u"ftp"_s << QStringList() << QStringList{comm + u"\n\n550 Permission denied."_s}
            << false;
        QTest::newRow("socket failure during the upload")
            << issued << u"socket"_s << QStringList() << QStringList{comm + u"\n\nAccepting Canceled"_s}
            << false;
    }
    void submission()
    {
        QFETCH(QStringList, nameAnswer);
        QFETCH(QString, upload);
        QFETCH(QStringList, execAnswer);
        FakeSite site;
        // The execution answer is consumed only when the upload succeeds.
        site.answers = {{true, nameAnswer}, {true, execAnswer}};
        Session session = loggedIn();
        MessageRecorder messages;
        const QString folder = m_dir.filePath(u"casa/qarn/pacotes"_s);
        QWidget form;
        add<QLineEdit>(&form, u"EdtValor"_s)->setText(u"10"_s);

        QByteArray sent;
        QString sentName;
        // The stub reads the packet before it decides the outcome, so sent holds the file's bytes
        // even in rows where the upload fails or throws.
        const packets::Upload uploadFn = [&](const QString& localPath, const QString& remoteName) -> bool {
            QFile file(localPath);
            if (file.open(QIODevice::ReadOnly))
                sent = file.readAll();
            sentName = remoteName;
            if (upload == u"ftp"_s)
                throw FTPException(u"550 Permission denied."_s);
            if (upload == u"socket"_s)
                throw ESockError(u"Accepting Canceled"_s);
            return upload == u"ok"_s;
        };
        packets::Solicitar(site, session, uploadFn, folder, u"sp_x"_s, u"teste"_s, &form);

        QTEST(messages.texts(), "messages");
        QFETCH(bool, executed);
        QStringList expected{u"SolicitarPacote.php?CartaoOperador=123456789012"_s};
        if (executed)
            expected << u"ExecutarPacote.php?nomearquivo=PCT123456789012_000001.sql"_s;
        QCOMPARE(site.suffixes, expected);
        // sentName stays empty when Solicitar never reached the upload; otherwise it equals the
        // server's second line, and the file holds the packet in Latin-1 ending with CRLF.
        if (!sentName.isEmpty()) {
            QCOMPARE(sentName, nameAnswer.value(1));
            QCOMPARE(sent, (kHead + u"@soli_descricao=\"teste\",@EdtValor='10'\r\n"_s).toLatin1());
        }
        // No packet file stays behind, whole or partial, in the folder or next to it.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
        QVERIFY(!QFile::exists(m_dir.filePath(u"casa/qarn/fora.sql"_s)));
    }

    void memoLinesAreWrittenWithCrLf()
    {
        FakeSite site;
        site.answers = {{true, {u"ok"_s, u"P.sql"_s}}, {true, {u"Compra efetuada"_s}}};
        Session session = loggedIn();
        MessageRecorder messages;
        QWidget form;
        // The plain text's newline must reach the file as CRLF inside the quoted value.
        add<QPlainTextEdit>(&form, u"MemObs"_s)->setPlainText(u"primeira\nsegunda"_s);
        QByteArray sent;
        packets::Solicitar(
            site, session,
            [&](const QString& path, const QString&) {
                QFile f(path);
                // Succeeds only for a readable, nonempty file, so an empty packet would show up as
                // a failed upload and an unexpected message.
                return f.open(QIODevice::ReadOnly) && !(sent = f.readAll()).isEmpty();
            },
            m_dir.filePath(u"memo"_s), u"sp_x"_s, u"teste"_s, &form);
        QCOMPARE(messages.texts(), QStringList());
        QCOMPARE(sent, (kHead + u"@soli_descricao=\"teste\",@MemObs='primeira\r\nsegunda'\r\n"_s).toLatin1());
    }

    void localFileProblemsAreTold_data()
    {
        QTest::addColumn<QString>("blocker"); // what stands where the folder or the file should be
        QTest::addColumn<QString>("message");
        // A regular file at the folder's path prevents the folder from being created.
        QTest::newRow("a file where the folder goes") << u"folder"_s << u"Não foi possível criar a pasta "_s;
        // A directory named P.sql stands where the packet file must be written.
        QTest::newRow("a folder where the file goes") << u"file"_s << u"Não foi possível gravar o pacote "_s;
        // A packet smaller than the toolkit's write buffer once reached the
        // disk only at the commit, whose failure went unseen: an empty packet
        // went up to the server.
        QTest::newRow("full disk") << u"full disk"_s << u"Não foi possível gravar o pacote "_s;
        QTest::newRow("read-only folder") << u"read-only folder"_s << u"Não foi possível gravar o pacote "_s;
    }
    void localFileProblemsAreTold()
    {
        QFETCH(QString, blocker);
        // Each row gets its own folder, because the blockers it leaves would spoil later rows.
        QTemporaryDir dir;
        QString folder = dir.filePath(u"pacotes"_s);
        std::optional<FileFault> fault;
        if (blocker == u"folder"_s) {
            QFile file(folder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (blocker == u"file"_s) {
            QVERIFY(QDir().mkpath(folder + u"/P.sql"_s));
        } else {
            // A fault this system cannot produce skips the row; otherwise the fault supplies the
            // folder to use.
            const auto kind = blocker == u"full disk"_s ? FileFault::FullDisk : FileFault::ReadOnlyFolder;
            QARN_SKIP_UNMADE_FAULT(kind);
            fault.emplace(kind);
            folder = fault->folder();
        }
        FakeSite site;
        // Only the name answer is queued, because no row gets as far as execution.
        site.answers = {{true, {u"ok"_s, u"P.sql"_s}}};
        Session session = loggedIn();
        MessageRecorder messages;
        QWidget form;
        bool uploaded = false;
        // The fault is active only around Solicitar, so the setup and the checks below run
        // normally.
        if (fault)
            fault->arm();
        packets::Solicitar(
            site, session, [&](const QString&, const QString&) { return uploaded = true; }, folder, u"sp_x"_s,
            u"teste"_s, &form);
        if (fault)
            fault->disarm();
        QCOMPARE(messages.texts().size(), 1);
        QFETCH(QString, message);
        QVERIFY2(messages.texts().at(0).startsWith(message), qPrintable(messages.texts().at(0)));
        if (fault)
            QVERIFY2(messages.texts().at(0).endsWith(u": "_s + fault->reason()),
                     qPrintable(messages.texts().at(0)));
        QVERIFY(!uploaded);
        // In the folder row the path is a file, so there is no folder to list.
        if (blocker != u"folder"_s)
            QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
};

int main(int argc, char* argv[])
{
    // QApplication is required because the tests create widgets.
    QApplication app(argc, argv);
    TestPackets tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_packets.moc"
