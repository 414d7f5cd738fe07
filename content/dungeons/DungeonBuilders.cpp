// The dungeons of the catalogue, in catalogue order, with the one fixed journey.

#include "content/Dungeons.h"
#include "content/TileFactory.h"
#include "content/dungeons/DungeonTable.h"
#include "core/GlobalProvider.h"
#include "core/assets/loaders/MapAssets.h"
#include "effects/abilities/dungeons/ConjureTileIntoDeckQuietly.h"
#include "effects/abilities/dungeons/GhostKingProcessor.h"
#include "effects/abilities/dungeons/Itchitaw.h"
#include "effects/abilities/dungeons/ToxicVault.h"
#include "effects/abilities/dungeons/Waggu.h"
#include "effects/base/triggers/WhenDungeonStarts.h"
#include "effects/items/gold/ModifyCost.h"
#include "model/Journey.h"
#include "model/SubDungeon.h"
#include "model/Tile.h"
#include "text/strings/Dungeons.h"

#include <array>
#include <initializer_list>
#include <memory>
#include <string>

namespace game
{
namespace
{

using S = StringResource::Dungeons;

struct MonsterCount
{
    const char* id;
    int count;
};

std::unique_ptr<SubDungeon> NewDungeon(const char* id, const std::string& name,
                                       const std::string& description, int tier)
{
    auto dungeon = std::make_unique<SubDungeon>();
    dungeon->Id = id;
    dungeon->Name = name;
    dungeon->Description = description;
    dungeon->Tier = tier;
    return dungeon;
}

std::unique_ptr<SubDungeon> BossDungeon(const char* id, const std::string& name,
                                        const std::string& description, int tier)
{
    auto dungeon = NewDungeon(id, name, description, tier);
    dungeon->IconPath = MapAssets::LocationBoss;
    return dungeon;
}

// The order of the monsters is the order the deck builder takes them in before its seeded
// shuffle, so it decides the deck of every seed.
void AddMonsters(SubDungeon& dungeon, std::initializer_list<MonsterCount> monsters)
{
    for (const MonsterCount& monster : monsters)
    {
        dungeon.AddMonster(monster.id, monster.count);
    }
}

// The arena's rule: discarding heals nothing, whatever else would add to it, and every defeated
// monster pays one more gold.
std::shared_ptr<Effect> ArenaRule()
{
    // Far below any bonus a perk or item adds, so the healing always ends at the floor of 0.
    static constexpr int NO_DISCARD_HEALING = -9999;
    auto rule = std::make_shared<Effect>();
    rule->AdjustHealthRecoveryFromDiscarding = [](int, Tile*) { return NO_DISCARD_HEALING; };
    rule->AdjustGoldCostFromDefeatingMonsters = [](int gold) { return gold + 1; };
    return rule;
}

} // namespace

std::unique_ptr<SubDungeon> Dungeons::VazivTutorial()
{
    auto dungeon = NewDungeon("VazivTutorial", S::VAZIV_TUTORIAL, {}, -1);
    dungeon->IsTutorialDungeon = true;
    AddMonsters(*dungeon, {{"Skeleton", 1}});
    for (const char* item : {"ShortSword", "ChainMail"})
    {
        if (auto tile = TileFactory::TileById(item, &GlobalProvider::Provider()))
        {
            dungeon->Deck.AddCard(std::move(tile));
        }
    }
    return dungeon;
}

std::unique_ptr<SubDungeon> Dungeons::DustyBasement()
{
    auto dungeon = NewDungeon("DustyBasement", S::DUSTY_BASEMENT, S::DUSTY_BASEMENT_DESCRIPTION, 0);
    AddMonsters(*dungeon, {{"Skeleton", 6}});
    return dungeon;
}

std::unique_ptr<SubDungeon> Dungeons::GoblinDen()
{
    auto dungeon = NewDungeon("GoblinDen", S::GOBLIN_DEN, S::GOBLIN_DESCRIPTION, 0);
    AddMonsters(*dungeon, {{"Gobloid", 6}});
    return dungeon;
}

std::unique_ptr<SubDungeon> Dungeons::Anytown()
{
    auto dungeon = NewDungeon("Anytown", S::ANYTOWN, S::ANYTOWN_DESCRIPTION, 0);
    AddMonsters(*dungeon, {{"Peasant", 5}, {"RoyalGuard", 1}});
    return dungeon;
}

std::unique_ptr<SubDungeon> Dungeons::CultistHideout()
{
    auto dungeon =
        NewDungeon("CultistHideout", S::CULTIST_HIDEOUT, S::CULTIST_HIDEOUT_DESCRIPTION, 1);
    AddMonsters(*dungeon, {{"Skeleton", 4}, {"Cooltist", 4}});
    return dungeon;
}

std::unique_ptr<SubDungeon> Dungeons::DankForest()
{
    auto dungeon = NewDungeon("DankForest", S::DANK_FOREST, S::DANK_FOREST_DESCRIPTION, 1);
    AddMonsters(*dungeon, {{"Bear", 1}, {"Nukadog", 6}});
    return dungeon;
}

std::unique_ptr<SubDungeon> Dungeons::SlitheringSwamp()
{
    auto dungeon =
        NewDungeon("SlitheringSwamp", S::SLITHERING_SWAMP, S::SLITHERING_SWAMP_DESCRIPTION, 1);
    AddMonsters(*dungeon, {{"Slime", 4}, {"Trickster", 3}});
    return dungeon;
}

std::unique_ptr<SubDungeon> Dungeons::Boneyard()
{
    auto dungeon = BossDungeon("Boneyard", S::BONEYARD, S::BONEYARD_DESCRIPTION, 2);
    AddMonsters(*dungeon, {{"AncientSkeleton", 3}, {"Skeleton", 6}, {"SkeletonKing", 1}});
    return dungeon;
}

std::unique_ptr<SubDungeon> Dungeons::Waggu()
{
    auto dungeon = BossDungeon("Waggu", S::WAGGU, S::WAGGU_DESCRIPTION, 2);
    dungeon->SpecialEffects.push_back(std::make_shared<game::Waggu>());
    AddMonsters(*dungeon, {{"Gobloid", 5}, {"GobloidKnucklehead", 4}, {"GobloidKing", 1}});
    return dungeon;
}

std::unique_ptr<SubDungeon> Dungeons::BramblesArena()
{
    auto dungeon =
        BossDungeon("BramblesArena", S::BRAMBLES_ARENA, S::BRAMBLES_ARENA_DESCRIPTION, 2);
    dungeon->SpecialEffects.push_back(ArenaRule());
    AddMonsters(*dungeon, {{"Bear", 2}, {"Peasant", 3}, {"Gobloid", 3}, {"Bramble", 1}});
    return dungeon;
}

std::unique_ptr<SubDungeon> Dungeons::AncientDepths()
{
    auto dungeon = NewDungeon("AncientDepths", S::CATHEDRAL, S::CATHEDRAL_DESCRIPTION, 3);
    AddMonsters(*dungeon, {{"Cooltist", 5}, {"Cleric", 3}, {"Slime", 4}});
    return dungeon;
}

std::unique_ptr<SubDungeon> Dungeons::GlowtechFactory()
{
    auto dungeon =
        NewDungeon("GlowtechFactory", S::AUTOMATON_FACTORY, S::AUTOMATON_FACTORY_DESCRIPTION, 3);
    AddMonsters(*dungeon, {{"Automaton", 5}, {"AutomatonV2", 2}, {"Slime", 4}, {"Peasant", 2}});
    return dungeon;
}

std::unique_ptr<SubDungeon> Dungeons::PointyPeak()
{
    auto dungeon = NewDungeon("PointyPeak", S::POINTY_PEAK, S::POINTY_PEAK_DESCRIPTION, 3);
    AddMonsters(*dungeon,
                {{"Harpy", 5}, {"WindRunner", 2}, {"Skeleton", 6}, {"AncientSkeleton", 2}});
    return dungeon;
}

std::unique_ptr<SubDungeon> Dungeons::StarwreathTavern()
{
    auto dungeon =
        NewDungeon("StarwreathTavern", S::STARWREATH_TAVERN, S::STARWREATH_TAVERN_DESCRIPTION, 4);
    AddMonsters(*dungeon, {{"Biker", 3},
                           {"Pirate", 3},
                           {"JackalVagabond", 3},
                           {"Peasant", 2},
                           {"RoyalGuard", 2},
                           {"GobloidKnucklehead", 2}});
    return dungeon;
}

std::unique_ptr<SubDungeon> Dungeons::JackalTown()
{
    auto dungeon =
        NewDungeon("JackalTown", S::JACKAL_TOWN_SLUMS, S::JACKAL_TOWN_SLUMS_DESCRIPTION, 4);
    AddMonsters(*dungeon, {{"Jackal", 8}, {"JackalVagabond", 4}, {"Nukadog", 5}});
    return dungeon;
}

std::unique_ptr<SubDungeon> Dungeons::ImperialCamp()
{
    auto dungeon = NewDungeon("ImperialCamp", S::IMPERIAL_CAMP, S::IMPERIAL_CAMP_DESCRIPTION, 4);
    AddMonsters(*dungeon,
                {{"Peasant", 3}, {"RoyalGuard", 6}, {"RoyalGuardElite", 4}, {"Cleric", 4}});
    return dungeon;
}

std::unique_ptr<SubDungeon> Dungeons::SanguineGrotto()
{
    auto dungeon =
        NewDungeon("SanguineGrotto", S::SANGUINE_GROTTO, S::SANGUINE_GROTTO_DESCRIPTION, 5);
    // The trigger lends the conjuring a plain tile under the global provider, through which the
    // blood tiles are built.
    dungeon->SpecialEffects.push_back(std::make_shared<WhenDungeonStarts>(
        std::make_shared<ConjureTileIntoDeckQuietly>("ToxicBlood", 4)));
    AddMonsters(*dungeon, {{"Skeleton", 4},
                           {"Slime", 2},
                           {"Knave", 6},
                           {"PirateGirl", 1},
                           {"Zealnut", 5},
                           {"Cardoso", 1}});
    return dungeon;
}

std::unique_ptr<SubDungeon> Dungeons::GhostKingsCrypt()
{
    auto dungeon =
        NewDungeon("GhostKingsCrypt", S::GHOST_KINGS_CRYPT, S::GHOST_KINGS_DESCRIPTION, 5);
    dungeon->SpecialEffects.push_back(std::make_shared<GhostKingProcessor>());
    AddMonsters(*dungeon, {{"Skeleton", 6},
                           {"AncientSkeleton", 5},
                           {"Cooltist", 3},
                           {"Zealnut", 4},
                           {"GhostKing", 1}});
    return dungeon;
}

std::unique_ptr<SubDungeon> Dungeons::ThousandYearForest()
{
    auto dungeon = NewDungeon("ThousandYearForest", S::THOUSAND_YEAR_FOREST,
                              S::THOUSAND_YEAR_FOREST_DESCRIPTION, 5);
    AddMonsters(*dungeon, {{"Gobloid", 6}, {"Trickster", 5}, {"Treant", 6}, {"Elmer", 1}});
    return dungeon;
}

std::unique_ptr<SubDungeon> Dungeons::GlowtechRetreat()
{
    auto dungeon =
        NewDungeon("GlowtechRetreat", S::GLOWTECH_RETREAT, S::GLOWTECH_RETREAT_DESCRIPTION, 5);
    dungeon->SpecialEffects.push_back(std::make_shared<Itchitaw>());
    AddMonsters(*dungeon, {{"RoyalGuard", 4},
                           {"TrashGolem", 2},
                           {"Automaton", 6},
                           {"AutomatonV2", 6},
                           {"Itchitah", 1}});
    return dungeon;
}

std::unique_ptr<SubDungeon> Dungeons::ThiefsTower()
{
    auto dungeon = NewDungeon("ThiefsTower", S::THIEFS_TOWER, S::THIEFS_TOWER_DESCRIPTION, 6);
    AddMonsters(*dungeon, {{"Gobloid", 2},
                           {"GobloidKnucklehead", 3},
                           {"Harpy", 4},
                           {"Jackal", 3},
                           {"JackalAssassin", 3},
                           {"PirateGirl", 2},
                           {"JackalVagabond", 4}});
    return dungeon;
}

std::unique_ptr<SubDungeon> Dungeons::ScreamingHills()
{
    auto dungeon =
        NewDungeon("ScreamingHills", S::SCREAMING_HILLS, S::SCREAMING_HILLS_DESCRIPTION, 6);
    AddMonsters(*dungeon, {{"WindRunner", 4},
                           {"Viking", 8},
                           {"Harpy", 4},
                           {"GobloidKnucklehead", 4},
                           {"Gobloid", 2}});
    return dungeon;
}

std::unique_ptr<SubDungeon> Dungeons::ToxicVault()
{
    auto dungeon = NewDungeon("ToxicVault", S::SWAMPALINAS_HUT, S::SWAMPALINAS_HUT_DESCRIPTION, 7);
    dungeon->SpecialEffects.push_back(std::make_shared<game::ToxicVault>());
    AddMonsters(*dungeon, {{"Slime", 6},
                           {"Trickster", 5},
                           {"TrashGolem", 3},
                           {"JackalAssassin", 3},
                           {"Swampalina", 1}});
    return dungeon;
}

std::unique_ptr<SubDungeon> Dungeons::SectorZero()
{
    auto dungeon = NewDungeon("SectorZero", S::SECTOR_ZERO, S::SECTOR_ZERO_DESCRIPTION, 7);
    dungeon->SpecialEffects.push_back(std::make_shared<ModifyCost>());
    AddMonsters(*dungeon, {{"Slime", 4},
                           {"Nukadog", 4},
                           {"Viking", 4},
                           {"Biker", 3},
                           {"TrashGolem", 2},
                           {"TheExile", 1}});
    return dungeon;
}

std::unique_ptr<SubDungeon> Dungeons::MagmaVents()
{
    auto dungeon = NewDungeon("MagmaVents", S::MAGMA_VENTS, S::MAGMA_VENTS_DESCRIPTION, 7);
    AddMonsters(*dungeon, {{"AncientSkeleton", 6},
                           {"WindRunner", 6},
                           {"Harpy", 8},
                           {"TrashGolem", 4},
                           {"Dragon", 1}});
    return dungeon;
}

std::unique_ptr<SubDungeon> Dungeons::Zozedirudu()
{
    auto dungeon = NewDungeon("Zozedirudu", S::ZOZEDIRUDU, S::ZOZEDIRUDU_DESCRIPTION, 8);
    AddMonsters(*dungeon, {{"Voduvavo", 1},
                           {"Skeleton", 2},
                           {"Cooltist", 4},
                           {"Zealnut", 5},
                           {"Automaton", 4},
                           {"AutomatonV2", 4},
                           {"TrashGolem", 3}});
    return dungeon;
}

std::unique_ptr<Journey> Dungeons::TheDirtySwamp()
{
    auto journey = std::make_unique<Journey>();
    journey->Id = DIRTY_SWAMP_ID;
    for (int i = 0; i < 3; ++i)
    {
        journey->Dungeons.push_back(GoblinDen());
    }
    return journey;
}

std::span<const DungeonBuilderEntry> DungeonTable()
{
    static constexpr std::array<DungeonBuilderEntry, 26> TABLE = {{
        {"VazivTutorial", &Dungeons::VazivTutorial},
        {"DustyBasement", &Dungeons::DustyBasement},
        {"GoblinDen", &Dungeons::GoblinDen},
        {"Anytown", &Dungeons::Anytown},
        {"CultistHideout", &Dungeons::CultistHideout},
        {"DankForest", &Dungeons::DankForest},
        {"SlitheringSwamp", &Dungeons::SlitheringSwamp},
        {"Boneyard", &Dungeons::Boneyard},
        {"Waggu", &Dungeons::Waggu},
        {"BramblesArena", &Dungeons::BramblesArena},
        {"AncientDepths", &Dungeons::AncientDepths},
        {"GlowtechFactory", &Dungeons::GlowtechFactory},
        {"PointyPeak", &Dungeons::PointyPeak},
        {"StarwreathTavern", &Dungeons::StarwreathTavern},
        {"JackalTown", &Dungeons::JackalTown},
        {"ImperialCamp", &Dungeons::ImperialCamp},
        {"SanguineGrotto", &Dungeons::SanguineGrotto},
        {"GhostKingsCrypt", &Dungeons::GhostKingsCrypt},
        {"ThousandYearForest", &Dungeons::ThousandYearForest},
        {"GlowtechRetreat", &Dungeons::GlowtechRetreat},
        {"ThiefsTower", &Dungeons::ThiefsTower},
        {"ScreamingHills", &Dungeons::ScreamingHills},
        {"ToxicVault", &Dungeons::ToxicVault},
        {"SectorZero", &Dungeons::SectorZero},
        {"MagmaVents", &Dungeons::MagmaVents},
        {"Zozedirudu", &Dungeons::Zozedirudu},
    }};
    return TABLE;
}

} // namespace game
