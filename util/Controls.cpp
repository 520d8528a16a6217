/*
 * Qt item widgets wrapped as a text grid addressed column first, a list of checkable items, and a
 * combo box that remembers the key of the row the user picked.
 */
#include "util/Controls.h"

#include <QHeaderView>
#include <QScrollBar>

TStringGrid::TStringGrid(QWidget* parent)
    : QTableWidget(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Scrolling per item makes the scroll bar value a row index, which topRow and setTopRow rely
    // on.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
}

void TStringGrid::setFixed(int rows, int cols)
{
    // Negative counts are stored as zero.
    m_fixedRows = std::max(0, rows);
    m_fixedCols = std::max(0, cols);
}

// Arguments come column then row, the reverse of QTableWidget::item.
QString TStringGrid::cell(int col, int row) const
{
    const QTableWidgetItem* it = item(row, col);
    return it ? it->text() : QString();
}

void TStringGrid::setCell(int col, int row, const QString& text)
{
    // A cell outside the current size is ignored, and the grid does not grow.
    if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount())
        return;
    if (QTableWidgetItem* it = item(row, col))
        it->setText(text);
    else
        setItem(row, col, new QTableWidgetItem(text));
}

int TStringGrid::topRow() const
{
    return verticalScrollBar()->value();
}

void TStringGrid::setTopRow(int row)
{
    verticalScrollBar()->setValue(row);
}

TCheckListBox::TCheckListBox(QWidget* parent)
    : QListWidget(parent)
{
}

void TCheckListBox::addCheckItem(const QString& text, bool checked)
{
    auto* it = new QListWidgetItem(text, this);
    it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
    it->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

bool TCheckListBox::isChecked(int index) const
{
    const QListWidgetItem* it = item(index);
    return it && it->checkState() == Qt::Checked;
}

void TCheckListBox::setChecked(int index, bool checked)
{
    if (QListWidgetItem* it = item(index))
        it->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

int TCheckListBox::topIndex() const
{
    // The item at the viewport's top-left corner is the first visible one, and an empty list gives
    // 0.
    const QModelIndex top = indexAt(QPoint(0, 0));
    return top.isValid() ? top.row() : 0;
}

void TCheckListBox::setTopIndex(int index)
{
    if (QListWidgetItem* it = item(index))
        scrollToItem(it, QAbstractItemView::PositionAtTop);
}

TDBLookupComboBox::TDBLookupComboBox(QWidget* parent)
    : QComboBox(parent)
{
    // Only choices made by the user emit activated, so setCurrentIndex called from code leaves the
    // key alone.
    connect(this, &QComboBox::activated, this, [this](int index) { m_keyValue = itemData(index); });
}

void TDBLookupComboBox::addRecord(const QString& text, const QVariant& key)
{
    addItem(text, key);
}

void TDBLookupComboBox::setKeyValue(const QVariant& key)
{
    m_keyValue = key;
    // A key that is not listed gives index -1, which clears the shown choice while keyValue still
    // returns that key.
    setCurrentIndex(findData(key));
}
