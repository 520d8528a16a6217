/*
 * Tests the form controls with real widgets on a shown, active window. It covers mask translation,
 * masked text and the refusal to leave a partly filled mask, and escape in masked edits. It also
 * covers money keys, caret and properties, a control's SQL value by name, clearing every control
 * class, Enter moving the focus in a form dialog, and the month and year checks. The helpers build
 * a vertical-layout form, add named children and type through QTest, so key handling runs as it
 * does for a user. The expectations are written in the Brazilian Portuguese format set in
 * initTestCase, as in 1.234,50.
 */
#include "tst_util.h"

#include "support/MessageRecorder.h"
#include "util/Controls.h"
#include "util/FormDialog.h"
#include "util/FormHelpers.h"
#include "util/MaskEdit.h"
#include "util/MoneyEdit.h"

#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kCardMask = u"000\\.000\\.000\\.000;1;_"_s;
const QString kCreditMask = u"0000\\.0000\\.0000\\.0000;1;_"_s;
const QString kCpfMask = u"000\\.000\\.000\\-00;1;_"_s;
const QString kCnpjMask = u"00\\.000\\.000\\/0000\\-00;1;_"_s;
const QString kDateMask = u"!99/99/9999;1;_"_s;

// Creates a T owned by the form and names it so that lookups by name find it. It is then appended
// to the form's layout, which must already exist.
template <typename T> T* add(QWidget* form, const QString& name)
{
    auto* w = new T(form);
    w->setObjectName(name);
    form->layout()->addWidget(w);
    return w;
}

// With typed text, the edit gets the focus and the text is typed from the first position; without
// it, the mask stays blank.
TMaskEdit* addMask(QWidget* form, const QString& name, const QString& mask, const QString& typed = {})
{
    auto* edit = add<TMaskEdit>(form, name);
    edit->setEditMask(mask);
    if (!typed.isEmpty()) {
        edit->setFocus();
        edit->setCursorPosition(0);
        QTest::keyClicks(edit, typed);
    }
    return edit;
}

// A failed QVERIFY here is recorded but returns only from this helper, so the caller carries on.
void showActive(QWidget* w)
{
    w->show();
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
}

// Types a key list into a money edit: digits and separators as they are,
// 'B' backspace, 'D' delete, 'a' an ordinary letter.
void typeMoney(TMoneyEdit* edit, const QString& keys)
{
    // Any other key is sent as its Latin-1 character, so digits, ',', '.' and 'a' arrive as typed
    // text.
    for (QChar k : keys) {
        if (k == u'B')
            QTest::keyClick(edit, Qt::Key_Backspace);
        else if (k == u'D')
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClick(edit, k.toLatin1());
    }
}

// A shown form with an operator-card field holding two typed digits, and a
// field after it.
struct CardForm {
    QWidget form;
    TMaskEdit* card;
    QLineEdit* next;

    // The form is shown before typing, so focus and Tab behave as in a real window. The card then
    // holds "12", a partly filled value, which the focus tests depend on.
    CardForm()
    {
        form.setLayout(new QVBoxLayout);
        card = addMask(&form, u"EdtCartao"_s, kCardMask);
        next = add<QLineEdit>(&form, u"EdtNext"_s);
        showActive(&form);
        card->setFocus();
        QTest::keyClicks(card, u"12"_s);
    }
};

} // namespace

void TestControls::initTestCase()
{
    // Sets the default locale for every test of the class before any widget is made.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
}

void TestControls::maskTranslation_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("qtMask");
    // In Qt's notation '9' is a required digit and '0' an optional one. So the edit's '0' becomes
    // '9' and the date's '9' becomes '0', and the ";1;_" suffix becomes ";_".
    QTest::newRow("login card") << u"000.000.000.000"_s << u"999.999.999.999;_"_s;
    QTest::newRow("operator card") << kCardMask << u"999.999.999.999;_"_s;
    QTest::newRow("credit card") << kCreditMask << u"9999.9999.9999.9999;_"_s;
    QTest::newRow("cpf") << kCpfMask << u"999.999.999-99;_"_s;
    QTest::newRow("cnpj") << kCnpjMask << u"99.999.999/9999-99;_"_s;
    QTest::newRow("date, optional digits") << kDateMask << u"00/00/0000;_"_s;
    // Letters map as L to A, l to a, A to N, a to n, C to X and c to x. The literal x is escaped
    // because x is a Qt mask character, the pair "<>" becomes Qt's "!", and the blank '*' is kept.
    QTest::newRow("letters and escapes") << u"LlAaCc\\0>x<>;0;*"_s << u"AaNnXx\\0>\\x!;*"_s;
}

