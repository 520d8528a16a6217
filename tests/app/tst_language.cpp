// The toolkit's own dialogs and buttons after the start-up's language step.
#include "AppTests.h"
#include "app/Language.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTranslator>

using namespace Qt::Literals::StringLiterals;

void TestLanguage::toolkitSpeaksPortuguese()
{
    const QString qm = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + u"/qtbase_pt_BR.qm"_s;
    if (!QFile::exists(qm))
        QSKIP(qPrintable(u"%1 is not installed (Debian's qt6-translations-l10n)"_s.arg(qm)));
    const QLocale before;
    const auto restore = qScopeGuard([&before] {
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        QLocale::setDefault(before);
    });

    QVERIFY(usePortuguese(*qApp));

    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Save |
                             QDialogButtonBox::Close);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), u"Cancelar"_s);
    QCOMPARE(buttons.button(QDialogButtonBox::Save)->text(), u"Salvar"_s);
    QCOMPARE(buttons.button(QDialogButtonBox::Close)->text(), u"Fechar"_s);

    // The toolkit's own file dialog, as on a desktop without a native one.
    QFileDialog files;
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.setAcceptMode(QFileDialog::AcceptSave);
    QCOMPARE(files.labelText(QFileDialog::Reject), u"Cancelar"_s);
    QCOMPARE(files.labelText(QFileDialog::Accept), u"&Salvar"_s);
    // The kind of a folder in its list, which the toolkit's translation lacks
    // (Windows names it as its own Explorer does).
#ifdef Q_OS_WIN
    QCOMPARE(QFileIconProvider().type(QFileInfo(QDir::tempPath())), u"Pasta de arquivos"_s);
#else
    QCOMPARE(QFileIconProvider().type(QFileInfo(QDir::tempPath())), u"Pasta"_s);
#endif

    // Numbers as written in Brazil.
    QCOMPARE(QLocale().toString(1234.5, 'f', 2), u"1.234,50"_s);
}
