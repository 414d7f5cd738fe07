#pragma once

#include "text/StringResource.h"

#include <string>

namespace game
{

// The texts of the settings dialog, its data options, the help and cloud dialogs and the language
// restart messages. The texts and their English are listed in text/strings/Settings.inc.
struct StringResource::Settings
{
#define NINECELL_TEXT(key, english) static std::string key;
#include "text/strings/Settings.inc"
#undef NINECELL_TEXT
};

} // namespace game