void TestControls::maskTranslation()
{
    QFETCH(QString, mask);
    QFETCH(QString, qtMask);
    QCOMPARE(TMaskEdit::toQtMask(mask), qtMask);
}

void TestControls::maskEditText()
{
    QWidget form;
    form.setLayout(new QVBoxLayout);
    showActive(&form);
    TMaskEdit* empty = addMask(&form, u"A"_s, u"000.000.000.000"_s);
    TMaskEdit* partial = addMask(&form, u"B"_s, u"000.000.000.000"_s, u"1234"_s);
    TMaskEdit* full = addMask(&form, u"C"_s, u"000.000.000.000"_s, u"123456789012"_s);
    TMaskEdit* date = addMask(&form, u"D"_s, kDateMask, u"12"_s);
    // Blank places read as spaces in Text() even though the mask's blank is '_'. A partial entry
    // keeps its typed digits from the left, with the literals in place.
    QCOMPARE(empty->Text(), u"   .   .   .   "_s);
    QCOMPARE(partial->Text(), u"123.4  .   .   "_s);
    QCOMPARE(full->Text(), u"123.456.789.012"_s);
    QCOMPARE(date->Text(), u"12/  /    "_s);
    // An all-blank mask counts as acceptable, but a partly filled one does not.
    QVERIFY(empty->isAcceptable());
    QVERIFY(!partial->isAcceptable());
    QVERIFY(full->isAcceptable());
    // clear() goes back to the blank mask with the literals kept.
    full->clear();
    QCOMPARE(full->Text(), u"   .   .   .   "_s);
}

void TestControls::maskEditRefusesToLoseFocusWhenPartlyFilled()
{
    MessageRecorder messages;
    CardForm f;
    TMaskEdit* card = f.card;
    // Tab out of the partly filled card shows the message once and keeps the focus; QTRY_ waits
    // because the focus may come back only after pending events run.
    QTest::keyClick(card, Qt::Key_Tab);
    QCOMPARE(messages.texts(), QStringList{u"Invalid input value.  Use escape key to abandon changes"_s});
    QTRY_COMPARE(QApplication::focusWidget(), card);

    // Filled completely, the focus moves on without a word.
    messages.clear();
    // Typing from position 0 overwrites the two digits and fills all twelve places.
    card->setCursorPosition(0);
    QTest::keyClicks(card, u"123456789012"_s);
    QTest::keyClick(card, Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), f.next);
    QVERIFY(messages.texts().isEmpty());
}

void TestControls::maskEditEscapeAbandons_data()
{
    QTest::addColumn<bool>("afterMessage");
    QTest::newRow("while typing") << false;
    // The message box took the focus and the window gave it back.
    QTest::newRow("after the message") << true;
}

void TestControls::maskEditEscapeAbandons()
{
    QFETCH(bool, afterMessage);
    MessageRecorder messages;
    CardForm f;
    TMaskEdit* card = f.card;
    if (afterMessage) {
        QTest::keyClick(card, Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), card);
        // Sends the focus-in that the window gives on reactivation, as after the message box
        // closes, so escape is tested in that state.
        QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(card, &back);
        messages.clear();
    }
    QTest::keyClick(card, Qt::Key_Escape);
    // Escape empties the field to the blank mask, not to a previous value.
    QCOMPARE(card->Text(), u"   .   .   .   "_s);
    // Typing works at once, from the first place.
    QTest::keyClicks(card, u"98"_s);
    QCOMPARE(card->Text(), u"98 .   .   .   "_s);
    // A partial value never leaves the field, edited or not.
    QTest::keyClick(card, Qt::Key_Tab);
    QCOMPARE(messages.texts(), QStringList{TMaskEdit::invalidInputMessage()});
    QCOMPARE(messages.entries().at(0).kind, msg::Kind::Information);
    QTRY_COMPARE(QApplication::focusWidget(), card);
    // A second escape empties the field again, and an empty field lets Tab move on without a
    // message.
    QTest::keyClick(card, Qt::Key_Escape);
    messages.clear();
    QTest::keyClick(card, Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), f.next);
    QVERIFY(messages.texts().isEmpty());
}

