#include "audio/Sounds.h"
#include "content/CardPools.h"
#include "content/TileFactory.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "core/assets/loaders/HeroAssets.h"
#include "effects/abilities/GlobalStatListener.h"
#include "effects/items/drafts/ChoosePerk.h"
#include "effects/items/forms/Trap.h"
#include "effects/perks/AttackPerks.h"
#include "effects/perks/DeckPerks.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "model/Ability.h"
#include "model/BattleState.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Item.h"
#include "model/Journey.h"
#include "model/Minion.h"
#include "model/Monster.h"
#include "model/RunSave.h"
#include "model/Trait.h"
#include "model/buffs/Burn.h"
#include "model/buffs/Marked.h"
#include "model/buffs/Stunned.h"
#include "presenters/FlightPresenter.h"
#include "presenters/MinionViews.h"
#include "presenters/headless/HeadlessFlightPresenter.h"
#include "presenters/headless/HeadlessMinionViews.h"
#include "rules/ActiveHeroManager.h"
#include "rules/BattleCalculator.h"
#include "rules/BeltManager.h"
#include "rules/HeroUtil.h"
#include "rules/ProcessorPipeline.h"
#include "tasks/DealDamageTask.h"
#include "tasks/DiscardItemFromBoardTask.h"
#include "tasks/EndMonsterBattleTask.h"
#include "tasks/ReplaceItemWithOneFromBoardTask.h"
#include "tasks/SpawnNextTileTask.h"
#include "tests/abilities/AbilityFixture.h"
#include "tests/support/Installed.h"
#include "text/Colors.h"
#include "text/strings/Errors.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

// A dungeon whose hero holds the perks a test gives: working copies, as the dungeon's start
// makes them, with their processors in the pipeline. The dungeon keeps its statistics.
class PerkEffectTest : public AbilityFixture
{
protected:
    static std::shared_ptr<Tile> ItemOf(ItemType type)
    {
        auto item = std::make_shared<Item>();
        item->ItemType = type;
        item->Durability = std::make_unique<Stat>(1);
        return item;
    }

    void SetUp() override
    {
        AbilityFixture::SetUp();
        Dungeon().GlobalEffects.push_back(std::make_shared<GlobalStatListener>());
        TheHero().Hp = std::make_unique<Stat>(20);
    }

    std::shared_ptr<Trait> Give(const std::string& id)
    {
        auto perk = TileFactory::PerkById(id);
        EXPECT_NE(perk, nullptr) << id;
        TheHero().Perks.push_back(perk);
        if (perk->Processor != nullptr)
        {
            ProcessorPipeline::Instance().AddProcessor(perk->Processor);
        }
        return perk;
    }

    template <class T> T* EffectOf(const std::shared_ptr<Trait>& perk)
    {
        return dynamic_cast<T*>(perk->Effect.get());
    }

    int Blow(Monster& monster)
    {
        return BattleCalculator::CalculateDamageDoneByHero(&TheHero(), &monster, &TheBelt());
    }

    GlobalStatListener& Stats()
    {
        return *dynamic_cast<GlobalStatListener*>(Dungeon().GlobalEffects.back().get());
    }

    // Three blessings for the catalogue's random picks, each its own id.
    void StandInBlessings()
    {
        static const std::vector<std::string> IDS = {"GraceA", "GraceB", "GraceC"};
        for (const auto& id : IDS)
        {
            Define(id,
                   []
                   {
                       auto blessing = std::make_shared<Ability>();
                       blessing->IsBlessing = true;
                       blessing->Cost = -1;
                       return blessing;
                   });
        }
        TileFactory::SetAllTilesLookup(
            [this]
            {
                std::vector<std::shared_ptr<Tile>> tiles;
                for (const auto& id : IDS)
                {
                    tiles.push_back(Make(id));
                }
                tiles.push_back(Make("Curse"));
                return tiles;
            });
    }

    std::vector<std::shared_ptr<Tile>> DeckAndBoard()
    {
        std::vector<std::shared_ptr<Tile>> tiles = Dungeon().DungeonDeck.CardsReadOnly();
        for (const auto& tile : TheBoard().SafeNonNullTiles())
        {
            tiles.push_back(tile);
        }
        return tiles;
    }

    void Discard(const std::shared_ptr<Tile>& tile)
    {
        Timeline::Instance().QueueAction(
            std::make_shared<DiscardItemFromBoardTask>(&TheBoard(), tile, nullptr, nullptr));
        Settle();
    }
};

class PerkBlowTest : public PerkEffectTest
{
public:
    using PerkEffectTest::CarryNew;
    using PerkEffectTest::Dungeon;
    using PerkEffectTest::MonsterAt;
    using PerkEffectTest::PlaceNew;
    using PerkEffectTest::Select;
    using PerkEffectTest::TheBelt;
    using PerkEffectTest::TheHero;
};

// The bonus a perk adds to the hero's blow against the battle's monster in cell 4, once the
// case has set the board and the belt up.
struct BlowCase
{
    const char* name;
    std::vector<const char*> perks;
    std::function<void(PerkBlowTest&, Monster&)> setUp;
    int bonus;
    // The perk must hear what the set-up does (it changes nothing the blow reads without it).
    bool setUpAfterPerks = false;
};

void Monsters(PerkBlowTest& t, std::vector<int> cells)
{
    for (const int cell : cells)
    {
        t.MonsterAt("Rat", cell);
    }
}

