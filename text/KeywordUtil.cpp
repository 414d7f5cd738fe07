/*
 * Resolves a link id in two stages: a search of a fixed keyword table, then, for an id that
 * contains "card", a call to a replaceable resolver kept in a static slot. The table points at the
 * catalogue's strings instead of copying them, so each lookup returns the text the catalogue holds
 * at that moment. A miss in either stage still yields a row that can be shown.
 */
#include "text/KeywordUtil.h"

#include "engine/Log.h"
#include "text/StringResource.h"
#include "text/TextCase.h"
#include "text/strings/Keywords.h"

#include <utility>

namespace game
{
namespace
{

using Keywords = StringResource::Keywords;

// One row of the table. Pointers let the table be a compile-time constant although the strings
// behind them can be replaced when a language is loaded.
struct Keyword
{
    std::string_view linkId;
    const std::string* title;
    const std::string* description;
};

// In link-id order, which is also the order of the title and explanation pairs in Keywords.
constexpr Keyword KEYWORDS[] = {
    {"poison", &Keywords::POISON, &Keywords::POISON_DESCRIPTION},
    {"block", &Keywords::BLOCK, &Keywords::BLOCK_DESCRIPTION},
    {"burn", &Keywords::BURN, &Keywords::BURN_DESCRIPTION},
    {"freeze", &Keywords::FREEZE, &Keywords::FREEZE_DESCRIPTION},
    {"exhaust", &Keywords::EXHAUST, &Keywords::EXHAUST_DESCRIPTION},
    {"quick", &Keywords::QUICK, &Keywords::QUICK_DESCRIPTION},
    {"piercing", &Keywords::PIERCING, &Keywords::PIERCING_DESCRIPTION},
    {"stun", &Keywords::STUN, &Keywords::STUNNED_DESCRIPTION},
    {"thorns", &Keywords::THORNS, &Keywords::THORNS_DESCRIPTION},
    {"parry", &Keywords::PARRY, &Keywords::PARRY_DESCRIPTION},
    {"curse", &Keywords::CURSE, &Keywords::CURSE_DESCRIPTION},
    {"stealth", &Keywords::STEALTH, &Keywords::STEALTH_DESCRIPTION},
    {"lifesteal", &Keywords::LIFESTEAL, &Keywords::LIFESTEAL_DESCRIPTION},
    {"minion", &Keywords::MINION, &Keywords::MINION_DESCRIPTION},
    {"wound", &Keywords::WOUND, &Keywords::WOUND_DESCRIPTION},
    {"instant", &Keywords::INSTANT, &Keywords::INSTANT_DESCRIPTION},
    {"overheal", &Keywords::Overheal, &Keywords::OverhealDescription},
    {"blessing", &Keywords::Blessing, &Keywords::BlessingDescription},
    {"become", &Keywords::Become, &Keywords::BecomeDescription},
    {"regeneration", &Keywords::Regeneration, &Keywords::RegenerationDescription},
    {"depleted", &Keywords::Depleted, &Keywords::DepletedDescription},
    {"corruption", &Keywords::Corruption, &Keywords::CorruptionDescription},
    {"overwhelmed", &Keywords::Overwhelmed, &Keywords::OverwhelmedDescription},
    {"solitary", &Keywords::Solitary, &Keywords::SolitaryDescription},
    {"draft", &Keywords::Draft, &Keywords::DraftDescription},
    {"passive", &Keywords::Passive, &Keywords::PassiveDescription},
    {"mutate", &Keywords::Mutate, &Keywords::MutateDescription},
    {"repent", &Keywords::Repent, &Keywords::RepentDescription},
    {"arm", &Keywords::Arm, &Keywords::ArmDescription},
    {"trigger", &Keywords::Trigger, &Keywords::TriggerDescription},
    {"push", &Keywords::Push, &Keywords::PushDescription},
    {"mark", &Keywords::Mark, &Keywords::MarkDescription},
    {"shot", &Keywords::Shot, &Keywords::ShotDescription},
    {"tagteam", &Keywords::TagTeam, &Keywords::TagTeamDescription},
    {"companion", &Keywords::Companion, &Keywords::CompanionDescription},
    {"bleed", &Keywords::Bleed, &Keywords::BleedDescription},
    {"cycle", &Keywords::Cycle, &Keywords::CycleDescription},
};

// The slot is built on first use, so it can be set even during static initialisation. It starts
// empty, which GetKeywordInfo tests before it calls.
KeywordUtil::TileInfoResolver& TileInfoResolverSlot()
{
    static KeywordUtil::TileInfoResolver resolver;
    return resolver;
}

KeywordInfo Unknown(std::string_view linkId)
{
    return {"Error", "Unable to find keyword: " + std::string(linkId)};
}

// Removes every "card:" in the id, not just a leading one, by copying the stretches between the
// matches: "card:wolf" gives "wolf" and "card:acard:b" gives "ab". An id without a match is copied
// whole.
std::string WithoutCardPrefix(std::string_view linkId)
{
    constexpr std::string_view PREFIX = "card:";
    std::string id;
    std::size_t from = 0;
    for (std::size_t at = linkId.find(PREFIX); at != std::string_view::npos;
         at = linkId.find(PREFIX, from))
    {
        // The search goes on in the original text, so a "card:" that arises from joining the
        // pieces stays: "cacard:rd:x" gives "card:x".
        id.append(linkId.substr(from, at - from));
        from = at + PREFIX.size();
    }
    id.append(linkId.substr(from));
    return id;
}

} // namespace

void KeywordUtil::SetTileInfoResolver(TileInfoResolver resolver)
{
    // Replaces an earlier resolver; an empty function takes it away again.
    TileInfoResolverSlot() = std::move(resolver);
}

KeywordInfo KeywordUtil::GetKeywordInfo(std::string_view linkId)
{
    // Keywords are tried first, so their ids never reach the resolver. The match is exact and
    // case-sensitive: "burn" is found, "Burn" ends in Unknown.
    for (const Keyword& keyword : KEYWORDS)
    {
        if (keyword.linkId == linkId)
        {
            return {TextCase::ToUpper(*keyword.title), *keyword.description};
        }
    }
    if (linkId.find("card") == std::string_view::npos)
    {
        return Unknown(linkId);
    }
    const std::string tileId = WithoutCardPrefix(linkId);
    const TileInfoResolver& resolver = TileInfoResolverSlot();
    // Calling an empty std::function throws, so a missing resolver is treated as a miss, like a
    // tile id the resolver does not know.
    std::optional<KeywordInfo> info = resolver ? resolver(tileId) : std::nullopt;
    if (!info)
    {
        // The player sees the link's bare id, as the link's own text shows it, never an error.
        engine::Log::Error("Keyword link to an unknown tile \"" + tileId + "\"");
        return {tileId, ""};
    }
    return *std::move(info);
}

} // namespace game
