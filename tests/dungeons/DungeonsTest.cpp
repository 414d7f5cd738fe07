#include "content/Dungeons.h"

#include "core/TypeName.h"
#include "effects/abilities/dungeons/ConjureTileIntoDeckQuietly.h"
#include "effects/base/TriggerEffect.h"
#include "engine/Log.h"
#include "model/Journey.h"
#include "model/Monster.h"
#include "model/SubDungeon.h"
#include "model/Tile.h"
#include "tests/dungeons/StandInCatalogue.h"
#include "tests/support/RunFixture.h"
#include "text/strings/Dungeons.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

using S = StringResource::Dungeons;

struct DungeonCase
{
    const char* id;
    int tier;
    std::string name;
    std::string description;
    const char* icon;
    // The deck in order, as runs of one id: "Skeleton*4,Cooltist*4".
    const char* deck;
    // The special rules in order, by class; a trigger shows the class it triggers.
    const char* rules;
    const char* boss;
};

constexpr const char* PLAIN = "default";
constexpr const char* KING = "king";

// The dungeons in catalogue order, each with the numbers of its row.
std::vector<DungeonCase> DungeonCases()
{
    return {
        {"VazivTutorial", -1, S::VAZIV_TUTORIAL, "", PLAIN, "Skeleton*1,ShortSword*1,ChainMail*1",
         "", ""},
        {"DustyBasement", 0, S::DUSTY_BASEMENT, S::DUSTY_BASEMENT_DESCRIPTION, PLAIN, "Skeleton*6",
         "", ""},
        {"GoblinDen", 0, S::GOBLIN_DEN, S::GOBLIN_DESCRIPTION, PLAIN, "Gobloid*6", "", ""},
        {"Anytown", 0, S::ANYTOWN, S::ANYTOWN_DESCRIPTION, PLAIN, "Peasant*5,RoyalGuard*1", "", ""},
        {"CultistHideout", 1, S::CULTIST_HIDEOUT, S::CULTIST_HIDEOUT_DESCRIPTION, PLAIN,
         "Skeleton*4,Cooltist*4", "", ""},
        {"DankForest", 1, S::DANK_FOREST, S::DANK_FOREST_DESCRIPTION, PLAIN, "Bear*1,Nukadog*6", "",
         ""},
        {"SlitheringSwamp", 1, S::SLITHERING_SWAMP, S::SLITHERING_SWAMP_DESCRIPTION, PLAIN,
         "Slime*4,Trickster*3", "", ""},
        {"Boneyard", 2, S::BONEYARD, S::BONEYARD_DESCRIPTION, KING,
         "AncientSkeleton*3,Skeleton*6,SkeletonKing*1", "", "SkeletonKing"},
        {"Waggu", 2, S::WAGGU, S::WAGGU_DESCRIPTION, KING,
         "Gobloid*5,GobloidKnucklehead*4,GobloidKing*1", "Waggu", "GobloidKing"},
        {"BramblesArena", 2, S::BRAMBLES_ARENA, S::BRAMBLES_ARENA_DESCRIPTION, KING,
         "Bear*2,Peasant*3,Gobloid*3,Bramble*1", "Effect", "Bramble"},
        {"AncientDepths", 3, S::CATHEDRAL, S::CATHEDRAL_DESCRIPTION, PLAIN,
         "Cooltist*5,Cleric*3,Slime*4", "", ""},
        {"GlowtechFactory", 3, S::AUTOMATON_FACTORY, S::AUTOMATON_FACTORY_DESCRIPTION, PLAIN,
         "Automaton*5,AutomatonV2*2,Slime*4,Peasant*2", "", ""},
        {"PointyPeak", 3, S::POINTY_PEAK, S::POINTY_PEAK_DESCRIPTION, PLAIN,
         "Harpy*5,WindRunner*2,Skeleton*6,AncientSkeleton*2", "", ""},
        {"StarwreathTavern", 4, S::STARWREATH_TAVERN, S::STARWREATH_TAVERN_DESCRIPTION, PLAIN,
         "Biker*3,Pirate*3,JackalVagabond*3,Peasant*2,RoyalGuard*2,GobloidKnucklehead*2", "", ""},
        {"JackalTown", 4, S::JACKAL_TOWN_SLUMS, S::JACKAL_TOWN_SLUMS_DESCRIPTION, PLAIN,
         "Jackal*8,JackalVagabond*4,Nukadog*5", "", ""},
        {"ImperialCamp", 4, S::IMPERIAL_CAMP, S::IMPERIAL_CAMP_DESCRIPTION, PLAIN,
         "Peasant*3,RoyalGuard*6,RoyalGuardElite*4,Cleric*4", "", ""},
        {"SanguineGrotto", 5, S::SANGUINE_GROTTO, S::SANGUINE_GROTTO_DESCRIPTION, PLAIN,
         "Skeleton*4,Slime*2,Knave*6,PirateGirl*1,Zealnut*5,Cardoso*1",
         "WhenDungeonStarts(ConjureTileIntoDeckQuietly)", "Cardoso"},
        {"GhostKingsCrypt", 5, S::GHOST_KINGS_CRYPT, S::GHOST_KINGS_DESCRIPTION, PLAIN,
         "Skeleton*6,AncientSkeleton*5,Cooltist*3,Zealnut*4,GhostKing*1", "GhostKingProcessor",
         "GhostKing"},
        {"ThousandYearForest", 5, S::THOUSAND_YEAR_FOREST, S::THOUSAND_YEAR_FOREST_DESCRIPTION,
         PLAIN, "Gobloid*6,Trickster*5,Treant*6,Elmer*1", "", "Elmer"},
        {"GlowtechRetreat", 5, S::GLOWTECH_RETREAT, S::GLOWTECH_RETREAT_DESCRIPTION, PLAIN,
         "RoyalGuard*4,TrashGolem*2,Automaton*6,AutomatonV2*6,Itchitah*1", "Itchitaw", "Itchitah"},
        {"ThiefsTower", 6, S::THIEFS_TOWER, S::THIEFS_TOWER_DESCRIPTION, PLAIN,
         "Gobloid*2,GobloidKnucklehead*3,Harpy*4,Jackal*3,JackalAssassin*3,PirateGirl*2,"
         "JackalVagabond*4",
         "", ""},
        {"ScreamingHills", 6, S::SCREAMING_HILLS, S::SCREAMING_HILLS_DESCRIPTION, PLAIN,
         "WindRunner*4,Viking*8,Harpy*4,GobloidKnucklehead*4,Gobloid*2", "", ""},
        {"ToxicVault", 7, S::SWAMPALINAS_HUT, S::SWAMPALINAS_HUT_DESCRIPTION, PLAIN,
         "Slime*6,Trickster*5,TrashGolem*3,JackalAssassin*3,Swampalina*1", "ToxicVault",
         "Swampalina"},
        {"SectorZero", 7, S::SECTOR_ZERO, S::SECTOR_ZERO_DESCRIPTION, PLAIN,
         "Slime*4,Nukadog*4,Viking*4,Biker*3,TrashGolem*2,TheExile*1", "ModifyCost", "TheExile"},
        {"MagmaVents", 7, S::MAGMA_VENTS, S::MAGMA_VENTS_DESCRIPTION, PLAIN,
         "AncientSkeleton*6,WindRunner*6,Harpy*8,TrashGolem*4,Dragon*1", "", "Dragon"},
        {"Zozedirudu", 8, S::ZOZEDIRUDU, S::ZOZEDIRUDU_DESCRIPTION, PLAIN,
         "Voduvavo*1,Skeleton*2,Cooltist*4,Zealnut*5,Automaton*4,AutomatonV2*4,TrashGolem*3", "",
         "Voduvavo"},
    };
}

