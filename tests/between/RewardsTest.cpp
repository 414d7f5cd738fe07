#include "audio/Sounds.h"
#include "content/CardPools.h"
#include "content/HeroFactory.h"
#include "content/TraitPack.h"
#include "core/StackableUi.h"
#include "core/Task.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "engine/Random.h"
#include "model/Catalogue.h"
#include "model/CurrentRun.h"
#include "model/Effect.h"
#include "model/GameMode.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Journey.h"
#include "model/Reward.h"
#include "model/SubDungeon.h"
#include "model/Tile.h"
#include "presenters/BetweenDungeonScreens.h"
#include "presenters/DungeonHud.h"
#include "presenters/JourneyMapScreen.h"
#include "presenters/NarratorStage.h"
#include "presenters/ToastPresenter.h"
#include "presenters/headless/HeadlessBetweenDungeonScreens.h"
#include "presenters/headless/HeadlessDungeonHud.h"
#include "presenters/headless/HeadlessJourneyMapScreen.h"
#include "presenters/headless/HeadlessNarratorStage.h"
#include "presenters/headless/HeadlessToastPresenter.h"
#include "profile/RunInProgress.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "rules/HeroUtil.h"
#include "rules/PostDungeon.h"
#include "rules/RewardsOverview.h"
#include "rules/RunModifiers.h"
#include "rules/ShopUtil.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Installed.h"
#include "tests/support/RunFixture.h"
#include "tests/support/SoundProbe.h"
#include "tests/support/SourcePacks.h"
#include "tests/support/TempDataFolder.h"
#include "text/strings/Errors.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

std::vector<std::string> IdsOf(const std::vector<std::shared_ptr<Tile>>& tiles)
{
    std::vector<std::string> ids;
    for (const auto& tile : tiles)
    {
        ids.push_back(tile->Id);
    }
    return ids;
}

std::vector<std::string> DeckIds()
{
    std::vector<std::string> ids;
    for (const auto& card : CurrentRun::Meta()->HeroDeck.CardsReadOnly())
    {
        ids.push_back(card->Id);
    }
    return ids;
}

// The steps of an accepted Go in the order the recorders heard them. The shop's exit sound is
// logged before the first step heard after it started to sound.
class GoSteps
{
public:
    explicit GoSteps(const SoundProbe& probe) : _probe(probe) {}
    void Note(const std::string& step)
    {
        if (!_exitSounded && _probe.Sounded(Sounds::SHOP_EXIT))
        {
            _exitSounded = true;
            steps.push_back("play the shop's exit");
        }
        steps.push_back(step);
    }
    std::vector<std::string> steps;

private:
    const SoundProbe& _probe;
    bool _exitSounded = false;
};

// Screens that hold each reward screen open until the test closes it, and record what showed.
class HeldScreens final : public HeadlessBetweenDungeonScreens
{
public:
    void ShowRewardsOverview(RewardsOverviewModel& shown) override { overview = &shown; }
    void ShowTreasure(const std::vector<std::shared_ptr<Tile>>& contents,
                      const std::function<void(int)>& closed) override
    {
        treasures.push_back(IdsOf(contents));
        closeTreasure = closed;
    }
    void ShowPerkSelection(const std::function<void()>& finished,
                           const std::function<void()>& closed) override
    {
        ++perkChoices;
        finishPerks = finished;
        closePerks = closed;
    }
    void ShowUpgradeBar(const std::function<void()>& go) override
    {
        ++bars;
        pressGo = go;
    }
    void ShowNextDungeonPreview() override
    {
        if (preview != nullptr)
        {
            UiStackManager::Push(UiStackManager::MAIN_UI_CHANNEL, preview);
        }
    }
    void ReleaseNextDungeonPreviews() override { Note("release the previews' monsters"); }
    void DeactivateNextDungeonPreview() override { Note("deactivate the preview"); }
    void DismissUpgradeBar() override
    {
        ++departures;
        Note("dismiss the bar");
    }
    void ShowNotice(const std::string& message) override { notices.push_back(message); }
    void Note(const std::string& step) const
    {
        if (steps != nullptr)
        {
            steps->Note(step);
        }
    }