TEST_F(PerkBlowTest, EachPerkChangesTheBlowOnlyWhileItsConditionHolds)
{
    const std::vector<BlowCase> cases = {
        {"greedy below four gold",
         {"GreedyPerk"},
         [](auto& t, auto&) { t.Dungeon().Gold = 3; },
         -1},
        {"greedy at four gold", {"GreedyPerk"}, [](auto& t, auto&) { t.Dungeon().Gold = 4; }, 1},
        {"valiant with six monsters",
         {"Valiant"},
         [](auto& t, auto&) {
             Monsters(t, {0, 1, 2, 3, 5});
         },
         2},
        {"valiant with five monsters",
         {"Valiant"},
         [](auto& t, auto&) {
             Monsters(t, {0, 1, 2, 3});
         },
         0},
        {"martial artist with armour",
         {"MartialArtist"},
         [](auto& t, auto&) { t.Select(*t.CarryNew("Shield", 0)); },
         1},
        {"martial artist with a sword",
         {"MartialArtist"},
         [](auto& t, auto&) { t.Select(*t.CarryNew("Sword", 0)); },
         -1},
        {"pack rat with four tiles",
         {"PackRat"},
         [](auto& t, auto&)
         {
             for (int slot = 0; slot < 4; ++slot)
             {
                 t.CarryNew("Potion", slot);
             }
         },
         1},
        {"pack rat with three tiles",
         {"PackRat"},
         [](auto& t, auto&)
         {
             for (int slot = 0; slot < 3; ++slot)
             {
                 t.CarryNew("Potion", slot);
             }
         },
         0},
        {"beggar with an empty belt", {"Beggar"}, [](auto&, auto&) {}, 1},
        {"beggar with a potion", {"Beggar"}, [](auto& t, auto&) { t.CarryNew("Potion", 0); }, 0},
        {"bandit against a lone monster", {"Bandit"}, [](auto&, auto&) {}, 1},
        {"bandit against a monster with company",
         {"Bandit"},
         [](auto& t, auto&) { Monsters(t, {3}); },
         0},
        {"reaper against a wounded monster",
         {"Reaper"},
         [](auto&, Monster& m) { m.Hp->Update(-1); },
         1},
        {"reaper against a whole one", {"Reaper"}, [](auto&, auto&) {}, 0},
        {"scrapper against block", {"Scrapper"}, [](auto&, Monster& m) { m.Block = 1; }, 2},
        {"giantslayer against a boss",
         {"Giantslayer"},
         [](auto&, Monster& m) { m.IsBoss = true; },
         2},
        {"brawler against a stunned monster",
         {"Crafty"},
         [](auto&, Monster& m) { m.ApplyBuff(std::make_shared<Stunned>()); },
         1},
        {"elementalist against a burned monster",
         {"Elementalist"},
         [](auto&, Monster& m) { m.ApplyBuff(std::make_shared<Burn>(0)); },
         1},
        {"cannibal with three tombstones",
         {"Cannibal"},
         [](auto& t, auto&)
         {
             for (const int cell : {0, 1, 2})
             {
                 t.PlaceNew("Tombstone", cell);
             }
         },
         1},
        {"cannibal with two tombstones",
         {"Cannibal"},
         [](auto& t, auto&)
         {
             for (const int cell : {0, 1})
             {
                 t.PlaceNew("Tombstone", cell);
             }
         },
         0},
        {"privileged", {"Privileged"}, [](auto&, auto&) {}, -1},
        {"ventriloquist without a minion", {"Ventriloquist"}, [](auto&, auto&) {}, -1},
        {"riffraff", {"Riffraff"}, [](auto&, auto&) {}, -1},
        {"riffraff overwhelmed",
         {"Riffraff"},
         [](auto& t, auto&) {
             Monsters(t, {0, 1, 2, 3, 5});
         },
         0},
        {"warmonger with two swords",
         {"Warmonger"},
         [](auto& t, auto&)
         {
             t.Select(*t.CarryNew("Sword", 0));
             t.Select(*t.CarryNew("Sword", 1));
         },
         2},
        {"berserker and crusader with two swords at full health",
         {"Berserker", "Crusader"},
         [](auto& t, auto&)
         {
             t.Select(*t.CarryNew("Sword", 0));
             t.Select(*t.CarryNew("Sword", 1));
         },
         4},
        {"sneaky before the first blow",
         {"Sneaky"},
         [](auto&, auto&) { Effect::NotifyOnBattleBegin(&RunProvider()); },
         1},
        {"sneaky after it",
         {"Sneaky"},
         [](auto&, auto&)
         {
             Effect::NotifyOnBattleBegin(&RunProvider());
             Effect::NotifyHeroFinishedAttack();
         },
         0,
         true},
        {"sneaky after a minion fought first",
         {"Sneaky"},
         [](auto& t, auto&)
         {
             Effect::NotifyOnBattleBegin(&RunProvider());
             // The minion stands in from the belt, as one chosen for the fight does.
             auto bones = std::make_shared<Minion>();
             bones->Hp = std::make_unique<Stat>(3);
             t.TheBelt().SetTileAt(2, bones);
             ActiveHeroManager::Instance().ActiveUnit = bones.get();
             Effect::NotifyHeroFinishedAttack();
             ActiveHeroManager::Instance().ActiveUnit = &t.TheHero();
         },
         1,
         true},
        {"sneaky in the next battle",
         {"Sneaky"},
         [](auto&, auto&)
         {
             Effect::NotifyOnBattleBegin(&RunProvider());
             Effect::NotifyHeroFinishedAttack();
             Effect::NotifyOnBattleBegin(&RunProvider());
         },
         1,
         true},
    };
    for (const BlowCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        auto monster = MonsterAt("Brute", 4);
        Fight(*monster);
        if (!c.setUpAfterPerks)
        {
            c.setUp(*this, *monster);
        }
        const int without = Blow(*monster);
        for (const char* perk : c.perks)
        {
            Give(perk);
        }
        if (c.setUpAfterPerks)
        {
            c.setUp(*this, *monster);
        }
        EXPECT_EQ(Blow(*monster) - without, c.bonus);
    }
}

TEST_F(PerkEffectTest, BanditShrinksTheDeckAndAnarchistStrengthensEveryBurn)
{
    // The deck is built between dungeons, from the run hero's perks.
    Meta().Hero = std::make_unique<Hero>();
    const int deck = HeroUtil::MaxDeckSize(Meta().Hero.get());
    const int burn = Effect::BurnBonus(TheHero().Provider);
    Meta().Hero->Perks.push_back(TileFactory::PerkById("Bandit"));
    EXPECT_EQ(HeroUtil::MaxDeckSize(Meta().Hero.get()), deck - 1);
    Meta().Hero->Perks.push_back(TileFactory::PerkById("Intelligent"));
    EXPECT_EQ(HeroUtil::MaxDeckSize(Meta().Hero.get()), deck + 2);
    Give("Anarchist");
    EXPECT_EQ(Effect::BurnBonus(TheHero().Provider), burn + 1);
}

TEST_F(PerkEffectTest, JudicatorLightsUpOnTheBlowThatCrossesFifteenAndKeepsItsBonus)
{
    auto judicator = Give("Judicator");
    auto monster = MonsterAt("Brute", 4);
    Fight(*monster);
    const int before = Blow(*monster);
    Stats().HealthLost = 13;
    EXPECT_EQ(judicator->GetDescription(),
              "Per dungeon, once you've taken 15 damage, your base attack is +1 for the remainder "
              "of the dungeon (13/15)");
    DealDamageTask::Execute(&TheHero(), nullptr, 3, true, DamageType::Physical, false);
    EXPECT_EQ(Stats().HealthLost, 16);
    EXPECT_EQ(views.CountSound(Sounds::LEVEL_UP), 1);
    EXPECT_EQ(Blow(*monster), before + 1);
    EXPECT_TRUE(judicator->Effect->CanThisTileActivate(nullptr));
    DealDamageTask::Execute(&TheHero(), nullptr, 1, true, DamageType::Physical, false);
    EXPECT_EQ(views.CountSound(Sounds::LEVEL_UP), 1);
    EXPECT_EQ(judicator->GetDescription(),
              "Per dungeon, once you've taken 15 damage, your base attack is +1 for the remainder "
              "of the dungeon (15/15)");
}

