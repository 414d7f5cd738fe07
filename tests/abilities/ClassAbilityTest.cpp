/*
 * Plays class abilities against a nine-cell board, a belt and a deck, and checks the state they
 * leave behind. The fixture registers small builders that wrap the real effect classes in bare
 * tiles. Each test then makes tiles by id, sets them off with Take, Use or Acquire, and reads back
 * hit points, belt, board or deck. The exception is the fusing test, which calls the effect
 * directly. Builders, perk lookup and stat listener must be in place before a tile is made or
 * taken, so SetUp installs them. Looped cases share one fixture, so each round resets the state
 * its result depends on.
 */
#include "content/TileFactory.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "effects/abilities/GlobalStatListener.h"
#include "effects/abilities/classes/Fear.h"
#include "effects/abilities/classes/HanasProtection.h"
#include "effects/abilities/classes/HolyFury.h"
#include "effects/abilities/classes/Reload.h"
#include "effects/abilities/classes/Renounce.h"
#include "effects/abilities/classes/Repent.h"
#include "effects/abilities/classes/SoulSurvivor.h"
#include "effects/abilities/classes/Volley.h"
#include "effects/base/TargetedEffect.h"
#include "effects/base/selectors/TargetTypeAllMonsters.h"
#include "effects/base/triggers/TriggerThisAcquired.h"
#include "effects/items/block/AddBlock.h"
#include "effects/items/confirmation/RequiresConfirmation.h"
#include "model/Ability.h"
#include "model/Belt.h"
#include "model/Hero.h"
#include "model/Minion.h"
#include "model/Trait.h"
#include "tasks/AddTileToBeltTask.h"
#include "tests/abilities/AbilityFixture.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// An instant ability whose effects run when it is taken.
std::shared_ptr<Tile> Instant(std::shared_ptr<Effect> effect, bool onAcquire = true)
{
    // With onAcquire the effect is wrapped so that the acquisition fires it; without it the effect
    // is added bare and has to react to the take by itself. SkipInventory keeps the tile from
    // using up a belt slot.
    auto tile = std::make_shared<Ability>();
    tile->SkipInventory = true;
    tile->Durability = std::make_unique<Stat>(0);
    tile->AddEffect(onAcquire ? std::make_shared<TriggerThisAcquired>(std::move(effect))
                              : std::move(effect));
    return tile;
}

std::shared_ptr<Tile> MonsterWith(int hp)
{
    auto monster = std::make_shared<Monster>();
    monster->Hp = std::make_unique<Stat>(hp);
    return monster;
}

// Adds the class-specific tiles, two hero forms and a stat listener to the common ability fixture.
class ClassAbilityTest : public AbilityFixture
{
protected:
    void SetUp() override
    {
        AbilityFixture::SetUp();
        Define("HolyFury", [] { return Instant(std::make_shared<HolyFury>()); });
        DefineAbility("Smite", [] { return EffectList{}; });
        // Renounce and SoulSurvivor go in bare. An extra TriggerThisAcquired around them would
        // change how they are set off, and Renounce must also work while it still lies on the
        // board.
        Define("Renounce", [] { return Instant(std::make_shared<Renounce>(), false); });
        Define("Reload", [] { return Instant(std::make_shared<Reload>(4)); });
        Define("Volley", [] { return Instant(std::make_shared<Volley>(1)); });
        Define("SoulSurvivor", [] { return Instant(std::make_shared<SoulSurvivor>(), false); });
        // Mite dies from a single point of damage, and Five gives the Fear test two monsters of
        // equal health.
        Define("Mite", [] { return MonsterWith(1); });
        Define("Five", [] { return MonsterWith(5); });
        for (const char* id : {"ShotA", "ShotB", "ShotC"})
        {
            Define(id,
                   []
                   {
                       auto shot = std::make_shared<Ability>();
                       // Reload brings back shots, so these three carry the flag; they have no
                       // effects that could disturb the counts.
                       shot->isShot = true;
                       shot->Durability = std::make_unique<Stat>(0);
                       return shot;
                   });
        }
        Define("Imp",
               []
               {
                   auto imp = std::make_shared<Minion>();
                   imp->Hp = std::make_unique<Stat>(2);
                   return imp;
               });
        // The target selector admits monsters, and Fear, last in the list, does the work on the
        // one chosen.
        DefineAbility("Fear",
                      []
                      {
                          return EffectList{std::make_shared<TargetedEffect>(),
                                            std::make_shared<TargetTypeAllMonsters>(),
                                            std::make_shared<Fear>()};
                      });
        DefineAbility("Repent",
                      [] {
                          return EffectList{std::make_shared<RequiresConfirmation>(),
                                            std::make_shared<Repent>()};
                      });
        TileFactory::SetPerkBuilderLookup(
            [](const std::string& id) -> TileFactory::PerkBuilder
            {
                if (id != "Queen" && id != "Priestess")
                {
                    // An empty builder means that the id is unknown; just the two forms that
                    // Renounce switches between can be built.
                    return {};
                }
                return [id]
                {
                    auto perk = std::make_shared<Trait>();
                    perk->Id = id;
                    // The name shows up in Renounce's description, where the test looks for "Queen
                    // form" or "Priestess form".
                    perk->Name = id + " form";
                    perk->EffectGenerator = [] { return std::make_shared<Effect>(); };
                    return perk;
                };
            });
        // Reload depends on what this listener has recorded, so it must be present before the
        // first shot is taken. It is pushed last, which lets the Reload test swap it through
        // back().
        Dungeon().GlobalEffects.push_back(std::make_shared<GlobalStatListener>());
    }

