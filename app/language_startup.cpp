#include "app/language_startup.h"

LangCode SettleLanguage(const LanguageSetting& setting, const std::function<LangCode()>& askUser,
                        std::ostream& errors) {
    LangCode code = LangCode::FromText(setting.Read().toStdU32String());
    if (!code.IsUnchosen()) return code;
    code = askUser();
    if (!setting.Write(QString::fromStdU32String(code.text()))) {
        errors << "vorlik: the language choice could not be saved in " << setting.path().toStdString()
               << "; it will be asked for again at the next start.\n";
    }
    return code;
}