void TestControls::moneyKeys_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("startFromEnd");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("caretFromEnd");
    // Columns: start text, caret distance from the end, keys, expected text, caret distance from
    // the end. Distances from the end stay correct when grouping points are added in front.
    QTest::newRow("digits before the decimals") << u"0,00"_s << 3 << u"1234"_s << u"1.234,00"_s << 3;
    // The caret starts before ",00". The comma jumps past it and '5' overwrites the first decimal,
    // which leaves the caret 1 from the end, before the second decimal.
    QTest::newRow("comma jumps to the decimals") << u"1.234,00"_s << 3 << u",5"_s << u"1.234,50"_s << 1;
    QTest::newRow("point jumps too") << u"1.234,00"_s << 7 << u".9"_s << u"1.234,90"_s << 1;
    // With the caret at the very end, another digit has no place and is dropped.
    QTest::newRow("digit at the end ignored") << u"1,00"_s << 0 << u"5"_s << u"1,00"_s << 0;
    QTest::newRow("letter ignored") << u"1,00"_s << 3 << u"a"_s << u"1,00"_s << 3;
    // 16 characters is the default MaxLength (see moneyProperties), so no digit fits.
    QTest::newRow("full length ignores digits")
        << u"9.999.999.999,00"_s << 3 << u"1"_s << u"9.999.999.999,00"_s << 3;
    // Backspace at the end writes 0 over the last decimal, and the caret steps back over it.
    QTest::newRow("backspace in the decimals") << u"1.234,56"_s << 0 << u"B"_s << u"1.234,50"_s << 1;
    // Backspace just after the comma deletes the last integer digit, the 4. The integer part is
    // then regrouped, so 1234 becomes 123.
    QTest::newRow("backspace after the comma") << u"1.234,56"_s << 2 << u"B"_s << u"123,56"_s << 3;
    QTest::newRow("backspace in the integer part") << u"1.234,56"_s << 3 << u"B"_s << u"123,56"_s << 3;
    // The caret sits right after the point. Backspace deletes the 2 before it, 12345 becomes
    // 1.345, and the caret stays after the 1.
    QTest::newRow("backspace skips the separator") << u"12.345,00"_s << 6 << u"B"_s << u"1.345,00"_s << 7;
    // Delete steps over the point after the 1 and removes the 2, so 1234 becomes 134.
    QTest::newRow("delete skips the separator") << u"1.234,00"_s << 7 << u"D"_s << u"134,00"_s << 5;
    // In the decimals, deleting writes 0 in the digit's place instead of shifting. Delete steps
    // over the comma, the 5 becomes 0 and the caret moves past it.
    QTest::newRow("delete before the comma") << u"1.234,56"_s << 3 << u"D"_s << u"1.234,06"_s << 1;
    QTest::newRow("delete in the decimals") << u"1.234,56"_s << 1 << u"D"_s << u"1.234,50"_s << 0;
}

void TestControls::moneyKeys()
{
    QFETCH(QString, start);
    QFETCH(int, startFromEnd);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    QFETCH(int, caretFromEnd);
    TMoneyEdit edit;
    edit.setText(start);
    // The distance becomes a position: 8 - 3 = 5 for "1.234,00", right before the comma.
    edit.setCursorPosition(int(start.size()) - startFromEnd);
    typeMoney(&edit, keys);
    QCOMPARE(edit.text(), expected);
    QCOMPARE(int(edit.text().size()) - edit.cursorPosition(), caretFromEnd);
}

