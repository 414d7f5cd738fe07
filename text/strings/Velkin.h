#pragma once

#include "text/StringResource.h"

#include <string>

namespace game
{

// The title of the narrator's notes popup. The texts and their English are listed in
// text/strings/Velkin.inc.
struct StringResource::Velkin
{
#define NINECELL_TEXT(key, english) static std::string key;
#include "text/strings/Velkin.inc"
#undef NINECELL_TEXT
};

} // namespace game
