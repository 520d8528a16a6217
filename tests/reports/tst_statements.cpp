/*
 * Exercises the monthly purchase statement dialogs, the member and merchant pickers and the
 * reports behind them, driving real widgets with QTest. Each test builds a Fixture whose FakeSite
 * hands out queued answers in order and records every request suffix, whose Session carries the
 * provider and entity codes and the merchant lines, and whose MessageRecorder collects the
 * messages the dialogs show. onModal handlers act inside a modal dialog once it runs, and a
 * PreviewHook receives each report at preview time, where the test prepares it and reads its
 * query. The pickers and the one-member dialog keep their choices in static storage, so the
 * Fixture resets them before every test, and tests that rely on an earlier choice set it
 * explicitly.
 */
#include "support/FakeSite.h"

#include "net/Session.h"
#include "reports/pickers/FrmSelecionarAssociado.h"
#include "reports/pickers/FrmSelecionarConveniado.h"
#include "reports/statements/FrmExtratoMensalDeComprasDoAssociado.h"
#include "reports/statements/FrmExtratoMensalDeComprasPorConveniado.h"
#include "reports/statements/FrmQrpExtratoMensalAssociado.h"
#include "reports/statements/FrmQrpExtratoMensalConveniado.h"
#include "reports/statements/FrmQrpSinteticoMensalAssociado.h"
#include "reports/statements/FrmSinteticoMensalDeCompras.h"
#include "support/MessageRecorder.h"
#include "support/ModalDialog.h"
#include "support/PageText.h"
#include "support/PreviewHook.h"
#include "util/MaskEdit.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// A merchant line as the login delivers it: provider, entity, merchant
// code, fee, CNPJ (positions 21-38) and name (39 on).
QString merchantLine(const QString& code, const QString& cnpj, const QString& name)
{
    // The first eight characters repeat the fixture's PrseCodigo "001" and PejuCodigo "00001"; the
    // five-character code and the seven-character fee " 2,50" then bring the CNPJ to position 21.
    return u"00100001"_s + code + u"   2,50"_s + cnpj + name;
}

// Fresh per test, so the answers, the recorded requests and the messages never carry over between
// rows.
struct Fixture {
    FakeSite site;
    Session session;
    MessageRecorder messages;

    Fixture()
    {
        // These two codes show up in every expected request and query below.
        session.PrseCodigo = u"001"_s;
        session.PejuCodigo = u"00001"_s;
        // The empty middle line is kept as an item, which lets a test choose a row that names no
        // merchant.
        session.ListaConveniados = {
            merchantLine(u"00100"_s, u"11.222.333/0001-81"_s, u"MERCADO CENTRAL LTDA"_s), QString(),
            merchantLine(u"00102"_s, u"44.555.666/0001-99"_s, u"FARMACIA BOA"_s)};
        // Choices live in static storage shared by all dialogs; clearing them keeps one row's
        // choice from leaking into the next.
        TFrmSelecionarAssociado::chosenMemberCode().clear();
        TFrmSelecionarConveniado::choice() = {};
        TFrmExtratoMensalDeComprasDoAssociadoPorAssociado::memberCode().clear();
    }
};

// A dialog of the family by a short name.
StatementDialog* newDialog(const QString& dialog, Fixture& f)
{
    // Any name not matched here, "sinteticoConveniado" included, yields the per-merchant synthetic
    // dialog; the caller owns the result until the dialog closes and deletes itself.
    if (dialog == u"todos")
        return new TFrmExtratoMensalDeComprasDoAssociadoTodosAssociados(f.site, f.session);
    if (dialog == u"associado")
        return new TFrmExtratoMensalDeComprasDoAssociadoPorAssociado(f.site, f.session);
    if (dialog == u"conveniados")
        return new TFrmExtratoMensalDeComprasPorConveniadoTodosConvenios(f.site, f.session);
    if (dialog == u"conveniado")
        return new TFrmExtratoMensalDeComprasPorConveniadoPorConvenio(f.site, f.session);
    if (dialog == u"sintetico")
        return new TFrmSinteticoMensalDeComprasPorAssociado(f.site, f.session);
    return new TFrmSinteticoMensalDeComprasPorConveniado(f.site, f.session);
}

// Row order is kept, so comparisons also check the order of the items.
QStringList listItems(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// One row of the member statement: company, CNPJ, member, CPF, limits,
// card, month, moment, sale, instalment of instalments, kind, merchant,
// amount, total.
QStringList memberRow(const QString& member, const QString& cpf, const QString& sale)
{
    // Sixteen fields, matching reportAnswer(16, ...); only member, CPF and sale number vary, so
    // rows of the same member fall on one page, and amount 33,33 as instalment 2 of 3 is shown as
    // "2/3".
    return {u"PREFEITURA"_s,
            u"76.417.005/0001-86"_s,
            member,
            cpf,
            u"2.000,00"_s,
            u"500,00"_s,
            u"1234.5678.9012.3456"_s,
            u"11/2026"_s,
            u"03/11/2026 10:00:00"_s,
            sale,
            u"2"_s,
            u"3"_s,
            u"Compra parcelada"_s,
            u"MERCADO CENTRAL"_s,
            u"33,33"_s,
            u"99,99"_s};
}

// Twenty fields, matching reportAnswer(20, ...); the numbers agree with each other: 2,50 % of
// 150,00 is 3,75, and 150,00 − 3,75 = 146,25 to pay.
QStringList merchantRow(const QString& merchant, const QString& sale)
{
    return {u"ASSOCIACAO"_s,
            u"PREFEITURA"_s,
            u"76.417.005/0001-86"_s,
            merchant,
            u"11.222.333/0001-81"_s,
            u"00010"_s,
            u"00100"_s,
            u"11/2026"_s,
            u"150,00"_s,
            u"2,50"_s,
            u"3,75"_s,
            u"146,25"_s,
            u"03/11/2026 10:00:00"_s,
            u"123.456.789.012"_s,
            sale,
            u"1"_s,
            u"2"_s,
            u"00042"_s,
            u"JOSE DA SILVA"_s,
            u"75,00"_s};
}

// Sixteen fields; only the company and member vary, so rows group into one page per company.
QStringList syntheticRow(const QString& company, const QString& member)
{
    return {u"ASSOCIACAO"_s, u"001"_s,
            company,         u"76.417.005/0001-86"_s,
            u"15/12/2026"_s, u"11/2026"_s,
            u"9.000,00"_s,   u"30.000,00"_s,
            u"1.234,56"_s,   u"123.456.789-01"_s,
            u"12345"_s,      u"100003"_s,
            member,          u"500,00"_s,
            u"2.000,00"_s,   u"99,99"_s};
}

} // namespace

