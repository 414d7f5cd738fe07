#pragma once

#include "text/StringResource.h"

#include <string>

namespace game
{

// Shop and treasure labels. The texts and their English are listed in text/strings/Shop.inc.
struct StringResource::Shop
{
#define NINECELL_TEXT(key, english) static std::string key;
#include "text/strings/Shop.inc"
#undef NINECELL_TEXT
};

} // namespace game
