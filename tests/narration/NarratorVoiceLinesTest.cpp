#include "audio/GameBanks.h"
#include "audio/LoopingSoundManager.h"
#include "audio/Sounds.h"
#include "effects/sound/VelkinSoundBoard.h"
#include "engine/audio/AudioSystem.h"
#include "engine/json/ObjectMapping.h"
#include "model/Ability.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Item.h"
#include "model/Monster.h"
#include "presenters/NarratorStage.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "rules/DungeonUtil.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RunFixture.h"
#include "tests/support/SoundProbe.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace game
{
namespace
{

using Lines = Sounds::Velkin;
using testing::MakeTile;

// How a line reaches the player: a kept instance at the narrator's rate, a kept instance as the
// bank wrote it, or fire and forget.
enum class Way
{
    Rated,
    Plain,
    OneShot,
};

// What his face follows: the kept line's meter, the voice bus, both, or nothing.
enum class Face
{
    Metered,
    Polled,
    Both,
    None,
};

// Every voice path a test may hear.
std::vector<std::string> VoicePaths()
{
    return {Lines::VO_DEFEAT_BOSS,
            Lines::VO_DEFEAT_ENEMY,
            Lines::VO_OBTAIN_CARD,
            Lines::VO_OBTAIN_INSTANT,
            Lines::VO_FLEE,
            Lines::VO_INITIATE_FIGHT,
            Lines::VO_HEAL,
            Lines::VO_LOSS,
            Lines::VO_DUNGEON_START,
            Lines::VO_SHOP_EXIT,
            Lines::VO_SHOP_ENTER,
            Lines::VO_BUY_WEAPONS_ARMOR,
            Lines::VO_BUY_OTHER,
            Lines::VO_HERO_SELECT,
            Lines::VO_SELECT_VAZIV,
            Lines::VO_GEN_ERROR,
            Lines::VO_MINT_CANDIES_OPEN,
            Lines::VO_CHOOSE_TRAIT,
            Lines::VO_DUNGEON_CLEAR};
}

class NarratorVoiceLinesTest : public testing::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        testing::ResetProcessState();
        testing::RunProvider();
        VelkinSoundBoard::Install();
        CurrentRun::Init(std::make_unique<DungeonState>(), std::make_unique<GameState>());
        auto hero = std::make_unique<Hero>();
        hero->Provider = &testing::RunProvider();
        CurrentRun::Dungeon()->Hero = std::move(hero);
        VelkinSoundBoard::AddSoundEvents(*CurrentRun::Dungeon());
        _previousProfile = Storage::Instance().ActiveSave;
        SetChatty(true);
        _started = Sounds::VelkinVoStarted().Subscribe([this](engine::EventInstance line)
                                                       { _kept.push_back(line); });
        _unheld = VelkinSoundBoard::UnheldLineStarted().Subscribe([this] { ++_unheldLines; });
    }

    void TearDown() override
    {
        Sounds::VelkinVoStarted().Unsubscribe(_started);
        VelkinSoundBoard::UnheldLineStarted().Unsubscribe(_unheld);
        Storage::Instance().ActiveSave = _previousProfile;
        GameState::SetVoiceLineInstaller({});
        NarratorStage::SetDungeonVoiceLineInstaller({});
        testing::ResetProcessState();
        EngineFixture::TearDown();
    }

    static void SetChatty(bool isChatty)
    {
        auto save = std::make_shared<SaveData>();
        save->isChattyVelkin = isChatty;
        Storage::Instance().ActiveSave = save;
    }

    // The paths the probe heard after one frame of mixing.
    static std::vector<std::string> Heard(testing::SoundProbe& probe)
    {
        probe.Audio().Update(1.0 / 60.0);
        std::vector<std::string> heard;
        for (const std::string& path : VoicePaths())
        {
            if (probe.Sounded(path))
            {
                heard.push_back(path);
            }
        }
        return heard;
    }

    std::vector<engine::EventInstance> _kept;
    int _unheldLines = 0;

private:
    std::shared_ptr<SaveData> _previousProfile;
    engine::EventToken _started{};
    engine::EventToken _unheld{};
};