TEST_F(PerkEffectTest, SalamanderRevivesOncePerDungeon)
{
    Give("Salamander");
    DealDamageTask::Execute(&TheHero(), nullptr, 99, true, DamageType::Physical, true);
    Settle();
    EXPECT_EQ(TheHero().CurrentHp(), 1);
    EXPECT_TRUE(TheHero().HasBuff("Regenerate"));
    DealDamageTask::Execute(&TheHero(), nullptr, 99, true, DamageType::Physical, true);
    Settle();
    EXPECT_LE(TheHero().CurrentHp(), 0);

    // The next dungeon's copy of the perk has its revival again.
    TheHero().Perks.clear();
    TheHero().Hp = std::make_unique<Stat>(20);
    Give("Salamander");
    DealDamageTask::Execute(&TheHero(), nullptr, 99, true, DamageType::Physical, true);
    Settle();
    EXPECT_EQ(TheHero().CurrentHp(), 1);
}

// The perk's sticker lights up and redraws when the revival happens, and only then.
TEST_F(PerkEffectTest, SalamandersStickerLightsUpOnItsRevivalOnly)
{
    struct Stickers final : HeadlessMinionViews
    {
        bool HasPerkSticker(const std::string& perkId) override { return perkId == "Salamander"; }
        void ShowFxAtPerkSticker(const std::string& perkId, const std::string& fx) override
        {
            shown.push_back(perkId + " " + fx);
        }
        void SyncPerkStickerAfter(const std::string& perkId, float realSeconds) override
        {
            synced.emplace_back(perkId, realSeconds);
        }
        std::vector<std::string> shown;
        std::vector<std::pair<std::string, float>> synced;
    };
    auto owned = std::make_unique<Stickers>();
    Stickers& stickers = *owned;
    MinionViews::Slot::Install(std::move(owned));
    Give("Salamander");
    DealDamageTask::Execute(&TheHero(), nullptr, 5, true, DamageType::Physical, true);
    Settle();
    EXPECT_TRUE(stickers.shown.empty()) << "a blow that does not kill leaves the sticker alone";
    DealDamageTask::Execute(&TheHero(), nullptr, 99, true, DamageType::Physical, true);
    Settle();
    EXPECT_EQ(stickers.shown,
              std::vector<std::string>{"Salamander " + std::string(EffectsAssets::UPGRADE)});
    ASSERT_EQ(stickers.synced.size(), 1u);
    EXPECT_EQ(stickers.synced.front().first, "Salamander");
    EXPECT_FLOAT_EQ(stickers.synced.front().second, 0.1f);
    // The spent revival does not light the sticker again.
    DealDamageTask::Execute(&TheHero(), nullptr, 99, true, DamageType::Physical, true);
    Settle();
    EXPECT_EQ(stickers.shown.size(), 1u);
    MinionViews::Slot::Install(nullptr);
}

// A parry heals the hero, not the monster it parried, once for each exchange of blows.
TEST_F(PerkEffectTest, FencerHealsTheHeroOnAParryOncePerExchange)
{
    Give("Fencer");
    TheHero().Hp->Update(-10);
    auto brute = MonsterAt("Brute", 4);
    brute->Hp->Update(-5);
    Fight(*brute);
    Effect::NotifyOnParry();
    Settle();
    EXPECT_EQ(TheHero().CurrentHp(), 12);
    EXPECT_EQ(brute->CurrentHp(), 7);
    Effect::NotifyOnParry();
    Settle();
    EXPECT_EQ(TheHero().CurrentHp(), 12) << "a second parry report of the same exchange";
    Effect::NotifyOnAfterAttackPhase();
    Effect::NotifyOnParry();
    Settle();
    EXPECT_EQ(TheHero().CurrentHp(), 14);
}

// Traps are built unarmed; the perk arms each one dealt onto the board, and nothing else it
// deals gains durability.
TEST_F(PerkEffectTest, TrapperArmsEveryTrapDealtOntoTheBoard)
{
    for (const bool isTrapper : {false, true})
    {
        SCOPED_TRACE(isTrapper ? "trapper" : "no perk");
        TearDown();
        SetUp();
        Define("Snare",
               []
               {
                   auto snare = std::make_shared<Item>();
                   snare->ItemType = ItemType::Trap;
                   snare->Cost = 2;
                   snare->SkipInventory = true;
                   snare->Durability = std::make_unique<Stat>(1);
                   snare->AddEffect(std::make_shared<game::Trap>());
                   return snare;
               });
        if (isTrapper)
        {
            Give("Trapper");
        }
        MonsterAt("Brute", 0);
        auto snare = Make("Snare");
        auto sword = Make("Sword");
        sword->AsItem()->Durability->Update(-1);
        DeckOf({"Ogre"});
        Dungeon().DungeonDeck.InsertCard(0, snare);
        Dungeon().DungeonDeck.InsertCard(0, sword);
        for (int deal = 0; deal < 2; ++deal)
        {
            Timeline::Instance().QueueAction(
                std::make_shared<SpawnNextTileTask>(&Dungeon().DungeonDeck, &TheBoard(), -1, true));
        }
        Settle();
        ASSERT_NE(TheBoard().IndexOfTile(snare.get()), -1);
        EXPECT_EQ(snare->AsItem()->Durability->Current(), isTrapper ? 1 : 0);
        const auto& effects = snare->EffectsReadOnly();
        EXPECT_EQ(std::any_of(effects.begin(), effects.end(),
                              [](const auto& effect) { return effect->IsTrapArmed(); }),
                  isTrapper);
        EXPECT_EQ(snare->IsAcquireable, !isTrapper) << "an armed trap cannot be bought";
        EXPECT_EQ(sword->AsItem()->Durability->Current(), 2);
    }
}

TEST_F(PerkEffectTest, StreetRatsFirstCountedTileIsFree)
{
    auto streetRat = Give("StreetRat");
    // A monster left keeps the dungeon open for takes.
    MonsterAt("Brute", 0);
    Dungeon().Gold = 10;
    auto sword = PlaceNew("Sword", 6);
    sword->AsItem()->Cost = 5;
    auto tombstone = PlaceNew("Tombstone", 7);
    auto second = PlaceNew("Sword", 8);
    second->AsItem()->Cost = 3;
    Take(*tombstone);
    EXPECT_FALSE(EffectOf<StreetRat>(streetRat)->HasAcquiredTile);
    Take(*sword);
    EXPECT_EQ(Dungeon().Gold, 10);
    EXPECT_TRUE(EffectOf<StreetRat>(streetRat)->HasAcquiredTile);
    Take(*second);
    EXPECT_EQ(Dungeon().Gold, 7);
}

// A perk whose effect no trait of the catalogue builds: the effect on a perk of its own.
template <class T> std::shared_ptr<Trait> PerkWith(const std::string& id)
{
    auto perk = std::make_shared<Trait>();
    perk->Id = id;
    perk->Effect = std::make_shared<T>();
    perk->GiveEffectATile();
    return perk;
}