    // Puts a Brute in each of the nine cells not listed. With no free cell, nothing is dealt from
    // the deck and deck counts stay exact.
    void FillBoardBut(std::initializer_list<int> cells)
    {
        for (int cell = 0; cell < 9; ++cell)
        {
            if (std::find(cells.begin(), cells.end(), cell) == cells.end())
            {
                MonsterAt("Brute", cell);
            }
        }
    }
    // Puts a new tile into the belt through the timeline, without the board, and settles so that
    // listeners have seen the acquisition before the call returns.
    void Acquire(const std::string& id)
    {
        Timeline::Instance().QueueAction(std::make_shared<AddTileToBeltTask>(Make(id), true, true));
        Settle();
    }
    int DeckCount(const std::string& id)
    {
        const auto cards = Dungeon().DungeonDeck.Cards();
        return static_cast<int>(std::count_if(cards.begin(), cards.end(),
                                              [&id](const auto& card) { return card->Id == id; }));
    }
    // Id of the hero's first perk, or an empty string without perks. The tests keep the form in
    // front, so this tells which form she is in.
    std::string Form() { return TheHero().Perks.empty() ? "" : TheHero().Perks.front()->Id; }
};

// The belt has four slots: two Sparks leave room for two Smites, and four Sparks leave none.
// HolyFury itself must not take a slot, or the first case would yield one Smite.
TEST_F(ClassAbilityTest, HolyFuryFillsEveryEmptySlotWithASmite)
{
    struct Case
    {
        int carried;
        int smites;
    };
    for (const Case& c : {Case{2, 2}, Case{4, 0}})
    {
        SCOPED_TRACE(c.carried);
        ClearBelt();
        for (int slot = 0; slot < c.carried; ++slot)
        {
            CarryNew("Spark", slot);
        }
        // A monster has to remain, or the dungeon counts as over and the board no longer allows a
        // take.
        MonsterAt("Rat", 0);
        Take(*PlaceNew("HolyFury", 4));
        int smites = 0;
        for (const auto& tile : TheBelt().SafeNonNullTiles())
        {
            smites += tile->Id == "Smite" ? 1 : 0;
        }
        EXPECT_EQ(smites, c.smites);
    }
}

