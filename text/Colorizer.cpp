/*
 * Rewrites "#" tokens into rich text by repeated whole-string replacement, driven by two constant
 * tables. ColorizeStrings feeds each catalogue text to Colorize, which runs the icon table, then
 * the keyword table, then optionally LinkifyCards, all on one working copy. Two pieces of state
 * come from elsewhere: the keyword words, read through pointers into Misc, and the tile name
 * resolver kept in a function-local slot. Both must be in place before the expansion, because a
 * replaced token is gone from the text and a later pass cannot expand it again.
 */
#include "text/Colorizer.h"

#include "engine/Log.h"
#include "text/Colors.h"
#include "text/strings/Misc.h"

#include <utility>
#include <vector>

namespace game
{
namespace
{

using Misc = StringResource::Misc;
using Hex = Colors::HexColorText;

// Both views point at string literals, which live as long as the program, so the table can be
// constexpr and own nothing.
struct IconToken
{
    std::string_view token;
    std::string_view replacement;
};

// Longer tokens come before the shorter ones that begin them ("#attack-icon" before "#attack").
constexpr IconToken ICON_TOKENS[] = {
    {"#attack-icon", "<sprite=0>"}, {"#poison-icon", "<sprite=1>"},  {"#heart", "<sprite=2>"},
    {"#coin", "<sprite=8>"},        {"#minion-icon", "<sprite=14>"}, {"#trait-icon", "<sprite=19>"},
    {"#perk-icon", "<sprite=19>"},
};

// How a keyword token is written out: each keyword has its own colour, sprite and underline.
enum class Form
{
    Plain,
    Attack,
    Green,
    CurseQuoted,
    Curse,
    Poison,
    Block,
    Burn,
    Freeze,
    Exhaust,
    Corruption,
    Quick,
    Lifesteal,
    Wound,
    Piercing,
    Parry,
    Minion,
    Link,
    DoubleUnderline,
};

// Matching is case-sensitive, so "#burn" and "#Burn" need a row each even though they share one
// word. Rows with the same linkId lead to the same link.
struct KeywordToken
{
    std::string_view token;
    // Read at expansion time, after the language files have put the language's word in place.
    const std::string* word;
    // Selects the branch in Expanded that builds the markup around the word.
    Form form;
    // Left empty for the Plain, Attack and Green forms, whose branches in Expanded write no link.
    // The other forms put it into the link tag, so a row using one of them needs an id.
    std::string_view linkId;
};

// Replaced in this order, after the icon tokens. Every token that begins another longer token
// comes after it, so that "#poisonverb" does not eat the front of "#poisonverbpresent".
constexpr KeywordToken KEYWORD_TOKENS[] = {
    {"#Attack", &Misc::AttackCapitalized, Form::Attack, ""},
    {"#attack", &Misc::Attack, Form::Attack, ""},
    {"#Curse", &Misc::Curse, Form::CurseQuoted, "curse"},
    {"#poisonedplural", &Misc::PoisonedPlural, Form::Poison, "poison"},
    {"#poisonverbpresent", &Misc::PoisonVerbPresent, Form::Poison, "poison"},
    {"#poisonverb", &Misc::PoisonVerb, Form::Poison, "poison"},
    {"#Poisonverb", &Misc::PoisonVerb, Form::Poison, "poison"},
    {"#poisoned", &Misc::Poisoned, Form::Poison, "poison"},
    {"#poison", &Misc::Poison, Form::Poison, "poison"},
    {"#Poison", &Misc::PoisonCapitalized, Form::Poison, "poison"},
    {"#curses", &Misc::Curses, Form::Curse, "curse"},
    {"#curse", &Misc::Curse, Form::Curse, "curse"},
    {"#blockverbpresent", &Misc::BlockVerbPresent, Form::Block, "block"},
    {"#blockverb", &Misc::BlockVerb, Form::Block, "block"},
    {"#blocknounplural", &Misc::BlockPlural, Form::Block, "block"},
    {"#block", &Misc::Block, Form::Block, "block"},
    {"#Block", &Misc::BlockCapitalized, Form::Block, "block"},
    {"#gold", &Misc::Gold, Form::Plain, ""},
    {"#green", &Misc::Green, Form::Green, ""},
    {"#armor", &Misc::Armor, Form::Plain, ""},
    {"#burnedpresent", &Misc::BurnedPresent, Form::Burn, "burn"},
    {"#burning", &Misc::BurnedPresent, Form::Burn, "burn"},
    {"#burnedplural", &Misc::BurnedPlural, Form::Burn, "burn"},
    {"#burned", &Misc::Burned, Form::Burn, "burn"},
    {"#Burn", &Misc::Burn, Form::Burn, "burn"},
    {"#burn", &Misc::Burn, Form::Burn, "burn"},
    {"#frozenplural", &Misc::FrozenPlural, Form::Freeze, "freeze"},
    {"#freezepresent", &Misc::FreezePresent, Form::Freeze, "freeze"},
    {"#frozen", &Misc::Frozen, Form::Freeze, "freeze"},
    {"#freeze", &Misc::Freeze, Form::Freeze, "freeze"},
    {"#Freeze", &Misc::FreezeCapitalized, Form::Freeze, "freeze"},
    {"#Exhaust", &Misc::Exhaust, Form::Exhaust, "exhaust"},
    {"#exhaust", &Misc::Exhaust, Form::Exhaust, "exhaust"},
    {"#Thorns", &Misc::Thorns, Form::Link, "thorns"},
    {"#Repent", &Misc::Repent, Form::Link, "repent"},
    {"#piercings", &Misc::Piercings, Form::Piercing, "piercing"},
    {"#piercing", &Misc::Piercing, Form::Piercing, "piercing"},
    {"#Piercing", &Misc::PiercingCapitalized, Form::Piercing, "piercing"},
    {"#draft", &Misc::Draft, Form::Link, "draft"},
    {"#Draft", &Misc::DraftCapital, Form::Link, "draft"},
    {"#stunplural", &Misc::StunPlural, Form::Link, "stun"},
    {"#stunnedplural", &Misc::StunPlural, Form::Link, "stun"},
    {"#stunpresent", &Misc::StunPresent, Form::Link, "stun"},
    {"#Stun", &Misc::Stun, Form::Link, "stun"},
    {"#stunned", &Misc::Stunned, Form::Link, "stun"},
    {"#stun", &Misc::Stun, Form::Link, "stun"},
    {"#parry", &Misc::Parry, Form::Parry, "parry"},
    {"#blitz", &Misc::Quick, Form::Quick, "quick"},
    {"#Blitz", &Misc::BlitzCapitalized, Form::Quick, "quick"},
    {"#stealth", &Misc::stealth, Form::Link, "stealth"},
    {"#Lifesteal", &Misc::Lifesteal, Form::Lifesteal, "lifesteal"},
    {"#lifesteal", &Misc::Lifesteal, Form::Lifesteal, "lifesteal"},
    {"#minions", &Misc::Minions, Form::Minion, "minion"},
    {"#Minion", &Misc::Minion, Form::Minion, "minion"},
    {"#minion", &Misc::Minion, Form::Minion, "minion"},
    {"#Instant", &Misc::Instant, Form::DoubleUnderline, "instant"},
    {"#Cycle", &Misc::Cycle, Form::DoubleUnderline, "cycle"},
    {"#wounded", &Misc::Wounded, Form::Wound, "wound"},
    {"#wound", &Misc::Wound, Form::Wound, "wound"},
    {"#Overheal", &Misc::Overheal, Form::Link, "overheal"},
    {"#overheal", &Misc::overheal, Form::Link, "overheal"},
    {"#blessings", &Misc::Blessings, Form::Link, "blessing"},
    {"#blessing", &Misc::Blessing, Form::Link, "blessing"},
    {"#armplural", &Misc::ArmPlural, Form::Link, "arm"},
    {"#Arm", &Misc::Arm, Form::Link, "arm"},
    {"#arm", &Misc::Arm, Form::Link, "arm"},
    {"#Trigger", &Misc::Trigger, Form::Link, "trigger"},
    {"#pushit", &Misc::PushIt, Form::Link, "push"},
    {"#Push", &Misc::Push, Form::Link, "push"},
    {"#push", &Misc::Push, Form::Link, "push"},
    {"#markplural", &Misc::MarkPlural, Form::Link, "mark"},
    {"#marked", &Misc::Marked, Form::Link, "mark"},
    {"#mark", &Misc::Mark, Form::Link, "mark"},
    {"#Mark", &Misc::Mark, Form::Link, "mark"},
    {"#bleed", &Misc::Bleed, Form::Link, "bleed"},
    {"#Bleed", &Misc::Bleed, Form::Link, "bleed"},
    {"#companionU", &Misc::CompanionU, Form::Link, "companion"},
    {"#companionA", &Misc::CompanionA, Form::Link, "companion"},
    {"#companion", &Misc::Companion, Form::Link, "companion"},
    {"#tag-team", &Misc::TagTeam, Form::Link, "tagteam"},
    {"#Tag-team", &Misc::TagTeam, Form::Link, "tagteam"},
    {"#shot", &Misc::Shot, Form::Link, "shot"},
    {"#Become", &Misc::Become, Form::Link, "become"},
    {"#become", &Misc::Become, Form::Link, "become"},
    {"#regeneration", &Misc::Regeneration, Form::Link, "regeneration"},
    {"#depleted", &Misc::Depleted, Form::Link, "depleted"},
    {"#Depleted", &Misc::Depleted, Form::Link, "depleted"},
    {"#deplete", &Misc::Depleted, Form::Link, "depleted"},
    {"#Corrupt", &Misc::Corrupt, Form::Corruption, "corruption"},
    {"#corrupted", &Misc::Corrupted, Form::Corruption, "corruption"},
    {"#corruption", &Misc::Corruption, Form::Corruption, "corruption"},
    {"#Passive", &Misc::Passive, Form::Link, "passive"},
    {"#solitary", &Misc::Solitary, Form::Link, "solitary"},
    {"#Overwhelmed", &Misc::Overwhelmed, Form::Link, "overwhelmed"},
    {"#overwhelmed", &Misc::Overwhelmed, Form::Link, "overwhelmed"},
    {"#mutate", &Misc::Mutate, Form::Link, "mutate"},
    // The tutorial's "#Tap a tile" would otherwise reach the player with its hash. This is a
    // desktop game, so the word is the language's "Click".
    {"#Tap", &Misc::Click, Form::Plain, ""},
    {"#tap", &Misc::click, Form::Plain, ""},
};

// The single resolver shared by SetTileNameResolver and TileName. Being a local static, it is
// constructed on the first call, so it can be set at any point of start-up. It begins as an empty
// function, which tests as false.
StringResource::Colorizer::TileNameResolver& TileNameResolverSlot()
{
    static StringResource::Colorizer::TileNameResolver resolver;
    return resolver;
}

// Replaces every occurrence in one pass from left to right, without searching the inserted text
// again. The token must not be empty: an empty match would never move the search forward.
void ReplaceAll(std::string& text, std::string_view token, std::string_view replacement)
{
    // Most table tokens are absent from a given text, so this leaves the string untouched and
    // allocates nothing.
    if (text.find(token) == std::string::npos)
    {
        return;
    }
    std::string result;
    result.reserve(text.size() + replacement.size());
    std::size_t from = 0;
    // With "a #coin b" and the token "#coin", the match is at 2: "a " is copied, the sprite tag
    // follows, from becomes 7, and the append after the loop adds " b".
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, from))
    {
        result.append(text, from, at - from);
        result += replacement;
        from = at + token.size();
    }
    result.append(text, from, std::string::npos);
    text = std::move(result);
}