void TestControls::moneyProperties()
{
    TMoneyEdit edit;
    QCOMPARE(edit.Decimals(), 2);
    QCOMPARE(edit.MaxLength(), 16);
    // Decimals of 0 and 15 are refused, leaving 2.
    edit.SetDecimals(0);
    QCOMPARE(edit.Decimals(), 2);
    edit.SetDecimals(15);
    QCOMPARE(edit.Decimals(), 2);
    // 20 is refused, 15 reads back as 14, and the later 3 is refused, keeping 14.
    edit.SetMaxLength(20);
    QCOMPARE(edit.MaxLength(), 16);
    edit.SetMaxLength(15);
    QCOMPARE(edit.MaxLength(), 14);
    edit.SetMaxLength(3);
    QCOMPARE(edit.MaxLength(), 14);
    edit.SetTextAsFloat(1234.5);
    QCOMPARE(edit.text(), u"1.234,50"_s);
    edit.setText(u"1.234,56"_s);
    QCOMPARE(edit.TextAsFloat(), 1234.56);
    // Changing the decimals reformats the current text, adding a third decimal 0.
    edit.SetDecimals(3);
    QCOMPARE(edit.text(), u"1.234,560"_s);
}

void TestControls::moneyTextWithoutDigits()
{
    TMoneyEdit edit;
    // Empty text reads as 0.0. A letter is ignored, and backspace on empty text fills in 0,00.
    edit.setText(QString());
    QCOMPARE(edit.TextAsFloat(), 0.0);
    typeMoney(&edit, u"a"_s);
    QCOMPARE(edit.text(), QString());
    typeMoney(&edit, u"B"_s);
    QCOMPARE(edit.text(), u"0,00"_s);
}

void TestControls::controlSqlValue_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    // Each row names one control of the form built in controlSqlValue. An empty expected string is
    // what unknown names, labels and unlisted masks give.
    QTest::newRow("edit") << u"EdtNome"_s << u"'Maria'"_s;
    // Names match regardless of case.
    QTest::newRow("edit, name in other case") << u"edtNOME"_s << u"'Maria'"_s;
    // Single quotes inside a value are doubled, as in an SQL literal.
    QTest::newRow("edit with quote doubled") << u"EdtAspas"_s << u"'O''Brien'"_s;
    // Empty text gives an unquoted null, while a single blank is kept and quoted.
    QTest::newRow("empty edit") << u"EdtVazio"_s << u"null"_s;
    QTest::newRow("blank edit not trimmed") << u"EdtEspaco"_s << u"' '"_s;
    QTest::newRow("empty operator card") << u"EdtCartaoVazio"_s << u"null"_s;
    QTest::newRow("full operator card") << u"EdtCartao"_s << u"'123.456.789.012'"_s;
    QTest::newRow("credit card") << u"EdtCredito"_s << u"'1234.5678.9012.3456'"_s;
    QTest::newRow("empty cpf") << u"EdtCpf"_s << u"null"_s;
    QTest::newRow("cnpj") << u"EdtCnpj"_s << u"'12.345.678/0001-95'"_s;
    QTest::newRow("empty date") << u"EdtDataVazia"_s << u"null"_s;
    // A partly filled date still gives its text, with hyphens for the slashes and the blanks kept.
    QTest::newRow("date with day only") << u"EdtDataDia"_s << u"'12-  -    '"_s;
    QTest::newRow("full date") << u"EdtData"_s << u"'25-12-2003'"_s;
    // A mask that is not among the known ones gives the empty string even when it is filled.
    QTest::newRow("other mask") << u"EdtOutra"_s << QString();
    // Money gives a bare number with a point for the decimals and no grouping: no digits give ".",
    // "5" gives ".5" and "12" gives ".12".
    QTest::newRow("money") << u"EdtValor"_s << u"1234.56"_s;
    QTest::newRow("money, no digits") << u"EdtValorVazio"_s << u"."_s;
    QTest::newRow("money, one digit") << u"EdtValor5"_s << u".5"_s;
    QTest::newRow("money, two digits") << u"EdtValor12"_s << u".12"_s;
    // An empty memo gives '' rather than null, unlike an empty edit.
    QTest::newRow("empty memo") << u"MemoVazio"_s << u"''"_s;
    QTest::newRow("memo") << u"MemoTexto"_s << u"'a''b'"_s;
    // Rich text lines are joined as comma text, and a line with a blank is double-quoted, so "a b"
    // and "c" give "a b",c.
    QTest::newRow("rich edit as comma text") << u"RichTexto"_s << u"'\"a b\",c'"_s;
    // Spin box values and combo indexes are quoted as text, and no selection gives '-1'. Check
    // boxes give a bare 1 or 0.
    QTest::newRow("spin edit") << u"SpinQtd"_s << u"'7'"_s;
    QTest::newRow("checked") << u"ChkSim"_s << u"1"_s;
    QTest::newRow("unchecked") << u"ChkNao"_s << u"0"_s;
    QTest::newRow("combo without selection") << u"CmbNada"_s << u"'-1'"_s;
    QTest::newRow("combo") << u"CmbSel"_s << u"'1'"_s;
    // A lookup without a key gives null; with a key, the key is quoted.
    QTest::newRow("lookup without key") << u"LkpVazio"_s << u"null"_s;
    QTest::newRow("lookup") << u"LkpChave"_s << u"'42'"_s;
    QTest::newRow("label") << u"LblTitulo"_s << QString();
    QTest::newRow("no such name") << u"Nenhum"_s << QString();
}

