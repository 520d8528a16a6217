/*
 * Builds a modal form with two page boxes and a resolution box, runs it, and on OK writes the
 * chosen range and dpi into `pages`. Both page boxes start on the page on screen and the
 * resolution on 150 dpi.
 */
#include "reportengine/PngPagesDialog.h"

#include "reportengine/Texts.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace qre {

bool askPngPages(QWidget* parent, int pageCount, int currentPage, PngPages& pages)
{
    QDialog ask(parent);
    ask.setWindowTitle(texts::pngPagesTitle());
    auto* form = new QFormLayout(&ask);
    auto* from = new QSpinBox(&ask);
    // Page numbers here count from 1, as the operator sees them.
    from->setRange(1, pageCount);
    from->setValue(currentPage);
    auto* to = new QSpinBox(&ask);
    to->setRange(1, pageCount);
    to->setValue(currentPage);
    auto* dpi = new QSpinBox(&ask);
    dpi->setRange(36, 1200);
    dpi->setValue(150);
    dpi->setSuffix(u" dpi"_s);
    form->addRow(texts::fromPage(), from);
    form->addRow(texts::toPage(), to);
    form->addRow(texts::resolution(), dpi);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &ask);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &ask, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &ask, &QDialog::reject);
    form->addRow(buttons);
    // Wide enough for its title to show whole in the title bar.
    ask.setMinimumWidth(ask.fontMetrics().horizontalAdvance(ask.windowTitle()) + 160);
    if (ask.exec() != QDialog::Accepted)
        return false;
    // The two boxes are not tied to each other, so a reversed range is put in order: from 5 to 2
    // gives {2, 5, dpi}.
    pages = {std::min(from->value(), to->value()), std::max(from->value(), to->value()), dpi->value()};
    return true;
}

} // namespace qre