TEST_F(PerkEffectTest, TheBerserkerEffectHitsFiveHarderOnlyWithTwoWeaponsSelected)
{
    struct Case
    {
        std::vector<const char*> selected;
        bool isMet;
    };
    for (const Case& c : {Case{{}, false}, Case{{"Sword"}, false}, Case{{"Sword", "Shield"}, false},
                          Case{{"Sword", "Bow"}, false}, Case{{"Sword", "Sword"}, true}})
    {
        SCOPED_TRACE(::testing::PrintToString(c.selected));
        TearDown();
        SetUp();
        auto ogre = MonsterAt("Ogre", 4);
        int slot = 0;
        for (const char* id : c.selected)
        {
            Select(*CarryNew(id, slot++));
        }
        const int plain = Blow(*ogre);
        auto perk = PerkWith<Berserker>("Berserker");
        TheHero().Perks.push_back(perk);
        const Effect& berserker = *perk->Effect;
        EXPECT_EQ(berserker.IsConditionMet(), c.isMet);
        EXPECT_EQ(berserker.CanThisTileActivate(nullptr), c.isMet) << "the sticker";
        EXPECT_EQ(Blow(*ogre) - plain, c.isMet ? 5 : 0);
        EXPECT_EQ(berserker.PrimaryAttributeString(), "+5");
        EXPECT_EQ(berserker.GetCantActivateReason(),
                  "Equip at least two weapons to activate this ability");
    }
}

TEST_F(PerkEffectTest, TheSecondRiffraffMakesOnlyTheFirstWeaponTakenCheaper)
{
    auto perk = PerkWith<RiffRaff2>("RiffRaff2");
    TheHero().Perks.push_back(perk);
    // A monster left keeps the dungeon open for takes.
    MonsterAt("Brute", 0);
    Dungeon().Gold = 20;
    auto shield = PlaceNew("Shield", 6);
    auto sword = PlaceNew("Sword", 7);
    auto second = PlaceNew("Sword", 8);
    for (const auto& item : {shield, sword, second})
    {
        item->AsItem()->Cost = 3;
    }
    EXPECT_EQ(shield->AsItem()->AdjustedCost(), 3) << "armour is no weapon";
    EXPECT_EQ(sword->AsItem()->AdjustedCost(), 2);
    Take(*shield);
    EXPECT_EQ(Dungeon().Gold, 17);
    EXPECT_EQ(second->AsItem()->AdjustedCost(), 2) << "taking armour does not use it up";
    Take(*sword);
    EXPECT_EQ(Dungeon().Gold, 15);
    EXPECT_EQ(second->AsItem()->AdjustedCost(), 3);
    Take(*second);
    EXPECT_EQ(Dungeon().Gold, 12);
}

TEST_F(PerkEffectTest, OneArmedHoldsOneItemAtATimeAndMakesItemsCheaper)
{
    Give("OneArmed");
    auto sword = CarryNew("Sword", 0);
    auto shield = CarryNew("Shield", 1);
    auto spark = CarryNew("Spark", 2);
    Select(*sword);
    Select(*shield);
    EXPECT_FALSE(TheBelt().IsTileSelected(shield.get()));
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), StringResource::Errors::ONE_ARMED);
    EXPECT_EQ(toasts.back(), "One Armed (perk): you can only equip one item at a time");
    Select(*sword);
    Select(*shield);
    EXPECT_TRUE(TheBelt().IsTileSelected(shield.get()));
    auto onBoard = PlaceNew("Sword", 6);
    onBoard->AsItem()->Cost = 3;
    EXPECT_EQ(onBoard->AsItem()->AdjustedCost(), 2);
    EXPECT_TRUE(TheHero().Perks.back()->Effect->CanThisTileActivate(spark.get()));
}

TEST_F(PerkEffectTest, TinkerCountsDiscardedItemsAndMendsAWornOne)
{
    auto tinker = Give("Tinker");
    auto worn = CarryNew("Sword", 0);
    worn->AsItem()->Durability->Update(-2);
    Discard(PlaceNew("Spark", 6));
    EXPECT_EQ(EffectOf<Tinker>(tinker)->ItemsDiscarded(), 0);
    Discard(PlaceNew("Potion", 6));
    EXPECT_EQ(tinker->GetDescription(), "For every 2 items you discard, restore 1 durability to a "
                                        "random item in your inventory (1/2)");
    Discard(PlaceNew("Potion", 6));
    EXPECT_EQ(EffectOf<Tinker>(tinker)->ItemsDiscarded(), 0);
    EXPECT_EQ(worn->AsItem()->Durability->Current(), 2);
}

TEST_F(PerkEffectTest, JesterGivesVisibleItemsAndAbilitiesCostsBelowFive)
{
    Give("Jester");
    auto rat = MonsterAt("Rat", 0);
    auto curse = PlaceNew("Curse", 1);
    std::vector<std::shared_ptr<Tile>> priced;
    for (const int cell : {2, 3, 4, 5})
    {
        priced.push_back(PlaceNew(cell % 2 == 0 ? "Sword" : "Spark", cell));
        if (auto* item = priced.back()->AsItem())
        {
            item->Cost = 9;
        }
        else
        {
            priced.back()->AsAbility()->Cost = 9;
        }
    }
    // A junk ability keeps its price, but the jest still passes over it.
    auto junk = PlaceNew("Spark", 8);
    junk->AsAbility()->SpriteColor = Colors::Ability::Red;
    junk->AsAbility()->Cost = 9;
    Discard(PlaceNew("Potion", 7));
    for (const auto& tile : priced)
    {
        const int cost = tile->AsItem() != nullptr ? tile->AsItem()->Cost : tile->AsAbility()->Cost;
        EXPECT_GE(cost, 0);
        EXPECT_LE(cost, 4);
    }
    EXPECT_EQ(curse->AsAbility()->Cost, 4);
    EXPECT_EQ(junk->AsAbility()->Cost, 9);
    EXPECT_EQ(views.CountSound(Sounds::JESTER_TRIGGERED), 5)
        << "once for each of the four repriced tiles and the junk, none for the rat and the curse";
}

// The board's stickers of the test: one object per perk id.
class StickerBoard final : public HeadlessMinionViews
{
public:
    engine::SceneObject* PerkStickerObject(const std::string& perkId) override
    {
        const auto found = stickers.find(perkId);
        return found != stickers.end() ? found->second : nullptr;
    }
    std::map<std::string, engine::SceneObject*> stickers;
};

// Each card's flight, with the deck's size when it set off.
class FlightLog final : public HeadlessFlightPresenter
{
public:
    struct Flown
    {
        std::string id;
        const engine::SceneObject* start;
        std::size_t deckSize;
    };
    void FlyCard(Tile& tile, const engine::SceneObject* start,
                 const engine::SceneObject* destination,
                 const std::function<void()>& departed) override
    {
        const DungeonState* dungeon = CurrentRun::Dungeon();
        flown.push_back({tile.Id, start, dungeon->DungeonDeck.CardsReadOnly().size()});
        HeadlessFlightPresenter::FlyCard(tile, start, destination, departed);
    }
    std::vector<Flown> flown;
};

