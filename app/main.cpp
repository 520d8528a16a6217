#include "app/Startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Qarn-Cliente"));
    Startup startup;
    if (!startup.run())
        return 0;
    return QApplication::exec();
}
