/*
 * Defines the strings of the text catalogue, the constant tables through which they are walked,
 * and the placeholder formatter. The .inc list of each class is included twice under different
 * meanings of NINECELL_TEXT: first to define each string with its English, then to build a table
 * row with its key, address and English. Classes() hands out those tables, so writing through a
 * row changes the very field that other code reads by name. Formatting is separate: Format in the
 * header turns its arguments into strings, and FormatArguments merges them into a text.
 */
#include "text/StringResource.h"

#include "engine/Log.h"
#include "text/strings/Abilities.h"
#include "text/strings/Achievements.h"
#include "text/strings/Battle.h"
#include "text/strings/Buffs.h"
#include "text/strings/Challenge.h"
#include "text/strings/Dungeons.h"
#include "text/strings/Errors.h"
#include "text/strings/Heroes.h"
#include "text/strings/Items.h"
#include "text/strings/Keywords.h"
#include "text/strings/Misc.h"
#include "text/strings/MonsterAttacks.h"
#include "text/strings/Monsters.h"
#include "text/strings/Perks.h"
#include "text/strings/Prestige.h"
#include "text/strings/Rewards.h"
#include "text/strings/Scoring.h"
#include "text/strings/Settings.h"
#include "text/strings/Shop.h"
#include "text/strings/Streamer.h"
#include "text/strings/Tutorial.h"
#include "text/strings/Velkin.h"
#include "text/strings/Victory.h"
#include "text/strings/VictoryScreen.h"
#include "text/strings/Yorwen.h"

#include <charconv>
#include <string>
#include <system_error>

