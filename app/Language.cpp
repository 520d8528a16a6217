/*
 * Sets Brazil as the default locale and installs two translators: the toolkit's qtbase catalogue
 * from Qt's translations folder, and a small translator written in code for the file icon
 * provider's kind names. Qt searches translators from the last installed back to the first.
 * Because the catalogue is installed last, it is asked first, and the code translator answers only
 * where the catalogue gives nothing.
 */
#include "app/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstring>

namespace {

// The few texts of the file dialogs that the toolkit's own Brazilian
// Portuguese translation leaves in English (the kind of an entry: "Folder").
class MissingToolkitTexts : public QTranslator {
public:
    using QTranslator::QTranslator;

    // This translator loads no file, so it would report itself empty; it claims otherwise because
    // its texts live in code.
    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                      int /*n*/) const override
    {
        // Only the QAbstractFileIconProvider context is answered. Any other context, or a null
        // pointer, returns an empty string, so Qt falls back to another translator or to the
        // source text.
        if (!context || !sourceText || std::strcmp(context, "QAbstractFileIconProvider") != 0)
            return {};
        static const struct {
            const char* english;
            const char16_t* portuguese;
        } kTexts[] = {
            {"Folder", u"Pasta"},    {"File Folder", u"Pasta de arquivos"}, {"Drive", u"Unidade"},
            {"Shortcut", u"Atalho"}, {"Unknown", u"Desconhecido"},
        };
        for (const auto& text : kTexts) {
            // The match is exact and case-sensitive: "folder" gets no translation.
            if (std::strcmp(sourceText, text.english) == 0)
                return QString::fromUtf16(text.portuguese);
        }
        return {};
    }
};

} // namespace

bool usePortuguese(QCoreApplication& app)
{
    const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    QLocale::setDefault(brazil);
    auto* toolkit = new QTranslator(&app);
    // With "_" as the separator, this looks for qtbase_pt_BR.qm and then less specific names such
    // as qtbase_pt.qm.
    if (!toolkit->load(brazil, QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // On failure neither translator is installed, but the default locale stays Brazilian.
        delete toolkit;
        return false;
    }
    QCoreApplication::installTranslator(new MissingToolkitTexts(&app));
    // The result reports only whether the qtbase catalogue was installed.
    return QCoreApplication::installTranslator(toolkit);
}
