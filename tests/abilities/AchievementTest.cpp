#include "core/Stat.h"
#include "core/View.h"
#include "effects/abilities/achievements/AchievementListeners.h"
#include "effects/items/minions/TagTeam.h"
#include "engine/Log.h"
#include "model/BattleState.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/Companion.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/Hero.h"
#include "model/Item.h"
#include "model/Monster.h"
#include "model/buffs/Poison.h"
#include "profile/CurrentPlatform.h"
#include "profile/DefaultPlatformClient.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "rules/AchievementUtil.h"
#include "rules/DeathPredictor.h"
#include "rules/DungeonUtil.h"
#include "tests/support/SteppedRunFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace game::testing
{
namespace
{

// The standard client, noting every achievement that reaches it.
class RecordingClient final : public DefaultPlatformClient
{
public:
    RecordingClient(const std::string& dataPath, std::vector<std::string>* reached)
        : DefaultPlatformClient(dataPath), _reached(reached)
    {
    }
    void ReportAchievement(const std::string& id) override
    {
        _reached->push_back(id);
        DefaultPlatformClient::ReportAchievement(id);
    }

private:
    std::vector<std::string>* _reached;
};

class NoView final : public View
{
public:
    void Sync() override {}
};

class AchievementTest : public SteppedRunFixture
{
protected:
    void SetUp() override
    {
        SteppedRunFixture::SetUp();
        PlatformSettings settings;
        settings.dataPath = CurrentPlatform::DataPath();
        settings.preferredClient = [this](const std::string& path)
        { return std::make_unique<RecordingClient>(path, &reachedClient); };
        CurrentPlatform::Install(std::move(settings));
        Storage::Instance().ActiveSave = SaveData::CreateNewSave();
        Dungeon().DungeonDeck.Empty();
        DungeonUtil::AddDungeonWideEffects();
    }
    void TearDown() override
    {
        CurrentPlatform::Flush();
        Storage::Instance().ActiveSave = nullptr;
        SteppedRunFixture::TearDown();
    }

    static std::vector<std::string> Kept()
    {
        std::vector<std::string> ids;
        for (const auto& [id, progress] : Storage::Instance().ActiveSave->AchievementProgress)
        {
            ids.push_back(id);
        }
        return ids;
    }

    std::shared_ptr<Monster> MonsterOf(const std::string& id, int hp, bool isBoss = false)
    {
        auto monster = MakeTile<Monster>(id);
        monster->Hp = std::make_unique<Stat>(hp);
        monster->IsBoss = isBoss;
        return monster;
    }

    void Fill(int deck, int board, int belt)
    {
        for (int i = 0; i < deck; ++i)
        {
            Dungeon().DungeonDeck.AddCard(MakeTile<Item>("Rock"));
        }
        for (int i = 0; i < board; ++i)
        {
            Place(MakeTile<Item>("Rock"), i);
        }
        for (int i = 0; i < belt; ++i)
        {
            Carry(MakeTile<Item>("Rock"), i);
        }
    }

    std::vector<std::string> reachedClient;
};

TEST_F(AchievementTest, TheDungeonStartAddsOneOfEachListenerInOrderAfterTheStatistics)
{
    const auto& effects = Dungeon().GlobalEffects;
    ASSERT_GE(effects.size(), 16u);
    const std::vector<std::string> expected = {typeid(AchievementBossKill).name(),
                                               typeid(AchievementParry).name(),
                                               typeid(AchievementKnifeThroughButter).name(),
                                               typeid(AchievementGoodMedicine).name(),
                                               typeid(AchievementPoisonEnemy).name(),
                                               typeid(AchievementLootHoarder).name(),
                                               typeid(DualGreatAxe).name(),
                                               typeid(WhatsYoursIsMine).name(),
                                               typeid(SleepMyChild).name(),
                                               typeid(Shocking).name(),
                                               typeid(TheOldSwitcheroo).name(),
                                               typeid(EveryDayImHustling).name(),
                                               typeid(LadyLancelot).name(),
                                               typeid(TrapperAchievement).name(),
                                               typeid(TheMightyVido).name(),
                                               typeid(LoyalCompanion).name()};
    std::vector<std::string> last;
    for (std::size_t i = effects.size() - 16; i < effects.size(); ++i)
    {
        const Effect& effect = *effects[i];
        last.push_back(typeid(effect).name());
    }
    EXPECT_EQ(last, expected);
}

TEST_F(AchievementTest, EachListenerReportsJustWhenItsConditionHolds)
{
    struct Case
    {
        const char* name;
        std::function<void()> act;
        std::vector<std::string> expected;
    };
    const auto bossDies = [this](const std::string& id, bool isBoss)
    {
        return [this, id, isBoss]
        {
            auto boss = MonsterOf(id, 10, isBoss);
            Effect::NotifyOnMonsterDeath(boss.get());
        };
    };
    const auto dungeonEndsWithGold = [this](int gold)
    {
        return [this, gold]
        {
            Dungeon().Gold = gold;
            Effect::NotifyDungeonComplete(nullptr);
        };
    };
    const auto dungeonEndsHolding = [this](int deck, int board, int belt)
    {
        return [this, deck, board, belt]
        {
            Fill(deck, board, belt);
            Effect::NotifyDungeonComplete(nullptr);
        };
    };
    const auto trapsArmed = [](int count)
    {
        return [count]
        {
            for (int i = 0; i < count; ++i)
            {
                Effect::NotifyTrapArmed(&RunProvider(), nullptr);
            }
        };
    };
    const auto zapWithCopiesInDeck = [this](int copies)
    {
        return [this, copies]
        {
            for (int i = 0; i < copies; ++i)
            {
                Dungeon().DungeonDeck.AddCard(Make("Zap"));
            }
            auto zap = Make("Zap");
            Effect::NotifyTileUsed(zap.get());
        };
    };
    const auto poisoned = [this](int before, int applied)
    {
        return [this, before, applied]
        {
            auto monster = Place(MonsterOf("Goblin", 20), 0);
            if (before > 0)
            {
                monster->Buffs().Set("Poison", std::make_shared<Poison>(before));
            }
            monster->ApplyBuff(std::make_shared<Poison>(applied));
        };
    };
    const auto targeted = [](std::shared_ptr<Tile> target, const std::string& by)
    {
        return [target, by]
        {
            auto aiming = MakeTile(by);
            Effect::NotifyOnTargeted(target.get(), aiming.get());
        };
    };
    const auto usedWithTopCard = [this](const std::string& used, const std::string& top)
    {
        return [this, used, top]
        {
            Dungeon().DungeonDeck.AddCard(MakeTile<Item>(top));
            Dungeon().DungeonDeck.AddCard(MakeTile<Item>("Rock"));
            auto tile = MakeTile(used);
            Effect::NotifyTileUsed(tile.get());
        };
    };
    const auto grailWithBossInDeck = [this](bool bossInDeck)
    {
        return [this, bossInDeck]
        {
            Dungeon().DungeonDeck.AddCard(MonsterOf("Rat", 3));
            Dungeon().DungeonDeck.AddCard(MonsterOf("Dragon", 40, bossInDeck));
            auto grail = MakeTile("QueensGrail");
            Effect::NotifyTileUsed(grail.get());
        };
    };
    const auto tranquilizerAgainst = [this](const std::string& monsterId)
    {
        return [this, monsterId]
        {
            auto monster = Place(MonsterOf(monsterId, 30, true), 4);
            BeginBattle(*monster);
            auto dart = MakeTile("Tranquilizer");
            Effect::NotifyTileUsed(dart.get());
        };
    };
    const auto companionAtLevel = [](int level)
    {
        return [level]
        {
            auto companion = MakeTile<Companion>("VidoMinion");
            companion->Level = level;
            Effect::NotifyOnCompanionLeveled(companion.get());
        };
    };
    const auto pierceArmouredMonster = [this](const std::string& weapon, int hpLeft)
    {
        return [this, weapon, hpLeft]
        {
            auto monster = Place(MonsterOf("Knight", 6), 4);
            monster->Armor = 2;
            monster->Hp->Set(hpLeft);
            BeginBattle(*monster);
            auto held = Carry(Make(weapon), 0);
            TheBelt().SelectTile(held, true);
            Effect::NotifyHeroFinishedAttack();
        };
    };
    const auto discardWhilePoisoned = [this](bool isPoisoned)
    {
        return [this, isPoisoned]
        {
            if (isPoisoned)
            {
                TheHero().Buffs().Set("Poison", std::make_shared<Poison>(1));
            }
            auto rock = MakeTile<Item>("Rock");
            Effect::NotifyTileDiscarded(rock.get());
        };
    };

    // The exchange the forecast called fatal (or not), with a tag-team tile selected (or not),
    // that the hero survives (or not).
    const auto exchange = [this](bool tagTeam, int forecastHp, int hpAfter)
    {
        return [this, tagTeam, forecastHp, hpAfter]
        {
            auto tile = Carry(MakeTile<Item>(tagTeam ? "Whistle" : "Rock"), 0);
            if (tagTeam)
            {
                tile->AddEffect(std::make_shared<TagTeam>());
            }
            TheBelt().SelectTile(tile, true);
            DeathPredictor::LastOutcome = DeathPredictor::Outcome{forecastHp, 5};
            Effect::NotifyHeroBeganAttack(&RunProvider());
            TheHero().Hp->Set(hpAfter);
            Effect::NotifyHeroFinishedAttack();
        };
    };

    const std::vector<std::string> none;
    const std::vector<Case> cases = {
        {"the goblin king", bossDies("GobloidKing", true), {"defeat_waggu"}},
        {"a skeleton king", bossDies("SkeletonKing", true), {"defeat_calacas"}},
        {"a boss without an achievement", bossDies("Nobody", true), none},
        {"not a boss", bossDies("GobloidKing", false), none},
        {"a parry", [] { Effect::NotifyOnParry(); }, {"parry_attack"}},
        {"15 gold", dungeonEndsWithGold(15), {"every_day_im_hustling"}},
        {"14 gold", dungeonEndsWithGold(14), none},
        {"14 tiles left", dungeonEndsHolding(10, 2, 2), {"loot_hoarder"}},
        {"13 tiles left", dungeonEndsHolding(9, 2, 2), none},
        {"the 7th trap", trapsArmed(7), none},
        {"the 8th trap", trapsArmed(8), {"trapper"}},
        {"Zap for 5", zapWithCopiesInDeck(3), none},
        {"Zap for 6", zapWithCopiesInDeck(4), {"shocking"}},
        {"a clean monster poisoned 3", poisoned(0, 3), {"poison_enemy"}},
        {"a clean monster poisoned 2", poisoned(0, 2), none},
        {"poison 1 merged into 1", poisoned(1, 1), none},
        {"poison 2 merged into 1", poisoned(1, 2), {"poison_enemy"}},
        {"Dual Wield on the Great Axe",
         targeted(MakeTile<Item>("GreatAxe"), "DualWield"),
         {"two_axe_zero_problem"}},
        {"Dual Wield on a sword", targeted(MakeTile<Item>("Sword"), "DualWield"), none},
        {"Soul Link on a golem at 1",
         targeted(MonsterOf("TrashGolem", 1), "SoulLink"),
         {"the_old_switcheroo"}},
        {"Soul Link on a golem at 2", targeted(MonsterOf("TrashGolem", 2), "SoulLink"), none},
        {"Heist over the rapier", usedWithTopCard("Heist", "RoyalRapier"), {"whats_yours_is_mine"}},
        {"Heist over a sword", usedWithTopCard("Heist", "Sword"), none},
        {"the grail with a boss to come", grailWithBossInDeck(true), {"lady_lancelot"}},
        {"the grail without", grailWithBossInDeck(false), none},
        {"a dart against Voduvavo", tranquilizerAgainst("Voduvavo"), {"sleep_my_child"}},
        {"a dart against another boss", tranquilizerAgainst("Dragon"), none},
        {"the companion at level 3", companionAtLevel(3), {"the_mighty_vido"}},
        {"the companion at level 2", companionAtLevel(2), none},
        {"a piercing kill through armour",
         pierceArmouredMonster("Spear", 0),
         {"knife_through_butter"}},
        {"a plain kill through armour", pierceArmouredMonster("Sword", 0), none},
        {"a piercing blow that does not kill", pierceArmouredMonster("Spear", 1), none},
        {"a discard while poisoned", discardWhilePoisoned(true), {"good_medicine"}},
        {"a discard while well", discardWhilePoisoned(false), none},
        {"a foretold death survived with the tag team", exchange(true, 0, 3), {"loyal_companion"}},
        {"a foretold death survived alone", exchange(false, -2, 3), none},
        {"a foretold win with the tag team", exchange(true, 4, 3), none},
        {"a foretold death that came", exchange(true, 0, 0), none},
    };
    // The forecast is only read for a hero the player sees.
    NoView heroView;
    TheHero().SetView(&heroView);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Every case in a fresh dungeon: new listeners, empty board, belt and deck.
        Storage::Instance().ActiveSave->AchievementProgress.clear();
        Dungeon().GlobalEffects.clear();
        Dungeon().DungeonDeck.Empty();
        Dungeon().Battle = nullptr;
        Dungeon().Gold = 0;
        TheBoard().Tiles.assign(Board::BOARD_TILE_COUNT, nullptr);
        for (const auto& selected : TheBelt().SelectedTiles())
        {
            TheBelt().SelectTile(selected, false);
        }
        for (int slot = 0; slot < Belt::SLOT_COUNT; ++slot)
        {
            TheBelt().SetTileAt(slot, nullptr);
        }
        TheHero().Buffs() = BuffMap();
        TheHero().Hp = std::make_unique<Stat>(20);
        DeathPredictor::LastOutcome.reset();
        DungeonUtil::AddDungeonWideEffects();
        c.act();
        EXPECT_EQ(Kept(), c.expected);
    }
    TheHero().SetView(nullptr);
    DeathPredictor::LastOutcome.reset();
}

TEST_F(AchievementTest, ABossWithoutAnAchievementIsLoggedByBothTheLookupAndTheListener)
{
    std::vector<std::string> errors;
    const auto token = engine::Log::Received().Subscribe(
        [&errors](engine::LogLevel level, const std::string& message)
        {
            if (level == engine::LogLevel::Error)
            {
                errors.push_back(message);
            }
        });
    auto stranger = MonsterOf("Nobody", 10, true);
    Effect::NotifyOnMonsterDeath(stranger.get());
    engine::Log::Received().Unsubscribe(token);
    EXPECT_EQ(errors, (std::vector<std::string>{"No achievement ID found for Nobody",
                                                "Could not find achievement for boss : Nobody"}));
    EXPECT_TRUE(Kept().empty());
}

TEST_F(AchievementTest, AnAchievementEarnedAgainIsKeptAndPassedOnOnceUnlessResynced)
{
    Effect::NotifyOnParry();
    Effect::NotifyOnParry();
    CurrentPlatform::ReportAchievement("parry_attack", false);
    EXPECT_EQ(Kept(), std::vector<std::string>{"parry_attack"});
    EXPECT_EQ(Storage::Instance().ActiveSave->AchievementProgress.at("parry_attack"),
              CurrentPlatform::ACHIEVED_PROGRESS);
    EXPECT_EQ(reachedClient, std::vector<std::string>{"parry_attack"});

    CurrentPlatform::ReportAchievement("parry_attack", true);
    EXPECT_EQ(reachedClient, (std::vector<std::string>{"parry_attack", "parry_attack"}))
        << "the settings' re-sync passes every kept id on again";

    CurrentPlatform::Flush();
    const auto reloaded = SaveData::Load(Storage::Instance().ActiveSave->SlotIndex);
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->AchievementProgress.count("parry_attack"), 1u) << "and it was saved";
}

