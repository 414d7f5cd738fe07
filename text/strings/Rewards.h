#pragma once

#include "text/StringResource.h"

#include <string>

namespace game
{

// Reward screen labels. The texts and their English are listed in text/strings/Rewards.inc.
struct StringResource::Rewards
{
#define NINECELL_TEXT(key, english) static std::string key;
#include "text/strings/Rewards.inc"
#undef NINECELL_TEXT
};

} // namespace game