// Gives the opening tag alone; the callers write the closing one after the word.
std::string Link(std::string_view id)
{
    return "<link=\"" + std::string(id) + "\">";
}

// The hex digits come without their "#", which is added here: "97c748" and "poison" give
// <color=#97c748>poison</color>.
std::string Coloured(std::string_view hex, const std::string& word)
{
    return "<color=#" + std::string(hex) + ">" + word + "</color>";
}

// A keyword coloured, underlined in its colour and linked, after an optional sprite.
std::string ColouredLink(std::string_view sprite, std::string_view hex, std::string_view id,
                         const std::string& word)
{
    // The sprite stays outside the underline and the link, and brings its own trailing space if
    // one is wanted. Tags close in the reverse order of opening.
    return std::string(sprite) + "<u color=#" + std::string(hex) + ">" + Link(id) +
           Coloured(hex, word) + "</link></u>";
}

// Builds the whole replacement for one keyword. For a Poison row whose word is "poison" and id
// "poison" the result is <sprite=1> <u
// color=#97c748><link="poison"><color=#97c748>poison</color></link></u>.
std::string Expanded(const KeywordToken& keyword)
{
    const std::string& word = *keyword.word;
    const std::string_view id = keyword.linkId;
    switch (keyword.form)
    {
    case Form::Plain:
        return word;
    case Form::Attack:
        return Coloured(Hex::AttackIcon, word);
    case Form::Green:
        return Coloured(Hex::GreenButton, word);
    // Same colour and link as Curse, but the underline colour is written in single quotes and
    // without the "#".
    case Form::CurseQuoted:
        return "<u color='" + std::string(Hex::Curse) + "'>" + Link(id) +
               Coloured(Hex::Curse, word) + "</link></u>";
    case Form::Curse:
        return ColouredLink("", Hex::Curse, id, word);
    case Form::Poison:
        return ColouredLink("<sprite=1> ", Hex::Poison, id, word);
    case Form::Block:
        return ColouredLink("<sprite=4> ", Hex::Block, id, word);
    case Form::Burn:
        return ColouredLink("<sprite=5> ", Hex::Burn, id, word);
    case Form::Freeze:
        return ColouredLink("", Hex::Frozen, id, word);
    case Form::Exhaust:
        return ColouredLink("", Hex::Exhaust, id, word);
    case Form::Corruption:
        return ColouredLink("<sprite=6> ", Hex::Corruption, id, word);
    case Form::Quick:
        return ColouredLink("<sprite=3> ", "f1e421", id, word);
    case Form::Lifesteal:
        return ColouredLink("<sprite=13> ", "FF86EF", id, word);
    // The colour applies to the word alone; unlike the ColouredLink forms, the underline tag names
    // no colour.
    case Form::Wound:
        return "<u>" + Link(id) + Coloured(Hex::Wound, word) + "</link></u>";
    case Form::Piercing:
        return "<sprite=12><u>" + Link(id) + word + "</link></u>";
    case Form::Parry:
        return "<sprite=17> <u>" + Link(id) + word + "</link></u>";
    case Form::Minion:
        return "<sprite=14> <u>" + Link(id) + word + "</link></u>";
    case Form::Link:
        return "<u>" + Link(id) + word + "</link></u>";
    // The second underline sits inside the link, so the two pairs nest around the word.
    case Form::DoubleUnderline:
        return "<u>" + Link(id) + "<u>" + word + "</u></link></u>";
    }
    // Reached only by a value outside the enumerators, since the switch handles each of them.
    // Leaving out a default lets the compiler warn when a new form has no branch.
    return word;
}

