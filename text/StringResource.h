#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace game
{

// One text of the catalogue as the walk sees it: its key (the field name, which is also its key
// in the language files), the text itself, which the loader and the expander overwrite, and the
// English it starts with.
struct TextEntry
{
    std::string_view key;
    std::string* value = nullptr;
    std::string_view english;
};

// One text class of the catalogue with its texts in declaration order.
struct TextClass
{
    std::string_view name;
    std::span<const TextEntry> texts;
};

// The catalogue of every text the player can see. Each text is a static field of one of the
// nested topic classes (StringResource::Errors::NOT_ENOUGH_COINS), declared in
// text/strings/<Class>.h from its list in text/strings/<Class>.inc. Every text starts with its
// English value; at start-up the language loader overwrites them and the markup expander rewrites
// them once, and from then on they are constant. The texts are written on the main thread during
// start-up only, so afterwards any thread may read them.
struct StringResource
{
    struct Achievements;
    struct Settings;
    struct Battle;
    struct Misc;
    struct Streamer;
    struct Challenge;
    struct Prestige;
    struct Scoring;
    struct Velkin;
    struct Yorwen;
    struct Victory;
    struct Errors;
    struct Shop;
    struct Rewards;
    struct Dungeons;
    struct Perks;
    struct VictoryScreen;
    struct Items;
    struct Abilities;
    struct Monsters;
    struct Heroes;
    struct Keywords;
    struct Buffs;
    struct MonsterAttacks;
    struct Tutorial;

    class Colorizer;

    // The holder's own texts belong to no walked class, so they are never translated nor
    // expanded and read the same in every language.
    static const std::string FIGHT;
    static const std::string DISCARD;
    static const std::string TAKE;
    static const std::string CANCEL;
    static const std::string CARD_SINGULAR;
    static const std::string CARD_PLURAL;
    static const std::string LEVEL_X;
    static const std::string REPLACE_TILE_MESSAGE;

    // The 25 text classes in walking order, each with its texts in declaration order. The
    // tables are constant; the texts they point at are the catalogue's own.
    static std::span<const TextClass> Classes();

    // Composite formatting: "{0}", "{1}" and so on are replaced by the argument of that index
    // (an index may appear twice or not at all), and "{{" and "}}" stand for single braces.
    // Texts come from translators, so a placeholder whose index has no argument or a malformed
    // brace is logged as an error and the text is returned as it was, never thrown.
    template <class... Args> static std::string Format(std::string_view text, const Args&... args)
    {
        const std::array<std::string, sizeof...(Args)> values{ArgumentText(args)...};
        return FormatArguments(text, values);
    }
    static std::string FormatArguments(std::string_view text, std::span<const std::string> args);

private:
    static std::string ArgumentText(std::string_view value) { return std::string(value); }
    static std::string ArgumentText(const char* value) { return value; }
    static std::string ArgumentText(char value) { return std::string(1, value); }
    static std::string ArgumentText(bool value) { return value ? "True" : "False"; }
    static std::string ArgumentText(std::integral auto value) { return std::to_string(value); }
    static std::string ArgumentText(double value);
};

} // namespace game
