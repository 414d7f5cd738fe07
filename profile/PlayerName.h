#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace game
{

// The rule for the name the player goes by beside their daily-challenge scores, applied where
// it is typed and where a profile is read (a profile edited by hand or imported may hold
// anything).
struct PlayerName
{
    static constexpr std::size_t MAX_LENGTH = 24;

    // The name as stored: whole UTF-8 characters only (broken bytes are dropped), without
    // control characters (C0, DEL, C1) or invisible format characters (direction overrides and
    // isolates, zero-width characters, the byte-order mark, line and paragraph separators),
    // blanks trimmed at both ends, at most MAX_LENGTH characters.
    static std::string Clean(std::string_view typed);

    // The user name the desktop platform gives a profile before the player picks one.
    static constexpr std::string_view PLATFORM_DEFAULT = "DefaultUserName";

    // Whether the name is none the player chose: empty, the platform's placeholder, or the
    // "uninitialized" mark in any letter case. Such a name is shown as an anonymous player.
    static bool IsUnset(std::string_view name);
};

} // namespace game
