#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine
{

// A font face on disk as fontconfig finds it: the file, the face inside it (collections such
// as the CJK fonts hold several) and the family it belongs to.
struct FontFile
{
    std::string path;
    int faceIndex = 0;
    std::string family;
    // False when the family asked for is not installed and fontconfig offered a substitute.
    bool isRequestedFamily = false;
};

// Finds installed fonts through fontconfig. Fonts are asked for by a fontconfig pattern: a
// family name, optionally with a style ("PT Sans", "Noto Sans CJK JP:bold"). Safe to call from
// any thread.
class FontQuery
{
public:
    // The installed face that best fits the pattern; none only when no font is installed at all.
    static std::optional<FontFile> Match(std::string_view pattern);
    // Whether the pattern's family is installed (not merely substituted).
    static bool IsInstalled(std::string_view pattern);
    // A face that has the character, preferring the pattern's family and then fonts made for
    // the language (a fontconfig language tag such as "ja" or "zh-cn"; empty for none). None
    // when no installed font has it.
    static std::optional<FontFile> MatchCovering(char32_t codePoint, std::string_view pattern,
                                                 std::string_view language);
    // The first character of the UTF-8 text that the pattern's family has no glyph for; every
    // character counts as missing when the family is not installed. Control characters (line
    // breaks, tabs) are not drawn and never count.
    static std::optional<char32_t> FirstUncovered(std::string_view pattern, std::string_view utf8);
};

// Whether the pattern's family is installed and has a glyph for every character of the text.
bool FontCoversText(std::string_view pattern, std::string_view utf8);

} // namespace engine
