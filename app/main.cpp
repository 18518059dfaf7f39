#include <QApplication>

#include <iostream>

#include "app/startup.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(VORLIK_APP_ID));
    const auto mainWindow = Main(settings::ProgramSettings(settings::ProgramSettings::DefaultPath()), std::cerr);
    return QApplication::exec();
}
