#pragma once

#include "text/StringResource.h"

#include <string>

namespace game
{

// The narrator's lines of the victory sequence. The texts and their English are listed in
// text/strings/Victory.inc.
struct StringResource::Victory
{
#define NINECELL_TEXT(key, english) static std::string key;
#include "text/strings/Victory.inc"
#undef NINECELL_TEXT
};

} // namespace game
