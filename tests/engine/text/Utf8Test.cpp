/*
 * Checks the conversion between UTF-8 bytes and code points in both directions, above all for
 * malformed input. Decoding never fails in these cases: bytes that form no valid character turn
 * into replacement characters, and the text around them survives.
 */
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>
#include <string>

namespace
{

using engine::Utf8;

struct DecodeCase
{
    const char* name;
    std::string bytes;
    std::u32string expected;
};

class Utf8DecodeTest : public testing::TestWithParam<DecodeCase>
{
};

// Bad input costs one replacement per byte, not one per sequence, so a character cut after two
// bytes gives two.
TEST_P(Utf8DecodeTest, DecodesOrReplacesEachSequence)
{
    EXPECT_EQ(Utf8::Decode(GetParam().bytes), GetParam().expected);
}

constexpr char32_t R = Utf8::REPLACEMENT;

// Some literals are split in two because a hex escape takes every hex digit that follows: "\xE6b"
// would be a single escape.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8DecodeTest,
    testing::Values(DecodeCase{"Ascii", "Go!", U"Go!"},
                    DecodeCase{"CzechLetters", "\xC5\xBDlu\xC5\xA5", U"\u017Dlu\u0165"},
                    DecodeCase{"Ideographs", "\xE6\xBC\xA2\xE5\xAD\x97", U"\u6F22\u5B57"},
                    DecodeCase{"FourBytes", "\xF0\x9F\x82\xA1", U"\U0001F0A1"},
                    DecodeCase{"StrayContinuationByte", "a\x80z", {U'a', R, U'z'}},
                    DecodeCase{"TruncatedAtTheEnd", "a\xE6\xBC", {U'a', R, R}},
                    DecodeCase{"TruncatedBeforeAscii",
                               "\xE6"
                               "b",
                               {R, U'b'}},
                    DecodeCase{"OverlongSlash", "\xC0\xAF", {R, R}},
                    DecodeCase{"Surrogate", "\xED\xA0\x80", {R, R, R}},
                    DecodeCase{"BeyondUnicode", "\xF4\x90\x80\x80", {R, R, R, R}},
                    DecodeCase{"InvalidLeadByte",
                               "\xFF"
                               "x",
                               {R, U'x'}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Utf8Test, EncodingRoundTripsEveryScalarValueAndReplacesTheRest)
{
    // These values cover encoded lengths of one to four bytes.
    for (char32_t codePoint : {U'a', U'\u00E9', U'\u0416', U'\u6F22', U'\U0001F0A1'})
    {
        std::string bytes;
        Utf8::Encode(codePoint, bytes);
        EXPECT_EQ(Utf8::Decode(bytes), std::u32string(1, codePoint));
    }
    // The first surrogate and the first value past U+10FFFF.
    for (char32_t invalid : {char32_t{0xD800}, char32_t{0x110000}})
    {
        std::string bytes;
        Utf8::Encode(invalid, bytes);
        EXPECT_EQ(Utf8::Decode(bytes), std::u32string(1, R));
    }
}

} // namespace
