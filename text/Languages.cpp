/*
 * Keeps a table of languages and a table of date styles, each built on first use and constant from
 * then on. The accessors return references into the language table and AllLanguages lists pointers
 * to the same objects, so these stay valid until the program ends. DayAndMonth picks a style by
 * language id and calls the writer function stored in it. A new language therefore needs a table
 * member, a place in the offered list and a date style, without which its dates come out in
 * English.
 */
#include "text/Languages.h"

#include "text/StringResource.h"
#include "text/strings/Settings.h"

#include <array>

namespace game
{
namespace
{

// Named members let each accessor reach its language without a search. TheTable fills them by
// position, so their order must match the order of the initialisers there.
struct Table
{
    Languages::Language english;
    Languages::Language simplifiedChinese;
    Languages::Language traditionalChinese;
    Languages::Language spanish;
    Languages::Language japanese;
    Languages::Language russian;
    Languages::Language polish;
    Languages::Language korean;
    Languages::Language czech;
};

const Table& TheTable()
{
    // C++ runs this initialiser once, even when several threads arrive together. The messages are
    // copies, so later changes to the catalogue do not reach them.
    static const Table table = []
    {
        using Settings = StringResource::Settings;
        return Table{
            {"EN", "English", Settings::LANGUAGE_RESTART_MESSAGE_EN},
            {"zh-CN", "中文", "下次启动游戏时，语言将切换为简体中文"},
            {"zh-TW", "Traditional Chinese", "下次启动游戏时，语言将切换为简体中文"},
            {"es-ES", "Español", Settings::LANGUAGE_RESTART_MESSAGE_ES_ES},
            // Each message is written in the language it announces: that is the language the
            // player who picks it reads.
            {"jp-JP", "日本語", "次回ゲーム起動時に、言語が日本語に切り替わります"},
            {"ru-RU", "Русский", "Язык сменится на русский при следующем запуске игры"},
            {"pl-PL", "Polski", "Język zmieni się na polski przy następnym uruchomieniu gry"},
            {"ko-KR", "한국어", "다음에 게임을 시작하면 언어가 한국어로 바뀝니다"},
            {"cs-CZ", "Čeština", "Jazyk se přepne na češtinu při příštím spuštění hry"},
        };
    }();
    return table;
}

} // namespace

const Languages::Language& Languages::English()
{
    return TheTable().english;
}
const Languages::Language& Languages::SimplifiedChinese()
{
    return TheTable().simplifiedChinese;
}
const Languages::Language& Languages::TraditionalChinese()
{
    return TheTable().traditionalChinese;
}
const Languages::Language& Languages::Spanish()
{
    return TheTable().spanish;
}
const Languages::Language& Languages::Japanese()
{
    return TheTable().japanese;
}
const Languages::Language& Languages::Russian()
{
    return TheTable().russian;
}
const Languages::Language& Languages::Polish()
{
    return TheTable().polish;
}
const Languages::Language& Languages::Korean()
{
    return TheTable().korean;
}
const Languages::Language& Languages::Czech()
{
    return TheTable().czech;
}

std::span<const Languages::Language* const> Languages::AllLanguages()
{
    const Table& t = TheTable();
    // The order is the menu's, not the table's. The size is written out: a ninth pointer without a
    // larger size does not compile, and a larger size without a pointer leaves a null at the end,
    // which LanguageById would dereference.
    static const std::array<const Language*, 8> offered{
        &t.english, &t.simplifiedChinese, &t.russian, &t.japanese, &t.spanish, &t.polish, &t.korean,
        &t.czech};
    return offered;
}

namespace
{

using MonthNames = std::array<const char*, 12>;

// The month names in the form a date takes after the day: the genitive in Russian, Polish and
// Czech ("2 января", "2 stycznia", "2. ledna").
struct DateStyle
{
    std::string_view id;
    // Index 0 is January, so a month number is reduced by one before use.
    MonthNames months;
    // How the day and the month's name are put together.
    std::string (*write)(const char* month, int day);
};

// Puts a zero before a single digit: 2 gives "02", 12 stays "12". Only the English style uses it.
std::string TwoDigits(int value)
{
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// Finds a style for whatever id it is given. The fallback at the end goes by position, so English
// must stay first and Simplified Chinese second; new styles belong behind them.
const DateStyle& StyleFor(std::string_view id)
{
    // The writers capture nothing, which lets them convert to the plain function pointer in
    // DateStyle. For 2 January they give, among others, "January 02", "1月2日", "1월 2일", "2 de
    // enero" and "2. ledna".
    static const std::array<DateStyle, 8> styles{{
        {"EN",
         {"January", "February", "March", "April", "May", "June", "July", "August", "September",
          "October", "November", "December"},
         [](const char* month, int day) { return std::string(month) + " " + TwoDigits(day); }},
        {"zh-CN",
         {"1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月"},
         [](const char* month, int day)
         { return std::string(month) + std::to_string(day) + "日"; }},
        {"jp-JP",
         {"1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月"},
         [](const char* month, int day)
         { return std::string(month) + std::to_string(day) + "日"; }},
        {"ko-KR",
         {"1월", "2월", "3월", "4월", "5월", "6월", "7월", "8월", "9월", "10월", "11월", "12월"},
         [](const char* month, int day)
         { return std::string(month) + " " + std::to_string(day) + "일"; }},
        {"es-ES",
         {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre",
          "octubre", "noviembre", "diciembre"},
         [](const char* month, int day) { return std::to_string(day) + " de " + month; }},
        {"ru-RU",
         {"января", "февраля", "марта", "апреля", "мая", "июня", "июля", "августа", "сентября",
          "октября", "ноября", "декабря"},
         [](const char* month, int day) { return std::to_string(day) + " " + month; }},
        {"pl-PL",
         {"stycznia", "lutego", "marca", "kwietnia", "maja", "czerwca", "lipca", "sierpnia",
          "września", "października", "listopada", "grudnia"},
         [](const char* month, int day) { return std::to_string(day) + " " + month; }},
        {"cs-CZ",
         {"ledna", "února", "března", "dubna", "května", "června", "července", "srpna", "září",
          "října", "listopadu", "prosince"},
         [](const char* month, int day) { return std::to_string(day) + ". " + month; }},
    }};
    for (const DateStyle& style : styles)
    {
        if (style.id == id)
        {
            return style;
        }
    }
    // Traditional Chinese writes its dates as Simplified Chinese does; the rest as English.
    return id == "zh-TW" ? styles[1] : styles[0];
}

} // namespace

std::string Languages::DayAndMonth(std::string_view languageId, int month, int day)
{
    const DateStyle& style = StyleFor(languageId);
    // Clamps the month so that it cannot index outside the twelve names: 0 gives January and 13
    // gives December. The day is not checked and is written as given.
    const int index = month < 1 ? 0 : (month > 12 ? 11 : month - 1);
    return style.write(style.months[static_cast<std::size_t>(index)], day);
}

const Languages::Language* Languages::LanguageById(std::string_view id)
{
    // Walks the offered languages only. Ids are case-sensitive, so "EN" is found and "en" gives
    // null. The result points into the static table and is not the caller's to free.
    for (const Language* language : AllLanguages())
    {
        if (language->Id == id)
        {
            return language;
        }
    }
    return nullptr;
}

} // namespace game