// Each slot with a _data partner runs once per row added there.
class TestStatements : public QObject {
    Q_OBJECT
private slots:
    void searchRequest_data();
    void searchRequest();
    void searchAnswer_data();
    void searchAnswer();
    void memberPickerKindsAndDefaultButtons();
    void merchantList();
    void choiceAndCloseGuard_data();
    void choiceAndCloseGuard();
    void memberPickAndFetch_data();
    void memberPickAndFetch();
    void merchantPickAndFetch_data();
    void merchantPickAndFetch();
    void dialogChecks_data();
    void dialogChecks();
    void enterMovesThroughTheDialog_data();
    void enterMovesThroughTheDialog();
    void reportPages_data();
    void reportPages();
};

void TestStatements::searchRequest_data()
{
    // kind is the button id in picker.kinds: 0 name, 1 CPF, 2 card, as the row layouts show.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("suffix");
    // Every search carries the session's two codes before the field for the chosen kind.
    const QString base = u"PesquisarAssociado.php?PrseCodigo=001&PejuCodigo=00001"_s;
    QTest::newRow("name with two blanks, each sent as %20 once")
        << 0 << u"maria da silva"_s << base + u"&Nome=maria%20da%20silva"_s;
    QTest::newRow("name with a percent sign cannot break the query")
        << 0 << u"50%"_s << base + u"&Nome=50%25"_s;
    QTest::newRow("empty name goes to the server") << 0 << QString() << base + u"&Nome="_s;
    // An untouched CPF edit still sends its mask, each blank encoded as %20.
    QTest::newRow("untouched CPF edit, as the mask gives it")
        << 1 << QString() << base + u"&CPF=%20%20%20.%20%20%20.%20%20%20-%20%20"_s;
    // The mask inserts the full stops and the hyphen, so eleven typed digits are sent as
    // 123.456.789-01.
    QTest::newRow("typed CPF with its full stops and hyphen")
        << 1 << u"12345678901"_s << base + u"&CPF=123.456.789-01"_s;
    QTest::newRow("typed card with its full stops")
        << 2 << u"1234567890123456"_s << base + u"&CacrNumero=1234.5678.9012.3456"_s;
}

void TestStatements::searchRequest()
{
    QFETCH(int, kind);
    QFETCH(QString, typed);
    QFETCH(QString, suffix);
    Fixture f;
    f.site.answers = {{true, {u"Erro"_s, u"Nenhum associado encontrado."_s}}};
    TFrmSelecionarAssociado picker(f.site, f.session);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    picker.kinds->button(kind)->click();
    QWidget* edits[] = {picker.EdtNome, picker.EdtCpf, picker.EdtCartaoCredito};
    // Only the edit for the chosen kind is visible.
    for (int k = 0; k < 3; ++k)
        QCOMPARE(edits[k]->isVisible(), k == kind);
    // Clicking a kind moves the focus into its edit, so keyClicks below types into the right
    // field.
    QCOMPARE(QApplication::focusWidget(), edits[kind]);
    QTest::keyClicks(edits[kind], typed);
    picker.BotPesquisarClick();
    // Exactly one request per search, with the typed text percent-encoded.
    QCOMPARE(f.site.suffixes, QStringList{suffix});
    QCOMPARE(f.messages.texts(), QStringList{u"Nenhum associado encontrado."_s});
    picker.done(QDialog::Rejected);
}

void TestStatements::searchAnswer_data()
{
    // Each row queues one answer and states the list and messages that must follow from it.
    QTest::addColumn<FakeSite::Answer>("answer");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("messages");
    // The list is seeded with this item before searching, so rows can tell a kept list from a
    // replaced one.
    const QStringList earlier{u"00001 - 111.111.111-11 - ANTES"_s};
    // A hit is a five-character code, a fourteen-character CPF, then the name; "00013987.654" is
    // cut short, so its CPF is "987.654" and its name empty, while the blank and empty lines give
    // no item.
    QTest::newRow("items from fixed positions; short and blank lines")
        << FakeSite::Answer{true,
                            {u"Ok"_s, u"00012123.456.789-01JOSE DA SILVA"_s, u"   "_s, u"00013987.654"_s,
                             QString(), u"00014"_s}}
        << QStringList{u"00012 - 123.456.789-01 - JOSE DA SILVA"_s, u"00013 - 987.654 - "_s, u"00014 -  - "_s}
        << QStringList{};
    QTest::newRow("refusal: line 1 shown, list kept")
        << FakeSite::Answer{true, {u"Erro"_s, u"Nenhum associado encontrado com os dados informados."_s}}
        << earlier << QStringList{u"Nenhum associado encontrado com os dados informados."_s};
    QTest::newRow("OK is not Ok") << FakeSite::Answer{true, {u"OK"_s, u"00012123.456.789-01X"_s}} << earlier
                                  << QStringList{u"00012123.456.789-01X"_s};
    QTest::newRow("site failure: list kept")
        << FakeSite::Answer{false, {}} << earlier << QStringList{u"failure"_s};
    // A success with no hits clears the list and shows no message.
    QTest::newRow("Ok alone empties the list")
        << FakeSite::Answer{true, {u"Ok"_s}} << QStringList{} << QStringList{};
}

