#include "content/TileFactory.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "engine/Log.h"
#include "engine/json/ObjectMapping.h"
#include "model/Belt.h"
#include "model/Buff.h"
#include "model/BuffMap.h"
#include "model/CurrentRun.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Journey.h"
#include "model/Minion.h"
#include "model/Monster.h"
#include "model/RunSave.h"
#include "model/Trait.h"
#include "profile/CurrentPlatform.h"
#include "rules/BeltManager.h"
#include "rules/HeroUtil.h"
#include "tasks/AddTileToBeltFromBoardTask.h"
#include "tasks/FleeBattleTask.h"
#include "tasks/SpawnNextTileTask.h"
#include "tests/abilities/AbilityFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

// The dungeon as the run's save holds it, member by member.
engine::JsonValue SavedRun()
{
    return engine::ParseJson(CurrentRun::Instance().AsJson()).at("_dungeonState");
}

// A dungeon of a saved journey, quit and continued in the middle: whatever a tile aims at or
// keeps must still be there afterwards, and its next use must do what it did before.
class ContinuedTargetsTest : public AbilityFixture
{
protected:
    void SetUp() override
    {
        AbilityFixture::SetUp();
        auto journey = std::make_unique<Journey>();
        journey->Id = Journey::STANDARD_ID;
        Meta().CurrentJourney = std::move(journey);
        TheHero().GetHp()->Set(10);
        Dungeon().Gold = 20;
    }

    // Quits and continues; the continued run saves exactly what was saved.
    void Continue()
    {
        const engine::JsonValue before = SavedRun();
        SaveAndLoad();
        const engine::JsonValue after = SavedRun();
        for (const auto& [key, value] : before.items())
        {
            if (key == "Hero")
            {
                continue;
            }
            EXPECT_TRUE(after.contains(key) && after.at(key) == value)
                << key << " is saved otherwise after the continue";
        }
        // The dungeon hero's looks come from its class on a load; what it carries does not.
        for (const char* member : {"Perks", "Buffs", "BuffOrder", "Hp", "Attack"})
        {
            EXPECT_EQ(after.at("Hero").at(member), before.at("Hero").at(member))
                << "the hero's " << member << " are saved otherwise after the continue";
        }
    }

    // A wounded minion in the first slot, the first minion of the belt.
    Minion& WoundedMinion()
    {
        auto minion = Carry(Make("MinionSkeleton"), 0);
        EXPECT_NE(minion->AsMinion(), nullptr);
        minion->AsMinion()->GetHp()->Set(1);
        return *minion->AsMinion();
    }

    Minion* FirstMinion()
    {
        const auto minions = Dungeon().Belt->Minions();
        return minions.empty() ? nullptr : minions.front().get();
    }
};

// The companion heals of the hunter aim at the belt's first minion. After a continue they still
// do: the minion is healed, the hero is not.
TEST_F(ContinuedTargetsTest, CompanionHealsStillHealTheCompanionAfterAContinue)
{
    struct Case
    {
        const char* id;
        bool isTakenFromTheBoard;
    };
    for (const Case& c :
         {Case{"SoothePet", true}, Case{"TrainPet", true}, Case{"WildflowerCrown", false}})
    {
        SCOPED_TRACE(c.id);
        ClearBelt();
        TheBoard().Tiles.assign(9, nullptr);
        // A monster left, so that the dungeon is not over and the board still takes.
        MonsterAt("Ogre", 0);
        TheHero().GetHp()->Set(10);
        WoundedMinion();
        const auto tile = c.isTakenFromTheBoard ? PlaceNew(c.id, 4) : CarryNew(c.id, 1);

        Continue();

        Minion* minion = FirstMinion();
        ASSERT_NE(minion, nullptr);
        ASSERT_EQ(minion->CurrentHp(), 1);
        const int heroBefore = TheHero().CurrentHp();
        if (c.isTakenFromTheBoard)
        {
            const auto loaded = TheBoard().Tiles[4];
            ASSERT_NE(loaded, nullptr);
            AddTileToBeltFromBoardTask::Execute(loaded, true, nullptr);
            Settle();
        }
        else
        {
            const auto loaded = TheBelt().TileAt(1);
            ASSERT_NE(loaded, nullptr);
            Use(*loaded);
        }
        EXPECT_GT(FirstMinion()->CurrentHp(), 1) << "the companion is healed";

        if (c.isTakenFromTheBoard)
        {
            EXPECT_EQ(TheHero().CurrentHp(), heroBefore) << "the hero is not";
        }
    }
}

// The haunted blade bleeds the hero for every tile dealt onto the board while it is carried,
// before a continue and after it.
TEST_F(ContinuedTargetsTest, TheHauntedBladeStillBleedsTheHeroAfterAContinue)
{
    CarryNew("HauntedBlade", 0);
    MonsterAt("Ogre", 0);
    DeckOf({"Rat", "Rat"});
    Timeline::Instance().QueueAction(
        std::make_shared<SpawnNextTileTask>(&Dungeon().DungeonDeck, &TheBoard(), 4, true));
    Settle();
    ASSERT_EQ(TheHero().CurrentHp(), 9);

    Continue();

    Timeline::Instance().QueueAction(
        std::make_shared<SpawnNextTileTask>(&Dungeon().DungeonDeck, &TheBoard(), 5, true));
    Settle();
    EXPECT_EQ(TheHero().CurrentHp(), 8);
}

