#pragma once

#include <QComboBox>
#include <QListWidget>
#include <QTableWidget>
#include <QVariant>

// A grid of text cells whose first rows and columns are fixed headings.
class TStringGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit TStringGrid(QWidget* parent = nullptr);

    int fixedRows() const { return m_fixedRows; }
    int fixedCols() const { return m_fixedCols; }
    void setFixed(int rows, int cols);

    QString cell(int col, int row) const;
    void setCell(int col, int row, const QString& text);
    int topRow() const;
    void setTopRow(int row);

private:
    int m_fixedRows = 1;
    int m_fixedCols = 1;
};

// A list whose items carry check boxes.
class TCheckListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TCheckListBox(QWidget* parent = nullptr);

    void addCheckItem(const QString& text, bool checked = false);
    bool isChecked(int index) const;
    void setChecked(int index, bool checked);
    int topIndex() const;
    void setTopIndex(int index);
};

// A combo box that picks a record: its value is the key of the chosen row.
class TDBLookupComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TDBLookupComboBox(QWidget* parent = nullptr);

    // Items shown with the key each stands for.
    void addRecord(const QString& text, const QVariant& key);
    QVariant keyValue() const { return m_keyValue; }
    void setKeyValue(const QVariant& key);

private:
    QVariant m_keyValue;
};
