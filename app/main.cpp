#include <QApplication>

#include <iostream>

#include "app/startup.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const auto mainWindow = Main(LanguageSetting(), std::cerr);
    return QApplication::exec();
}