    RewardsOverviewModel* overview = nullptr;
    std::vector<std::vector<std::string>> treasures;
    std::function<void(int)> closeTreasure;
    int perkChoices = 0;
    std::function<void()> finishPerks;
    std::function<void()> closePerks;
    int bars = 0;
    std::function<void()> pressGo;
    int departures = 0;
    std::vector<std::string> notices;
    // When set, the screen the preview puts on the "main" stack, and the log of Go's steps.
    StackableUi* preview = nullptr;
    GoSteps* steps = nullptr;
};

class ToastRecorder final : public HeadlessToastPresenter
{
public:
    void ShowError(const std::string& message, double /*seconds*/) override
    {
        errors.push_back(message);
    }
    std::vector<std::string> errors;
};

class MapRecorder final : public HeadlessJourneyMapScreen
{
public:
    void Show(Journey& /*journey*/, int index, const std::function<void()>& /*continue*/) override
    {
        shownAt.push_back(index);
        if (steps != nullptr)
        {
            steps->Note("show the journey map");
        }
    }
    std::vector<int> shownAt;
    GoSteps* steps = nullptr;
};

class PerkBarRecorder final : public HeadlessDungeonHud
{
public:
    void HidePerkBar() override
    {
        if (steps != nullptr)
        {
            steps->Note("hide the perk bar");
        }
    }
    GoSteps* steps = nullptr;
};

class CameraRecorder final : public HeadlessNarratorStage
{
public:
    void ResetCameraView() override
    {
        if (steps != nullptr)
        {
            steps->Note("reset the camera");
        }
    }
    GoSteps* steps = nullptr;
};

// The preview at the base of the "main" stack, as far as the stack sees it.
class PreviewOnTheStack final : public StackableUi
{
public:
    void OnDismiss() override { steps->Note("dismiss the main stack"); }
    void OnGainFocus() override {}
    void OnLoseFocus() override {}
    bool IsDismissable() override { return false; }
    bool PopAutomaticallyOnDismiss() override { return false; }
    engine::SceneObject* GetGameObject() override { return nullptr; }
    void OnKeyPress(engine::KeyCode /*keyCode*/) override {}

    GoSteps* steps = nullptr;
};

// A standard warrior run standing between its first and second dungeon, the first holding a
// treasure and a perk choice, with the shipped card pools; every run save is kept as written.
class RewardsTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        ResetProcessState();
        RunProvider();
        ASSERT_TRUE(LoadShippedCardPools());
        // Between two dungeons: the run without a dungeon.
        CurrentRun::Init(nullptr, std::make_unique<GameState>());
        GameState& meta = Meta();
        meta.Seed = 4242;
        meta.Hero = HeroFactory::CreateHero(HeroClass::warrior);
        meta.InitializePerksForHero(HeroClass::warrior);
        meta.GameMode = std::make_unique<GameModeZozedirudu>();
        auto journey = std::make_unique<Journey>();
        for (int stop = 0; stop < 2; ++stop)
        {
            auto dungeon = std::make_unique<SubDungeon>();
            dungeon->Id = "Stop" + std::to_string(stop);
            journey->Dungeons.push_back(std::move(dungeon));
        }
        auto& rewards = journey->Dungeons[0]->Rewards;
        rewards.push_back(std::make_unique<LocationTreasure>());
        rewards.push_back(std::make_unique<Academy>());
        journey->Dungeons[0]->IsCompleted = true;
        meta.CurrentJourney = std::move(journey);
        meta.DungeonsCompleted = 1;
        meta.CurrentDungeonIndex = 1;
        _previousProfile = Storage::Instance().ActiveSave;
        Storage::Instance().ActiveSave = SaveData::CreateNewSave();
        RunInProgress::Install({[this](bool, const std::optional<std::string>&)
                                { saves.push_back(CurrentRun::Instance().AsJson()); },
                                {},
                                {}});
    }
    void TearDown() override
    {
        RunInProgress::Install({});
        Storage::Instance().ActiveSave = _previousProfile;
        CardPools::LoadFromText({});
        ResetProcessState();
        EngineFixture::TearDown();
    }

    static GameState& Meta() { return *CurrentRun::Meta(); }

    LocationTreasure& Treasure()
    {
        return static_cast<LocationTreasure&>(*Meta().CurrentJourney->Dungeons[0]->Rewards[0]);
    }
    Academy& PerkChoice()
    {
        return static_cast<Academy&>(*Meta().CurrentJourney->Dungeons[0]->Rewards[1]);
    }
    // What the panel's dismissal starts: the overview of the dungeon just cleared, then the bar.
    void LeaveThePanel() { PostDungeon::BeginAfterDungeonComplete(); }

    std::vector<std::string> saves;

