#pragma once

#include <string>
#include <string_view>

namespace game
{

// Letter case for player-visible texts, which are UTF-8 in any of the game's languages.
class TextCase
{
public:
    // Upper-cases ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic letters; every other
    // character, and any byte that is not valid UTF-8, is copied unchanged. Scripts without
    // letter case (Chinese, Japanese, Korean) need nothing.
    static std::string ToUpper(std::string_view text);
    // Lower-cases ASCII, Latin-1, Latin Extended-A and Cyrillic letters, copying the rest.
    static std::string ToLower(std::string_view text);
};

} // namespace game
