#pragma once

#include "text/StringResource.h"

#include <string>

namespace game
{

// The failure messages shown when an action is refused. The texts and their English are listed in
// text/strings/Errors.inc.
struct StringResource::Errors
{
#define NINECELL_TEXT(key, english) static std::string key;
#include "text/strings/Errors.inc"
#undef NINECELL_TEXT
};

} // namespace game
