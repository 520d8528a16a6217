/*
 * Adds the .ttf files of a folder to the application's fonts for this run, skipping any file whose
 * family, read from its name, the system already has.
 */
#include "app/ShippedFonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace {

// "LiberationSansNarrow-Bold.ttf": "Liberation Sans Narrow".
QString familyOfFile(const QString& fileName)
{
    // The text before the first '-' is kept; the '.' cut handles names without a dash, so
    // "LiberationMono.ttf" gives "LiberationMono".
    const QString stem = fileName.section(u'-', 0, 0).section(u'.', 0, 0);
    QString family;
    for (const QChar c : stem) {
        if (c.isUpper() && !family.isEmpty())
            family += u' ';
        family += c;
    }
    return family;
}

} // namespace

int addShippedFonts(const QString& folder)
{
    const QDir dir(folder);
    if (!dir.exists())
        return 0;
    // The family list is read once, before any file is added, so the Bold and Italic files of a
    // newly added family are still added.
    const QStringList installed = QFontDatabase::families();
    const QSet<QString> present(installed.cbegin(), installed.cend());
    int added = 0;
    for (const QString& name : dir.entryList({u"*.ttf"_s}, QDir::Files, QDir::Name)) {
        if (present.contains(familyOfFile(name)))
            continue;
        if (QFontDatabase::addApplicationFont(dir.filePath(name)) >= 0)
            ++added;
    }
    return added;
}

QString shippedFontsFolder()
{
    return QCoreApplication::applicationDirPath() + u"/fonts"_s;
}