struct LineCase
{
    const char* name;
    std::function<void()> event;
    // Empty: nothing is said.
    std::string line;
    Way way;
    Face face;
    bool isSilenceable;
};

std::vector<LineCase> LineCases()
{
    const auto monster = [](bool isBoss)
    {
        auto tile = MakeTile<Monster>(isBoss ? "Boss" : "Goblin");
        tile->IsBoss = isBoss;
        return tile;
    };
    const auto item = [](ItemType type)
    {
        auto tile = MakeTile<Item>("Gear");
        tile->ItemType = type;
        return tile;
    };
    const auto bought = [](std::shared_ptr<Tile> tile)
    { return [tile] { Effect::NotifyTilePurchasedInShop(tile.get()); }; };
    return {
        {"boss slain", [=] { Effect::NotifyOnMonsterDeath(monster(true).get()); },
         Lines::VO_DEFEAT_BOSS, Way::Rated, Face::Metered, true},
        {"enemy slain", [=] { Effect::NotifyOnMonsterDeath(monster(false).get()); },
         Lines::VO_DEFEAT_ENEMY, Way::Rated, Face::Metered, true},
        {"flee", [] { Effect::NotifyFlee(); }, Lines::VO_FLEE, Way::Plain, Face::None, true},
        {"battle begins", [] { Effect::NotifyOnBattleBegin(&testing::RunProvider()); },
         Lines::VO_INITIATE_FIGHT, Way::Rated, Face::Metered, true},
        {"hero healed", [] { Effect::NotifyOnHealed(CurrentRun::Dungeon()->Hero.get(), 3); },
         Lines::VO_HEAL, Way::Rated, Face::Metered, true},
        {"hero defeated", [] { Effect::NotifyPlayerDeath(); }, Lines::VO_LOSS, Way::OneShot,
         Face::Polled, true},
        {"dungeon started", [] { Effect::NotifyOnDungeonStarted(); }, Lines::VO_DUNGEON_START,
         Way::Rated, Face::Both, false},
        {"on to the next dungeon", [] { Effect::NotifyContinueToNextDungeon(); },
         Lines::VO_SHOP_EXIT, Way::Plain, Face::Metered, false},
        {"shop entered", [] { Effect::NotifyEnteredShop(); }, Lines::VO_SHOP_ENTER, Way::Plain,
         Face::Metered, false},
        {"weapon bought", bought(item(ItemType::Attack)), Lines::VO_BUY_WEAPONS_ARMOR, Way::Rated,
         Face::Metered, false},
        {"armour bought", bought(item(ItemType::Armor)), Lines::VO_BUY_WEAPONS_ARMOR, Way::Rated,
         Face::Metered, false},
        {"potion bought", bought(item(ItemType::Potion)), Lines::VO_BUY_OTHER, Way::Rated,
         Face::Metered, false},
        {"bow bought", bought(item(ItemType::Ranged)), Lines::VO_BUY_OTHER, Way::Rated,
         Face::Metered, false},
        {"trap bought", bought(item(ItemType::Trap)), Lines::VO_BUY_OTHER, Way::Rated,
         Face::Metered, false},
        {"ability bought", bought(MakeTile<Ability>("Slash")), Lines::VO_BUY_OTHER, Way::Rated,
         Face::Metered, false},
        {"hero selection visited", [] { Effect::NotifyVisitHeroSelection(); },
         Lines::VO_HERO_SELECT, Way::Plain, Face::Metered, false},
        {"hero chosen",
         []
         {
             Hero hero;
             hero.VoHeroSelected = Lines::VO_SELECT_VAZIV;
             Effect::NotifyHeroChosen(&hero);
         },
         Lines::VO_SELECT_VAZIV, Way::Plain, Face::Metered, false},
        {"error shown", [] { Effect::NotifyOnErrorUiShown(); }, Lines::VO_GEN_ERROR, Way::OneShot,
         Face::Polled, false},
        {"treasure shown", [] { Effect::NotifyShowTreasure(); }, Lines::VO_MINT_CANDIES_OPEN,
         Way::OneShot, Face::None, false},
        {"perk choice shown", [] { Effect::NotifyShowPerkSelection(); }, Lines::VO_CHOOSE_TRAIT,
         Way::OneShot, Face::None, false},
        {"dungeon cleared", [] { Effect::NotifyDungeonVictorious(nullptr); },
         Lines::VO_DUNGEON_CLEAR, Way::Plain, Face::Metered, false},
    };
}

