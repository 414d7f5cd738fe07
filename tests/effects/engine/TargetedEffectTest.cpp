#include "effects/base/TargetedEffect.h"

#include "core/EngineHost.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "effects/base/selectors/TargetTypeAllMonsters.h"
#include "effects/base/selectors/targeted/TargetTypeNonBossMonsters.h"
#include "engine/Engine.h"
#include "model/Monster.h"
#include "tasks/SelectTileInBeltTask.h"
#include "tests/effects/engine/ProbeEffect.h"
#include "tests/effects/engine/RecordingEffect.h"
#include "tests/support/RunFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The confirmation button a battle shows: it only tells when it is shown and hidden; a test
// presses it.
class FakeButton final : public Effect
{
public:
    FakeButton(std::function<void()> afterActivate, std::vector<std::string>* log)
        : afterActivate(std::move(afterActivate)), _log(log)
    {
    }
    void OnActivate() override { _log->push_back("button shown"); }
    void OnDeactivate() override { _log->push_back("button hidden"); }

    std::function<void()> afterActivate;

private:
    std::vector<std::string>* _log;
};

// The views and tasks of the picking, as a log.
class FakeSupport final : public TargetedEffect::Support
{
public:
    bool IsBoardSelectionQueued() override { return boardSelectionQueued; }
    void ShowValidTargets(const Effect::TileList& targets) override
    {
        std::string ids;
        for (const auto& tile : targets)
        {
            ids += (ids.empty() ? "" : ",") + tile->Id;
        }
        log.push_back("show " + ids);
    }
    void MarkTarget(Tile& target, std::function<void(Tile*)> onTargeted) override
    {
        log.push_back("mark " + target.Id);
        taps[target.Id] = std::move(onTargeted);
    }
    void UnmarkTarget(Tile& target) override
    {
        log.push_back("unmark " + target.Id);
        taps.erase(target.Id);
    }
    void EnableTap(Tile& target) override { log.push_back("tap " + target.Id); }
    void UnhighlightAllTiles() override { log.push_back("unhighlight"); }
    void ExhaustTile(Tile& tile, Belt*, const std::string& channel) override
    {
        log.push_back("exhaust " + tile.Id + " on " + channel);
    }
    std::shared_ptr<Effect> MakeConfirmation(std::function<void()> afterActivate) override
    {
        button = std::make_shared<FakeButton>(std::move(afterActivate), &log);
        return button;
    }

    bool boardSelectionQueued = false;
    std::vector<std::string> log;
    std::map<std::string, std::function<void(Tile*)>> taps;
    std::shared_ptr<FakeButton> button;
};

// A targeted ability that refuses whatever it is aimed at.
class Refusing final : public TargetedEffect
{
public:
    bool Apply(Tile*) override { return false; }
    using TargetedEffect::Apply;
};

class TargetedEffectTest : public RunFixture
{
protected:
    void SetUp() override
    {
        RunFixture::SetUp();
        _engine = std::make_unique<engine::Engine>();
        EngineHost::Install(_engine.get());
        support = std::make_shared<FakeSupport>();
        TargetedEffect::SetSupport(support);
        bat = MonsterAt(1, "Bat");
        rat = MonsterAt(5, "Rat");
        Place(MakeTile("Potion"), 4);
        wand = Carry(MakeTile("Wand"), 0);
        wand->AddEffect(std::make_shared<TargetTypeAllMonsters>());
        wand->AddEffect(targeted);
        wand->AddEffect(damage);
        listener = std::make_shared<RecordingEffect>("listener", &journal);
        Dungeon().GlobalEffects.push_back(listener);
    }
    void TearDown() override
    {
        TargetedEffect::SetSupport(nullptr);
        Timeline::Instance().ClearQueue();
        EngineHost::Install(nullptr);
        _engine.reset();
        RunFixture::TearDown();
    }

    std::shared_ptr<Monster> MonsterAt(int cell, const std::string& id)
    {
        auto monster = MakeTile<Monster>(id);
        monster->Hp = std::make_unique<Stat>(5);
        return Place(monster, cell);
    }
    void Select() { SelectTileInBeltTask::Execute(wand.get(), &TheBelt(), true); }
    void RunRealTime(double seconds) { _engine->Step(seconds); }

    std::shared_ptr<FakeSupport> support;
    std::shared_ptr<Monster> bat;
    std::shared_ptr<Monster> rat;
    std::shared_ptr<Tile> wand;
    std::shared_ptr<TargetedEffect> targeted = std::make_shared<TargetedEffect>();
    std::shared_ptr<TargetedProbe> damage = std::make_shared<TargetedProbe>();
    std::shared_ptr<RecordingEffect> listener;

private:
    std::unique_ptr<engine::Engine> _engine;
};