// The cards a perk brings at a dungeon start fly from its sticker, and each joins the deck as
// it lands, not before it sets off.
TEST_F(PerkEffectTest, ThePerksCardsFlyFromTheirStickerIntoTheDeck)
{
    engine::Engine engine;
    engine::SceneObject& champion = engine.Scenes().CreateObject("Champion sticker");
    engine::SceneObject& rat = engine.Scenes().CreateObject("StreetRat sticker");
    Installed<MinionViews, StickerBoard> board;
    board->stickers = {{"Champion", &champion}, {"StreetRat", &rat}};
    Installed<FlightPresenter, FlightLog> flights;
    DeckOf({"Ogre"});
    Give("Champion");
    Give("StreetRat");
    Effect::NotifyOnDungeonStarted();
    Settle();
    ASSERT_EQ(flights->flown.size(), 6u);
    for (std::size_t i = 0; i < flights->flown.size(); ++i)
    {
        const FlightLog::Flown& card = flights->flown[i];
        SCOPED_TRACE(card.id);
        EXPECT_EQ(card.start, card.id == "Flex" ? &champion : &rat);
        EXPECT_EQ(card.deckSize, 1 + i) << "the cards before it have landed, it has not";
    }
    EXPECT_EQ(Dungeon().DungeonDeck.CardsReadOnly().size(), 7u);
    EXPECT_EQ(Dungeon().DungeonDeck.CardsReadOnly().front()->Id, "Ogre");
}

TEST_F(PerkEffectTest, AlchemistAndChampionShuffleTheirCardsIntoTheDeckFromTheRunsGenerator)
{
    std::vector<std::string> firstPotions;
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round);
        TearDown();
        SetUp();
        Meta().Rng = engine::Random(77);
        for (const char* potion : {"Tonic", "Elixir", "Draught", "Brew"})
        {
            Define(potion, [] { return ItemOf(ItemType::Potion); });
        }
        CardPools::LoadFromText("TileId,HeroClass,UnlockLevel,Rarity\nTonic,neutral,0,0\n"
                                "Elixir,neutral,0,0\nDraught,neutral,0,0\nBrew,neutral,0,0\n"
                                "Sword,neutral,0,0\n");
        DeckOf({"Ogre"});
        Give("Alchemist");
        Give("Champion");
        Effect::NotifyOnDungeonStarted();
        Settle();
        std::vector<std::string> potions;
        int flex = 0;
        for (const auto& card : Dungeon().DungeonDeck.CardsReadOnly())
        {
            if (card->AsItem() != nullptr && card->AsItem()->ItemType == ItemType::Potion)
            {
                potions.push_back(card->Id);
            }
            flex += card->Id == "Flex" ? 1 : 0;
        }
        EXPECT_EQ(potions.size(), 3u);
        EXPECT_EQ(flex, 3);
        EXPECT_EQ(Dungeon().DungeonDeck.CardsReadOnly().front()->Id, "Ogre");
        if (round == 0)
        {
            firstPotions = potions;
        }
        else
        {
            EXPECT_EQ(potions, firstPotions);
        }
    }
    CardPools::LoadFromText({});
}

TEST_F(PerkEffectTest, NecrodudeLowersTheMaximumAndLeavesTombstones)
{
    TheHero().Hp = std::make_unique<Stat>(12);
    Give("Necrodude");
    Effect::NotifyOnDungeonStarted();
    Settle();
    EXPECT_EQ(TheHero().MaxHp(), 10);
    EXPECT_EQ(TheHero().CurrentHp(), 10);
    MonsterAt("Brute", 0);
    auto rat = MonsterAt("Rat", 7);
    DealDamageTask::Execute(rat.get(), nullptr, 99, true, DamageType::Physical, true);
    Settle();
    ASSERT_NE(TheBoard().Tiles[7], nullptr);
    EXPECT_EQ(TheBoard().Tiles[7]->Id, "Tombstone");
    EXPECT_EQ(HeroUtil::HealthFromDiscard(PlaceNew("Sword", 6).get()), 0);
}

TEST_F(PerkEffectTest, TheChosenStrikesTheRowOfACurseThatLeavesTheBoard)
{
    Give("Priestess");
    auto left = MonsterAt("Brute", 0);
    auto right = MonsterAt("Brute", 2);
    auto curse = PlaceNew("Curse", 1);
    auto elsewhere = MonsterAt("Brute", 4);
    TheBoard().RemoveTile(curse.get());
    Settle();
    EXPECT_EQ(Hp(*left), 10);
    EXPECT_EQ(Hp(*right), 10);
    EXPECT_EQ(Hp(*elsewhere), 12);
    EXPECT_EQ(views.CountSound(Sounds::COMBAT_SPELL_HOLY_ATK), 1);
    auto sword = PlaceNew("Sword", 5);
    TheBoard().RemoveTile(sword.get());
    EXPECT_EQ(Hp(*elsewhere), 12);
    EXPECT_EQ(views.CountSound(Sounds::COMBAT_SPELL_HOLY_ATK), 1);
}

TEST_F(PerkEffectTest, ForesterReturnsTheFirstReplacedTileTwiceAndFreeOncePerDungeon)
{
    auto forester = Give("Forester");
    MonsterAt("Brute", 0);
    DeckOf({"Ogre"});
    auto sword = CarryNew("Sword", 0);
    sword->AsItem()->Durability->Update(-2);
    auto shield = CarryNew("Shield", 1);
    ASSERT_TRUE(ReplaceItemWithOneFromBoardTask::ChooseItemToReplace(TheBelt(), *sword));
    Settle();
    // A conjured card may be dealt on at once into an empty cell.
    std::vector<std::shared_ptr<Tile>> copies;
    for (const auto& card : DeckAndBoard())
    {
        if (card->Id == "Sword")
        {
            copies.push_back(card);
        }
    }
    ASSERT_EQ(copies.size(), 2u);
    for (const auto& copy : copies)
    {
        EXPECT_NE(copy, sword);
        EXPECT_EQ(copy->AsItem()->AdjustedCost(), 0);
        EXPECT_EQ(copy->AsItem()->Durability->Current(), 3);
    }
    EXPECT_FALSE(forester->Effect->CanThisTileActivate(nullptr));
    const std::size_t dealt = DeckAndBoard().size();
    ASSERT_TRUE(ReplaceItemWithOneFromBoardTask::ChooseItemToReplace(TheBelt(), *shield));
    Settle();
    EXPECT_EQ(DeckAndBoard().size(), dealt);
}

TEST_F(PerkEffectTest, PoetCopiesOneCostAbilitiesTakenFromTheBottomRowOnly)
{
    Give("Poet");
    DefineAbility(
        "Verse", [] { return EffectList{}; }, 1);
    Dungeon().Gold = 10;
    MonsterAt("Brute", 0);
    DeckOf({"Ogre", "Ogre"});
    Take(*PlaceNew("Verse", 4));
    int verses = 0;
    for (const auto& tile : TheBelt().SafeNonNullTiles())
    {
        verses += tile->Id == "Verse" ? 1 : 0;
    }
    EXPECT_EQ(verses, 1);
    Take(*PlaceNew("Verse", 7));
    verses = 0;
    for (const auto& tile : TheBelt().SafeNonNullTiles())
    {
        verses += tile->Id == "Verse" ? 1 : 0;
    }
    EXPECT_EQ(verses, 3);
}