namespace game
{

// These eight are const, while a table row holds a pointer to a mutable string, so they could not
// be listed in the walk tables as they stand. FIGHT and LEVEL_X carry a {0} and need Format before
// they are shown.
const std::string StringResource::FIGHT = "FIGHT {0}hp";
const std::string StringResource::DISCARD = "DISCARD +@";
const std::string StringResource::TAKE = "TAKE";
const std::string StringResource::CANCEL = "CANCEL";
const std::string StringResource::CARD_SINGULAR = "card";
const std::string StringResource::CARD_PLURAL = "cards";
const std::string StringResource::LEVEL_X = "LEVEL {0}";
const std::string StringResource::REPLACE_TILE_MESSAGE = "Choose a tile you want to replace";

// Every text of the nested classes, defined with its English value. The definitions are dynamic
// initialisations in this one file, in walking and declaration order.
#define NINECELL_TEXT(key, english) std::string StringResource::NINECELL_TEXT_CLASS::key = english;
// NINECELL_TEXT names this macro in its body, and the name is expanded only where a list line is
// used, so one definition of NINECELL_TEXT serves every class. Here an entry KEY becomes the
// definition of StringResource::Achievements::KEY. The #undef after each include is needed because
// a macro may not be redefined with a different value.
#define NINECELL_TEXT_CLASS Achievements
#include "text/strings/Achievements.inc"
#undef NINECELL_TEXT_CLASS
#define NINECELL_TEXT_CLASS Settings
#include "text/strings/Settings.inc"
#undef NINECELL_TEXT_CLASS
#define NINECELL_TEXT_CLASS Battle
#include "text/strings/Battle.inc"
#undef NINECELL_TEXT_CLASS
#define NINECELL_TEXT_CLASS Misc
#include "text/strings/Misc.inc"
#undef NINECELL_TEXT_CLASS
#define NINECELL_TEXT_CLASS Streamer
#include "text/strings/Streamer.inc"
#undef NINECELL_TEXT_CLASS
#define NINECELL_TEXT_CLASS Challenge
#include "text/strings/Challenge.inc"
#undef NINECELL_TEXT_CLASS
#define NINECELL_TEXT_CLASS Prestige
#include "text/strings/Prestige.inc"
#undef NINECELL_TEXT_CLASS
#define NINECELL_TEXT_CLASS Scoring
#include "text/strings/Scoring.inc"
#undef NINECELL_TEXT_CLASS
#define NINECELL_TEXT_CLASS Velkin
#include "text/strings/Velkin.inc"
#undef NINECELL_TEXT_CLASS
#define NINECELL_TEXT_CLASS Yorwen
#include "text/strings/Yorwen.inc"
#undef NINECELL_TEXT_CLASS
#define NINECELL_TEXT_CLASS Victory
#include "text/strings/Victory.inc"
#undef NINECELL_TEXT_CLASS
#define NINECELL_TEXT_CLASS Errors
#include "text/strings/Errors.inc"
#undef NINECELL_TEXT_CLASS
#define NINECELL_TEXT_CLASS Shop
#include "text/strings/Shop.inc"
#undef NINECELL_TEXT_CLASS
#define NINECELL_TEXT_CLASS Rewards
#include "text/strings/Rewards.inc"
#undef NINECELL_TEXT_CLASS
#define NINECELL_TEXT_CLASS Dungeons
#include "text/strings/Dungeons.inc"
#undef NINECELL_TEXT_CLASS
#define NINECELL_TEXT_CLASS Perks
#include "text/strings/Perks.inc"
#undef NINECELL_TEXT_CLASS
#define NINECELL_TEXT_CLASS VictoryScreen
#include "text/strings/VictoryScreen.inc"
#undef NINECELL_TEXT_CLASS
#define NINECELL_TEXT_CLASS Items
#include "text/strings/Items.inc"
#undef NINECELL_TEXT_CLASS
#define NINECELL_TEXT_CLASS Abilities
#include "text/strings/Abilities.inc"
#undef NINECELL_TEXT_CLASS
#define NINECELL_TEXT_CLASS Monsters
#include "text/strings/Monsters.inc"
#undef NINECELL_TEXT_CLASS
#define NINECELL_TEXT_CLASS Heroes
#include "text/strings/Heroes.inc"
#undef NINECELL_TEXT_CLASS
#define NINECELL_TEXT_CLASS Keywords
#include "text/strings/Keywords.inc"
#undef NINECELL_TEXT_CLASS
#define NINECELL_TEXT_CLASS Buffs
#include "text/strings/Buffs.inc"
#undef NINECELL_TEXT_CLASS
#define NINECELL_TEXT_CLASS MonsterAttacks
#include "text/strings/MonsterAttacks.inc"
#undef NINECELL_TEXT_CLASS
#define NINECELL_TEXT_CLASS Tutorial
#include "text/strings/Tutorial.inc"
#undef NINECELL_TEXT_CLASS
#undef NINECELL_TEXT

namespace
{

// The walk tables hold only addresses and literals, so they are constant-initialised: a walk
// never depends on the order in which files are initialised. Each table ends with an empty entry
// because a class whose list is still empty would otherwise be an array of no elements.
#define NINECELL_TEXT(key, english)                                                                \
    TextEntry{#key, &StringResource::NINECELL_TEXT_CLASS::key, english},
// The same lists now yield table rows instead of definitions. An entry MUSIC under Settings would
// become a row with the key "MUSIC", the address of StringResource::Settings::MUSIC and its
// English. The key is the field name turned into a string, so renaming a field also changes the
// key that language files and StaticText marks must use.
#define NINECELL_TEXT_CLASS Achievements
// The address of a static string is a constant even though the string itself is constructed later,
// which is what lets the table be constexpr. While other files run their static initialisers, a
// row can therefore be read, but the string it points at may not exist yet.
constexpr TextEntry ACHIEVEMENTS[] = {
#include "text/strings/Achievements.inc"
    TextEntry{}};
#undef NINECELL_TEXT_CLASS
#define NINECELL_TEXT_CLASS Settings
constexpr TextEntry SETTINGS[] = {
#include "text/strings/Settings.inc"
    TextEntry{}};
#undef NINECELL_TEXT_CLASS
#define NINECELL_TEXT_CLASS Battle
constexpr TextEntry BATTLE[] = {
#include "text/strings/Battle.inc"
    TextEntry{}};
#undef NINECELL_TEXT_CLASS
#define NINECELL_TEXT_CLASS Misc
constexpr TextEntry MISC[] = {
#include "text/strings/Misc.inc"
    TextEntry{}};
#undef NINECELL_TEXT_CLASS
#define NINECELL_TEXT_CLASS Streamer
constexpr TextEntry STREAMER[] = {
#include "text/strings/Streamer.inc"
    TextEntry{}};
#undef NINECELL_TEXT_CLASS
#define NINECELL_TEXT_CLASS Challenge
constexpr TextEntry CHALLENGE[] = {
#include "text/strings/Challenge.inc"
    TextEntry{}};
#undef NINECELL_TEXT_CLASS
#define NINECELL_TEXT_CLASS Prestige
constexpr TextEntry PRESTIGE[] = {
#include "text/strings/Prestige.inc"
    TextEntry{}};
#undef NINECELL_TEXT_CLASS
#define NINECELL_TEXT_CLASS Scoring
constexpr TextEntry SCORING[] = {
#include "text/strings/Scoring.inc"
    TextEntry{}};
#undef NINECELL_TEXT_CLASS
#define NINECELL_TEXT_CLASS Velkin
constexpr TextEntry VELKIN[] = {
#include "text/strings/Velkin.inc"
    TextEntry{}};
#undef NINECELL_TEXT_CLASS
#define NINECELL_TEXT_CLASS Yorwen
constexpr TextEntry YORWEN[] = {
#include "text/strings/Yorwen.inc"
    TextEntry{}};
#undef NINECELL_TEXT_CLASS
#define NINECELL_TEXT_CLASS Victory
constexpr TextEntry VICTORY[] = {
#include "text/strings/Victory.inc"
    TextEntry{}};
#undef NINECELL_TEXT_CLASS
#define NINECELL_TEXT_CLASS Errors
constexpr TextEntry ERRORS[] = {
#include "text/strings/Errors.inc"
    TextEntry{}};
#undef NINECELL_TEXT_CLASS
#define NINECELL_TEXT_CLASS Shop
constexpr TextEntry SHOP[] = {
#include "text/strings/Shop.inc"
    TextEntry{}};
#undef NINECELL_TEXT_CLASS
#define NINECELL_TEXT_CLASS Rewards
constexpr TextEntry REWARDS[] = {
#include "text/strings/Rewards.inc"
    TextEntry{}};
#undef NINECELL_TEXT_CLASS
#define NINECELL_TEXT_CLASS Dungeons
constexpr TextEntry DUNGEONS[] = {
#include "text/strings/Dungeons.inc"
    TextEntry{}};
#undef NINECELL_TEXT_CLASS
#define NINECELL_TEXT_CLASS Perks
constexpr TextEntry PERKS[] = {
#include "text/strings/Perks.inc"
    TextEntry{}};
#undef NINECELL_TEXT_CLASS
#define NINECELL_TEXT_CLASS VictoryScreen
// The table's own name is free, but the macro above it must spell the nested struct exactly, since
// it becomes part of the qualified name in each row.
constexpr TextEntry VICTORY_SCREEN[] = {
#include "text/strings/VictoryScreen.inc"
    TextEntry{}};
#undef NINECELL_TEXT_CLASS
#define NINECELL_TEXT_CLASS Items
constexpr TextEntry ITEMS[] = {
#include "text/strings/Items.inc"
    TextEntry{}};
#undef NINECELL_TEXT_CLASS
#define NINECELL_TEXT_CLASS Abilities
constexpr TextEntry ABILITIES[] = {
#include "text/strings/Abilities.inc"
    TextEntry{}};
#undef NINECELL_TEXT_CLASS
#define NINECELL_TEXT_CLASS Monsters
constexpr TextEntry MONSTERS[] = {
#include "text/strings/Monsters.inc"
    TextEntry{}};
#undef NINECELL_TEXT_CLASS
#define NINECELL_TEXT_CLASS Heroes
constexpr TextEntry HEROES[] = {
#include "text/strings/Heroes.inc"
    TextEntry{}};
#undef NINECELL_TEXT_CLASS
#define NINECELL_TEXT_CLASS Keywords
constexpr TextEntry KEYWORDS[] = {
#include "text/strings/Keywords.inc"
    TextEntry{}};
#undef NINECELL_TEXT_CLASS
#define NINECELL_TEXT_CLASS Buffs
constexpr TextEntry BUFFS[] = {
#include "text/strings/Buffs.inc"
    TextEntry{}};
#undef NINECELL_TEXT_CLASS
#define NINECELL_TEXT_CLASS MonsterAttacks
constexpr TextEntry MONSTER_ATTACKS[] = {
#include "text/strings/MonsterAttacks.inc"
    TextEntry{}};
#undef NINECELL_TEXT_CLASS
#define NINECELL_TEXT_CLASS Tutorial
constexpr TextEntry TUTORIAL[] = {
#include "text/strings/Tutorial.inc"
    TextEntry{}};
#undef NINECELL_TEXT_CLASS
#undef NINECELL_TEXT

// Taking the array by reference keeps its length N as a compile-time value, which a plain pointer
// would lose.
template <std::size_t N>
constexpr TextClass Walked(std::string_view name, const TextEntry (&texts)[N])
{
    // N counts the empty closing entry, and N - 1 leaves it out of the walk. A class with three
    // texts has N = 4 and a span of 3; an empty class has N = 1 and a span of 0. A table without
    // the closing entry would lose its last real text here.
    return TextClass{name, std::span<const TextEntry>(texts, N - 1)};
}

// The order of these rows is the walking order. Each name is compared exactly with the package of
// a StaticText mark and is also the name of the class's language file, so it must change together
// with both. A class that has a table but no row here still compiles, yet it is never walked: its
// texts stay in English and marks naming it are not found.
constexpr TextClass CLASSES[] = {
    Walked("Achievements", ACHIEVEMENTS),
    Walked("Settings", SETTINGS),
    Walked("Battle", BATTLE),
    Walked("Misc", MISC),
    Walked("Streamer", STREAMER),
    Walked("Challenge", CHALLENGE),
    Walked("Prestige", PRESTIGE),
    Walked("Scoring", SCORING),
    Walked("Velkin", VELKIN),
    Walked("Yorwen", YORWEN),
    Walked("Victory", VICTORY),
    Walked("Errors", ERRORS),
    Walked("Shop", SHOP),
    Walked("Rewards", REWARDS),
    Walked("Dungeons", DUNGEONS),
    Walked("Perks", PERKS),
    Walked("VictoryScreen", VICTORY_SCREEN),
    Walked("Items", ITEMS),
    Walked("Abilities", ABILITIES),
    Walked("Monsters", MONSTERS),
    Walked("Heroes", HEROES),
    Walked("Keywords", KEYWORDS),
    Walked("Buffs", BUFFS),
    Walked("MonsterAttacks", MONSTER_ATTACKS),
    Walked("Tutorial", TUTORIAL),
};

// Only logs; each caller then returns the raw text itself. The whole text is quoted so that the
// faulty translation can be found from the log.
void ReportFormatError(std::string_view text, std::string_view problem)
{
    engine::Log::Error("Text format error (" + std::string(problem) + ") in \"" +
                       std::string(text) + "\"; showing the text unformatted");
}

} // namespace

// The span views a constant array with static lifetime, so callers may keep it.
std::span<const TextClass> StringResource::Classes()
{
    return CLASSES;
}

// Scans once from left to right and builds the result apart from the input, so an error found late
// discards the partial result. With "LEVEL {0}" and the value "3", six characters are copied, the
// brace at 6 finds its partner at 8, "3" is appended and i becomes 9, the end of the text: "LEVEL
// 3".
std::string StringResource::FormatArguments(std::string_view text,
                                            std::span<const std::string> args)
{
    std::string result;
    result.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size())
    {
        const char c = text[i];
        // The brace that closes a placeholder is skipped together with it, so one met here is
        // either half of a "}}" pair or an error.
        if (c == '}')
        {
            if (i + 1 < text.size() && text[i + 1] == '}')
            {
                result += '}';
                i += 2;
                continue;
            }
            ReportFormatError(text, "a closing brace without an opening one");
            return std::string(text);
        }
        if (c != '{')
        {
            result += c;
            ++i;
            continue;
        }
        // Doubled braces are tested before placeholders, so "{{0}}" gives "{0}" and takes no
        // argument, while "{{{0}}}" with the value "5" gives "{5}".
        if (i + 1 < text.size() && text[i + 1] == '{')
        {
            result += '{';
            i += 2;
            continue;
        }
        // A placeholder is digits and a closing brace, nothing else.
        const std::size_t close = text.find('}', i + 1);
        // This has to come before the substr below, whose length is computed from close.
        if (close == std::string_view::npos)
        {
            ReportFormatError(text, "an opening brace without a closing one");
            return std::string(text);
        }
        // For "{12}" at i = 0, close is 3 and the length is 3 - 0 - 1 = 2, which gives "12".
        const std::string_view digits = text.substr(i + 1, close - i - 1);
        std::size_t index = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), index);
        // from_chars stops at the first character that is not a digit and still reports success,
        // so the end check is what rejects "{0:N2}". A blank or a sign fails at once, and a number
        // too large for size_t sets the error. Leading zeros pass: "{00}" means index 0.
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        {
            ReportFormatError(text, "a placeholder that is not an index");
            return std::string(text);
        }
        // The index counts from zero, so "{1}" with a single value is already out of range.
        if (index >= args.size())
        {
            ReportFormatError(text, "placeholder {" + std::string(digits) + "} with only " +
                                        std::to_string(args.size()) + " values");
            return std::string(text);
        }
        // The value goes in as it is and is not scanned again, so braces inside an argument are
        // harmless and stay as written.
        result += args[index];
        i = close + 1;
    }
    return result;
}

std::string StringResource::ArgumentText(double value)
{
    // The shortest text that reads back as the same number, independent of the locale.
    char buffer[32];
    // to_chars writes no terminating zero, so the string is built from the range up to end. The
    // shortest form drops a zero fraction and may use an exponent: 2.0 gives "2", but 100000.0
    // gives "1e+05". A float argument arrives here widened to double, so 0.1f shows as
    // "0.10000000149011612". Should the conversion fail, the argument becomes an empty text.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

} // namespace game
