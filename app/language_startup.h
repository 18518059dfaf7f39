#pragma once

#include <functional>
#include <ostream>

#include "texts/lang_code.h"
#include "app/language_setting.h"

// Settles the language of this run: reads the stored choice and, when none
// has been made, asks the user and stores the answer. askUser returns "M",
// "S", or "#" when the dialog closed without a choice.
LangCode SettleLanguage(const LanguageSetting& setting, const std::function<LangCode()>& askUser,
                        std::ostream& errors);