// Every "card(" with the text up to the next ")" and that parenthesis, left to right and without
// overlapping: the matches of the pattern card\(([^)]*)\) over the whole text. A plain scan
// rather than a regular expression, so that a long text cannot exhaust the stack.
std::vector<std::string> CardLinkMatches(const std::string& text)
{
    constexpr std::string_view OPENING = "card(";
    std::vector<std::string> matches;
    std::size_t from = 0;
    while (true)
    {
        const std::size_t start = text.find(OPENING, from);
        if (start == std::string::npos)
        {
            break;
        }
        // The search starts behind the opening, so "card()" also matches, with nothing between its
        // parentheses.
        const std::size_t close = text.find(')', start + OPENING.size());
        // With no ")" left in the text, no later "card(" could be closed either, so the scan can
        // end here.
        if (close == std::string::npos)
        {
            break;
        }
        // In "#card(A) or #card(B)" the first start is 1 and close is 7, so seven characters,
        // "card(A)", are copied and the scan resumes at 8. The "#" is not part of the match.
        // Copies are needed because LinkifyCards changes the text while walking the matches.
        matches.push_back(text.substr(start, close - start + 1));
        from = close + 1;
    }
    return matches;
}

std::string TileName(const std::string& tileId)
{
    const auto& resolver = TileNameResolverSlot();
    // The resolver is tested first because calling an empty std::function throws. Without one, the
    // id takes the same path as an unknown tile.
    std::optional<std::string> name = resolver ? resolver(tileId) : std::nullopt;
    if (!name)
    {
        engine::Log::Error("Card link to an unknown tile \"" + tileId +
                           "\"; the link shows the bare id");
        return tileId;
    }
    return *std::move(name);
}

