/*
 * Checks that the key table covers the engine's keys without gaps or duplicates, and that
 * TranslateSdlKey finds letters, digits and a few control keys and answers None for unknown codes.
 */
#include "engine/backend/SdlKeys.h"

#include <gtest/gtest.h>
#include <map>

namespace
{

using engine::KeyCode;
using engine::backend::SdlKeyTable;
using engine::backend::TranslateSdlKey;

// A key missing from the table can never be pressed; one listed twice hides a mistyped row.
TEST(SdlKeysTest, EveryEngineKeyHasExactlyOneSdlKey)
{
    std::map<KeyCode, int> rows;
    std::map<std::int32_t, int> sdlRows;
    for (const auto& mapping : SdlKeyTable())
    {
        ++rows[mapping.key];
        ++sdlRows[mapping.sdlKey];
    }
    // Walks the enum by number, so its values must run without gaps between None and Count, both
    // left out.
    for (int key = static_cast<int>(KeyCode::None) + 1; key < static_cast<int>(KeyCode::Count);
         ++key)
    {
        SCOPED_TRACE(engine::KeyName(static_cast<KeyCode>(key)));
        // A key without a row reads as 0 here and fails, since the map's index operator adds
        // missing entries as zero.
        EXPECT_EQ(rows[static_cast<KeyCode>(key)], 1);
    }
    EXPECT_EQ(rows.count(KeyCode::None), 0u);
    for (const auto& [sdlKey, count] : sdlRows)
    {
        EXPECT_EQ(count, 1) << sdlKey;
    }
}

// SDL gives letters and main-row digits their ASCII codes.
TEST(SdlKeysTest, LettersAndDigitsKeepTheirOrder)
{
    for (int i = 0; i < 26; ++i)
    {
        // Needs A to Z to be consecutive in KeyCode: 'a' + 3 must give A + 3, which is D.
        EXPECT_EQ(TranslateSdlKey('a' + i), static_cast<KeyCode>(static_cast<int>(KeyCode::A) + i));
    }
    for (int i = 0; i < 10; ++i)
    {
        EXPECT_EQ(TranslateSdlKey('0' + i),
                  static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + i));
    }
    EXPECT_EQ(TranslateSdlKey('\r'), KeyCode::Return);
    EXPECT_EQ(TranslateSdlKey(' '), KeyCode::Space);
    EXPECT_EQ(TranslateSdlKey('\x1B'), KeyCode::Escape);
}

TEST(SdlKeysTest, UnknownKeysAreNone)
{
    // SDL names letter keys by their lower-case code even with shift held, so 'A' is no key.
    for (const std::int32_t key : {0, int{'A'}, int{'~'}, 0x40000000 | 0x1FF})
    {
        EXPECT_EQ(TranslateSdlKey(key), KeyCode::None) << key;
    }
}

} // namespace
