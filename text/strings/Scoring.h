#pragma once

#include "text/StringResource.h"

#include <string>

namespace game
{

// End-of-run and score breakdown labels. The texts and their English are listed in
// text/strings/Scoring.inc.
struct StringResource::Scoring
{
#define NINECELL_TEXT(key, english) static std::string key;
#include "text/strings/Scoring.inc"
#undef NINECELL_TEXT
};

} // namespace game
