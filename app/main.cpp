#include <QApplication>

#include "app/language_setting.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    LanguageSetting setting;
    return setting.Read().isNull() ? 1 : 0;
}