TEST_F(PerkEffectTest, BrewerAddsOneSecondPotionAndSavageAFrenzyWhileThereIsRoom)
{
    Give("Brewer");
    Give("Savage");
    MonsterAt("Brute", 0);
    DeckOf({"Ogre", "Ogre"});
    Take(*PlaceNew("Potion", 7));
    int potions = 0;
    for (const auto& tile : TheBelt().SafeNonNullTiles())
    {
        potions += tile->Id == "Potion" ? 1 : 0;
    }
    EXPECT_EQ(potions, 2);

    auto rat = MonsterAt("Rat", 8);
    DealDamageTask::Execute(rat.get(), nullptr, 99, true, DamageType::Physical, true);
    Settle();
    int frenzies = 0;
    for (const auto& tile : TheBelt().SafeNonNullTiles())
    {
        frenzies += tile->Id == "Frenzy" ? 1 : 0;
    }
    EXPECT_EQ(frenzies, 1);
    // With the belt full the next death brings nothing.
    for (int slot = 0; slot < Belt::SLOT_COUNT; ++slot)
    {
        if (TheBelt().TileAt(slot) == nullptr)
        {
            CarryNew("Sword", slot);
        }
    }
    auto other = MonsterAt("Rat", 6);
    DealDamageTask::Execute(other.get(), nullptr, 99, true, DamageType::Physical, true);
    Settle();
    frenzies = 0;
    for (const auto& tile : TheBelt().SafeNonNullTiles())
    {
        frenzies += tile->Id == "Frenzy" ? 1 : 0;
    }
    EXPECT_EQ(frenzies, 1);
}

TEST_F(PerkEffectTest, AcquisitionsHealStrikeOrPayAsTheirPerksSay)
{
    Give("Sturdy");
    Give("Blessed");
    Give("Arcanist");
    // Full columns, so that nothing falls: a monster tops the middle one, none the right one.
    MonsterAt("Brute", 0);
    PlaceNew("Potion", 3);
    auto top = MonsterAt("Brute", 1);
    PlaceNew("Potion", 4);
    PlaceNew("Potion", 2);
    PlaceNew("Potion", 5);
    DeckOf({"Ogre", "Ogre", "Ogre"});
    Dungeon().Gold = 10;
    TheHero().Hp->Update(-10);
    Take(*PlaceNew("Shield", 6));
    EXPECT_EQ(TheHero().CurrentHp(), 12);
    auto spark = PlaceNew("Spark", 7);
    Take(*spark);
    EXPECT_EQ(TheHero().CurrentHp(), 13);
    EXPECT_EQ(Hp(*top), 11);
    // Nothing stands above the third column.
    Take(*PlaceNew("Spark", 8));
    EXPECT_EQ(Hp(*top), 11);
}

TEST_F(PerkEffectTest, MinerPaysItsGemsOnceAndRaisesEveryDungeonsMaximum)
{
    Meta().Hero = std::make_unique<Hero>();
    const int gems = Meta().Gems();
    // Taken as the perk-choice screen takes it.
    ChoosePerk::TakePerk(*TileFactory::PerkPrototypeById("Miner"));
    EXPECT_EQ(Meta().Gems(), gems + 100);
    ChoosePerk::TakePerk(*TileFactory::PerkPrototypeById("Stout"));
    EXPECT_EQ(Meta().Gems(), gems + 100);
    for (int dungeon = 0; dungeon < 2; ++dungeon)
    {
        TheHero().Perks.clear();
        TheHero().Hp = std::make_unique<Stat>(20);
        Give("Miner");
        Effect::NotifyOnDungeonStarted();
        Settle();
        EXPECT_EQ(TheHero().MaxHp(), 22);
        EXPECT_EQ(TheHero().CurrentHp(), 22);
    }
}

TEST_F(PerkEffectTest, ArmourAndWeaponsGiveThornsAndBlockUnderTheirPerks)
{
    Give("Thorny");
    auto shield = CarryNew("Shield", 0);
    Select(*shield);
    EXPECT_EQ(TheHero().BlockAmount(), 3);
    EXPECT_EQ(TheHero().GetThornsAmount(), 0);
    Select(*CarryNew("Shield", 1));
    EXPECT_GE(TheHero().BlockAmount(), 4);
    EXPECT_EQ(TheHero().GetThornsAmount(), 2);

    TearDown();
    SetUp();
    Give("Cautious");
    Select(*CarryNew("Sword", 0));
    Select(*CarryNew("Bow", 1));
    EXPECT_EQ(TheHero().BlockAmount(), 4);
    EXPECT_FALSE(TheHero().Perks.back()->Effect->CanParry());
}

TEST_F(PerkEffectTest, HornetPoisonsAfterABlowWithAWeaponOnly)
{
    Give("Hornet");
    auto brute = MonsterAt("Brute", 4);
    Fight(*brute);
    Select(*CarryNew("Shield", 0));
    Effect::NotifyHeroFinishedAttack();
    EXPECT_FALSE(brute->IsPoisoned());
    Select(*CarryNew("Sword", 1));
    Effect::NotifyHeroFinishedAttack();
    EXPECT_TRUE(brute->IsPoisoned());
}

TEST_F(PerkEffectTest, ChillFreezesOnTheFirstDamagingAttackOfABattleOnly)
{
    Give("Chill");
    auto brute = MonsterAt("Brute", 4);
    Fight(*brute);
    Effect::NotifyOnBattleBegin(&RunProvider());
    Effect::NotifyOnAfterEnemyAttack(brute.get());
    EXPECT_TRUE(brute->IsFrozen());
    brute->RemoveBuff(brute->Buffs().Find("Frozen").get());
    Effect::NotifyOnAfterEnemyAttack(brute.get());
    EXPECT_FALSE(brute->IsFrozen());
    // The next battle has its chance again.
    Effect::NotifyOnBattleBegin(&RunProvider());
    Effect::NotifyOnAfterEnemyAttack(brute.get());
    EXPECT_TRUE(brute->IsFrozen());
}

TEST_F(PerkEffectTest, RiffraffHidesFromALoneMonsterForThatBattle)
{
    Give("Riffraff");
    auto lone = MonsterAt("Brute", 7);
    MonsterAt("Brute", 0);
    auto crowded = MonsterAt("Brute", 1);
    Fight(*crowded);
    Effect::NotifyOnBattleBegin(&RunProvider());
    EXPECT_FALSE(HeroUtil::HasStealth(&TheHero()));
    Fight(*lone);
    Effect::NotifyOnBattleBegin(&RunProvider());
    EXPECT_TRUE(HeroUtil::HasStealth(&TheHero()));
    EndMonsterBattleTask::Execute(lone.get());
    Settle();
    EXPECT_FALSE(HeroUtil::HasStealth(&TheHero()));
}