TEST_F(TargetedEffectTest, PickingOnTheBoardAppliesTheTileToTheTappedTarget)
{
    Select();
    EXPECT_THAT(support->log, ElementsAre("show Bat,Rat", "mark Bat", "mark Rat"));
    support->log.clear();
    support->taps.at("Bat")(bat.get());

    EXPECT_THAT(damage->applications, ElementsAre("target Bat"));
    EXPECT_THAT(journal, Contains("listener.OnTargeted"));
    EXPECT_FALSE(TheBelt().IsTileSelected(wand.get()));
    EXPECT_THAT(support->log,
                ElementsAre("unmark Bat", "unmark Rat", "unhighlight", "unmark Bat", "unmark Rat",
                            "exhaust Wand on 00000000-0000-0000-0000-000000000000", "unhighlight",
                            "unmark Bat", "unmark Rat"));
    support->log.clear();
    RunRealTime(0.4);
    EXPECT_THAT(support->log, IsEmpty()) << "the board taps come back only after half a second";
    RunRealTime(0.2);
    EXPECT_THAT(support->log, Contains("tap Bat"));
    EXPECT_THAT(support->log, Contains("tap Rat"));
    EXPECT_EQ(Timeline::Instance().QueuedEventCount(), 0);
}

TEST_F(TargetedEffectTest, DeselectingDuringThePickingAppliesNothing)
{
    Select();
    support->log.clear();
    Select();
    EXPECT_THAT(damage->applications, IsEmpty());
    EXPECT_THAT(support->log, ElementsAre("unhighlight", "unmark Bat", "unmark Rat"));
}

TEST_F(TargetedEffectTest, ARefusedTargetKeepsTheChargeAndTheSelection)
{
    auto refusing = std::make_shared<Refusing>();
    wand->RemoveEffect(targeted.get());
    wand->InsertEffect(refusing, 1);
    Select();
    support->taps.at("Rat")(rat.get());
    EXPECT_TRUE(TheBelt().IsTileSelected(wand.get()));
    for (const auto& line : support->log)
    {
        EXPECT_EQ(line.rfind("exhaust", 0), std::string::npos) << line;
    }
    EXPECT_EQ(Timeline::Instance().QueuedEventCount(), 0) << "the task still completed";
}

TEST_F(TargetedEffectTest, InABattleOneButtonAppliesTheTileToTheMonsterBeingFought)
{
    BeginBattle(*rat);
    Select();
    ASSERT_NE(support->button, nullptr);
    EXPECT_THAT(support->log, ElementsAre("button shown"));
    support->button->afterActivate();
    EXPECT_THAT(damage->applications, ElementsAre("target Rat"));
    EXPECT_THAT(support->log, ElementsAre("button shown", "button hidden"));
    Select();
    EXPECT_THAT(support->log, ElementsAre("button shown", "button hidden", "button hidden"))
        << "deselecting drops the button, and no board highlight is touched in a battle";
}

TEST_F(TargetedEffectTest, ATileSelectedBeforeTheBattleGetsItsButtonOnce)
{
    Select();
    support->log.clear();
    BeginBattle(*bat);
    Effect::NotifyOnBattleBegin(&RunProvider());
    targeted->OnBattleBegin();
    EXPECT_THAT(support->log, ElementsAre("button shown"));
}

TEST_F(TargetedEffectTest, WithoutAValidTargetTheTileCannotBeActivated)
{
    EXPECT_TRUE(targeted->CanThisTileActivate(wand.get()));
    TheBoard().RemoveTile(bat.get());
    TheBoard().RemoveTile(rat.get());
    EXPECT_FALSE(targeted->CanThisTileActivate(wand.get()));
    EXPECT_FALSE(wand->CanTileActivate());
    EXPECT_EQ(wand->GetCantActivateReason(wand.get()), "There are no valid targets for this tile");
}

TEST_F(TargetedEffectTest, InABattleTheMonsterFoughtMustBeAValidTarget)
{
    wand->RemoveEffect(wand->EffectsReadOnly().front().get());
    wand->InsertEffect(std::make_shared<TargetedEffect::TargetTypeNonBossMonsters>(), 0);
    bat->IsBoss = true;
    BeginBattle(*bat);
    EXPECT_FALSE(targeted->CanThisTileActivate(wand.get()));
    BeginBattle(*rat);
    EXPECT_TRUE(targeted->CanThisTileActivate(wand.get()));
}

TEST_F(TargetedEffectTest, SelectingWhileABoardTileIsBeingPickedDoesNothing)
{
    support->boardSelectionQueued = true;
    Select();
    EXPECT_THAT(support->log, IsEmpty());
}

} // namespace
} // namespace game::testing