// The riffraff's stealth against a monster alone in its row lasts for that battle only: a flight
// takes it away, also from a battle quit and continued in the middle.
TEST_F(ContinuedTargetsTest, TheRiffraffsStealthIsTakenAwayAtTheEndOfAContinuedBattle)
{
    TheHero().Perks.push_back(TileFactory::PerkById("Riffraff"));
    auto rat = MonsterAt("Rat", 4);
    MonsterAt("Ogre", 0);
    TheHero().GetHp()->Set(20);
    EnterBattle(*rat);
    ASSERT_TRUE(HeroUtil::HasStealth(&TheHero()));

    Continue();

    ASSERT_TRUE(HeroUtil::HasStealth(&TheHero()));
    Monster* loaded = TheBoard().Tiles[4] != nullptr ? TheBoard().Tiles[4]->AsMonster() : nullptr;
    ASSERT_NE(loaded, nullptr);
    // The continued battle begins again; the hero already hides, so no second stealth is given.
    EnterBattle(*loaded);
    ASSERT_NE(Dungeon().Battle, nullptr);
    Timeline::Instance().QueueAction(std::make_shared<FleeBattleTask>());
    Settle();
    EXPECT_EQ(Dungeon().Battle, nullptr);
    EXPECT_FALSE(HeroUtil::HasStealth(&TheHero()));
}

// A save written by another build: a heal's target selector and a damage's target of a class
// this game does not know, or not written at all. The run still loads whole, those members keep
// the tile's default (the heal goes to the hero, the damage to no one), and an unknown class is
// named in the log.
TEST_F(ContinuedTargetsTest, AnUnknownOrMissingTargetInASaveLoadsWithTheDefault)
{
    struct Case
    {
        const char* name;
        std::string selector;
        std::string target;
        bool isLogged;
    };
    const std::vector<Case> cases{
        {"unknown classes", "\"$type\": \"GonePetProvider\"", "\"$type\": \"GoneHero\"", true},
        {"an older save", "", "", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ClearBelt();
        TheBoard().Tiles.assign(9, nullptr);
        MonsterAt("Ogre", 0);
        TheHero().GetHp()->Set(10);
        WoundedMinion();
        CarryNew("WildflowerCrown", 1);
        CarryNew("HauntedBlade", 2);
        DeckOf({"Rat"});
        CurrentRun::Instance().SaveToFile(true);
        RunSave::Flush();
        std::string text = CurrentPlatform::ReadFile(CurrentRun::SAVE_FILE_NAME);
        const auto replace = [&text](const std::string& from, const std::string& to)
        {
            const auto at = text.find(from);
            ASSERT_NE(at, std::string::npos) << from;
            text.replace(at, from.size(), to);
        };
        if (c.selector.empty())
        {
            // An older build wrote neither member.
            for (const char* key : {"\"_targetSelector\"", "\"Target\""})
            {
                const auto at = text.find(key);
                ASSERT_NE(at, std::string::npos) << key;
                const auto from = text.rfind(',', at);
                text.erase(from, text.find('}', at) + 1 - from);
            }
        }
        else
        {
            replace("\"$type\": \"FirstMinionProvider\"", c.selector);
            replace("\"$type\": \"ValueProvider.Hero\"", c.target);
        }
        CurrentPlatform::WriteFile(CurrentRun::SAVE_FILE_NAME, text).wait();
        std::vector<std::string> warnings;
        const auto token = engine::Log::Received().Subscribe(
            [&warnings](engine::LogLevel level, const std::string& line)
            {
                if (level == engine::LogLevel::Warning)
                {
                    warnings.push_back(line);
                }
            });
        Timeline::Instance().ClearQueue();
        CurrentRun::Load();
        engine::Log::Received().Unsubscribe(token);
        ASSERT_NE(CurrentRun::Dungeon(), nullptr) << "the run loads";
        BeltManager::Instance().SetCurrentBelt(Dungeon().Belt.get());
        ASSERT_NE(TheBelt().TileAt(1), nullptr);
        ASSERT_NE(TheBelt().TileAt(2), nullptr);
        EXPECT_EQ(TheBelt().TileAt(2)->Id, "HauntedBlade");
        const auto named = [&warnings](const char* key)
        {
            return std::any_of(warnings.begin(), warnings.end(),
                               [key](const std::string& line)
                               { return line.find(key) != std::string::npos; });
        };
        EXPECT_EQ(named("HealTarget._targetSelector"), c.isLogged);
        EXPECT_EQ(named("ApplyDamageTo.Target"), c.isLogged);

        const int hero = TheHero().CurrentHp();
        Use(*TheBelt().TileAt(1));
        EXPECT_EQ(FirstMinion()->CurrentHp(), 1) << "no selector: the companion is not reached";
        EXPECT_GT(TheHero().CurrentHp(), hero);
    }
}

} // namespace
} // namespace game::testing
