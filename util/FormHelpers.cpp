/*
 * Clears a form's input controls and reads one control's value as the text of an SQL literal. Both
 * walk form->findChildren() in creation order and act on the first class that matches. TMoneyEdit
 * and TMaskEdit, both line edits, are tested before QLineEdit, and TDBLookupComboBox before
 * QComboBox, so the specific handling wins. Helpers quote by doubling single quotes, decide null
 * for masked fields by removing their literals, and rewrite money text as a number with a point
 * before its last two digits.
 */
#include "util/FormHelpers.h"

#include "util/Controls.h"
#include "util/Conversions.h"
#include "util/MaskEdit.h"
#include "util/MoneyEdit.h"
#include "util/TextHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextEdit>

using namespace Qt::Literals::StringLiterals;

namespace {

QString quoted(const QString& value)
{
    QString inner = value;
    // Example: O'Neil becomes 'O''Neil'.
    inner.replace(u'\'', u"''"_s);
    return u'\'' + inner + u'\'';
}

QString removeChars(QString text, QStringView chars)
{
    for (QChar c : chars)
        text.remove(c);
    return text;
}

QString maskValue(const TMaskEdit* edit)
{
    const QString mask = edit->editMask();
    const QString text = edit->Text();
    QStringView strip;
    // Each known mask names the literal characters it places, and a field left with only blanks
    // once they are removed is null. Example: the mask with ".-" shows an empty field as "   .   .
    // -  ", which trims to nothing and gives "null".
    if (mask == u"0000\\.0000\\.0000\\.0000;1;_" || mask == u"000\\.000\\.000\\.000;1;_")
        strip = u".";
    else if (mask == u"000\\.000\\.000\\-00;1;_")
        strip = u".-";
    else if (mask == u"00\\.000\\.000\\/0000\\-00;1;_")
        strip = u".-/";
    else if (mask == u"!99/99/9999;1;_") {
        const QString t = trimText(text);
        // Text() turns each unfilled place into a blank, so an empty date is "  /  /    " and
        // trims to "/  /".
        if (t.isEmpty() || t == u"/  /")
            return u"null"_s;
        // The day, month and year are taken at fixed places: "25/12/2024" gives '25-12-2024'.
        return quoted(text.mid(0, 2) + u'-' + text.mid(3, 2) + u'-' + text.mid(6, 4));
    } else {
        // An unknown mask gives the empty text, as an unknown control does.
        return {};
    }
    if (trimText(removeChars(trimText(text), strip)).isEmpty())
        return u"null"_s;
    // The quoted value keeps the literals, for example '123.456.789-01'.
    return quoted(text);
}

QString moneyValue(const TMoneyEdit* edit)
{
    QString digits = edit->text();
    digits.remove(u',');
    digits.remove(u'.');
    // Both ',' and '.' are removed and the last two digits become the decimals: "1.234,56" gives
    // "123456", then "1234.56".
    const qsizetype cut = std::max<qsizetype>(0, digits.size() - 2);
    return digits.left(cut) + u'.' + digits.mid(cut);
}

QStringList textLines(const QString& text)
{
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(u'\n');
    // A trailing newline would leave an empty last line; dropping it keeps that line out of the
    // list given to commaText().
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

void ClearControls(QWidget* form, const QStringList& keepNames)
{
    if (!form)
        return;
    const QList<QWidget*> widgets = form->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        // Names here match exactly, letter case included, unlike the lookup in ControlSqlValue().
        if (keepNames.contains(w->objectName(), Qt::CaseSensitive))
            continue;
        if (auto* money = qobject_cast<TMoneyEdit*>(w)) {
            // Zero is shown with the edit's decimals, not as empty text.
            money->SetTextAsFloat(0);
        } else if (auto* mask = qobject_cast<TMaskEdit*>(w)) {
            mask->clear();
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            // The line edit inside a spin or combo box belongs to it.
            if (!qobject_cast<QAbstractSpinBox*>(w->parentWidget()) &&
                !qobject_cast<QComboBox*>(w->parentWidget()))
                edit->clear();
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
            memo->clear();
        } else if (auto* rich = qobject_cast<QTextEdit*>(w)) {
            rich->clear();
        } else if (auto* spin = qobject_cast<QSpinBox*>(w)) {
            spin->clear();
        } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
            check->setChecked(false);
        } else if (auto* lookup = qobject_cast<TDBLookupComboBox*>(w)) {
            lookup->setKeyValue(QVariant(QString()));
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            // Index -1 leaves no item selected.
            combo->setCurrentIndex(-1);
        } else if (auto* grid = qobject_cast<TStringGrid*>(w)) {
            // Only cells outside the fixed rows and columns are blanked; the caret then goes to
            // the first data row, keeping its column unless that column is fixed.
            for (int r = grid->fixedRows(); r < grid->rowCount(); ++r) {
                for (int c = grid->fixedCols(); c < grid->columnCount(); ++c)
                    grid->setCell(c, r, QString());
            }
            grid->setCurrentCell(grid->fixedRows(), std::max(grid->currentColumn(), grid->fixedCols()));
            grid->setTopRow(grid->fixedRows());
        } else if (auto* list = qobject_cast<TCheckListBox*>(w)) {
            for (int i = 0; i < list->count(); ++i)
                list->setChecked(i, false);
            list->setCurrentRow(0);
            list->setTopIndex(0);
        }
    }
}

QString ControlSqlValue(const QString& name, QWidget* form)
{
    if (!form)
        return {};
    QWidget* found = nullptr;
    const QList<QWidget*> widgets = form->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        // When several names differ only in letter case, the first one created wins.
        if (w->objectName().compare(name, Qt::CaseInsensitive) == 0) {
            found = w;
            break;
        }
    }
    // An empty name would match a control without a name, so it is refused here.
    if (!found || name.isEmpty())
        return {};
    if (auto* money = qobject_cast<TMoneyEdit*>(found))
        return moneyValue(money);
    if (auto* mask = qobject_cast<TMaskEdit*>(found))
        return maskValue(mask);
    if (auto* edit = qobject_cast<QLineEdit*>(found))
        return edit->text().isEmpty() ? u"null"_s : quoted(edit->text());
    if (auto* memo = qobject_cast<QPlainTextEdit*>(found))
        return quoted(memo->toPlainText());
    if (auto* rich = qobject_cast<QTextEdit*>(found))
        return quoted(commaText(textLines(rich->toPlainText())));
    if (auto* spin = qobject_cast<QSpinBox*>(found))
        return quoted(spin->text());
    if (auto* check = qobject_cast<QCheckBox*>(found))
        return check->isChecked() ? u"1"_s : u"0"_s;
    if (auto* lookup = qobject_cast<TDBLookupComboBox*>(found)) {
        const QVariant key = lookup->keyValue();
        return key.toString().isEmpty() ? u"null"_s : quoted(key.toString());
    }
    if (auto* combo = qobject_cast<QComboBox*>(found))
        return quoted(QString::number(combo->currentIndex()));
    return {};
}
