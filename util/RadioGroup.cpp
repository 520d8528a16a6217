/*
 * Builds one radio button per item inside the group box. Each button is registered in a button
 * group with its position as id, so ids, item indexes and checkedId all count from 0 in item
 * order.
 */
#include "util/RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent)
    , m_buttons(new QButtonGroup(this))
{
    auto* layout = new QVBoxLayout(this);
    for (const QString& item : items) {
        auto* b = new QRadioButton(item, this);
        m_buttons->addButton(b, m_buttons->buttons().size());
        layout->addWidget(b);
    }
    layout->addStretch();
}

int TRadioGroup::count() const
{
    return int(m_buttons->buttons().size());
}

int TRadioGroup::itemIndex() const
{
    return m_buttons->checkedId();
}

void TRadioGroup::setItemIndex(int index)
{
    // An index with no button, such as -1 or one past the last item, changes nothing.
    if (QAbstractButton* b = m_buttons->button(index))
        b->setChecked(true);
}

QRadioButton* TRadioGroup::button(int index) const
{
    return qobject_cast<QRadioButton*>(m_buttons->button(index));
}