private:
    TempDataFolder _dataFolder;
    std::shared_ptr<SaveData> _previousProfile;
};

TEST_F(RewardsTest, TheTreasureDrawIsSeededByTheRunTheDungeonsAndItsOffsetAndTouchesNothing)
{
    struct Case
    {
        std::int32_t seed;
        int completed;
        int offset;
        std::int32_t expected;
    };
    for (const Case& c :
         {Case{1000, 2, 0, 1002}, Case{1000, 2, 5, 1007}, Case{2147483647, 1, 0, -2147483647 - 1}})
    {
        SCOPED_TRACE(c.expected);
        Meta().Seed = c.seed;
        Meta().DungeonsCompleted = c.completed;
        const LocationTreasure treasure(c.offset);
        EXPECT_EQ(treasure.Seed(), c.expected);
        engine::Random generator(c.expected);
        const auto drawn =
            Catalogue::Get().RandomCardsForHero(HeroClass::warrior, 3, {}, 0, &generator);
        EXPECT_EQ(IdsOf(treasure.GenerateRewards()), IdsOf(drawn));
    }

    // The previews of both rewards leave the run as its save has it, its generator included.
    Meta().Seed = 4242;
    Meta().DungeonsCompleted = 1;
    const std::string before = CurrentRun::Instance().AsJson();
    const auto first = IdsOf(Treasure().GenerateRewards());
    const auto perks = TraitPack::GenerateForCurrentRun();
    EXPECT_EQ(first.size(), 3u);
    EXPECT_EQ(perks->Traits.size(), 4u);
    EXPECT_EQ(IdsOf(Treasure().GenerateRewards()), first);
    EXPECT_EQ(CurrentRun::Instance().AsJson(), before);
}

TEST_F(RewardsTest, AHeadlessStopTakesTheFirstCardEndsThePerkChoiceAndPressesGo)
{
    Installed<JourneyMapScreen, MapRecorder> map;
    const auto offered = IdsOf(Treasure().GenerateRewards());
    const std::size_t deckBefore = Meta().HeroDeck.CardsReadOnly().size();

    LeaveThePanel();

    EXPECT_TRUE(Treasure().IsCompleted);
    EXPECT_TRUE(PerkChoice().IsCompleted);
    ASSERT_EQ(Meta().HeroDeck.CardsReadOnly().size(), deckBefore + 1);
    EXPECT_EQ(DeckIds().back(), offered.front());
    EXPECT_EQ(map->shownAt, std::vector<int>{1}) << "the bar's Go leads to the journey map";
    EXPECT_FALSE(PostDungeon::IsAtUpgradeBar());
}

