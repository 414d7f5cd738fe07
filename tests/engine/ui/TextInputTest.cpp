#include "engine/ui/TextInput.h"

#include <gtest/gtest.h>
#include <string>

namespace
{

using engine::TextInput;

TEST(TextInputTest, EditsApplyInTheOrderTheyCame)
{
    struct Case
    {
        std::string name;
        std::string start;
        void (*feed)(TextInput&);
        std::size_t limit;
        std::string expected;
        bool isSubmitted;
    };
    const Case cases[] = {
        {"typing appends", "ab", [](TextInput& t) { t.Type("cd"); }, 0, "abcd", false},
        {"erase takes one character", "héé",
         [](TextInput& t)
         {
             t.Erase();
             t.Type("x");
         },
         0, "héx", false},
        {"erase on empty text", "",
         [](TextInput& t)
         {
             t.Erase();
             t.Type("a");
         },
         0, "a", false},
        {"limit counts characters, not bytes", "日本", [](TextInput& t) { t.Type("語abc"); }, 4,
         "日本語a", false},
        {"erasing makes room again", "abc",
         [](TextInput& t)
         {
             t.Type("d");
             t.Erase();
             t.Type("e");
         },
         3, "abe", false},
        {"submit stops the editing", "",
         [](TextInput& t)
         {
             t.Type("ok");
             t.Submit();
             t.Type("late");
         },
         0, "ok", true},
        {"control characters and broken text are dropped", "",
         [](TextInput& t) { t.Type("a\nb\tc\x7F\xC3(\xE2\x82\xAC"); }, 0, "abc(€", false},
        {"overlong and surrogate forms are dropped", "",
         [](TextInput& t) { t.Type("\xC0\xAFx\xED\xA0\x80y"); }, 0, "xy", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TextInput input;
        c.feed(input);
        std::string text = c.start;
        EXPECT_EQ(input.ApplyTo(text, c.limit), c.isSubmitted);
        EXPECT_EQ(text, c.expected);
    }
}

TEST(TextInputTest, AFrameStartsWithNoEdits)
{
    TextInput input;
    input.Type("abc");
    input.BeginFrame();
    EXPECT_FALSE(input.HasEdits());
    std::string text = "x";
    EXPECT_FALSE(input.ApplyTo(text, 0));
    EXPECT_EQ(text, "x");
}

} // namespace
