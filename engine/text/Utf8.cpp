#include "engine/text/Utf8.h"

namespace engine
{

char32_t Utf8::Next(std::string_view text, std::size_t& offset)
{
    const auto lead = static_cast<unsigned char>(text[offset]);
    ++offset;
    if (lead < 0x80)
    {
        return lead;
    }
    int length;
    char32_t codePoint;
    char32_t minimum;
    if ((lead & 0xE0) == 0xC0)
    {
        length = 2;
        codePoint = lead & 0x1F;
        minimum = 0x80;
    }
    else if ((lead & 0xF0) == 0xE0)
    {
        length = 3;
        codePoint = lead & 0x0F;
        minimum = 0x800;
    }
    else if ((lead & 0xF8) == 0xF0)
    {
        length = 4;
        codePoint = lead & 0x07;
        minimum = 0x10000;
    }
    else
    {
        return REPLACEMENT;
    }
    std::size_t at = offset;
    for (int i = 1; i < length; ++i, ++at)
    {
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80)
        {
            return REPLACEMENT;
        }
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[at]) & 0x3F);
    }
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
    {
        return REPLACEMENT;
    }
    offset = at;
    return codePoint;
}

void Utf8::Append(std::u32string& codePoints, std::string_view text)
{
    for (std::size_t offset = 0; offset < text.size();)
    {
        codePoints.push_back(Next(text, offset));
    }
}

std::u32string Utf8::Decode(std::string_view text)
{
    std::u32string codePoints;
    codePoints.reserve(text.size());
    Append(codePoints, text);
    return codePoints;
}

void Utf8::Encode(char32_t codePoint, std::string& out)
{
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
    {
        codePoint = REPLACEMENT;
    }
    if (codePoint < 0x80)
    {
        out.push_back(static_cast<char>(codePoint));
    }
    else if (codePoint < 0x800)
    {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
    else if (codePoint < 0x10000)
    {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
    else
    {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

} // namespace engine