TEST_F(NarratorVoiceLinesTest, EachEventPlaysItsLineItsWayAndTheSilenceHoldsOnlyTheDungeonsComments)
{
    for (const LineCase& c : LineCases())
    {
        SCOPED_TRACE(c.name);
        {
            testing::SoundProbe probe(VoicePaths());
            _kept.clear();
            _unheldLines = 0;
            c.event();
            EXPECT_EQ(Heard(probe), std::vector<std::string>{c.line});
            const bool isMetered = c.face == Face::Metered || c.face == Face::Both;
            const bool isPolled = c.face == Face::Polled || c.face == Face::Both;
            EXPECT_EQ(_kept.size(), isMetered ? 1u : 0u) << "announced for the metered face";
            EXPECT_EQ(_unheldLines, isPolled ? 1 : 0) << "announced for the polled face";
        }
        {
            // A quiet narrator: only the rated lines carry his rate; plain ones keep the bank's.
            SetChatty(false);
            testing::SoundProbe probe(VoicePaths());
            _kept.clear();
            c.event();
            for (const engine::EventInstance line : _kept)
            {
                EXPECT_EQ(probe.Audio().GetParameter(line, GameBanks::VO_TRIGGER_PARAMETER),
                          c.way == Way::Rated ? 0.3f : 1.0f);
            }
            SetChatty(true);
        }
        {
            testing::SoundProbe probe(VoicePaths());
            VelkinSoundBoard::SilenceVelkin1Second();
            c.event();
            EXPECT_EQ(Heard(probe).empty(), c.isSilenceable) << "during the silence";
            Run(1.1);
            EXPECT_FALSE(VelkinSoundBoard::IsVelkinSilenced());
            probe.Audio().Update(4.0);
            c.event();
            EXPECT_EQ(Heard(probe), std::vector<std::string>{c.line}) << "after the silence";
        }
    }
}

TEST_F(NarratorVoiceLinesTest, OnlyKeptItemsAndAbilitiesAreWorthAWordWhenTaken)
{
    struct Case
    {
        const char* name;
        std::function<std::shared_ptr<Tile>()> make;
        std::string line;
    };
    const auto with = [](std::function<void(Tile&)> change, std::shared_ptr<Tile> tile)
    {
        change(*tile);
        return tile;
    };
    const Case cases[] = {
        {"item into the belt", [] { return MakeTile<Item>("Sword"); }, Lines::VO_OBTAIN_CARD},
        {"ability into the belt", [] { return MakeTile<Ability>("Slash"); }, Lines::VO_OBTAIN_CARD},
        {"instant item",
         [=] { return with([](Tile& t) { t.SkipInventory = true; }, MakeTile<Item>("Coin")); },
         Lines::VO_OBTAIN_INSTANT},
        {"instant tombstone",
         [=]
         { return with([](Tile& t) { t.SkipInventory = true; }, MakeTile<Ability>("Tombstone")); },
         ""},
        {"curse",
         [=] { return with([](Tile& t) { t.IsCurse = true; }, MakeTile<Ability>("Curse")); }, ""},
        {"unreplaceable",
         [=] { return with([](Tile& t) { t.IsReplaceable = false; }, MakeTile<Item>("Key")); }, ""},
        {"monster", [] { return MakeTile<Monster>("Goblin"); }, ""},
        {"no locator",
         [=] { return with([](Tile& t) { t.Provider = nullptr; }, MakeTile<Item>("Lost")); }, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        testing::SoundProbe probe(VoicePaths());
        const std::shared_ptr<Tile> tile = c.make();
        Effect::NotifyOnOtherTileAcquired(tile.get());
        const std::vector<std::string> expected =
            c.line.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.line};
        EXPECT_EQ(Heard(probe), expected);
    }
}