// Collects the matches before changing anything, then replaces each marked form throughout the
// text. "#card(Tombstone)" becomes a bracketed, underlined link with the target "card:Tombstone"
// and the tile's name as its words.
void LinkifyCards(std::string& text)
{
    for (const std::string& match : CardLinkMatches(text))
    {
        // A link whose id is still a placeholder is left for the reader that fills it.
        if (match.find('{') != std::string::npos)
        {
            continue;
        }
        const std::string marked = "#" + match;
        // Skips a "card(" written without the "#", and also a repeat of an earlier match, whose
        // occurrences were all replaced the first time. An unknown id is therefore logged once per
        // text, however often it appears there.
        if (text.find(marked) == std::string::npos)
        {
            continue;
        }
        std::string id = match;
        ReplaceAll(id, "card(", "");
        ReplaceAll(id, ")", "");
        ReplaceAll(text, marked, "[<u><link=\"card:" + id + "\">" + TileName(id) + "</link></u>]");
    }
}

} // namespace

// Replaces any resolver set before. Links that were already expanded keep their words, so this has
// to come before ColorizeStrings when cards are to be linked.
void StringResource::Colorizer::SetTileNameResolver(TileNameResolver resolver)
{
    TileNameResolverSlot() = std::move(resolver);
}

// Overwrites each value through the entry's pointer, so the form with tokens is not kept.
void StringResource::Colorizer::ColorizeStrings(bool linkifyCards)
{
    for (const TextClass& textClass : StringResource::Classes())
    {
        for (const TextEntry& entry : textClass.texts)
        {
            *entry.value = Colorize(*entry.value, linkifyCards);
        }
    }
}

std::string StringResource::Colorizer::Colorize(std::string_view original, bool linkifyCards)
{
    // Works on its own copy, as the view may refer to the very string that ColorizeStrings assigns
    // the result to.
    std::string text(original);
    // Icons go first because some begin with a keyword token: otherwise "#poison" would match
    // inside "#poison-icon" and leave "-icon" behind in the text.
    for (const IconToken& icon : ICON_TOKENS)
    {
        ReplaceAll(text, icon.token, icon.replacement);
    }
    // Each row scans the output of the rows before it, including inserted words and colours such
    // as "#97c748". A new token must therefore not match the start of such a colour.
    for (const KeywordToken& keyword : KEYWORD_TOKENS)
    {
        // ReplaceAll makes the same test, but only after its arguments are built; checking here
        // avoids assembling markup for absent keywords.
        if (text.find(keyword.token) != std::string::npos)
        {
            ReplaceAll(text, keyword.token, Expanded(keyword));
        }
    }
    // Card links come last, so a "#" token inside a tile name is not expanded.
    if (linkifyCards)
    {
        LinkifyCards(text);
    }
    return text;
}

} // namespace game
