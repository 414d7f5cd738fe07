#pragma once

#include <string>
#include <string_view>

namespace engine
{

// UTF-8 as text arrives from files and translators: well-formed or not. Decoding never fails;
// a byte that does not start a valid sequence (a stray continuation byte, an overlong form, a
// surrogate, a truncated sequence) reads as U+FFFD and decoding resumes at the next byte.
class Utf8
{
public:
    static constexpr char32_t REPLACEMENT = 0xFFFD;

    // Decodes the code point at offset and moves offset past it; offset must be inside text.
    static char32_t Next(std::string_view text, std::size_t& offset);
    static void Append(std::u32string& codePoints, std::string_view text);
    static std::u32string Decode(std::string_view text);
    // Code points that are not valid scalar values are written as U+FFFD.
    static void Encode(char32_t codePoint, std::string& out);
};

} // namespace engine