void TestControls::controlSqlValue()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QWidget form;
    form.setLayout(new QVBoxLayout);
    showActive(&form);
    add<QLineEdit>(&form, u"EdtNome"_s)->setText(u"Maria"_s);
    add<QLineEdit>(&form, u"EdtAspas"_s)->setText(u"O'Brien"_s);
    add<QLineEdit>(&form, u"EdtVazio"_s);
    add<QLineEdit>(&form, u"EdtEspaco"_s)->setText(u" "_s);
    addMask(&form, u"EdtCartaoVazio"_s, kCardMask);
    addMask(&form, u"EdtCartao"_s, kCardMask, u"123456789012"_s);
    addMask(&form, u"EdtCredito"_s, kCreditMask, u"1234567890123456"_s);
    addMask(&form, u"EdtCpf"_s, kCpfMask);
    addMask(&form, u"EdtCnpj"_s, kCnpjMask, u"12345678000195"_s);
    addMask(&form, u"EdtDataVazia"_s, kDateMask);
    addMask(&form, u"EdtDataDia"_s, kDateMask, u"12"_s);
    addMask(&form, u"EdtData"_s, kDateMask, u"25122003"_s);
    addMask(&form, u"EdtOutra"_s, u"00;1;_"_s, u"12"_s);
    add<TMoneyEdit>(&form, u"EdtValor"_s)->setText(u"1.234,56"_s);
    add<TMoneyEdit>(&form, u"EdtValorVazio"_s)->setText(QString());
    add<TMoneyEdit>(&form, u"EdtValor5"_s)->setText(u"5"_s);
    add<TMoneyEdit>(&form, u"EdtValor12"_s)->setText(u"12"_s);
    add<QPlainTextEdit>(&form, u"MemoVazio"_s);
    add<QPlainTextEdit>(&form, u"MemoTexto"_s)->setPlainText(u"a'b"_s);
    add<QTextEdit>(&form, u"RichTexto"_s)->setPlainText(u"a b\nc"_s);
    add<QSpinBox>(&form, u"SpinQtd"_s)->setValue(7);
    add<QCheckBox>(&form, u"ChkSim"_s)->setChecked(true);
    add<QCheckBox>(&form, u"ChkNao"_s);
    auto* none = add<QComboBox>(&form, u"CmbNada"_s);
    none->addItems({u"a"_s, u"b"_s});
    none->setCurrentIndex(-1);
    add<QComboBox>(&form, u"CmbSel"_s)->addItems({u"a"_s, u"b"_s});
    form.findChild<QComboBox*>(u"CmbSel"_s)->setCurrentIndex(1);
    add<TDBLookupComboBox>(&form, u"LkpVazio"_s);
    auto* lookup = add<TDBLookupComboBox>(&form, u"LkpChave"_s);
    lookup->addRecord(u"Quarenta e dois"_s, 42);
    lookup->setKeyValue(42);
    add<QLabel>(&form, u"LblTitulo"_s)->setText(u"x"_s);
    QCOMPARE(ControlSqlValue(name, &form), expected);
}

