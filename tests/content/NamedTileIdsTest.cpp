#include "content/CatalogueOrder.h"
#include "content/Dungeons.h"
#include "content/HeroFactory.h"
#include "content/TileFactory.h"
#include "effects/abilities/area/BladeDancer.h"
#include "effects/abilities/bosses/Cardoso.h"
#include "effects/abilities/bosses/Doom.h"
#include "effects/abilities/bosses/Voduvavo.h"
#include "effects/abilities/creation/HiddenBlades.h"
#include "effects/abilities/dungeons/GhostKingProcessor.h"
#include "effects/abilities/dungeons/Itchitaw.h"
#include "effects/abilities/dungeons/ToxicVault.h"
#include "effects/abilities/dungeons/Waggu.h"
#include "effects/abilities/monsters/Rascal.h"
#include "effects/abilities/strikes/Zap.h"
#include "effects/base/triggers/WhenOtherTileInRowAcquired.h"
#include "effects/items/armor/FoxMask.h"
#include "effects/items/armor/PlagueMask.h"
#include "effects/items/trinkets/Crowbar.h"
#include "effects/items/trinkets/FrostbiteCharm.h"
#include "effects/items/trinkets/WishStrength.h"
#include "effects/items/weapons/ChillStaff.h"
#include "effects/items/weapons/CombatKnife.h"
#include "engine/Log.h"
#include "engine/json/ObjectMapping.h"
#include "model/SubDungeon.h"
#include "model/Tile.h"
#include "tests/support/RunFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

// The ids built content names that no builder answers yet (none now). An id leaves this list
// when its builder is written; the check fails on a missing id that is not listed, and on a
// listed id that has been built.
const std::set<std::string> KNOWN_MISSING = {};

// The ids the effects of built content ask the catalogue for when they act, not when their
// tile is built: by the constants the effects use, and as the content writes them. An effect
// that no built tile, monster or dungeon carries yet joins this list with its tile.
std::vector<std::string> IdsNamedByEffects()
{
    return {ChillStaff::REWARD_TILE_ID, CombatKnife::CONJURED_ID, FrostbiteCharm::SKELETON_ID,
            WishStrength::LAMP_ID, Crowbar::ARMOR_ID, PlagueMask::POTION_ID, FoxMask::STAB_ID,
            BladeDancer::STAB_ID, Rascal::LEFT_BEHIND_ID, Zap::ZAP_ID, Voduvavo::DOOM_TILE_ID,
            Doom::DOOM_TILE_ID, Cardoso::TOXIC_BLOOD_ID, HiddenBlades::STAB_ID,
            Itchitaw::PERFECT_STORM, Waggu::TRANQUILIZER, ToxicVault::SLIME,
            GhostKingProcessor::GHOST_KING, WhenOtherTileInRowAcquired::TOXIC_BLOOD,
            // Named where the content builds its rows: the boss's bomb, the necromancer's
            // graves and summons, the thief's belt draft and the priest's two forms.
            "Megaton", "Tombstone", "MinionSkeleton", "MinionAncientSkeleton", "HiddenBlades",
            "PoisonPotion", "Blackjack", "Stupidity", "PerkQueen", "PerkPriestess"};
}

// Every string in the saved form of a value, at any depth.
void CollectStrings(const engine::JsonValue& json, std::set<std::string>& into)
{
    if (json.is_string())
    {
        into.insert(json.get<std::string>());
    }
    else if (json.is_object() || json.is_array())
    {
        for (const auto& item : json)
        {
            CollectStrings(item, into);
        }
    }
}

class NamedTileIdsTest : public RunFixture
{
protected:
    // Where each id was named, for the message.
    std::map<std::string, std::string> named;

    void Name(const std::string& id, const std::string& where) { named.emplace(id, where); }
};

// Every id built content names resolves to a builder: the starting decks, the tiles the dungeons
// deal, the ids in the saved state of every catalogue tile (what its effects will conjure, draw
// or look for), and the ids the effects name in code. Only the listed, not yet built ids are
// missing, and each of them is still missing.
TEST_F(NamedTileIdsTest, EveryIdBuiltContentNamesHasABuilder)
{
    for (const HeroClass heroClass : HeroFactory::AllHeroes())
    {
        for (const HeroFactory::StartingCards& cards : HeroFactory::StartingDeck(heroClass))
        {
            Name(cards.id, "a starting deck");
        }
    }
    for (const std::string& id : IdsNamedByEffects())
    {
        Name(id, "an effect");
    }
    // A dungeon's table is dealt as it is built: an id it cannot build is logged.
    std::vector<std::string> unknownDealt;
    const std::string unknown = TileFactory::UNKNOWN_TILE_MESSAGE;
    const engine::EventToken token = engine::Log::Received().Subscribe(
        [&](engine::LogLevel level, const std::string& line)
        {
            if (level == engine::LogLevel::Error && line.rfind(unknown, 0) == 0)
            {
                unknownDealt.push_back(line.substr(unknown.size()));
            }
        });
    const auto dungeons = Dungeons::GetAllSubDungeons();
    engine::Log::Received().Unsubscribe(token);
    EXPECT_GT(dungeons.size(), 20u);
    for (const auto& dungeon : dungeons)
    {
        for (const auto& tile : dungeon->Deck.CardsReadOnly())
        {
            Name(tile->Id, "the dungeon " + dungeon->Id);
        }
    }
    for (const std::string& id : unknownDealt)
    {
        Name(id, "a dungeon's table");
    }
    // An id of the catalogue's order in the saved state of a catalogue tile, other than its own,
    // is one it names.
    const std::set<std::string> catalogueIds(CatalogueOrder::Tiles().begin(),
                                             CatalogueOrder::Tiles().end());
    for (std::shared_ptr<Tile> tile : TileFactory::AllTiles())
    {
        std::set<std::string> strings;
        CollectStrings(engine::ParseJson(engine::ToJsonText(tile)), strings);
        for (const std::string& text : strings)
        {
            if (text != tile->Id && catalogueIds.count(text) > 0)
            {
                Name(text, "the saved state of " + tile->Id);
            }
        }
    }

    std::set<std::string> missing;
    for (const auto& [id, where] : named)
    {
        if (!TileFactory::KnowsTile(id))
        {
            missing.insert(id);
            EXPECT_EQ(KNOWN_MISSING.count(id), 1u)
                << id << ", named by " << where << ", is missing";
        }
    }
    for (const std::string& id : KNOWN_MISSING)
    {
        EXPECT_EQ(missing.count(id), 1u)
            << id << " is built or named nowhere now: take it off the known-missing list";
    }
}

} // namespace
} // namespace game::testing