TEST_F(NarratorVoiceLinesTest, ASecondBeltLineStopsTheFirstAndCarriesTheRate)
{
    SetChatty(false);
    testing::SoundProbe probe(VoicePaths());
    const auto sword = MakeTile<Item>("Sword");
    Effect::NotifyOnOtherTileAcquired(sword.get());
    ASSERT_EQ(_kept.size(), 1u);
    const engine::EventInstance first = _kept.front();
    Effect::NotifyOnOtherTileAcquired(sword.get());
    ASSERT_EQ(_kept.size(), 2u);
    EXPECT_FALSE(probe.Audio().IsValid(first)) << "stopped and released";
    EXPECT_EQ(probe.RegisteredParameter(Lines::VO_OBTAIN_CARD, GameBanks::VO_TRIGGER_PARAMETER),
              0.3f);
}

TEST_F(NarratorVoiceLinesTest, HealsOfNothingOrOfAnyoneButTheHeroSayNothing)
{
    testing::SoundProbe probe(VoicePaths());
    Effect::NotifyOnHealed(CurrentRun::Dungeon()->Hero.get(), 0);
    auto monster = MakeTile<Monster>("Goblin");
    Effect::NotifyOnHealed(monster.get(), 5);
    Effect::NotifyOnHealed(nullptr, 5);
    EXPECT_TRUE(Heard(probe).empty());
}

TEST_F(NarratorVoiceLinesTest, ARunHoldsItsSetOnceADungeonAddsItsOwnLastAndBothSaveAndReadBack)
{
    // The fixture's run was made with the installer in place.
    const auto& runEffects = CurrentRun::Meta()->GlobalEffectsReadOnly();
    std::vector<std::shared_ptr<Effect>> runSet(runEffects.begin(), runEffects.end());
    ASSERT_EQ(runSet.size(), 9u);
    EXPECT_NE(dynamic_cast<VelkinSoundBoard::VelkinVoQuestContinued*>(runSet.front().get()),
              nullptr);

    DungeonState& dungeon = *CurrentRun::Dungeon();
    dungeon.GlobalEffects.clear();
    DungeonUtil::AddDungeonWideEffects();
    ASSERT_GE(dungeon.GlobalEffects.size(), 7u);
    EXPECT_NE(
        dynamic_cast<VelkinSoundBoard::VelkinVoDungeonStarted*>(dungeon.GlobalEffects.back().get()),
        nullptr);
    EXPECT_NE(dynamic_cast<VelkinSoundBoard::VelkinVoMonsterDefeated*>(
                  dungeon.GlobalEffects[dungeon.GlobalEffects.size() - 7].get()),
              nullptr);

    for (std::vector<std::shared_ptr<Effect>>* list : {&runSet, &dungeon.GlobalEffects})
    {
        const std::string text = engine::ToJsonText(*list);
        std::vector<std::shared_ptr<Effect>> read;
        engine::FromJsonText(text, read);
        ASSERT_EQ(read.size(), list->size());
        for (std::size_t i = 0; i < read.size(); ++i)
        {
            const Effect& written = *(*list)[i];
            const Effect& back = *read[i];
            EXPECT_EQ(typeid(back), typeid(written));
        }
    }
}

TEST_F(NarratorVoiceLinesTest, AnEmptyLineIsNeitherPlayedNorFollowedByAFace)
{
    testing::SoundProbe probe(VoicePaths());
    VelkinSoundBoard::PlayVo("");
    EXPECT_EQ(_unheldLines, 0);
    VelkinSoundBoard::PlayVo(Lines::VO_GEN_ERROR);
    EXPECT_EQ(_unheldLines, 1);
    EXPECT_EQ(Heard(probe), std::vector<std::string>{Lines::VO_GEN_ERROR});
}

} // namespace
} // namespace game
