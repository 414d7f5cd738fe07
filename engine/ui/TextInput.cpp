#include "engine/ui/TextInput.h"

#include <cstdint>

namespace engine
{
namespace
{

constexpr char ERASE = '\b';
constexpr char SUBMIT = '\r';

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The length of the well-formed sequence starting at text[at], or 0.
std::size_t SequenceLength(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    std::uint32_t codePoint = 0;
    if (lead < 0x80)
    {
        return 1;
    }
    if ((lead & 0xE0) == 0xC0)
    {
        length = 2;
        codePoint = lead & 0x1F;
    }
    else if ((lead & 0xF0) == 0xE0)
    {
        length = 3;
        codePoint = lead & 0x0F;
    }
    else if ((lead & 0xF8) == 0xF0)
    {
        length = 4;
        codePoint = lead & 0x07;
    }
    else
    {
        return 0;
    }
    if (at + length > text.size())
    {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i)
    {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!IsContinuation(byte))
        {
            return 0;
        }
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    // Overlong forms, surrogates and values past the last code point are not text.
    static constexpr std::uint32_t SMALLEST[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < SMALLEST[length] || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF))
    {
        return 0;
    }
    return length;
}

} // namespace

void TextInput::Type(std::string_view utf8)
{
    for (std::size_t at = 0; at < utf8.size();)
    {
        const std::size_t length = SequenceLength(utf8, at);
        if (length == 0)
        {
            ++at;
            continue;
        }
        const auto lead = static_cast<unsigned char>(utf8[at]);
        if (length > 1 || (lead >= 0x20 && lead != 0x7F))
        {
            _edits.append(utf8.substr(at, length));
        }
        at += length;
    }
}

void TextInput::Erase()
{
    _edits.push_back(ERASE);
}

void TextInput::Submit()
{
    _edits.push_back(SUBMIT);
}

bool TextInput::ApplyTo(std::string& text, std::size_t characterLimit) const
{
    std::size_t characters = CountCharacters(text);
    for (std::size_t at = 0; at < _edits.size();)
    {
        const char edit = _edits[at];
        if (edit == SUBMIT)
        {
            return true;
        }
        if (edit == ERASE)
        {
            if (!text.empty())
            {
                while (text.size() > 1 && IsContinuation(static_cast<unsigned char>(text.back())))
                {
                    text.pop_back();
                }
                text.pop_back();
                --characters;
            }
            ++at;
            continue;
        }
        const std::size_t length = SequenceLength(_edits, at);
        if (length == 0)
        {
            ++at;
            continue;
        }
        if (characterLimit == 0 || characters < characterLimit)
        {
            text.append(_edits, at, length);
            ++characters;
        }
        at += length;
    }
    return false;
}

std::size_t CountCharacters(std::string_view utf8)
{
    std::size_t count = 0;
    for (char byte : utf8)
    {
        if (!IsContinuation(static_cast<unsigned char>(byte)))
        {
            ++count;
        }
    }
    return count;
}

} // namespace engine