TEST_F(RewardsTest, TheOverviewOpensOneRewardScreenAtATimeAndClosesWhenNothingIsPending)
{
    Installed<BetweenDungeonScreens, HeldScreens> screens;
    LeaveThePanel();
    ASSERT_NE(screens->overview, nullptr);
    RewardsOverviewModel& overview = *screens->overview;
    int returns = 0;
    int completions = 0;
    overview.onReturned = [&] { ++returns; };
    const auto completed = overview.onCompleted;
    overview.onCompleted = [&, completed]
    {
        ++completions;
        completed();
    };
    EXPECT_EQ(overview.PendingTreasures().size(), 1u);
    EXPECT_EQ(overview.PendingPerkChoices().size(), 1u);
    const auto offered = IdsOf(Treasure().GenerateRewards());

    // While the box is open, clicks on either widget do nothing.
    EXPECT_TRUE(overview.ResolveNextTreasure());
    EXPECT_FALSE(overview.ResolveNextTreasure());
    EXPECT_FALSE(overview.ResolveNextPerks());
    ASSERT_EQ(screens->treasures.size(), 1u);
    EXPECT_EQ(screens->perkChoices, 0);
    EXPECT_EQ(screens->treasures.front(), offered);

    // Put back: the treasure stays pending and opens again with the same cards.
    const std::size_t deckBefore = Meta().HeroDeck.CardsReadOnly().size();
    screens->closeTreasure(-1);
    EXPECT_FALSE(Treasure().IsCompleted);
    EXPECT_EQ(returns, 1);
    EXPECT_TRUE(overview.ResolveNextTreasure());
    ASSERT_EQ(screens->treasures.size(), 2u);
    EXPECT_EQ(screens->treasures.back(), offered);

    // The third card taken; a second report of the same box adds nothing.
    const std::size_t savesBefore = saves.size();
    screens->closeTreasure(2);
    screens->closeTreasure(0);
    EXPECT_TRUE(Treasure().IsCompleted);
    ASSERT_EQ(Meta().HeroDeck.CardsReadOnly().size(), deckBefore + 1);
    EXPECT_EQ(DeckIds().back(), offered[2]);
    ASSERT_EQ(saves.size(), savesBefore + 1) << "taking the card writes the run";
    EXPECT_NE(saves.back().find("\"" + offered[2] + "\""), std::string::npos);
    EXPECT_FALSE(overview.ResolveNextTreasure()) << "a completed treasure opens no box";
    EXPECT_EQ(screens->bars, 0) << "the bar waits for the overview";

    EXPECT_TRUE(overview.ResolveNextPerks());
    screens->finishPerks();
    screens->finishPerks();
    EXPECT_TRUE(PerkChoice().IsCompleted);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(screens->bars, 1);
    EXPECT_TRUE(PostDungeon::IsAtUpgradeBar());
}

// A perk choice closed without a perk ends its wait like a treasure put back: the choice stays
// pending and both widgets open their screens again.
TEST_F(RewardsTest, AClosedPerkChoiceStaysPendingAndFreesTheOverview)
{
    Installed<BetweenDungeonScreens, HeldScreens> screens;
    LeaveThePanel();
    ASSERT_NE(screens->overview, nullptr);
    RewardsOverviewModel& overview = *screens->overview;
    int returns = 0;
    overview.onReturned = [&] { ++returns; };

    ASSERT_TRUE(overview.ResolveNextPerks());
    ASSERT_EQ(screens->perkChoices, 1);
    // The screen's cancel, which a screen may report twice.
    screens->closePerks();
    screens->closePerks();
    EXPECT_FALSE(PerkChoice().IsCompleted);
    EXPECT_EQ(returns, 1);

    EXPECT_TRUE(overview.ResolveNextTreasure()) << "the treasure opens after the cancel";
    screens->closeTreasure(0);
    EXPECT_TRUE(overview.ResolveNextPerks()) << "and the perk choice opens again";
    EXPECT_EQ(screens->perkChoices, 2);
    screens->finishPerks();
    screens->closePerks();
    EXPECT_TRUE(PerkChoice().IsCompleted);
    EXPECT_TRUE(PostDungeon::IsAtUpgradeBar());
}