TEST_F(PerkEffectTest, TheDungeonStartFillsTheBeltAndTheDeckForItsPerks)
{
    StandInBlessings();
    MonsterAt("Brute", 0);
    DeckOf({"Ogre"});
    Dungeon().Gold = 0;
    Give("Adventurer");
    Give("Devoted");
    Give("Ventriloquist");
    Effect::NotifyOnDungeonStarted();
    Settle();
    std::vector<std::string> belt;
    for (const auto& tile : TheBelt().SafeNonNullTiles())
    {
        belt.push_back(tile->Id);
    }
    EXPECT_NE(std::find(belt.begin(), belt.end(), "ShortSword"), belt.end());
    EXPECT_NE(std::find(belt.begin(), belt.end(), "ChainMail"), belt.end());
    EXPECT_NE(std::find(belt.begin(), belt.end(), "Matches"), belt.end());
    EXPECT_NE(std::find(belt.begin(), belt.end(), "MinionSkeleton"), belt.end());
    EXPECT_EQ(Dungeon().Gold, 0);
    std::vector<std::string> blessings;
    for (const auto& card : DeckAndBoard())
    {
        if (card->IsBlessing)
        {
            blessings.push_back(card->Id);
        }
    }
    ASSERT_EQ(blessings.size(), 3u);
    EXPECT_EQ(blessings[0], blessings[1]);
    EXPECT_EQ(blessings[1], blessings[2]);
}

TEST_F(PerkEffectTest, PureTurnsTheCursesOnTheBoardIntoBlessingsFromTheRunsGenerator)
{
    std::vector<std::string> first;
    for (int round = 0; round < 2; ++round)
    {
        TearDown();
        SetUp();
        Meta().Rng = engine::Random(5);
        StandInBlessings();
        Give("Pure");
        PlaceNew("Curse", 6);
        PlaceNew("Curse", 7);
        MonsterAt("Brute", 8);
        Effect::NotifyTransformed(&RunProvider(), "Queen");
        Settle();
        EXPECT_TRUE(TheBoard().Tiles[6]->IsCurse);
        Effect::NotifyTransformed(&RunProvider(), "Priestess");
        Settle();
        std::vector<std::string> now;
        for (const int cell : {6, 7})
        {
            ASSERT_NE(TheBoard().Tiles[static_cast<std::size_t>(cell)], nullptr);
            EXPECT_TRUE(TheBoard().Tiles[static_cast<std::size_t>(cell)]->IsBlessing);
            now.push_back(TheBoard().Tiles[static_cast<std::size_t>(cell)]->Id);
        }
        if (round == 0)
        {
            first = now;
        }
        else
        {
            EXPECT_EQ(now, first);
        }
    }
}

TEST_F(PerkEffectTest, GhostlyHidesAtTwoHealthAndScaredyCatBlocksWhileFleeing)
{
    Give("Ghostly");
    TheHero().Hp->Set(4);
    DealDamageTask::Execute(&TheHero(), nullptr, 1, true, DamageType::Physical, false);
    EXPECT_FALSE(HeroUtil::HasStealth(&TheHero()));
    DealDamageTask::Execute(&TheHero(), nullptr, 1, true, DamageType::Physical, false);
    EXPECT_TRUE(HeroUtil::HasStealth(&TheHero()));

    TearDown();
    SetUp();
    Give("ScaredyCat");
    auto brute = MonsterAt("Brute", 4);
    Fight(*brute);
    const int block = TheHero().BlockAmount();
    Effect::NotifyFlee();
    EXPECT_EQ(TheHero().BlockAmount(), block + 2);
    EndMonsterBattleTask::Execute(brute.get());
    Settle();
    EXPECT_EQ(TheHero().BlockAmount(), block);
    EXPECT_FALSE(TheHero().HasBuff("ScaredyCat"));
}

TEST_F(PerkEffectTest, SpawnedTilesArePoisonedOrCheapenedByTheirPerks)
{
    Give("Radioactive");
    Give("Sharpshooter");
    MonsterAt("Brute", 0);
    auto rat = Make("Rat");
    auto bow = Make("Bow");
    bow->AsItem()->Cost = 3;
    auto sword = Make("Sword");
    sword->AsItem()->Cost = 3;
    // Dealt from the deck, as a dungeon's tiles come.
    DeckOf({"Ogre"});
    for (const auto& tile : {rat, bow, sword})
    {
        Dungeon().DungeonDeck.InsertCard(0, tile);
    }
    for (int deal = 0; deal < 3; ++deal)
    {
        Timeline::Instance().QueueAction(
            std::make_shared<SpawnNextTileTask>(&Dungeon().DungeonDeck, &TheBoard(), -1, true));
    }
    Settle();
    ASSERT_NE(TheBoard().IndexOfTile(bow.get()), -1);
    EXPECT_TRUE(rat->AsMonster()->IsPoisoned());
    EXPECT_EQ(bow->AsItem()->AdjustedCost(), 2);
    EXPECT_EQ(sword->AsItem()->AdjustedCost(), 3);
}

