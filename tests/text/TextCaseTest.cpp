#include "text/TextCase.h"

#include <gtest/gtest.h>
#include <string>

namespace game
{
namespace
{

TEST(TextCaseTest, UpperCasesTheLettersOfTheGamesLanguages)
{
    struct Case
    {
        const char* name;
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"ASCII", "Blitz attack 2x", "BLITZ ATTACK 2X"},
        {"Spanish", "español añadir", "ESPAÑOL AÑADIR"},
        {"Latin-1 y with diaeresis", "ÿ", "Ÿ"},
        {"division sign is no letter", "÷", "÷"},
        {"Polish", "zażółć gęślą jaźń", "ZAŻÓŁĆ GĘŚLĄ JAŹŃ"},
        {"Czech", "příliš žluťoučký kůň", "PŘÍLIŠ ŽLUŤOUČKÝ KŮŇ"},
        {"Russian", "яд и щит ёж", "ЯД И ЩИТ ЁЖ"},
        {"Greek with final sigma", "δηλητήριος", "ΔΗΛΗΤΉΡΙΟΣ"},
        {"sharp s has no single capital", "straße", "STRAßE"},
        {"scripts without case", "中毒 毒 독", "中毒 毒 독"},
        {"already upper", "ÉCLAIR", "ÉCLAIR"},
        {"markup is upper-cased like any text", "<sprite=1>", "<SPRITE=1>"},
        {"broken UTF-8 is copied", "a\xC3", "A\xC3"},
        {"stray continuation byte", "\x80z", "\x80Z"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextCase::ToUpper(c.text), c.expected);
    }
}

TEST(TextCaseTest, LowerCasesTheLettersOfTheMenusLanguages)
{
    struct Case
    {
        const char* name;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"ASCII with a line break", "BEGIN\nQUEST", "begin\nquest"},
        {"Spanish", "ESPAÑOL AÑADIR", "español añadir"},
        {"multiplication sign is no letter", "×", "×"},
        {"Polish", "ZAŻÓŁĆ GĘŚLĄ JAŹŃ", "zażółć gęślą jaźń"},
        {"Czech", "PŘÍLIŠ ŽLUŤOUČKÝ KŮŇ", "příliš žluťoučký kůň"},
        {"Russian", "ЯД И ЩИТ ЁЖ", "яд и щит ёж"},
        {"scripts without case", "中毒 毒 독", "中毒 毒 독"},
        {"broken UTF-8 is copied", "A\xC3", "a\xC3"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextCase::ToLower(c.text), c.expected);
    }
}

} // namespace
} // namespace game