void TestStatements::searchAnswer()
{
    QFETCH(FakeSite::Answer, answer);
    QFETCH(QStringList, items);
    QFETCH(QStringList, messages);
    Fixture f;
    f.site.answers = {answer};
    TFrmSelecionarAssociado picker(f.site, f.session);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    // Seeded after show(), since showing the picker empties its fields.
    picker.LstAsso->addItem(u"00001 - 111.111.111-11 - ANTES"_s);
    picker.EdtNome->setText(u"silva"_s);
    picker.BotPesquisarClick();
    QCOMPARE(listItems(picker.LstAsso), items);
    QCOMPARE(f.messages.texts(), messages);
    // The focus goes into a list that has items, none of them chosen, and
    // Enter then presses Selecionar.
    if (messages.isEmpty() && !items.isEmpty()) {
        // Checked only after a successful search with hits, the case where the list takes over
        // from the name edit.
        QCOMPARE(QApplication::focusWidget(), picker.LstAsso);
        QVERIFY(picker.LstAsso->selectedItems().isEmpty());
        QVERIFY(picker.BotSelecionar->isDefault());
    }
    picker.done(QDialog::Rejected);
}

// Two hits are queued for the single search made by pressing Return in the name edit.
void TestStatements::memberPickerKindsAndDefaultButtons()
{
    Fixture f;
    f.site.answers = {
        {true, {u"Ok"_s, u"00012123.456.789-01JOSE DA SILVA"_s, u"00013987.654.321-00JOSE SOUZA"_s}}};
    TFrmSelecionarAssociado picker(f.site, f.session);
    // Kind and text are set before show() to see what showing the picker resets.
    picker.kinds->button(1)->setChecked(true);
    picker.EdtNome->setText(u"velho"_s);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    // Shown: fields emptied, the name edit visible, the kind kept.
    QCOMPARE(picker.EdtNome->text(), QString());
    QVERIFY(picker.EdtNome->isVisible());
    QVERIFY(!picker.EdtCpf->isVisible());
    QCOMPARE(picker.kinds->checkedId(), 1);
    // Clicking kind 0 puts the focus in the name edit and makes Pesquisar the default button.
    picker.kinds->button(0)->click();

    // Enter in the name edit searches; the list gets the focus with no hit
    // chosen, so Enter there asks for one; once one is chosen, Enter takes it.
    QCOMPARE(QApplication::focusWidget(), picker.EdtNome);
    QVERIFY(picker.BotPesquisar->isDefault());
    QTest::keyClicks(picker.EdtNome, u"jose"_s);
    QTest::keyClick(picker.EdtNome, Qt::Key_Return);
    // One request: Return in the name edit ran the search once.
    QCOMPARE(f.site.suffixes.size(), 1);
    QCOMPARE(QApplication::focusWidget(), picker.LstAsso);
    // With the list focused, Pesquisar stops being the default, so Return there goes to
    // Selecionar.
    QVERIFY(!picker.BotPesquisar->isDefault());
    QVERIFY(picker.LstAsso->selectedItems().isEmpty());
    // Return with nothing selected shows the request for a choice; the picker stays open and no
    // member code is stored.
    QTest::keyClick(picker.LstAsso, Qt::Key_Return);
    QCOMPARE(f.messages.texts(), QStringList{u"Selecione um Associado da Lista"_s});
    QVERIFY(picker.isVisible());
    QCOMPARE(TFrmSelecionarAssociado::chosenMemberCode(), QString());
    // The message box takes the focus and gives it back; the first arrow key
    // then chooses the first hit, not the second.
    picker.BotSelecionar->setFocus();
    picker.LstAsso->setFocus();
    QTest::keyClick(picker.LstAsso, Qt::Key_Down);
    // With no current row, the first Down lands on row 0, not row 1.
    QCOMPARE(picker.LstAsso->currentRow(), 0);
    QTest::keyClick(picker.LstAsso, Qt::Key_Return);
    QCOMPARE(picker.result(), int(QDialog::Accepted));
    // The stored code is the first five characters of the chosen item.
    QCOMPARE(TFrmSelecionarAssociado::chosenMemberCode(), u"00012"_s);

    // Limpar empties the three edits and keeps the list.
    picker.EdtNome->setText(u"a"_s);
    picker.EdtCpf->setText(u"12345678901"_s);
    picker.BotLimparClick();
    QCOMPARE(picker.EdtNome->text(), QString());
    // A cleared CPF edit reads back as its mask with blanks.
    QCOMPARE(picker.EdtCpf->Text(), u"   .   .   -  "_s);
    QCOMPARE(picker.LstAsso->count(), 2);
}

// The merchant picker needs only the session: its list comes from ListaConveniados, with no
// request made.
void TestStatements::merchantList()
{
    Fixture f;
    TFrmSelecionarConveniado picker(f.session);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    // A blank line is an item too, so that item i is line i.
    QCOMPARE(listItems(picker.LstConv), (QStringList{u"11.222.333/0001-81 - MERCADO CENTRAL LTDA"_s, u" - "_s,
                                                     u"44.555.666/0001-99 - FARMACIA BOA"_s}));
    // The first row is current on show, so Selecionar works without touching the list.
    QCOMPARE(picker.LstConv->currentRow(), 0);
    picker.LstConv->setCurrentRow(2);
    f.session.PrseCodigo = u"002"_s; // taken at the moment of choosing
    // Row 2 is the FARMACIA BOA line, whose code at positions 9 to 13 is 00102.
    picker.BotSelecionarClick();
    QCOMPARE(picker.result(), int(QDialog::Accepted));
    const MerchantChoice& c = TFrmSelecionarConveniado::choice();
    QCOMPARE(c.merchantCode, u"00102"_s);
    QCOMPARE(c.prseCodigo, u"002"_s);
    QCOMPARE(c.pejuCodigo, u"00001"_s);
}