std::string DeckRuns(const SubDungeon& dungeon)
{
    std::string runs;
    std::string current;
    int count = 0;
    const auto flush = [&]
    {
        if (count > 0)
        {
            runs += (runs.empty() ? "" : ",") + current + "*" + std::to_string(count);
        }
    };
    for (const auto& card : dungeon.Deck.CardsReadOnly())
    {
        if (card->Id != current)
        {
            flush();
            current = card->Id;
            count = 0;
        }
        ++count;
    }
    flush();
    return runs;
}

std::string RuleNames(const SubDungeon& dungeon)
{
    std::string names;
    for (const auto& effect : dungeon.SpecialEffects)
    {
        const Effect& rule = *effect;
        names += (names.empty() ? "" : ",") + NestedTypeName(typeid(rule));
        if (TriggerEffect* trigger = effect->AsTriggerEffect();
            trigger != nullptr && trigger->OnTriggerEffect != nullptr)
        {
            const Effect& triggered = *trigger->OnTriggerEffect;
            names += "(" + NestedTypeName(typeid(triggered)) + ")";
        }
    }
    return names;
}

class DungeonsTest : public RunFixture
{
protected:
    void SetUp() override
    {
        RunFixture::SetUp();
        InstallStandInCatalogue();
        _token = engine::Log::Received().Subscribe(
            [this](engine::LogLevel level, const std::string& message)
            {
                if (level == engine::LogLevel::Error)
                {
                    errors.push_back(message);
                }
            });
    }
    void TearDown() override
    {
        engine::Log::Received().Unsubscribe(_token);
        RunFixture::TearDown();
    }