// Taken in one form it turns the priest into the other; lying on the board it offers the form
// she is not in, and changes its look the moment she changes.
TEST_F(ClassAbilityTest, RenounceSwitchesThePriestsFormAndOffersTheOtherOne)
{
    TheHero().Perks.push_back(TileFactory::PerkById("Priestess"));
    // Starting at 10 of 20 leaves room for both heals of 3, from 10 to 13 and then to 16, without
    // reaching the maximum.
    TheHero().Hp = std::make_unique<Stat>(10, 20);
    MonsterAt("Rat", 0);
    auto first = PlaceNew("Renounce", 4);
    // The second tile stays on the board during the first take, which shows that its text follows
    // the hero's current form and is not fixed when the tile is built.
    auto second = PlaceNew("Renounce", 5);
    EXPECT_THAT(second->GetDescription(), HasSubstr("card:PerkQueen\">Queen form"));

    Take(*first);
    EXPECT_EQ(Form(), "Queen");
    EXPECT_EQ(TheHero().CurrentHp(), 13);
    EXPECT_THAT(second->GetDescription(), HasSubstr("card:PerkPriestess\">Priestess form"));

    Take(*second);
    EXPECT_EQ(Form(), "Priestess");
    EXPECT_EQ(TheHero().CurrentHp(), 16);
}

TEST_F(ClassAbilityTest, ReloadConjuresUpToItsNumberOfTheShotsTakenThisDungeon)
{
    struct Case
    {
        std::vector<std::string> shots;
        int conjured;
    };
    // Six shots taken exceed Reload's number, so 4 come back; two taken stay below it, so just
    // those 2 do.
    for (const Case& c : {Case{{"ShotA", "ShotB", "ShotC", "ShotA", "ShotB", "ShotC"}, 4},
                          Case{{"ShotA", "ShotA"}, 2}})
    {
        SCOPED_TRACE(c.conjured);
        // A fresh listener forgets the shots of the previous case. Otherwise the second case would
        // have eight shots to choose from and conjure 4 instead of 2.
        Dungeon().GlobalEffects.back() = std::make_shared<GlobalStatListener>();
        TheBoard().Tiles.assign(9, nullptr);
        ClearBelt();
        MonsterAt("Rat", 0);
        for (const auto& shot : c.shots)
        {
            Acquire(shot);
            // Six shots would not fit into four slots. Emptying the belt after each one makes
            // room, while the listener's record remains.
            ClearBelt();
        }
        FillBoardBut({4});
        DeckOf({"Ogre"});
        Take(*PlaceNew("Reload", 4));
        EXPECT_EQ(DeckCount("ShotA") + DeckCount("ShotB") + DeckCount("ShotC"), c.conjured);
        // True for the second case alone, where the list starts and ends with ShotA. It shows that
        // repeats are kept and not merged into one card.
        if (c.shots.front() == c.shots.back())
        {
            EXPECT_EQ(DeckCount("ShotA"), 2) << "a shot taken twice comes back twice";
        }
    }
}

// The volley hurts every monster first; a kill then sends a copy of it into the deck, but only
// into a deck that holds a card.
TEST_F(ClassAbilityTest, VolleyHitsAllAndCyclesACopyOfItselfAfterAKill)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> deck;
        int copies;
    };
    for (const Case& c :
         {Case{"with a deck", {"Ogre", "Ogre", "Ogre"}, 1}, Case{"empty deck", {}, 0}})
    {
        SCOPED_TRACE(c.name);
        TheBoard().Tiles.assign(9, nullptr);
        // The Mite has 1 hit point and dies, which is the kill that the copy depends on. Both
        // Brutes must lose their point too, wherever they stand.
        auto mite = MonsterAt("Mite", 6);
        auto brute = MonsterAt("Brute", 7);
        auto other = MonsterAt("Brute", 0);
        DeckOf(c.deck);
        Take(*PlaceNew("Volley", 4));
        EXPECT_EQ(Hp(*mite), 0);
        EXPECT_EQ(Hp(*brute), 11);
        EXPECT_EQ(Hp(*other), 11);
        // The board has free cells, so the copy may already have been dealt from the deck.
        // Counting both places makes the result independent of that.
        int onBoard = 0;
        for (const auto& tile : TheBoard().Tiles)
        {
            onBoard += tile != nullptr && tile->Id == "Volley" ? 1 : 0;
        }
        EXPECT_EQ(DeckCount("Volley") + onBoard, c.copies);
    }
}