void TestStatements::choiceAndCloseGuard_data()
{
    // merchant picks the merchant picker; otherwise the member picker is used.
    QTest::addColumn<bool>("merchant");
    QTest::addColumn<QString>("earlier"); // the code chosen by an earlier picker
    QTest::addColumn<QString>("steps");   // s: Selecionar, n: selection cleared, x: close box, e: Escape
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QString>("code");
    const QString noMember = u"Selecione um Associado da Lista"_s;
    const QString mustMember = u"Deve ser selecionado um associado."_s;
    const QString mustMerchant = u"Deve ser selecionado um conveniado."_s;
    // The member picker has no queued answer; the test adds its one item directly and makes it
    // current.
    QTest::newRow("member: choice") << false << QString() << u"s"_s << QStringList{} << true << u"00012"_s;
    QTest::newRow("member: nothing selected")
        << false << QString() << u"ns"_s << QStringList{noMember} << false << QString();
    // The first close shows the warning and stays open; the second closes with no code stored.
    QTest::newRow("member: close refused once, then left without a choice")
        << false << QString() << u"xx"_s << QStringList{mustMember} << true << QString();
    QTest::newRow("member: Escape refused once, then left")
        << false << QString() << u"ee"_s << QStringList{mustMember} << true << QString();
    // A code left by an earlier picker lets the picker close at once, and that code stays.
    QTest::newRow("member: earlier choice closes at once and stays")
        << false << u"00007"_s << u"x"_s << QStringList{} << true << u"00007"_s;
    QTest::newRow("merchant: choice") << true << QString() << u"s"_s << QStringList{} << true << u"00100"_s;
    // Row 1 is the empty session line, so choosing it is refused with the "must be selected"
    // message.
    QTest::newRow("merchant: blank line names no merchant")
        << true << QString() << u"bs"_s << QStringList{mustMerchant} << false << QString();
    QTest::newRow("merchant: nothing selected")
        << true << QString() << u"ns"_s << QStringList{u"Selecione um Conveniado da Lista"_s} << false
        << QString();
    QTest::newRow("merchant: close refused once, then left")
        << true << QString() << u"xx"_s << QStringList{mustMerchant} << true << QString();
    QTest::newRow("merchant: earlier choice closes at once")
        << true << u"00111"_s << u"e"_s << QStringList{} << true << u"00111"_s;
}

// Steps run in order against whichever picker the row asks for, then messages, visibility and the
// stored code are compared.
void TestStatements::choiceAndCloseGuard()
{
    QFETCH(bool, merchant);
    QFETCH(QString, earlier);
    QFETCH(QString, steps);
    QFETCH(QStringList, messages);
    QFETCH(bool, closed);
    QFETCH(QString, code);
    Fixture f;
    // The picker is held through its QDialog base, while the lambdas keep the concrete type to
    // call its own BotSelecionarClick.
    std::unique_ptr<QDialog> picker;
    QListWidget* list = nullptr;
    std::function<void()> select;
    if (merchant) {
        // The earlier code is set before construction, the way a previous picker would have left
        // it.
        TFrmSelecionarConveniado::choice().merchantCode = earlier;
        auto* p = new TFrmSelecionarConveniado(f.session);
        list = p->LstConv;
        select = [p] { p->BotSelecionarClick(); };
        picker.reset(p);
    } else {
        TFrmSelecionarAssociado::chosenMemberCode() = earlier;
        auto* p = new TFrmSelecionarAssociado(f.site, f.session);
        list = p->LstAsso;
        select = [p] { p->BotSelecionarClick(); };
        picker.reset(p);
    }
    picker->show();
    QVERIFY(QTest::qWaitForWindowExposed(picker.get()));
    // The member list fills only from a search, so one item is added by hand and made current; the
    // merchant list is already filled from the session.
    if (!merchant) {
        list->addItem(u"00012 - 123.456.789-01 - JOSE DA SILVA"_s);
        list->setCurrentRow(0);
    }
    for (const QChar step : steps) {
        if (step == u's')
            select();
        else if (step == u'n')
            list->clearSelection();
        else if (step == u'b')
            list->setCurrentRow(1);
        else if (step == u'x')
            picker->close();
        else if (step == u'e')
            QTest::keyClick(picker.get(), Qt::Key_Escape);
    }
    QCOMPARE(f.messages.texts(), messages);
    // closed means the picker is no longer visible.
    QCOMPARE(!picker->isVisible(), closed);
    // After a "Deve ..." refusal that keeps the picker open, the focus is back in the list.
    if (!closed && !messages.isEmpty() && messages.first().startsWith(u"Deve"_s))
        QCOMPARE(QApplication::focusWidget(), list);
    QCOMPARE(merchant ? TFrmSelecionarConveniado::choice().merchantCode
                      : TFrmSelecionarAssociado::chosenMemberCode(),
             code);
}

void TestStatements::memberPickAndFetch_data()
{
    QTest::addColumn<bool>("choose");
    QTest::addColumn<FakeSite::Answer>("detail");
    QTest::addColumn<bool>("shown");
    // The expected texts of EdtInscricao, EdtNome and EdtCpf after the detail answer arrives.
    QTest::addColumn<QStringList>("fields"); // inscrição, name, CPF
    // requests counts detail requests, made after the one search request.
    QTest::addColumn<int>("requests");
    QTest::newRow("chosen member's details")
        << true << FakeSite::Answer{true, {u"100036"_s, u"JOSE DA SILVA"_s, u"123.456.789-01"_s}} << true
        << QStringList{u"100036"_s, u"JOSE DA SILVA"_s, u"123.456.789-01"_s} << 1;
    // Missing lines leave their edits empty; the CPF edit then reads as its blank mask.
    QTest::newRow("short answer leaves the rest empty")
        << true << FakeSite::Answer{true, {u"100036"_s}} << true
        << QStringList{u"100036"_s, QString(), u"   .   .   -  "_s} << 1;
    QTest::newRow("failed detail request: fields empty")
        << true << FakeSite::Answer{false, {}} << true
        << QStringList{QString(), QString(), u"   .   .   -  "_s} << 1;
    // Leaving the picker without a choice sends nothing and the statement dialog is never shown.
    QTest::newRow("picker left without a choice: nothing sent, dialog closed")
        << false << FakeSite::Answer{} << false << QStringList{} << 0;
}