void TestControls::clearControlsEveryClass()
{
    QWidget form;
    form.setLayout(new QVBoxLayout);
    auto* edit = add<QLineEdit>(&form, u"EdtNome"_s);
    auto* kept = add<QLineEdit>(&form, u"EdtGuardado"_s);
    auto* otherCase = add<QLineEdit>(&form, u"EdtCaixa"_s);
    auto* unnamed = add<QLineEdit>(&form, QString());
    auto* mask = addMask(&form, u"EdtCartao"_s, kCardMask);
    auto* money = add<TMoneyEdit>(&form, u"EdtValor"_s);
    auto* memo = add<QPlainTextEdit>(&form, u"Memo1"_s);
    auto* rich = add<QTextEdit>(&form, u"Rich1"_s);
    auto* spin = add<QSpinBox>(&form, u"Spin1"_s);
    auto* check = add<QCheckBox>(&form, u"Chk1"_s);
    auto* combo = add<QComboBox>(&form, u"Cmb1"_s);
    auto* lookup = add<TDBLookupComboBox>(&form, u"Lkp1"_s);
    auto* grid = add<TStringGrid>(&form, u"Grd1"_s);
    auto* list = add<TCheckListBox>(&form, u"Lst1"_s);

    for (QLineEdit* e : {edit, kept, otherCase, unnamed})
        e->setText(u"texto"_s);
    mask->setText(u"123.456.789.012"_s);
    money->SetTextAsFloat(99.5);
    memo->setPlainText(u"memo"_s);
    rich->setPlainText(u"rich"_s);
    spin->setValue(5);
    check->setChecked(true);
    combo->addItems({u"a"_s, u"b"_s});
    combo->setCurrentIndex(1);
    lookup->addRecord(u"um"_s, 1);
    lookup->setKeyValue(1);
    grid->setRowCount(4);
    grid->setColumnCount(3);
    grid->setFixed(1, 1);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 3; ++c)
            grid->setCell(c, r, u"%1,%2"_s.arg(c).arg(r));
    }
    list->addCheckItem(u"um"_s, true);
    list->addCheckItem(u"dois"_s, true);
    list->setCurrentRow(1);

    // Exceptions match names exactly. EdtGuardado is kept, but EdtCaixa is cleared despite
    // "edtcaixa", and the empty entry keeps the unnamed edit.
    ClearControls(&form, {u"EdtGuardado"_s, u"edtcaixa"_s, QString()});

    QCOMPARE(edit->text(), QString());
    QCOMPARE(kept->text(), u"texto"_s);
    QCOMPARE(otherCase->text(), QString());
    QCOMPARE(unnamed->text(), u"texto"_s);
    QCOMPARE(mask->Text(), u"   .   .   .   "_s);
    QCOMPARE(money->text(), u"0,00"_s);
    QCOMPARE(memo->toPlainText(), QString());
    QCOMPARE(rich->toPlainText(), QString());
    // A cleared spin box shows empty text, a combo has no selection and a lookup has an empty
    // string as its key.
    QCOMPARE(spin->text(), QString());
    QVERIFY(!check->isChecked());
    QCOMPARE(combo->currentIndex(), -1);
    QCOMPARE(lookup->keyValue(), QVariant(QString()));
    // Cells in the first row and the first column keep their text and the others are emptied; the
    // grid's current row reads 1 afterwards.
    QCOMPARE(grid->cell(1, 0), u"1,0"_s);
    QCOMPARE(grid->cell(0, 2), u"0,2"_s);
    QCOMPARE(grid->cell(1, 1), QString());
    QCOMPARE(grid->cell(2, 3), QString());
    QCOMPARE(grid->currentRow(), 1);
    // Every check list item is unchecked, and the current row goes back to 0.
    QVERIFY(!list->isChecked(0));
    QVERIFY(!list->isChecked(1));
    QCOMPARE(list->currentRow(), 0);
}

void TestControls::formDialogEnterMovesFocus()
{
    FormDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* first = new QLineEdit(&dialog);
    auto* second = new QLineEdit(&dialog);
    auto* button = new QPushButton(u"&Ok"_s, &dialog);
    layout->addWidget(first);
    layout->addWidget(second);
    layout->addWidget(button);
    QSignalSpy clicked(button, &QPushButton::clicked);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    first->setFocus();
    // Return and Enter both move the focus to the next control without clicking the button. Only
    // Return on the button clicks it, and the dialog stays open.
    QTest::keyClick(first, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), second);
    QCOMPARE(clicked.count(), 0);
    QTest::keyClick(second, Qt::Key_Enter);
    QCOMPARE(QApplication::focusWidget(), button);
    QCOMPARE(clicked.count(), 0);
    QTest::keyClick(button, Qt::Key_Return);
    QCOMPARE(clicked.count(), 1);
    QVERIFY(dialog.isVisible());
}

