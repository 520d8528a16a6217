#include "app/Language.h"
#include "app/ShippedFonts.h"
#include "app/Startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // A name, not a display name: Qt would append a display name to every
    // window title, and the titles are the windows' captions exactly.
    QApplication::setApplicationName(QStringLiteral("Qarn-Cliente"));
    QApplication::setDesktopFileName(QStringLiteral("qarn-cliente"));
    usePortuguese(app);
    addShippedFonts(shippedFontsFolder());
    Startup startup;
    if (!startup.run())
        return 0;
    return QApplication::exec();
}