// exec() first runs the member picker, then shows the dialog with the fetched details, and the
// dialog deletes itself on close, hence the QPointer.
void TestStatements::memberPickAndFetch()
{
    QFETCH(bool, choose);
    QFETCH(FakeSite::Answer, detail);
    QFETCH(bool, shown);
    QFETCH(QStringList, fields);
    QFETCH(int, requests);
    Fixture f;
    // Answers are served in order: the picker's search first, then the detail request for the
    // chosen member.
    f.site.answers = {{true, {u"Ok"_s, u"00012123.456.789-01JOSE DA SILVA"_s}}, detail};
    QPointer<TFrmExtratoMensalDeComprasDoAssociadoPorAssociado> dialog =
        new TFrmExtratoMensalDeComprasDoAssociadoPorAssociado(f.site, f.session);
    bool pickerSeen = false;
    onModal<TFrmSelecionarAssociado>([&](TFrmSelecionarAssociado* picker) {
        pickerSeen = true;
        // The statement dialog appears only once the picker is gone.
        QVERIFY(!dialog->isVisible());
        if (choose) {
            picker->EdtNome->setText(u"silva"_s);
            picker->BotPesquisarClick();
            picker->LstAsso->setCurrentRow(0);
            picker->BotSelecionarClick();
        } else {
            // Two closes: the first is refused with a message, the second leaves with no choice.
            picker->close();
            picker->close();
        }
    });
    // With no choice no request may be sent, which the final count of zero checks.
    if (!choose)
        f.site.answers.clear();
    if (shown) {
        onModal<TFrmExtratoMensalDeComprasDoAssociadoPorAssociado>([&](auto*) {
            QCOMPARE(dialog->EdtInscricao->text(), fields[0]);
            QCOMPARE(dialog->EdtNome->text(), fields[1]);
            QCOMPARE(dialog->EdtCpf->Text(), fields[2]);
            // The name is shown for reading only.
            QVERIFY(!dialog->EdtNome->isEnabled());
            dialog->BotCancelarClick();
        });
    }
    dialog->exec();
    QVERIFY(pickerSeen);
    QTRY_VERIFY(dialog.isNull()); // deleted once closed, shown or not
    if (choose) {
        QCOMPARE(TFrmExtratoMensalDeComprasDoAssociadoPorAssociado::memberCode(), u"00012"_s);
        // The second request fetches the details of the chosen member 00012.
        QCOMPARE(f.site.suffixes.value(1), u"RecuperarAlteracaoCreditoMensal.php?PrseCodigo=001&PejuCodigo="
                                           u"00001&AssoSequencial=00012"_s);
    }
    // One search plus the detail requests when a member is chosen; nothing at all otherwise.
    QCOMPARE(f.site.suffixes.size(), choose ? 1 + requests : 0);
}

void TestStatements::merchantPickAndFetch_data()
{
    QTest::addColumn<FakeSite::Answer>("detail");
    QTest::addColumn<QStringList>("fields"); // CNPJ, company name, trade name, state registration
    QTest::addColumn<QString>("filter");     // PejuCodigoCon of the report
    // A full record has 37 fields; index 2 is the merchant code and 33 to 36 are the four fields
    // shown.
    QStringList record(37);
    record[2] = u"00102"_s;
    record[33] = u"44.555.666/0001-99"_s;
    record[34] = u"FARMACIA BOA LTDA"_s;
    record[35] = u"FARMACIA BOA"_s;
    record[36] = u"123.45678-90"_s;
    QTest::newRow("the merchant's record")
        << FakeSite::Answer{true, record}
        << QStringList{u"44.555.666/0001-99"_s, u"FARMACIA BOA LTDA"_s, u"FARMACIA BOA"_s, u"123.45678-90"_s}
        << u"00102"_s;
    // Only two fields: the four edits stay empty, the CNPJ edit reading as its blank mask, yet the
    // chosen 00102 still filters.
    QTest::newRow("short record: fields empty, the chosen merchant still filters")
        << FakeSite::Answer{true, record.mid(0, 2)}
        << QStringList{u"  .   .   /    -  "_s, QString(), QString(), QString()} << u"00102"_s;
    QTest::newRow("failed request: the chosen merchant still filters")
        << FakeSite::Answer{false, {}}
        << QStringList{u"  .   .   /    -  "_s, QString(), QString(), QString()} << u"00102"_s;
}

void TestStatements::merchantPickAndFetch()
{
    QFETCH(FakeSite::Answer, detail);
    QFETCH(QStringList, fields);
    QFETCH(QString, filter);
    Fixture f;
    // The merchant's record answers the detail request; the second answer serves the report run by
    // OK.
    f.site.answers = {detail, {true, FakeSite::reportAnswer(20, {merchantRow(u"FARMACIA"_s, u"1"_s)})}};
    QString query;
    // The hook runs where the report would be previewed; preparing it sends its request and fills
    // gridState().query.
    const PreviewHook hook([&](GridReport& report, QWidget*) {
        QVERIFY(report.QuickRep1.prepare());
        query = report.gridState().query;
    });
    QPointer<TFrmExtratoMensalDeComprasPorConveniadoPorConvenio> dialog =
        new TFrmExtratoMensalDeComprasPorConveniadoPorConvenio(f.site, f.session);
    // Row 2 of the session's lines is merchant 00102.
    onModal<TFrmSelecionarConveniado>([](TFrmSelecionarConveniado* picker) {
        picker->LstConv->setCurrentRow(2);
        picker->BotSelecionarClick();
    });
    onModal<TFrmExtratoMensalDeComprasPorConveniadoPorConvenio>([&](auto*) {
        QCOMPARE(QStringList({dialog->EdtCnpj->Text(), dialog->EdtRazaoSocial->text(),
                              dialog->EdtNomeFantasia->text(), dialog->EdtInscricaoEstadual->text()}),
                 fields);
        // The merchant comes from the picker, so the code edit is hidden in this dialog.
        QVERIFY(!dialog->EdtPejuConveniado->isVisible());
        dialog->EdtMes->setText(u"11"_s);
        dialog->EdtAno->setText(u"2026"_s);
        dialog->BotOk->click();
    });
    dialog->exec();
    QTRY_VERIFY(dialog.isNull());
    // The detail request names the client entity and the chosen merchant.
    QCOMPARE(f.site.suffixes.value(0),
             u"RecuperarAlteracaoConvenio.php?PrseCodigo=001&PejuCodigoCliente=00001&"
             u"PejuCodigoConveniado=00102"_s);
    // The report filters by the chosen merchant even when its record was short or failed.
    QCOMPARE(query, u"GerarRelatorio.php?TserCodigo=0017&Mes=11&Ano=2026&PrseCodigo=001&PejuCodigoCli=00001&"
                    u"Posteriores=0&PejuCodigoCon="_s +
                        filter);
}

