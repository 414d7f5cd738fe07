#include "text/TextCase.h"

#include <cstdint>

namespace game
{
namespace
{

// The upper-case partner of a lower-case code point in the covered blocks, or the code point
// itself.
char32_t UpperCodePoint(char32_t c)
{
    if (c >= U'a' && c <= U'z')
    {
        return c - 0x20;
    }
    if (c < 0x80)
    {
        return c;
    }
    // Latin-1: à..þ except the division sign; ÿ goes to Latin Extended-A.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
    {
        return c - 0x20;
    }
    if (c == 0xFF)
    {
        return 0x178;
    }
    // Latin Extended-A pairs upper and lower case in neighbours, with the upper one even in
    // 0100..0137 and 014A..0177 and odd in 0139..0148 and 0179..017E. The dotless i (0131)
    // becomes the plain capital I; kra (0138) has no capital.
    if (c == 0x131)
    {
        return U'I';
    }
    if ((c >= 0x100 && c <= 0x137 && c != 0x131) || (c >= 0x14A && c <= 0x177))
    {
        return (c % 2 == 1) ? c - 1 : c;
    }
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
    {
        return (c % 2 == 0) ? c - 1 : c;
    }
    if (c == 0x17F)
    {
        return U'S';
    }
    // Greek: accented vowels first, then α..ω with the final sigma.
    switch (c)
    {
    case 0x3AC:
        return 0x386;
    case 0x3AD:
        return 0x388;
    case 0x3AE:
        return 0x389;
    case 0x3AF:
        return 0x38A;
    case 0x3CC:
        return 0x38C;
    case 0x3CD:
        return 0x38E;
    case 0x3CE:
        return 0x38F;
    case 0x3C2:
        return 0x3A3;
    default:
        break;
    }
    if (c >= 0x3B1 && c <= 0x3CB)
    {
        return c - 0x20;
    }
    // Cyrillic: а..я, then ѐ..џ.
    if (c >= 0x430 && c <= 0x44F)
    {
        return c - 0x20;
    }
    if (c >= 0x450 && c <= 0x45F)
    {
        return c - 0x50;
    }
    return c;
}

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80)
    {
        out += static_cast<char>(c);
    }
    else if (c < 0x800)
    {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else
    {
        // Every code point this file changes is below U+0800; larger ones are copied as bytes.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The lower-case partner of an upper-case code point in ASCII, Latin-1, Latin Extended-A and
// Cyrillic, or the code point itself.
char32_t LowerCodePoint(char32_t c)
{
    if (c >= U'A' && c <= U'Z')
    {
        return c + 0x20;
    }
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
    {
        return c + 0x20;
    }
    // The capital I with a dot (0130) keeps its dot: it has no one-letter partner.
    if ((c >= 0x100 && c <= 0x137 && c != 0x130) || (c >= 0x14A && c <= 0x177))
    {
        return (c % 2 == 0) ? c + 1 : c;
    }
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
    {
        return (c % 2 == 1) ? c + 1 : c;
    }
    if (c >= 0x410 && c <= 0x42F)
    {
        return c + 0x20;
    }
    if (c >= 0x400 && c <= 0x40F)
    {
        return c + 0x50;
    }
    return c;
}

// The text with each letter of one or two bytes changed by the mapping; anything else, valid
// UTF-8 or not, is copied byte by byte.
std::string MapLetters(std::string_view text, char32_t (*map)(char32_t))
{
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size())
    {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        if (lead < 0x80)
        {
            out += static_cast<char>(map(lead));
            ++i;
            continue;
        }
        if ((lead & 0xE0) == 0xC0 && lead >= 0xC2 && i + 1 < text.size() &&
            (static_cast<std::uint8_t>(text[i + 1]) & 0xC0) == 0x80)
        {
            const char32_t c = (static_cast<char32_t>(lead & 0x1F) << 6) |
                               (static_cast<std::uint8_t>(text[i + 1]) & 0x3F);
            AppendUtf8(out, map(c));
            i += 2;
            continue;
        }
        out += text[i];
        ++i;
    }
    return out;
}

} // namespace

std::string TextCase::ToUpper(std::string_view text)
{
    return MapLetters(text, &UpperCodePoint);
}

std::string TextCase::ToLower(std::string_view text)
{
    return MapLetters(text, &LowerCodePoint);
}

} // namespace game
