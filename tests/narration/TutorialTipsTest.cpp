#include "core/Stat.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "effects/buffs/Corrupted.h"
#include "effects/items/minions/TagTeam.h"
#include "effects/tips/TipWatcher.h"
#include "engine/json/ObjectMapping.h"
#include "model/Attack.h"
#include "model/AttackDetail.h"
#include "model/BattleState.h"
#include "model/Belt.h"
#include "model/Companion.h"
#include "model/Effect.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Journey.h"
#include "model/Monster.h"
#include "model/SubDungeon.h"
#include "model/buffs/Bleed.h"
#include "model/buffs/Burn.h"
#include "model/buffs/Frozen.h"
#include "model/buffs/Marked.h"
#include "model/buffs/Regenerate.h"
#include "model/buffs/Stunned.h"
#include "narration/tutorial/TutorialMessageView.h"
#include "narration/tutorial/Tutorials.h"
#include "presenters/TutorialStarter.h"
#include "presenters/headless/HeadlessTutorialStarter.h"
#include "profile/SaveData.h"
#include "tests/narration/TutorialFixture.h"
#include "tests/support/RunFixture.h"
#include "text/strings/Tutorial.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace game::testing
{
namespace
{

// Writes down every tip the watchers begin, and with which subject.
class RecordingStarter final : public HeadlessTutorialStarter
{
public:
    void BeginTip(OneTimeTip tip, Tile* subject) override { begun.push_back({tip, subject}); }

    struct Begun
    {
        OneTimeTip tip;
        Tile* subject;
    };
    std::vector<Begun> begun;

    int CountOf(OneTimeTip tip) const
    {
        return static_cast<int>(std::count_if(begun.begin(), begun.end(),
                                              [tip](const Begun& b) { return b.tip == tip; }));
    }
};

class TutorialTipsTest : public TutorialFixture
{
public:
    // The rows of the watcher table set the scene through these.
    using TutorialFixture::Dungeon;
    using TutorialFixture::Settle;

    void TearDown() override
    {
        TutorialStarter::Slot::Install(nullptr);
        TutorialFixture::TearDown();
    }

    RecordingStarter& Record()
    {
        auto starter = std::make_unique<RecordingStarter>();
        RecordingStarter& recording = *starter;
        TutorialStarter::Slot::Install(std::move(starter));
        return recording;
    }

    // The dungeon as the start chain leaves it: one watcher per unseen tip, nothing else.
    void Arm()
    {
        Dungeon().GlobalEffects = TipWatcher::ForUnseenTips(Profile());
        Dungeon().Battle = nullptr;
        for (int slot = 0; slot < Belt::SLOT_COUNT; ++slot)
        {
            Dungeon().Belt->SetTileAt(slot, nullptr);
        }
        Dungeon().Hero->HeroClass = HeroClass::warrior;
        keep.clear();
    }

    std::shared_ptr<Monster> MonsterOf(const std::string& id, int hp)
    {
        auto monster = MakeTile<Monster>(id);
        monster->Hp = std::make_unique<Stat>(hp);
        keep.push_back(monster);
        return monster;
    }

    std::shared_ptr<Tile> TileOf(const std::string& id)
    {
        auto tile = MakeTile<Tile>(id);
        keep.push_back(tile);
        return tile;
    }

    Monster& InBattle(const std::string& id, int hp)
    {
        auto monster = MonsterOf(id, hp);
        Dungeon().Battle = std::make_unique<BattleState>();
        Dungeon().Battle->Monster = monster.get();
        return *monster;
    }

    void WithAttack(Monster& monster, AttackDetail::DetailType type)
    {
        auto attack = std::make_shared<Attack>();
        auto detail = std::make_shared<AttackDetail>();
        detail->Type = type;
        attack->Details.push_back(detail);
        monster.CurrentAttack = attack;
    }

    void FillBelt(int tiles)
    {
        for (int slot = 0; slot < tiles; ++slot)
        {
            Dungeon().Belt->SetTileAt(slot, TileOf("Carried" + std::to_string(slot)));
        }
    }

    template <class B> void BuffMonster(int hp)
    {
        auto monster = MonsterOf("Goblin", hp);
        B buff;
        Effect::NotifyBuffAppliedToMonsterAction(monster.get(), &buff);
    }

    std::vector<std::shared_ptr<Tile>> keep;
};

// One row per watched tip: what meets its condition, and what comes close but does not.
struct WatcherCase
{
    const char* name;
    OneTimeTip tip;
    std::function<void(TutorialTipsTest&)> meet;
    std::function<void(TutorialTipsTest&)> miss;
};

std::vector<WatcherCase> WatcherRows()
{
    return {
        {"full belt outside battle", OneTimeTip::ReplaceTile,
         [](TutorialTipsTest& f)
         {
             f.FillBelt(4);
             Effect::NotifyOnOtherTileAcquired(f.Dungeon().Belt->TileAt(3).get());
         },
         [](TutorialTipsTest& f)
         {
             f.FillBelt(4);
             f.InBattle("Goblin", 3);
             Effect::NotifyOnOtherTileAcquired(f.Dungeon().Belt->TileAt(3).get());
         }},
        {"rogue leaves a slime on 2", OneTimeTip::VavivoviFlee,
         [](TutorialTipsTest& f)
         {
             f.Dungeon().Hero->HeroClass = HeroClass::rogue;
             f.InBattle("Slime", 2);
             Effect::NotifyHeroFinishedAttack();
         },
         [](TutorialTipsTest& f)
         {
             f.Dungeon().Hero->HeroClass = HeroClass::rogue;
             f.InBattle("Slime", 1);
             Effect::NotifyHeroFinishedAttack();
         }},
        {"regeneration", OneTimeTip::Regeneration,
         [](TutorialTipsTest& f)
         {
             Regenerate regenerate;
             Effect::NotifyBuffAppliedToHero(f.Dungeon().Hero.get(), &regenerate);
         },
         [](TutorialTipsTest& f)
         {
             f.InBattle("Goblin", 0);
             Regenerate regenerate;
             Effect::NotifyBuffAppliedToHero(f.Dungeon().Hero.get(), &regenerate);
         }},
        {"corruption", OneTimeTip::Corrupted,
         [](TutorialTipsTest& f) { f.BuffMonster<Corrupted>(3); },
         [](TutorialTipsTest& f) { f.BuffMonster<Corrupted>(0); }},
        {"poisoned hero in battle", OneTimeTip::Poisoned,
         [](TutorialTipsTest& f)
         {
             f.InBattle("Goblin", 3);
             Effect::NotifyPoisoned(f.Dungeon().Hero.get());
         },
         [](TutorialTipsTest& f) { Effect::NotifyPoisoned(f.Dungeon().Hero.get()); }},
        {"piercing attack", OneTimeTip::Piercing,
         [](TutorialTipsTest& f)
         {
             f.WithAttack(f.InBattle("Goblin", 3), AttackDetail::DetailType::Piercing);
             Effect::NotifyOnBattleBegin(&RunProvider());
         },
         [](TutorialTipsTest& f)
         {
             f.WithAttack(f.InBattle("Goblin", 3), AttackDetail::DetailType::Damage);
             Effect::NotifyOnBattleBegin(&RunProvider());
         }},
        {"quick attack", OneTimeTip::Quick,
         [](TutorialTipsTest& f)
         {
             f.WithAttack(f.InBattle("Goblin", 3), AttackDetail::DetailType::Quick);
             Effect::NotifyOnBattleBegin(&RunProvider());
         },
         [](TutorialTipsTest& f)
         {
             f.WithAttack(f.InBattle("Goblin", 3), AttackDetail::DetailType::Damage);
             Effect::NotifyOnBattleBegin(&RunProvider());
         }},
        {"burn", OneTimeTip::Burned, [](TutorialTipsTest& f) { f.BuffMonster<Burn>(3); },
         [](TutorialTipsTest& f) { f.BuffMonster<Burn>(0); }},
        {"mark", OneTimeTip::Marked, [](TutorialTipsTest& f) { f.BuffMonster<Marked>(3); },
         [](TutorialTipsTest& f) { f.BuffMonster<Marked>(0); }},
        {"bleed", OneTimeTip::Bleed, [](TutorialTipsTest& f) { f.BuffMonster<Bleed>(3); },
         [](TutorialTipsTest& f) { f.BuffMonster<Bleed>(0); }},
        {"tag-team tile", OneTimeTip::TagTeam,
         [](TutorialTipsTest& f)
         {
             auto tile = f.TileOf("Partner");
             tile->SetEffects({std::make_shared<game::TagTeam>()});
             Effect::NotifyOnAddedToDungeon(tile.get());
         },
         [](TutorialTipsTest& f) { Effect::NotifyOnAddedToDungeon(f.TileOf("Plain").get()); }},
        {"push tile", OneTimeTip::Push,
         [](TutorialTipsTest& f) { Effect::NotifyOnAddedToDungeon(f.TileOf("Disengage").get()); },
         [](TutorialTipsTest& f) { Effect::NotifyOnAddedToDungeon(f.TileOf("Plain").get()); }},
        {"trap", OneTimeTip::Traps,
         [](TutorialTipsTest& f)
         {
             auto trap = f.TileOf("Snare");
             trap->isTrap = true;
             Effect::NotifyOnAddedToDungeon(trap.get());
         },
         [](TutorialTipsTest& f) { Effect::NotifyOnAddedToDungeon(f.TileOf("Plain").get()); }},
        {"hunter's companion", OneTimeTip::BasicCompanion,
         [](TutorialTipsTest& f)
         {
             f.Dungeon().Hero->HeroClass = HeroClass::hunter;
             auto companion = MakeTile<Companion>("Vido");
             f.keep.push_back(companion);
             f.Dungeon().Belt->SetTileAt(0, companion);
             Effect::NotifyOnOtherTileAcquired(f.TileOf("Other").get());
             f.Settle(0.5);
         },
         [](TutorialTipsTest& f)
         {
             auto companion = MakeTile<Companion>("Vido");
             f.keep.push_back(companion);
             f.Dungeon().Belt->SetTileAt(0, companion);
             Effect::NotifyOnOtherTileAcquired(f.TileOf("Other").get());
             f.Settle(0.5);
         }},
        {"frozen", OneTimeTip::Frozen, [](TutorialTipsTest& f) { f.BuffMonster<Frozen>(3); },
         [](TutorialTipsTest& f) { f.BuffMonster<Frozen>(0); }},
        {"armoured monster", OneTimeTip::ArmoredUnit,
         [](TutorialTipsTest& f)
         {
             auto monster = f.MonsterOf("Knight", 3);
             monster->Armor = 1;
             Effect::NotifyOnAddedToDungeon(monster.get());
         },
         [](TutorialTipsTest& f)
         { Effect::NotifyOnAddedToDungeon(f.MonsterOf("Knight", 3).get()); }},
        {"first death", OneTimeTip::FirstDeath,
         [](TutorialTipsTest&) { Effect::NotifyPlayerDeath(); }, nullptr},
        {"stunned monster", OneTimeTip::Stunned,
         [](TutorialTipsTest& f)
         {
             f.InBattle("Goblin", 3).ApplyBuff(std::make_shared<game::Stunned>());
             Effect::NotifyOnAfterAttackPhase();
         },
         [](TutorialTipsTest& f)
         {
             f.InBattle("Goblin", 3);
             Effect::NotifyOnAfterAttackPhase();
         }},
        {"parry", OneTimeTip::Parry, [](TutorialTipsTest&) { Effect::NotifyParryWillOccur(); },
         nullptr},
    };
}

TEST_F(TutorialTipsTest, EachWatcherBeginsItsTipWhenItsConditionHoldsAndOnlyUntilSeen)
{
    RecordingStarter& starter = Record();
    const auto rows = WatcherRows();
    ASSERT_EQ(rows.size(), TipWatcher::WatchedTips().size());
    for (const WatcherCase& row : rows)
    {
        SCOPED_TRACE(row.name);
        Arm();
        starter.begun.clear();
        row.meet(*this);
        EXPECT_EQ(starter.CountOf(row.tip), 1);
        Timeline::Instance().ClearQueue();

        if (row.miss)
        {
            Arm();
            starter.begun.clear();
            row.miss(*this);
            EXPECT_EQ(starter.CountOf(row.tip), 0);
            Timeline::Instance().ClearQueue();
        }

        // Seen once, never again: the watcher stays but does nothing.
        Arm();
        *TipWatcher::SeenFlag(Profile(), row.tip) = true;
        starter.begun.clear();
        row.meet(*this);
        EXPECT_EQ(starter.CountOf(row.tip), 0);
        *TipWatcher::SeenFlag(Profile(), row.tip) = false;
        Timeline::Instance().ClearQueue();
    }
}

TEST_F(TutorialTipsTest, TipsAboutAMonsterPointAtIt)
{
    RecordingStarter& starter = Record();
    Arm();
    auto monster = MonsterOf("Goblin", 3);
    Burn burn;
    Effect::NotifyBuffAppliedToMonsterAction(monster.get(), &burn);
    ASSERT_EQ(starter.begun.size(), 1u);
    EXPECT_EQ(starter.begun.front().subject, monster.get());
}

TEST_F(TutorialTipsTest, OneBattleThatIsBothPiercingAndQuickExplainsPiercingFirst)
{
    RecordingStarter& starter = Record();
    Arm();
    Monster& monster = InBattle("Goblin", 3);
    WithAttack(monster, AttackDetail::DetailType::Piercing);
    auto quick = std::make_shared<AttackDetail>();
    quick->Type = AttackDetail::DetailType::Quick;
    monster.CurrentAttack->Details.push_back(quick);
    Effect::NotifyOnBattleBegin(&RunProvider());
    ASSERT_EQ(starter.begun.size(), 2u);
    EXPECT_EQ(starter.begun[0].tip, OneTimeTip::Piercing);
    EXPECT_EQ(starter.begun[1].tip, OneTimeTip::Quick);
}

TEST_F(TutorialTipsTest, TheDungeonStartArmsEveryUnseenTipButNotInTheFirstRunTutorial)
{
    TutorialInstaller::Install();
    struct Case
    {
        const char* name;
        int tier;
        bool tutorialDone;
        bool everyTipSeen;
        std::size_t watchers;
        bool chainStarted;
    };
    const std::size_t all = TipWatcher::WatchedTips().size();
    const Case cases[] = {
        {"an ordinary dungeon", 1, true, false, all, false},
        {"the tutorial's dungeon before the tutorial", -1, false, false, 0, true},
        {"the tutorial's dungeon after the tutorial", -1, true, false, all, false},
        {"a profile that has seen every tip", 1, true, true, 0, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Dungeon().GlobalEffects.clear();
        Dungeon().CurrentTutorial = nullptr;
        auto journey = std::make_unique<Journey>();
        auto dungeon = std::make_unique<SubDungeon>();
        dungeon->Tier = c.tier;
        dungeon->IsTutorialDungeon = c.tier == -1;
        journey->Dungeons.push_back(std::move(dungeon));
        CurrentRun::Meta()->CurrentJourney = std::move(journey);
        CurrentRun::Meta()->CurrentDungeonIndex = 0;
        Profile().HasCompletedMainTutorial = c.tutorialDone;
        for (OneTimeTip tip : TipWatcher::WatchedTips())
        {
            *TipWatcher::SeenFlag(Profile(), tip) = c.everyTipSeen;
        }

        TutorialStarter::Get().InstallDungeonTutorials();

        const auto watchers = std::count_if(
            Dungeon().GlobalEffects.begin(), Dungeon().GlobalEffects.end(),
            [](const auto& effect) { return dynamic_cast<TipWatcher*>(effect.get()) != nullptr; });
        EXPECT_EQ(static_cast<std::size_t>(watchers), c.watchers);
        EXPECT_EQ(Dungeon().CurrentTutorial != nullptr, c.chainStarted);
        if (c.chainStarted)
        {
            ASSERT_NE(TutorialMessageView::Instance(), nullptr);
            EXPECT_EQ(TutorialMessageView::Instance()->GetTutorial()->Text,
                      StringResource::Tutorial::Intro);
        }
        Dungeon().CurrentTutorial = nullptr;
        Timeline::Instance().ClearQueue();
        UiStackManager::DismissAll(UiStackManager::TUTORIAL_CHANNEL);
    }
}

TEST_F(TutorialTipsTest, ASavedDungeonKeepsItsArmedTipsOnceAndStillHearsWithThem)
{
    RecordingStarter& starter = Record();
    Profile().HasSeenBurnTutorial = true;
    const std::vector<std::shared_ptr<Effect>> armed = TipWatcher::ForUnseenTips(Profile());
    const std::string text = engine::ToJsonText(armed);

    std::vector<std::shared_ptr<Effect>> loaded;
    engine::FromJsonText(text, loaded);
    ASSERT_EQ(loaded.size(), armed.size());
    for (std::size_t i = 0; i < loaded.size(); ++i)
    {
        auto* before = dynamic_cast<TipWatcher*>(armed[i].get());
        auto* after = dynamic_cast<TipWatcher*>(loaded[i].get());
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(after->Tip(), before->Tip());
        EXPECT_EQ(after->Id, before->Id);
    }
    Dungeon().GlobalEffects = loaded;
    auto monster = MonsterOf("Goblin", 3);
    Frozen frozen;
    Effect::NotifyBuffAppliedToMonsterAction(monster.get(), &frozen);
    Burn burn;
    Effect::NotifyBuffAppliedToMonsterAction(monster.get(), &burn);
    ASSERT_EQ(starter.begun.size(), 1u);
    EXPECT_EQ(starter.begun.front().tip, OneTimeTip::Frozen);
}

TEST_F(TutorialTipsTest, ASaveNamingAnUnknownWatcherFailsToLoadWithAClearError)
{
    struct Case
    {
        const char* name;
        const char* text;
        const char* named;
    };
    const Case cases[] = {
        {"unknown class", R"([{"$type":"NoSuchWatcher"}])", "NoSuchWatcher"},
        {"unknown tip", R"([{"$type":"TipWatcher","Tip":"NoSuchTip"}])", "NoSuchTip"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<std::shared_ptr<Effect>> loaded;
        try
        {
            engine::FromJsonText(c.text, loaded);
            ADD_FAILURE() << "the save loaded";
        }
        catch (const std::exception& error)
        {
            EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
        }
    }
}

} // namespace
} // namespace game::testing
