#pragma once

#include "text/StringResource.h"

#include <string>

namespace game
{

// The texts of the portrait picker and the portrait code dialog. The texts and their English are
// listed in text/strings/Streamer.inc.
struct StringResource::Streamer
{
#define NINECELL_TEXT(key, english) static std::string key;
#include "text/strings/Streamer.inc"
#undef NINECELL_TEXT
};

} // namespace game