TEST_F(RewardsTest, ATreasureWithNothingToOfferSaysSoAndCompletesWithoutABox)
{
    Installed<BetweenDungeonScreens, HeldScreens> screens;
    CardPools::LoadFromText({});
    const std::size_t deckBefore = Meta().HeroDeck.CardsReadOnly().size();
    int waits = 0;

    Treasure().Resolve();
    Treasure().WaitForCompletion([&] { ++waits; });

    EXPECT_TRUE(screens->treasures.empty());
    EXPECT_EQ(screens->notices,
              std::vector<std::string>{StringResource::Errors::NOTHING_TO_CHOOSE});
    EXPECT_TRUE(Treasure().IsCompleted);
    EXPECT_EQ(waits, 1);
    EXPECT_EQ(Meta().HeroDeck.CardsReadOnly().size(), deckBefore);
}

TEST_F(RewardsTest, GoIsRefusedWhileTheDeckIsTooBigAndKeepsTheQueuedWork)
{
    Installed<BetweenDungeonScreens, HeldScreens> screens;
    Installed<JourneyMapScreen, MapRecorder> map;
    Installed<ToastPresenter, ToastRecorder> toasts;
    for (auto& reward : Meta().CurrentJourney->Dungeons[0]->Rewards)
    {
        reward->IsCompleted = true;
    }
    PostDungeon::SetupBottomBar();
    ASSERT_EQ(screens->bars, 1);
    Deck<Tile>& deck = Meta().HeroDeck;
    while (HeroUtil::IsDeckValid(Meta().Hero.get(), deck))
    {
        deck.AddCard(CardPools::RandomCardsForHero(HeroClass::warrior, 1, {}, 0, nullptr).front());
    }
    auto queued = std::make_shared<Task>();
    queued->SetAction([](Task&) {});
    Timeline::Instance().QueueAction(queued);

    screens->pressGo();

    EXPECT_EQ(toasts->errors, std::vector<std::string>{StringResource::Errors::TOO_MANY_CARDS});
    EXPECT_EQ(Timeline::Instance().QueuedEventCount(), 1) << "a refused Go clears nothing";
    EXPECT_TRUE(map->shownAt.empty());
    EXPECT_TRUE(PostDungeon::IsAtUpgradeBar());

    // One card trashed: the deck fits at exactly its maximum, and Go leaves once.
    deck.RemoveCard(deck.Cards().back());
    screens->pressGo();
    screens->pressGo();
    EXPECT_EQ(toasts->errors.size(), 1u);
    EXPECT_EQ(screens->departures, 1);
    EXPECT_EQ(map->shownAt, std::vector<int>{1});
    EXPECT_FALSE(PostDungeon::IsAtUpgradeBar());
}

