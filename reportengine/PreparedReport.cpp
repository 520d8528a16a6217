/*
 * Adds a line as a Text item whose ref and length index its UTF-16 units, appended to the page's
 * shared text.
 */
#include "reportengine/PreparedReport.h"

namespace qre {

void PreparedPage::addText(float x, float baseline, float width, quint16 font, QStringView line)
{
    PageItem item;
    item.kind = PageItem::Text;
    item.font = font;
    item.x = x;
    item.y = baseline;
    item.w = width;
    item.ref = quint32(text.size());
    item.length = quint32(line.size());
    text.append(line);
    items.append(item);
}

} // namespace qre