    std::vector<std::string> errors;

private:
    engine::EventToken _token{};
};

TEST_F(DungeonsTest, EveryDungeonIsBuiltByIdWithTheNumbersOfItsRow)
{
    const auto cases = DungeonCases();
    const auto all = Dungeons::GetAllSubDungeons();
    ASSERT_EQ(all.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i)
    {
        const DungeonCase& c = cases[i];
        SCOPED_TRACE(c.id);
        const auto byId = Dungeons::SubDungeonById(c.id);
        ASSERT_NE(byId, nullptr);
        for (const SubDungeon* dungeon : {byId.get(), all[i].get()})
        {
            EXPECT_EQ(dungeon->Id, c.id);
            EXPECT_EQ(dungeon->Tier, c.tier);
            EXPECT_EQ(dungeon->Name, c.name);
            EXPECT_EQ(dungeon->Description, c.description);
            EXPECT_EQ(dungeon->IsTutorialDungeon, c.tier < 0);
            if (c.icon == KING)
            {
                EXPECT_EQ(dungeon->IconPath, KING);
            }
            else
            {
                EXPECT_EQ(dungeon->IconPath, SubDungeon().IconPath);
            }
            EXPECT_EQ(DeckRuns(*dungeon), c.deck);
            EXPECT_EQ(RuleNames(*dungeon), c.rules);
            EXPECT_EQ(dungeon->SpecialModifier, nullptr);
            EXPECT_FALSE(dungeon->IsCompleted);
            EXPECT_TRUE(dungeon->Rewards.empty());
            const Monster* boss = dungeon->Boss();
            EXPECT_EQ(boss != nullptr ? boss->Id : "", c.boss);
        }
    }
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(DungeonsTest, EveryRequestBuildsNewDungeonsAndTiles)
{
    const auto first = Dungeons::SubDungeonById("GoblinDen");
    const auto second = Dungeons::SubDungeonById("GoblinDen");
    first->Deck.RemoveAt(0);
    EXPECT_EQ(second->Deck.TotalCount(), 6);
    EXPECT_NE(first->Deck.CardsReadOnly().front(), second->Deck.CardsReadOnly().front());

    const auto swamp = Dungeons::TheDirtySwamp();
    EXPECT_EQ(swamp->Id, "TheDirtySwamp");
    ASSERT_EQ(swamp->Dungeons.size(), 3u);
    for (const auto& dungeon : swamp->Dungeons)
    {
        EXPECT_EQ(dungeon->Id, "GoblinDen");
    }
    EXPECT_NE(swamp->Dungeons[0], swamp->Dungeons[1]);
    EXPECT_NE(swamp->Dungeons[1]->Deck.CardsReadOnly().front(),
              swamp->Dungeons[2]->Deck.CardsReadOnly().front());
}

TEST_F(DungeonsTest, AnIdThatNamesNoDungeonIsLoggedAndYieldsNone)
{
    for (const char* id : {"TheDirtySwamp", "goblinDen", "Nowhere", ""})
    {
        SCOPED_TRACE(id);
        errors.clear();
        EXPECT_EQ(Dungeons::SubDungeonById(id), nullptr);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors.front(), std::string("NO SUB DUNGEON WITH THAT NAME ") + id);
    }
}

TEST_F(DungeonsTest, EveryTierOfTheJourneyHasItsDungeonsAndOnlyTheBossTiersHaveBosses)
{
    const std::vector<std::vector<std::string>> tiers = {
        {"DustyBasement", "GoblinDen", "Anytown"},
        {"CultistHideout", "DankForest", "SlitheringSwamp"},
        {"Boneyard", "Waggu", "BramblesArena"},
        {"AncientDepths", "GlowtechFactory", "PointyPeak"},
        {"StarwreathTavern", "JackalTown", "ImperialCamp"},
        {"SanguineGrotto", "GhostKingsCrypt", "ThousandYearForest", "GlowtechRetreat"},
        {"ThiefsTower", "ScreamingHills"},
        {"ToxicVault", "SectorZero", "MagmaVents"},
        {"Zozedirudu"},
    };
    std::vector<std::vector<std::string>> found(tiers.size());
    for (const auto& dungeon : Dungeons::GetAllSubDungeons())
    {
        if (dungeon->Tier < 0)
        {
            continue;
        }
        found.at(static_cast<std::size_t>(dungeon->Tier)).push_back(dungeon->Id);
        const bool isBossTier =
            dungeon->Tier == 2 || dungeon->Tier == 5 || dungeon->Tier == 7 || dungeon->Tier == 8;
        EXPECT_EQ(dungeon->HasBoss(), isBossTier) << dungeon->Id;
    }
    EXPECT_EQ(found, tiers);
}

} // namespace
} // namespace game::testing