// Go takes the stop down step by step in a fixed order, so that nothing is heard or seen half
// gone: the monsters first, then the stack, the sound, the run-wide effects, the preview, the
// perk bar, the bar and the camera, and only then the road on. A refused Go takes none of them.
TEST_F(RewardsTest, AnAcceptedGoTakesTheStopDownInOrderAndARefusedOneTakesNothing)
{
    SoundProbe probe({Sounds::SHOP_EXIT});
    GoSteps log(probe);
    Installed<BetweenDungeonScreens, HeldScreens> screens;
    Installed<JourneyMapScreen, MapRecorder> map;
    Installed<ToastPresenter, ToastRecorder> toasts;
    Installed<DungeonHud, PerkBarRecorder> hud;
    Installed<NarratorStage, CameraRecorder> camera;
    PreviewOnTheStack preview;
    preview.steps = &log;
    screens->preview = &preview;
    screens->steps = &log;
    map->steps = &log;
    hud->steps = &log;
    camera->steps = &log;
    auto heard = std::make_shared<Effect>();
    heard->OnContinueToNextDungeon = [&log] { log.Note("announce the way on to the effects"); };
    Meta().AddGlobalEffect(heard);
    for (auto& reward : Meta().CurrentJourney->Dungeons[0]->Rewards)
    {
        reward->IsCompleted = true;
    }
    PostDungeon::SetupBottomBar();
    ASSERT_EQ(screens->bars, 1);
    ASSERT_EQ(UiStackManager::Peek(UiStackManager::MAIN_UI_CHANNEL), &preview);
    Deck<Tile>& deck = Meta().HeroDeck;
    while (HeroUtil::IsDeckValid(Meta().Hero.get(), deck))
    {
        deck.AddCard(CardPools::RandomCardsForHero(HeroClass::warrior, 1, {}, 0, nullptr).front());
    }
    const std::string before = CurrentRun::Instance().AsJson();
    const std::size_t savesBefore = saves.size();

    screens->pressGo();

    EXPECT_EQ(toasts->errors, std::vector<std::string>{StringResource::Errors::TOO_MANY_CARDS});
    EXPECT_TRUE(log.steps.empty()) << "a refused Go takes no step";
    EXPECT_FALSE(probe.Sounded(Sounds::SHOP_EXIT));
    EXPECT_EQ(UiStackManager::Peek(UiStackManager::MAIN_UI_CHANNEL), &preview);
    EXPECT_EQ(CurrentRun::Instance().AsJson(), before);
    EXPECT_EQ(saves.size(), savesBefore);
    EXPECT_TRUE(PostDungeon::IsAtUpgradeBar());

    deck.RemoveCard(deck.Cards().back());
    screens->pressGo();

    EXPECT_EQ(toasts->errors.size(), 1u) << "a Go that fits shows no error";
    const std::vector<std::string> expected = {
        "release the previews' monsters",
        "dismiss the main stack",
        "play the shop's exit",
        "announce the way on to the effects",
        "deactivate the preview",
        "hide the perk bar",
        "dismiss the bar",
        "reset the camera",
        "show the journey map",
    };
    EXPECT_EQ(log.steps, expected);
    EXPECT_EQ(UiStackManager::Peek(UiStackManager::MAIN_UI_CHANNEL), nullptr);
    EXPECT_FALSE(PostDungeon::IsAtUpgradeBar());
}

// A run whose modifier deals its own cards into the hero deck and forbids changing it: a deck
// grown past its limit cannot be trashed down, so it does not hold the run at the bar.
TEST_F(RewardsTest, GoLeavesWithATooBigDeckThePlayerMayNotChange)
{
    Installed<BetweenDungeonScreens, HeldScreens> screens;
    Installed<JourneyMapScreen, MapRecorder> map;
    Installed<ToastPresenter, ToastRecorder> toasts;
    for (auto& reward : Meta().CurrentJourney->Dungeons[0]->Rewards)
    {
        reward->IsCompleted = true;
    }
    Meta().CustomModifiers = std::make_unique<PiratesBooty>();
    ASSERT_FALSE(ShopUtil::CanTrash());
    Deck<Tile>& deck = Meta().HeroDeck;
    while (HeroUtil::IsDeckValid(Meta().Hero.get(), deck))
    {
        deck.AddCard(CardPools::RandomCardsForHero(HeroClass::warrior, 1, {}, 0, nullptr).front());
    }
    PostDungeon::SetupBottomBar();
    ASSERT_EQ(screens->bars, 1);

    screens->pressGo();

    EXPECT_TRUE(toasts->errors.empty());
    EXPECT_EQ(screens->departures, 1);
    EXPECT_EQ(map->shownAt, std::vector<int>{1});
    EXPECT_FALSE(PostDungeon::IsAtUpgradeBar());
}

} // namespace
} // namespace game::testing
