#pragma once

#include <memory>
#include <ostream>

#include "app/language_setting.h"
#include "editor/form1.h"

// Start-up: settles the language, asking in the first-run dialog when none
// has been chosen, then shows the main window without waiting for it.
std::unique_ptr<Form1> Main(const LanguageSetting& setting, std::ostream& errors);