void TestStatements::dialogChecks_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("mes");
    QTest::addColumn<QString>("ano");
    QTest::addColumn<bool>("later");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    // message is the one expected message and focus the objectName of the widget that should hold
    // the focus after a refusal.
    QTest::addColumn<QString>("query"); // the report's request, empty when nothing is sent
    // %1 is the TserCodigo, %2 the month, %3 the year and %4 the later-statements flag as 0 or 1.
    const QString member = u"GerarRelatorio.php?TserCodigo=%1&Mes=%2&Ano=%3&PrseCodigo=001&PejuCodigo=00001&"
                           u"Posteriores=%4"_s;
    // Merchant statements always use 0017; %1 month, %2 year, %3 flag.
    const QString merchant = u"GerarRelatorio.php?TserCodigo=0017&Mes=%1&Ano=%2&PrseCodigo=001&"
                             u"PejuCodigoCli=00001&Posteriores=%3"_s;
    // The member code left by an earlier one-member run must not reach this query.
    QTest::newRow("all members: no member code, even after one member's")
        << u"todos"_s << u"11"_s << u"2026"_s << false << QString() << QString()
        << member.arg(u"0015"_s, u"11"_s, u"2026"_s, u"0"_s);
    QTest::newRow("one member: code 0016 with the member")
        << u"associado"_s << u"11"_s << u"2026"_s << false << QString() << QString()
        << member.arg(u"0016"_s, u"11"_s, u"2026"_s, u"0"_s) + u"&AssoSequencial=00012"_s;
    // The month goes as typed, "7" rather than "07".
    QTest::newRow("later statements flag ticked")
        << u"associado"_s << u"7"_s << u"2026"_s << true << QString() << QString()
        << member.arg(u"0016"_s, u"7"_s, u"2026"_s, u"1"_s) + u"&AssoSequencial=00012"_s;
    QTest::newRow("all merchants: 0017 without a merchant")
        << u"conveniados"_s << u"12"_s << u"2026"_s << true << QString() << QString()
        << merchant.arg(u"12"_s, u"2026"_s, u"1"_s);
    QTest::newRow("one merchant: 0017 with the merchant")
        << u"conveniado"_s << u"12"_s << u"2026"_s << false << QString() << QString()
        << merchant.arg(u"12"_s, u"2026"_s, u"0"_s) + u"&PejuCodigoCon=00102"_s;
    QTest::newRow("synthetic per member: 0019")
        << u"sintetico"_s << u"11"_s << u"2026"_s << false << QString() << QString()
        << u"GerarRelatorio.php?TserCodigo=0019&Mes=11&Ano=2026&PrseCodigo=001&PejuCodigo=00001"_s;
    // OK on this dialog sends nothing, shows nothing and keeps it open.
    QTest::newRow("synthetic per merchant: OK sends nothing and stays")
        << u"sinteticoConveniado"_s << u"11"_s << u"2026"_s << false << QString() << QString() << QString();
    // Checks run month first: an empty month is reported even when the year is empty too.
    QTest::newRow("empty month before empty year")
        << u"todos"_s << QString() << QString() << false << u"Informe o Mês de referência."_s << u"EdtMes"_s
        << QString();
    QTest::newRow("blank month") << u"conveniados"_s << u"  "_s << u"2026"_s << false
                                 << u"Informe o Mês de referência."_s << u"EdtMes"_s << QString();
    QTest::newRow("letter in the month") << u"associado"_s << u"1a"_s << u"2026"_s << false
                                         << u"Mês deve ser um número inteiro."_s << u"EdtMes"_s << QString();
    // The month range is checked before the year is looked at.
    QTest::newRow("month 13 before a bad year")
        << u"sintetico"_s << u"13"_s << u"x"_s << false << u"O mês deve ser um número inteiro entre 1 e 12."_s
        << u"EdtMes"_s << QString();
    QTest::newRow("month 0") << u"conveniado"_s << u"0"_s << u"2026"_s << false
                             << u"O mês deve ser um número inteiro entre 1 e 12."_s << u"EdtMes"_s
                             << QString();
    QTest::newRow("empty year") << u"todos"_s << u"5"_s << QString() << false
                                << u"Informe o Ano de referência."_s << u"EdtAno"_s << QString();
    // A year must have four characters, then be a whole number.
    QTest::newRow("two-digit year") << u"associado"_s << u"5"_s << u"26"_s << false
                                    << u"Informe o Ano com 4 digitos."_s << u"EdtAno"_s << QString();
    QTest::newRow("letter in the year")
        << u"conveniados"_s << u"5"_s << u"20a6"_s << false
        << u"O ano deve ser um número inteiro de 4 digitos."_s << u"EdtAno"_s << QString();
    // The month is sent exactly as typed, percent-encoded.
    QTest::newRow("hexadecimal month accepted, sent as typed")
        << u"sintetico"_s << u"$C"_s << u"2026"_s << false << QString() << QString()
        << u"GerarRelatorio.php?TserCodigo=0019&Mes=%24C&Ano=2026&PrseCodigo=001&PejuCodigo=00001"_s;
}