TEST(AchievementUtilTest, TheTablesNameEveryBossAndHeroAndNothingElse)
{
    EXPECT_EQ(AchievementUtil::LocalIds().size(), 34u);
    EXPECT_EQ(AchievementUtil::GetAchivementIdForBoss("Cardoso"), "defeat_cardoso");
    EXPECT_EQ(AchievementUtil::GetAchivementIdForBoss("Goblin"), std::nullopt);
    EXPECT_EQ(AchievementUtil::GetAchivementIdForHero(HeroClass::hunter), "win_yorwen");
    EXPECT_EQ(AchievementUtil::GetAchivementIdForHero(HeroClass::neutral), std::nullopt);
    EXPECT_EQ(AchievementUtil::Ids()->AscensionVictory(), "ascension_victory");
    EXPECT_TRUE(AchievementUtil::Ids()->LocalIdToPlatformMap.empty());
    const AchievementUtil::Ios ios;
    EXPECT_EQ(ios.LocalIdToPlatformMap.at("complete_tutorial"), "graduation_day");
    EXPECT_EQ(ios.LocalIdToPlatformMap.at("trapper"), "trapper");
    EXPECT_EQ(AchievementUtil::Steam().LocalIdToPlatformMap.size(), 34u);
}

} // namespace
} // namespace game::testing
