#pragma once

#include "text/StringResource.h"

#include <string>

namespace game
{

// Item names, descriptions and flavour texts. The texts and their English are listed in
// text/strings/Items.inc.
struct StringResource::Items
{
#define NINECELL_TEXT(key, english) static std::string key;
#include "text/strings/Items.inc"
#undef NINECELL_TEXT
};

} // namespace game
