/*
 * Decides whether a name counts as chosen and cleans what a player typed. Clean works on whole
 * UTF-8 characters: SequenceLength sizes one from its first byte, CodePoint decodes it and
 * IsDropped judges it. Trimming and the length cut then count characters rather than bytes, so a
 * cut never splits one.
 */
#include "profile/PlayerName.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace game
{
namespace
{

// The length of the UTF-8 character that starts with this byte, or 0 for a byte that cannot
// start one.
std::size_t SequenceLength(std::uint8_t lead)
{
    if (lead < 0x80)
    {
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF)
    {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF)
    {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4)
    {
        return 4;
    }
    // Reached by 0x80 to 0xC1 and by 0xF5 and above: continuation bytes, and leads that valid
    // UTF-8 never uses.
    return 0;
}

// Expects one character of 1 to 4 bytes whose continuation bytes were already checked. The bytes
// C2 A0 give 0x02 << 6 = 0x80, joined with 0x20 to make U+00A0.
char32_t CodePoint(std::string_view character)
{
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(character[i]); };
    switch (character.size())
    {
    case 1:
        return byte(0);
    case 2:
        return (char32_t{byte(0) & 0x1Fu} << 6) | (byte(1) & 0x3Fu);
    case 3:
        return (char32_t{byte(0) & 0x0Fu} << 12) | (char32_t{byte(1) & 0x3Fu} << 6) |
               (byte(2) & 0x3Fu);
    default:
        return (char32_t{byte(0) & 0x07u} << 18) | (char32_t{byte(1) & 0x3Fu} << 12) |
               (char32_t{byte(2) & 0x3Fu} << 6) | (byte(3) & 0x3Fu);
    }
}

// Control characters, and the format characters that change how text around them is shown
// (a right-to-left override turns the scores' row around) or take no space at all.
bool IsDropped(char32_t c)
{
    struct Range
    {
        char32_t first;
        char32_t last;
    };
    // Both ends are inclusive. U+202E is dropped as the last of its range, while U+00A0, just past
    // 0x009F, is kept and left to the trimming in Clean.
    static constexpr Range DROPPED[] = {
        {0x0000, 0x001F},   {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x0600, 0x0605},
        {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},
        {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x2028, 0x202E},
        {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},
        {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3},
        {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
    };
    return std::any_of(std::begin(DROPPED), std::end(DROPPED),
                       [c](const Range& range) { return c >= range.first && c <= range.last; });
}

} // namespace

bool PlayerName::IsUnset(std::string_view name)
{
    if (name.empty() || name == PLATFORM_DEFAULT)
    {
        return true;
    }
    constexpr std::string_view UNINITIALIZED = "uninitialized";
    // Equal sizes make the indexing below safe for both texts.
    if (name.size() != UNINITIALIZED.size())
    {
        return false;
    }
    for (std::size_t i = 0; i < name.size(); ++i)
    {
        const char c = name[i];
        // Folds ASCII letters only, independent of the locale, so "Uninitialized" also counts as
        // unset.
        const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != UNINITIALIZED[i])
        {
            return false;
        }
    }
    return true;
}

std::string PlayerName::Clean(std::string_view typed)
{
    std::vector<std::string_view> characters;
    for (std::size_t i = 0; i < typed.size();)
    {
        const auto lead = static_cast<std::uint8_t>(typed[i]);
        const std::size_t length = SequenceLength(lead);
        // The length check comes first, so the loop below never reads past the end of the text.
        bool isWhole = length > 0 && i + length <= typed.size();
        for (std::size_t k = 1; isWhole && k < length; ++k)
        {
            isWhole = (static_cast<std::uint8_t>(typed[i + k]) & 0xC0) == 0x80;
        }
        if (!isWhole)
        {
            // Skips a single byte, so a good character right after a broken one survives: E2
            // followed by "A" loses E2 and keeps "A".
            ++i;
            continue;
        }
        const std::string_view character = typed.substr(i, length);
        if (!IsDropped(CodePoint(character)))
        {
            characters.push_back(character);
        }
        i += length;
    }
    // Runs after the dropping, so an invisible character cannot shield a blank: U+200B, a space
    // and "Ann" become "Ann". Blanks inside the name stay.
    const auto isBlank = [](std::string_view c) { return c == " " || c == "\xC2\xA0"; };
    std::size_t first = 0;
    std::size_t last = characters.size();
    while (first < last && isBlank(characters[first]))
    {
        ++first;
    }
    while (last > first && isBlank(characters[last - 1]))
    {
        --last;
    }
    // Counted from the first kept character, so neither dropped characters nor leading blanks use
    // up the limit.
    last = std::min(last, first + MAX_LENGTH);
    // A cut may leave a blank at the new end.
    while (last > first && isBlank(characters[last - 1]))
    {
        --last;
    }
    std::string name;
    for (std::size_t k = first; k < last; ++k)
    {
        name += characters[k];
    }
    // Empty when nothing usable was typed, which IsUnset reports as unset.
    return name;
}

} // namespace game