// Each row sets month, year and flag on one dialog and presses OK, then checks the message, the
// query sent and whether the dialog closed.
void TestStatements::dialogChecks()
{
    QFETCH(QString, dialog);
    QFETCH(QString, mes);
    QFETCH(QString, ano);
    QFETCH(bool, later);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    QFETCH(QString, query);
    Fixture f;
    // A single report answer; the shape of its rows does not matter here, only the query.
    f.site.answers = {{true, FakeSite::reportAnswer(20, {merchantRow(u"M"_s, u"1"_s)})}};
    QStringList queries;
    // Records each report's query; rows that send nothing leave this list empty.
    const PreviewHook hook([&](GridReport& report, QWidget*) {
        report.QuickRep1.prepare();
        queries << report.gridState().query;
    });
    // An earlier one-member statement leaves its member behind.
    TFrmQrpExtratoMensalAssociado::setParams({u"1"_s, u"2026"_s, u"1"_s, u"00099"_s});
    TFrmExtratoMensalDeComprasDoAssociadoPorAssociado::memberCode() = u"00012"_s;

    StatementDialog* d = newDialog(dialog, f);
    QPointer<StatementDialog> guard = d;
    // The one-merchant query needs a merchant code, so it is typed here.
    if (auto* m = qobject_cast<TFrmExtratoMensalDeComprasPorConveniadoPorConvenio*>(d))
        m->EdtPejuConveniado->setText(u"00102"_s);
    d->show();
    QApplication::setActiveWindow(d);
    QVERIFY(QTest::qWaitForWindowActive(d));
    // Only the two synthetic dialogs have no later-statements check box.
    QCOMPARE(d->ChkPosteriores != nullptr, dialog != u"sintetico" && dialog != u"sinteticoConveniado");
    d->EdtMes->setText(mes);
    d->EdtAno->setText(ano);
    if (d->ChkPosteriores)
        d->ChkPosteriores->setChecked(later);
    QVERIFY(d->BotOk->isEnabled());
    d->BotOk->click();

    QCOMPARE(f.messages.texts(), message.isEmpty() ? QStringList{} : QStringList{message});
    QCOMPARE(queries, query.isEmpty() ? QStringList{} : QStringList{query});
    // A refusal or no-op leaves the dialog open, so the test deletes it itself.
    if (query.isEmpty()) {
        QVERIFY(d->isVisible());
        if (!focus.isEmpty())
            QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        delete d;
    } else {
        if (d->ChkPosteriores)
            QCOMPARE(d->ChkPosteriores->property("tag").toInt(), later ? 1 : 0);
        // A dialog that ran its report deletes itself.
        QTRY_VERIFY(guard.isNull());
    }
}

void TestStatements::enterMovesThroughTheDialog_data()
{
    QTest::addColumn<QString>("dialog");
    // previews is how many reports Enter on OK must bring to preview.
    QTest::addColumn<int>("previews");
    QTest::newRow("all members: Enter on OK runs the report") << u"todos"_s << 1;
    // No report behind it: Enter reaches OK, never Cancelar, and the dialog stays.
    QTest::newRow("synthetic per merchant: OK does nothing") << u"sinteticoConveniado"_s << 0;
}

// Return must move the focus from field to field and finally press OK, never Cancelar.
void TestStatements::enterMovesThroughTheDialog()
{
    QFETCH(QString, dialog);
    QFETCH(int, previews);
    Fixture f;
    // A sixteen-column member answer serves the one report the all-members dialog runs.
    f.site.answers = {{true, FakeSite::reportAnswer(16, {memberRow(u"ANA"_s, u"111.111.111-11"_s, u"1"_s)})}};
    int shown = 0;
    // The hook only counts previews.
    const PreviewHook hook([&](GridReport&, QWidget*) { ++shown; });
    QPointer<StatementDialog> d = newDialog(dialog, f);
    d->show();
    QApplication::setActiveWindow(d);
    QVERIFY(QTest::qWaitForWindowActive(d));
    // A fixed dialog border: no resizing, no minimise or maximise button.
    QCOMPARE(d->minimumSize(), d->maximumSize());
    QVERIFY(!(d->windowFlags() & Qt::WindowMinMaxButtonsHint));
    // The month edit holds the focus when the dialog opens.
    QCOMPARE(QApplication::focusWidget(), d->EdtMes);
    QTest::keyClicks(d->EdtMes, u"11"_s);
    QTest::keyClick(d->EdtMes, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), d->EdtAno);
    QTest::keyClicks(d->EdtAno, u"2026"_s);
    QTest::keyClick(d->EdtAno, Qt::Key_Return);
    // Only dialogs with the later-statements check box pass through it on the way to OK.
    if (d->ChkPosteriores) {
        QCOMPARE(QApplication::focusWidget(), d->ChkPosteriores);
        // Enter leaves the check box as it was and moves on to OK.
        QTest::keyClick(d->ChkPosteriores, Qt::Key_Return);
        QVERIFY(!d->ChkPosteriores->isChecked());
    }
    QCOMPARE(QApplication::focusWidget(), d->BotOk);
    QTest::keyClick(d->BotOk, Qt::Key_Return);
    QCOMPARE(shown, previews);
    QCOMPARE(f.messages.texts(), QStringList());
    if (previews > 0) {
        QTRY_VERIFY(d.isNull());
    } else {
        // A short wait lets any delayed close happen before checking that the dialog stayed open
        // with the focus on OK.
        QTest::qWait(50);
        QVERIFY(d && d->isVisible());
        QCOMPARE(QApplication::focusWidget(), d->BotOk);
        delete d;
    }
}