// Three minions face two ordinary monsters, so one minion has no monster left to trade for and is
// still spent. The boss keeps its 20 hit points.
TEST_F(ClassAbilityTest, SoulSurvivorTradesEveryMinionForANonBossMonster)
{
    for (int slot = 0; slot < 3; ++slot)
    {
        CarryNew("Imp", slot);
    }
    auto rat = MonsterAt("Rat", 6);
    auto ogre = MonsterAt("Ogre", 7);
    auto boss = MonsterAt("Boss", 8);
    Take(*PlaceNew("SoulSurvivor", 4));
    EXPECT_THAT(TheBelt().Minions(), IsEmpty());
    EXPECT_EQ(Hp(*rat), 0);
    EXPECT_EQ(Hp(*ogre), 0);
    EXPECT_EQ(Hp(*boss), 20);
}

// Cells 6 to 8 form the target's row. The Rat there has 3 hit points against the target's 5 and
// dies, while the other Five survives because equal is not weaker. The Rat in cell 3 is just as
// weak but stands in another row.
TEST_F(ClassAbilityTest, FearDestroysTheWeakerMonstersOfTheTargetsRowOnly)
{
    auto target = MonsterAt("Five", 6);
    auto weaker = MonsterAt("Rat", 7);
    auto equal = MonsterAt("Five", 8);
    auto otherRow = MonsterAt("Rat", 3);
    Use(*CarryNew("Fear", 0), *target);
    EXPECT_EQ(Hp(*target), 5);
    EXPECT_EQ(Hp(*weaker), 0);
    EXPECT_EQ(Hp(*equal), 5);
    EXPECT_EQ(Hp(*otherRow), 3);
}

TEST_F(ClassAbilityTest, HanasProtectionFusedWithACopyAddsItsBlock)
{
    // AddBlock goes in first and HanasProtection last, because the test reaches the latter through
    // back().
    const auto make = []
    {
        auto tile = std::make_shared<Ability>();
        tile->Durability = std::make_unique<Stat>(0);
        tile->AddEffect(std::make_shared<AddBlock>(3));
        tile->AddEffect(std::make_shared<HanasProtection>());
        return tile;
    };
    auto kept = make();
    auto fused = make();
    // Calls the fuse hook directly, with no belt involved. The kept tile's 3 block and the fused
    // copy's 3 make 6, and the description must show the new sum as well.
    kept->EffectsReadOnly().back()->OnFuse(fused.get());
    EXPECT_EQ(kept->BlockAdded(), 6);
    EXPECT_THAT(kept->GetDescription(), HasSubstr("Gain 6 #block"));
}

// The blessing is drawn with the run's generator, so a seed brings the same one back.
TEST_F(ClassAbilityTest, RepentTurnsACurseOfTheBoardIntoARandomBlessing)
{
    for (const char* id : {"Hope", "Grace", "Mercy"})
    {
        Define(id,
               []
               {
                   auto blessing = std::make_shared<Ability>();
                   blessing->IsBlessing = true;
                   blessing->Durability = std::make_unique<Stat>(0);
                   return blessing;
               });
    }
    TileFactory::SetAllTilesLookup(
        [this]
        {
            std::vector<std::shared_ptr<Tile>> all;
            // Curse is in the list although it is no blessing, so a draw that ignored IsBlessing
            // could return it and fail the test.
            for (const char* id : {"Curse", "Hope", "Grace", "Mercy"})
            {
                all.push_back(standIns[id]());
                // The builders called directly here leave the id unset, and the drawn tile is
                // recognised by its id.
                all.back()->Id = id;
            }
            return all;
        });
    std::string first;
    for (int round = 0; round < 2; ++round)
    {
        TheBoard().Tiles.assign(9, nullptr);
        // Restarting the generator from the same seed before each round is what makes the two
        // draws comparable.
        Meta().Rng = engine::Random(7);
        MonsterAt("Rat", 6);
        PlaceNew("Curse", 7);
        Use(*CarryNew("Repent", 0));
        ASSERT_NE(TheBoard().Tiles[7], nullptr);
        const std::string blessing = TheBoard().Tiles[7]->Id;
        EXPECT_TRUE(blessing == "Hope" || blessing == "Grace" || blessing == "Mercy") << blessing;
        // Round 0 stores its blessing and so compares it with itself; the comparison has force in
        // round 1.
        first = round == 0 ? blessing : first;
        EXPECT_EQ(blessing, first);
    }
    // The lookup captured this fixture and must not outlive it.
    TileFactory::SetAllTilesLookup({});
}

} // namespace
} // namespace game::testing