TEST_F(PerkEffectTest, StabHitsHarderUnderStabbyAndPoisonsUnderToxicAndSniperPunishesTheMarked)
{
    struct Case
    {
        const char* name;
        std::vector<const char*> perks;
        bool marked;
        int extraDamage;
        bool poisons;
    };
    const std::vector<Case> cases = {
        {"stabby", {"Stabby"}, false, 1, false},
        {"toxic", {"Toxic"}, false, 0, true},
        {"sniper against the marked", {"Sniper"}, true, 3, false},
        {"sniper against the unmarked", {"Sniper"}, false, 0, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        int lost[2] = {0, 0};
        for (int withPerks = 0; withPerks < 2; ++withPerks)
        {
            TearDown();
            SetUp();
            if (withPerks == 1)
            {
                for (const char* perk : c.perks)
                {
                    Give(perk);
                }
            }
            auto brute = MonsterAt("Brute", 4);
            MonsterAt("Brute", 0);
            if (c.marked)
            {
                brute->ApplyBuff(std::make_shared<Marked>());
            }
            auto stab = CarryNew("Stab", 0);
            Use(*stab, *brute);
            lost[withPerks] = 12 - Hp(*brute);
            if (withPerks == 1)
            {
                EXPECT_EQ(brute->IsPoisoned(), c.poisons);
            }
        }
        EXPECT_GT(lost[0], 0);
        EXPECT_EQ(lost[1] - lost[0], c.extraDamage);
    }
}

TEST_F(PerkEffectTest, PeacefulHealsForADepletedWeaponOnly)
{
    Give("Peaceful");
    TheHero().Hp->Update(-10);
    auto shield = CarryNew("Shield", 0);
    Effect::NotifyDepleted(&RunProvider(), shield.get());
    Settle();
    EXPECT_EQ(TheHero().CurrentHp(), 10);
    auto bow = CarryNew("Bow", 1);
    Effect::NotifyDepleted(&RunProvider(), bow.get());
    Settle();
    EXPECT_EQ(TheHero().CurrentHp(), 14);
}

TEST_F(PerkEffectTest, ThePriestsFormsKeepTheirLooks)
{
    Give("Priestess");
    TheHero().HeroCardTemplatePath = HeroAssets::ShadowVadiTemplate;
    Effect::NotifyOnDungeonStarted();
    Settle();
    EXPECT_EQ(TheHero().HeroCardTemplatePath, HeroAssets::VADI_SPRITE_TEMPLATE);
    EXPECT_EQ(TheHero().HeroBubbleTemplatePath, HeroAssets::VADI_BUBBLE);

    TheHero().Perks.clear();
    Give("Queen");
    Effect::NotifyGameResume();
    EXPECT_EQ(TheHero().HeroCardTemplatePath, HeroAssets::ShadowVadiTemplate);
    EXPECT_EQ(TheHero().HeroBubbleTemplatePath, HeroAssets::ShadowVadiBubbleTemplate);
}

TEST_F(PerkEffectTest, GreedyGreetsAGainThatReachesFourGoldExactly)
{
    Give("GreedyPerk");
    const std::string greeting = "narrator " + Sounds::Velkin::VO_GEN_SURPRISE;
    const auto greetings = [&]
    { return std::count(views.journal.begin(), views.journal.end(), greeting); };
    struct Case
    {
        const char* name;
        int from;
        int change;
        long greeted;
    };
    const std::vector<Case> cases = {
        {"a gain of 1 from 3", 3, 1, 1},
        {"a gain of 2 from 3", 3, 2, 0},
        {"spending from 5 down to 4", 5, -1, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Dungeon().Gold = c.from;
        const long before = greetings();
        Dungeon().UpdateGold(c.change);
        EXPECT_EQ(greetings() - before, c.greeted);
    }
}

TEST_F(PerkEffectTest, ScoutHealsTheHeroWhenAMonsterIsMarked)
{
    Give("Scout");
    TheHero().Hp->Update(-10);
    auto brute = MonsterAt("Brute", 4);
    brute->Hp->Update(-5);
    brute->ApplyBuff(std::make_shared<Marked>());
    Settle();
    EXPECT_EQ(TheHero().CurrentHp(), 12);
    EXPECT_EQ(Hp(*brute), 7);
    brute->ApplyBuff(std::make_shared<Stunned>());
    Settle();
    EXPECT_EQ(TheHero().CurrentHp(), 12);
}

TEST_F(PerkEffectTest, TheRangerStartsWithVidoAndEveryDealtMonsterHitsHarderBelow)
{
    Give("Ranger");
    MonsterAt("Brute", 0);
    auto rat = Make("Rat");
    DeckOf({"Ogre"});
    Dungeon().DungeonDeck.InsertCard(0, rat);
    Effect::NotifyOnDungeonStarted();
    Settle();
    ASSERT_NE(TheBelt().TileAt(0), nullptr);
    EXPECT_EQ(TheBelt().TileAt(0)->Id, "VidoMinion");
    Timeline::Instance().QueueAction(
        std::make_shared<SpawnNextTileTask>(&Dungeon().DungeonDeck, &TheBoard(), -1, true));
    Settle();
    EXPECT_TRUE(rat->AsMonster()->HasBuff("RangerMonsterAttackBuff"));
}

TEST_F(PerkEffectTest, ABattleMagesBurnCheapensTheMeleeWeaponsOfTheMonstersRowOnly)
{
    Give("Battlemage");
    auto brute = MonsterAt("Brute", 4);
    auto sword = PlaceNew("Sword", 3);
    auto bow = PlaceNew("Bow", 5);
    auto below = PlaceNew("Sword", 7);
    for (const auto& item : {sword, bow, below})
    {
        item->AsItem()->Cost = 3;
    }
    brute->ApplyBuff(std::make_shared<Burn>(0));
    Settle();
    EXPECT_EQ(sword->AsItem()->AdjustedCost(), 2);
    EXPECT_EQ(bow->AsItem()->AdjustedCost(), 3);
    EXPECT_EQ(below->AsItem()->AdjustedCost(), 3);
}

TEST_F(PerkEffectTest, PlainProcessorsJoinThePipelineOnceAndEveryEffectStillActs)
{
    const int before = ProcessorPipeline::Instance().ProcessorCount();
    Give("Sturdy");
    Give("Forester");
    Give("Reaper");
    EXPECT_EQ(ProcessorPipeline::Instance().ProcessorCount(), before + 1);
    auto brute = MonsterAt("Brute", 4);
    Fight(*brute);
    brute->Hp->Update(-1);
    const int blow = Blow(*brute);
    TheHero().Perks.pop_back();
    EXPECT_EQ(Blow(*brute), blow - 1);
    TheHero().Hp->Update(-5);
    MonsterAt("Brute", 0);
    DeckOf({"Ogre"});
    Take(*PlaceNew("Shield", 6));
    EXPECT_EQ(TheHero().CurrentHp(), 17);
}

// Saved in the middle of a dungeon, the perks' counters and flags and the health the dungeon
// has cost come back as they were, and the perks carry on from them.
TEST_F(PerkEffectTest, ADungeonSavedWithPerkCountersResumesWithThem)
{
    auto journey = std::make_unique<Journey>();
    journey->Id = Journey::STANDARD_ID;
    Meta().CurrentJourney = std::move(journey);
    Meta().Hero = std::make_unique<Hero>();
    Give("Judicator");
    Give("Tinker");
    Give("StreetRat");
    MonsterAt("Brute", 0);
    DeckOf({"Ogre"});
    auto worn = CarryNew("Sword", 0);
    worn->AsItem()->Durability->Update(-2);
    Dungeon().Gold = 10;
    Take(*PlaceNew("Potion", 6));
    Discard(PlaceNew("Potion", 7));
    Stats().HealthLost = 13;

    SaveAndLoad();
    ASSERT_NE(CurrentRun::Dungeon(), nullptr);

    std::map<std::string, std::shared_ptr<Trait>> perks;
    for (const auto& perk : TheHero().Perks)
    {
        perks[perk->Id] = perk;
    }
    ASSERT_EQ(perks.size(), 3u);
    auto* tinker = EffectOf<Tinker>(perks["Tinker"]);
    auto* streetRat = EffectOf<StreetRat>(perks["StreetRat"]);
    ASSERT_TRUE(tinker != nullptr && streetRat != nullptr);
    EXPECT_EQ(tinker->ItemsDiscarded(), 1);
    EXPECT_TRUE(streetRat->HasAcquiredTile);
    EXPECT_EQ(perks["Judicator"]->GetDescription(),
              "Per dungeon, once you've taken 15 damage, your base attack is +1 for the remainder "
              "of the dungeon (13/15)");

    // The second discard mends the worn sword; the next tile costs its price.
    Discard(PlaceNew("Potion", 7));
    EXPECT_EQ(tinker->ItemsDiscarded(), 0);
    EXPECT_EQ(TheBelt().TileAt(0)->AsItem()->Durability->Current(), 2);
    auto priced = PlaceNew("Sword", 8);
    priced->AsItem()->Cost = 3;
    EXPECT_EQ(priced->AsItem()->AdjustedCost(), 3);
    DealDamageTask::Execute(&TheHero(), nullptr, 2, true, DamageType::Physical, false);
    EXPECT_EQ(views.CountSound(Sounds::LEVEL_UP), 1);
}

} // namespace
} // namespace game::testing