void TestControls::monthAndYearChecks_data()
{
    QTest::addColumn<QString>("check"); // "month", "optional month" or "year"
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal"); // empty: accepted
    const QString noMonth = u"Informe o Mês de referência."_s;
    const QString notWhole = u"Mês deve ser um número inteiro."_s;
    const QString outOfRange = u"O mês deve ser um número inteiro entre 1 e 12."_s;
    const QString noYear = u"Informe o Ano."_s; // each dialog gives its own
    const QString fewDigits = u"Informe o Ano com 4 digitos."_s;
    const QString notYear = u"O ano deve ser um número inteiro de 4 digitos."_s;
    QTest::newRow("month: empty, required") << u"month"_s << QString() << noMonth;
    // Blanks alone count as empty. A leading blank is allowed, but a trailing one makes the text
    // not a whole number.
    QTest::newRow("month: blanks are empty") << u"month"_s << u"  "_s << noMonth;
    QTest::newRow("month: empty, not required") << u"optional month"_s << QString() << QString();
    QTest::newRow("month: blanks, not required") << u"optional month"_s << u" "_s << QString();
    // An optional month is still range-checked when it has a value.
    QTest::newRow("month: checked when not required") << u"optional month"_s << u"13"_s << outOfRange;
    QTest::newRow("month: first") << u"month"_s << u"1"_s << QString();
    QTest::newRow("month: last") << u"month"_s << u"12"_s << QString();
    QTest::newRow("month: leading zero") << u"month"_s << u"07"_s << QString();
    QTest::newRow("month: leading blank") << u"month"_s << u" 7"_s << QString();
    QTest::newRow("month: trailing blank") << u"month"_s << u"7 "_s << notWhole;
    QTest::newRow("month: zero") << u"month"_s << u"0"_s << outOfRange;
    QTest::newRow("month: negative") << u"month"_s << u"-1"_s << outOfRange;
    QTest::newRow("month: thirteen") << u"month"_s << u"13"_s << outOfRange;
    // A '$' prefix reads as hexadecimal: $C is 12 and in range, while $D is 13 and out of range.
    QTest::newRow("month: hexadecimal twelve") << u"month"_s << u"$C"_s << QString();
    QTest::newRow("month: hexadecimal thirteen") << u"month"_s << u"$D"_s << outOfRange;
    QTest::newRow("month: letter") << u"month"_s << u"1a"_s << notWhole;
    QTest::newRow("month: sign alone") << u"month"_s << u"-"_s << notWhole;
    QTest::newRow("year: empty gives the dialog's message") << u"year"_s << QString() << noYear;
    QTest::newRow("year: blanks are empty") << u"year"_s << u"    "_s << noYear;
    // The four-character check counts a leading blank, so " 202" passes while "202" is too short;
    // "$7EA" (2026) also passes.
    QTest::newRow("year: three digits") << u"year"_s << u"202"_s << fewDigits;
    QTest::newRow("year: blank before three digits counts") << u"year"_s << u" 202"_s << QString();
    QTest::newRow("year: four digits") << u"year"_s << u"2026"_s << QString();
    QTest::newRow("year: trailing blank") << u"year"_s << u"202 "_s << notYear;
    QTest::newRow("year: letter") << u"year"_s << u"20a6"_s << notYear;
    QTest::newRow("year: hexadecimal") << u"year"_s << u"$7EA"_s << QString();
}

void TestControls::monthAndYearChecks()
{
    QFETCH(QString, check);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    // Year rows pass the dialog's own empty-value message; month rows pass whether the month is
    // required.
    if (check == u"year")
        QCOMPARE(yearRefusal(typed, u"Informe o Ano."_s), refusal);
    else
        QCOMPARE(monthRefusal(typed, check == u"month"), refusal);
}