void TestStatements::reportPages_data()
{
    // kind chooses the report: "associado", "conveniado", or anything else for the synthetic one.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("answer");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QStringList>("firstPage"); // texts the first page shows
    QTest::addColumn<QStringList>("lastPage");
    QTest::addColumn<QStringList>("heading"); // of the rows for a spreadsheet; empty: not checked
    // ANA has two rows and BRUNO one, so the statement runs to two pages, the first for ANA.
    QTest::newRow("member statement: two members, two pages")
        << u"associado"_s
        << FakeSite::reportAnswer(16, {memberRow(u"ANA"_s, u"111.111.111-11"_s, u"1"_s),
                                       memberRow(u"ANA"_s, u"111.111.111-11"_s, u"2"_s),
                                       memberRow(u"BRUNO"_s, u"222.222.222-22"_s, u"3"_s)})
        << 2
        << QStringList{u"Prestadora Serviço"_s,
                       u"PREFEITURA"_s,
                       u"ANA"_s,
                       u"111.111.111-11"_s,
                       u"2.000,00"_s,
                       u"500,00"_s,
                       u"99,99"_s,
                       u"11/2026"_s,
                       u"2/3"_s,
                       u"MERCADO CENTRAL - Compra parcelada"_s,
                       u"1234.5678.9012.3456"_s,
                       u"33,33"_s,
                       u"Extrato Mensal de Compras do Associado"_s,
                       u"Número do Cartão de Crédito"_s}
        << QStringList{u"BRUNO"_s, u"222.222.222-22"_s, u"Prestadora Serviço"_s}
        << QStringList{u"Empresa Cliente"_s,
                       u"CNPJ"_s,
                       u"Associado"_s,
                       u"CPF"_s,
                       u"Mês/Ano Referência"_s,
                       u"Limite Crédito Mensal - R$"_s,
                       u"Limite de Crédito Total - R$"_s,
                       u"Valor Total de Compras - R$"_s,
                       u"Número do Cartão de Crédito"_s,
                       u"Número Transação"_s,
                       u"Data da transação"_s,
                       u"Descrição"_s,
                       u"Descrição (2)"_s,
                       u"Parcela"_s,
                       u"Parcela (2)"_s,
                       u"Valor - R$"_s};
    // With no rows the member statement has no page at all.
    QTest::newRow("member statement: no rows, no page")
        << u"associado"_s << FakeSite::reportAnswer(16, {}) << 0 << QStringList{} << QStringList{}
        << QStringList{};
    // Repeated column names gain " (2)" in the spreadsheet heading; both merchant rows differ, so
    // each gets a page.
    QTest::newRow("merchant statement: a page per merchant")
        << u"conveniado"_s
        << FakeSite::reportAnswer(20, {merchantRow(u"FARMACIA"_s, u"1"_s), merchantRow(u"MERCADO"_s, u"2"_s)})
        << 2
        << QStringList{u"ASSOCIACAO"_s,
                       u"FARMACIA"_s,
                       u"146,25"_s,
                       u"2,50"_s,
                       u"3,75"_s,
                       u"150,00"_s,
                       u"1/2"_s,
                       u"00042 - JOSE DA SILVA"_s,
                       u"123.456.789.012"_s,
                       u"Valor à pagar - R$"_s}
        << QStringList{u"MERCADO"_s}
        << QStringList{u"Prestadora do Serviço"_s,
                       u"Empresa Cliente"_s,
                       u"CNPJ"_s,
                       u"Estabelecimento Conveniado"_s,
                       u"CNPJ (2)"_s,
                       u"Mês/Ano Referência"_s,
                       u"Valor Total de Compras - R$"_s,
                       u"Taxa Administrativa - %"_s,
                       u"Taxa Administrativa - R$"_s,
                       u"Valor à pagar - R$"_s,
                       u"Data da transação"_s,
                       u"Cartão Operação"_s,
                       u"Número Transação"_s,
                       u"Parcela"_s,
                       u"Parcela (2)"_s,
                       u"Associado"_s,
                       u"Associado (2)"_s,
                       u"Valor - R$"_s,
                       u"Coluna 6"_s,
                       u"Coluna 7"_s};
    // Unlike the member statement, no rows still give one page showing the title.
    QTest::newRow("merchant statement: no rows, one blank page")
        << u"conveniado"_s << FakeSite::reportAnswer(20, {}) << 1
        << QStringList{u"Extrato Mensal de Compras por Conveniado"_s} << QStringList{} << QStringList{};
    // CAMARA holds two members and HOSPITAL one, giving two pages.
    QTest::newRow("synthetic: a page per company")
        << u"sintetico"_s
        << FakeSite::reportAnswer(16,
                                  {syntheticRow(u"CAMARA"_s, u"ANA"_s), syntheticRow(u"CAMARA"_s, u"BRUNO"_s),
                                   syntheticRow(u"HOSPITAL"_s, u"CARLA"_s)})
        << 2 << QStringList{u"ASSOCIACAO"_s, u"CAMARA"_s, u"15/12/2026"_s, u"9.000,00"_s,
                            u"ANA"_s,        u"BRUNO"_s,  u"100003"_s,     u"Relação de Associados"_s}
        << QStringList{u"HOSPITAL"_s, u"CARLA"_s} << QStringList{};
}

// The report is prepared directly, with no dialog or preview, and its pages and spreadsheet rows
// are checked.
void TestStatements::reportPages()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, answer);
    QFETCH(int, pages);
    QFETCH(QStringList, firstPage);
    QFETCH(QStringList, lastPage);
    QFETCH(QStringList, heading);
    Fixture f;
    f.site.answers = {{true, answer}};
    std::unique_ptr<GridReport> report;
    if (kind == u"associado") {
        // Month, year, later flag and member 00012, with the one-member report code.
        TFrmQrpExtratoMensalAssociado::setParams({u"11"_s, u"2026"_s, u"0"_s, u"00012"_s},
                                                 TFrmQrpExtratoMensalAssociado::kOneMemberCode);
        report = std::make_unique<TFrmQrpExtratoMensalAssociado>(f.site, f.session);
    } else if (kind == u"conveniado") {
        // No merchant code, so the report is not narrowed to one merchant.
        TFrmQrpExtratoMensalConveniado::setParams({u"11"_s, u"2026"_s, u"0"_s, QString()});
        report = std::make_unique<TFrmQrpExtratoMensalConveniado>(f.site, f.session);
    } else {
        TFrmQrpSinteticoMensalAssociado::setParams({u"11"_s, u"2026"_s});
        report = std::make_unique<TFrmQrpSinteticoMensalAssociado>(f.site, f.session);
    }
    // An empty optional means the report could not be prepared.
    const std::optional<qre::PreparedReport> prepared = report->QuickRep1.prepare();
    QVERIFY(prepared);
    // The rows for a spreadsheet begin with the columns' names, as printed.
    if (!heading.isEmpty())
        QCOMPARE(report->QuickRep1.rowsProvider().value(0), heading);
    QCOMPARE(prepared->pages.size(), pages);
    // With no pages there is no first or last page to read.
    if (pages == 0)
        return;
    const QStringList first = pageTexts(prepared->pages.first());
    for (const QString& text : firstPage)
        QVERIFY2(first.contains(text), qPrintable(text + u" not in "_s + first.join(u'|')));
    const QStringList last = pageTexts(prepared->pages.last());
    for (const QString& text : lastPage)
        QVERIFY2(last.contains(text), qPrintable(text + u" not in "_s + last.join(u'|')));
}

// Runs every private slot under a QApplication; the .moc include follows because the Q_OBJECT
// class is declared in this file.
QTEST_MAIN(TestStatements)
#include "tst_statements.moc"
