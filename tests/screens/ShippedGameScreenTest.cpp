#include "core/CameraUtil.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "core/View.h"
#include "effects/sound/FastAnimationsAmbienceControl.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/RunSave.h"
#include "model/Tile.h"
#include "presenters/ActionViews.h"
#include "presenters/BattleScene.h"
#include "presenters/BoardActionViews.h"
#include "presenters/headless/HeadlessActionViews.h"
#include "presenters/headless/HeadlessBattleAnimations.h"
#include "presenters/headless/HeadlessBattleScene.h"
#include "presenters/headless/HeadlessBeltPresenter.h"
#include "presenters/headless/HeadlessBetweenDungeonScreens.h"
#include "presenters/headless/HeadlessBoardActionViews.h"
#include "presenters/headless/HeadlessBoardPresenter.h"
#include "presenters/headless/HeadlessBossIntroScreen.h"
#include "presenters/headless/HeadlessCampaignMapScreen.h"
#include "presenters/headless/HeadlessCombatTextPresenter.h"
#include "presenters/headless/HeadlessDeckBoxPresenter.h"
#include "presenters/headless/HeadlessDungeonCompletePanel.h"
#include "presenters/headless/HeadlessDungeonHud.h"
#include "presenters/headless/HeadlessDungeonRuleViews.h"
#include "presenters/headless/HeadlessFlightPresenter.h"
#include "presenters/headless/HeadlessJourneyMapScreen.h"
#include "presenters/headless/HeadlessMinionViews.h"
#include "presenters/headless/HeadlessMonsterTraitViews.h"
#include "presenters/headless/HeadlessNarratorStage.h"
#include "presenters/headless/HeadlessOnlineDialogs.h"
#include "presenters/headless/HeadlessReplaceScreenPresenter.h"
#include "presenters/headless/HeadlessRunEndScreens.h"
#include "presenters/headless/HeadlessSelectionPresenter.h"
#include "presenters/headless/HeadlessSpiderPresenter.h"
#include "presenters/headless/HeadlessTitleBannerPresenter.h"
#include "presenters/headless/HeadlessToastPresenter.h"
#include "presenters/headless/HeadlessTopBarPresenter.h"
#include "presenters/headless/HeadlessTutorialStarter.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "tests/support/WindowFixture.h"
#include "text/strings/Errors.h"
#include "ui/chrome/AreYouSureDialog.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/dungeon/BoardView.h"
#include "ui/dungeon/DungeonViews.h"
#include "ui/frontend/MainMenuButtons.h"
#include "ui/frontend/SettingsDialog.h"
#include "ui/heroes/ConfirmHeroScreen.h"
#include "ui/heroes/SelectHeroScene.h"
#include "ui/map/NavigableMap.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

const std::string MAIN = UiStackManager::MAIN_UI_CHANNEL;

template <class Port, class Headless> bool IsDrawn(Port& port)
{
    return dynamic_cast<Headless*>(&port) == nullptr;
}

// Every seam the logic calls, and whether the game answers it with a drawn class.
struct Seam
{
    const char* name;
    std::function<bool()> isDrawn;
};

template <class Port, class Headless> Seam SlotSeam(const char* name)
{
    return {name, [] { return Port::Slot::IsInstalled() && IsDrawn<Port, Headless>(Port::Get()); }};
}

std::vector<Seam> Seams()
{
    return {
        {"ActionViews",
         [] { return IsDrawn<ActionViews, HeadlessActionViews>(ActionViews::Get()); }},
        {"BoardActionViews", []
         { return IsDrawn<BoardActionViews, HeadlessBoardActionViews>(BoardActionViews::Get()); }},
        SlotSeam<BattleAnimations, HeadlessBattleAnimations>("BattleAnimations"),
        SlotSeam<BeltPresenter, HeadlessBeltPresenter>("BeltPresenter"),
        SlotSeam<BetweenDungeonScreens, HeadlessBetweenDungeonScreens>("BetweenDungeonScreens"),
        SlotSeam<BoardPresenter, HeadlessBoardPresenter>("BoardPresenter"),
        SlotSeam<BossIntroScreen, HeadlessBossIntroScreen>("BossIntroScreen"),
        SlotSeam<CampaignMapScreen, HeadlessCampaignMapScreen>("CampaignMapScreen"),
        SlotSeam<CombatTextPresenter, HeadlessCombatTextPresenter>("CombatTextPresenter"),
        SlotSeam<DeckBoxPresenter, HeadlessDeckBoxPresenter>("DeckBoxPresenter"),
        SlotSeam<DungeonCompletePanel, HeadlessDungeonCompletePanel>("DungeonCompletePanel"),
        SlotSeam<DungeonHud, HeadlessDungeonHud>("DungeonHud"),
        SlotSeam<DungeonRuleViews, HeadlessDungeonRuleViews>("DungeonRuleViews"),
        SlotSeam<FlightPresenter, HeadlessFlightPresenter>("FlightPresenter"),
        SlotSeam<JourneyMapScreen, HeadlessJourneyMapScreen>("JourneyMapScreen"),
        SlotSeam<MinionViews, HeadlessMinionViews>("MinionViews"),
        SlotSeam<MonsterTraitViews, HeadlessMonsterTraitViews>("MonsterTraitViews"),
        SlotSeam<NarratorStage, HeadlessNarratorStage>("NarratorStage"),
        SlotSeam<OnlineDialogs, HeadlessOnlineDialogs>("OnlineDialogs"),
        SlotSeam<ReplaceScreenPresenter, HeadlessReplaceScreenPresenter>("ReplaceScreenPresenter"),
        SlotSeam<RunEndScreens, HeadlessRunEndScreens>("RunEndScreens"),
        SlotSeam<SelectionPresenter, HeadlessSelectionPresenter>("SelectionPresenter"),
        SlotSeam<SpiderPresenter, HeadlessSpiderPresenter>("SpiderPresenter"),
        SlotSeam<TitleBannerPresenter, HeadlessTitleBannerPresenter>("TitleBannerPresenter"),
        SlotSeam<ToastPresenter, HeadlessToastPresenter>("ToastPresenter"),
        SlotSeam<TopBarPresenter, HeadlessTopBarPresenter>("TopBarPresenter"),
        SlotSeam<TutorialStarter, HeadlessTutorialStarter>("TutorialStarter"),
    };
}

// What a continue must bring back of a run.
struct RunPicture
{
    std::vector<std::string> board;
    std::vector<std::string> belt;
    std::vector<std::string> deck;
    int health = 0;
    int gold = 0;

    static RunPicture Of(const DungeonState& dungeon)
    {
        RunPicture picture;
        for (const auto& tile : dungeon.Board->Tiles)
        {
            picture.board.push_back(tile != nullptr ? tile->Id : "-");
        }
        for (int slot = 0; slot < Belt::SLOT_COUNT; ++slot)
        {
            const auto tile = dungeon.Belt->TileAt(slot);
            picture.belt.push_back(tile != nullptr ? tile->Id : "-");
        }
        for (const auto& tile : dungeon.DungeonDeck.CardsReadOnly())
        {
            picture.deck.push_back(tile->Id);
        }
        picture.health = dungeon.Hero->CurrentHp();
        picture.gold = dungeon.Gold;
        return picture;
    }

    bool operator==(const RunPicture&) const = default;
};

// Watches the game's toasts and hands each on to the drawn toasts.
class WatchedToasts final : public ToastPresenter
{
public:
    explicit WatchedToasts(std::unique_ptr<ToastPresenter> drawn) : _drawn(std::move(drawn)) {}

    void ShowError(const std::string& message, double seconds) override
    {
        shown.push_back(message);
        _drawn->ShowError(message, seconds);
    }
    void ShowNotice(const std::string& message, const std::string& sound, double seconds) override
    {
        _drawn->ShowNotice(message, sound, seconds);
    }

    std::vector<std::string> shown;

private:
    std::unique_ptr<ToastPresenter> _drawn;
};

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// An effect no save knows how to write: a run that holds one cannot be saved.
class UnsavableEffect final : public Effect
{
};

// The game as the executable starts it, played from its menu with the pointer and the keys.
class ShippedGameScreenTest : public WindowFixture
{
protected:
    template <class T> static T* Top() { return dynamic_cast<T*>(UiStackManager::Peek(MAIN)); }

    static bool IsDealt()
    {
        const DungeonState* dungeon = CurrentRun::Dungeon();
        return dungeon != nullptr && dungeon->AreInitialTasksCompleted &&
               Timeline::Instance().QueuedEventCount() == 0;
    }

    // Menu, hero selection, the confirmation and the journey map, by keys and clicks, up to
    // the first dungeon dealt.
    void PlayToFirstDungeon()
    {
        ASSERT_NO_FATAL_FAILURE(OpenHeroConfirmation());
        ConfirmHeroScreen* confirm = ConfirmHeroScreen::Current();
        ASSERT_NE(confirm->BottomBar(), nullptr);
        Click(confirm->BottomBar()->OkButton()->Object());
        ASSERT_TRUE(PumpUntil([] { return NavigableMap::Current() != nullptr; }));
        Idle();
        ASSERT_TRUE(PumpUntil([] { return NavigableMap::Current()->OkBar() != nullptr; }));
        Idle();
        Click(NavigableMap::Current()->OkBar()->OkButton()->Object());
        ASSERT_TRUE(PumpUntil(&IsDealt, 3 * FRAME_LIMIT))
            << "the first dungeon never finished dealing";
        Idle();
    }

    // The run saved in the background as the way to the menu saves it.
    RunSaveOutcome SaveRun()
    {
        const std::shared_future<RunSaveResult> saved =
            RunSave::AsyncSave(RunSave::Occasion::QuitToMenu);
        EXPECT_TRUE(PumpUntil(
            [&saved]
            { return saved.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
        return saved.get().outcome;
    }

    void OpenSettingsAndQuit()
    {
        Key("Escape");
        ASSERT_TRUE(PumpUntil([] { return Top<SettingsDialog>() != nullptr; }));
        Idle();
        Click(Top<SettingsDialog>()->QuitButton()->Object());
        ASSERT_TRUE(PumpUntil([] { return Top<AreYouSureDialog>() != nullptr; }));
        Idle();
        Click(Top<AreYouSureDialog>()->BottomBar()->OkButton()->Object());
    }
};

TEST_F(ShippedGameScreenTest, EverySeamIsDrawnTheBoardIsCentredAndTheRunSaves)
{
    if (IsSkipped())
    {
        return;
    }
    PlayToFirstDungeon();

    for (const Seam& seam : Seams())
    {
        EXPECT_TRUE(seam.isDrawn()) << seam.name << " is answered by its headless class";
    }
    // What the game's audio adds to every run is in this one: the factory is the shipped one.
    const auto& effects = CurrentRun::Meta()->GlobalEffectsReadOnly();
    EXPECT_TRUE(std::any_of(effects.begin(), effects.end(),
                            [](const std::shared_ptr<Effect>& effect) {
                                return dynamic_cast<FastAnimationsAmbienceControl*>(effect.get()) !=
                                       nullptr;
                            }))
        << "the run carries no fast-animation ambience";
    // Every tile on the board has its drawn card.
    for (const auto& tile : CurrentRun::Dungeon()->Board->Tiles)
    {
        ASSERT_NE(tile, nullptr);
        EXPECT_NE(tile->GetView(), nullptr) << tile->Id << " has no card";
    }

    // The camera is back at its home view, so the box sits in the middle of the window.
    const engine::Vec3 camera = CameraUtil::MainCameraPosition2D();
    EXPECT_NEAR(camera.x, 0.0f, 1.0f);
    EXPECT_NEAR(camera.y, 0.0f, 1.0f);
    BoardView* board = DungeonViews::Board();
    ASSERT_NE(board, nullptr);
    const std::unique_ptr<Screenshot> shot = Shot("first-dungeon");
    ASSERT_NE(shot, nullptr);
    std::vector<WindowPoint> corners;
    for (int cell : {0, 2, 6, 8})
    {
        ASSERT_NE(board->FloorTile(cell), nullptr);
        corners.push_back(Where(*board->FloorTile(cell)));
    }
    for (const WindowPoint& corner : corners)
    {
        EXPECT_GT(corner.x, 0);
        EXPECT_LT(corner.x, shot->Width());
        EXPECT_GT(corner.y, 0);
        EXPECT_LT(corner.y, shot->Height());
    }
    const int middle = (corners.front().x + corners.back().x) / 2;
    EXPECT_NEAR(middle, shot->Width() / 2, 4) << "the board's box is off the window's middle";

    EXPECT_EQ(SaveRun(), RunSaveOutcome::Written)
        << "a run of the shipped game holds an effect the save cannot write";
}

TEST_F(ShippedGameScreenTest, TheMenuPathSavesTheRunAndContinuingRestoresIt)
{
    if (IsSkipped())
    {
        return;
    }
    PlayToFirstDungeon();
    const RunPicture before = RunPicture::Of(*CurrentRun::Dungeon());

    OpenSettingsAndQuit();
    ASSERT_TRUE(PumpUntil(
        []
        {
            const MainMenuButtons* menu = MainMenuButtons::Instance();
            return menu != nullptr && menu->Object().IsActiveInHierarchy() && menu->IsSettled();
        },
        3 * FRAME_LIMIT))
        << "the settings' main-menu button never reached the menu";
    ASSERT_TRUE(RunSave::Exists());
    EXPECT_EQ(MainMenuButtons::Instance()->Selected(), MainMenuButtons::Entry::Start);
    Key("Return");
    ASSERT_TRUE(PumpUntil(&IsDealt, 3 * FRAME_LIMIT)) << "the continued run never came back";
    Idle();
    EXPECT_EQ(RunPicture::Of(*CurrentRun::Dungeon()), before);
}

TEST_F(ShippedGameScreenTest, ARunThatCannotBeSavedKeepsThePlayerInItWithTheToast)
{
    if (IsSkipped())
    {
        return;
    }
    PlayToFirstDungeon();
    ASSERT_EQ(SaveRun(), RunSaveOutcome::Written);
    const std::string lastGoodSave = ReadFile(RunSave::GetPersistentFilePath());
    ASSERT_FALSE(lastGoodSave.empty());
    CurrentRun::Meta()->AddGlobalEffect(std::make_shared<UnsavableEffect>());
    std::unique_ptr<ToastPresenter> drawn = ToastPresenter::Slot::Release();
    ASSERT_NE(drawn, nullptr);
    auto watched = std::make_unique<WatchedToasts>(std::move(drawn));
    WatchedToasts& toasts = *watched;
    ToastPresenter::Slot::Install(std::move(watched));

    OpenSettingsAndQuit();
    ASSERT_TRUE(PumpUntil(
        [&toasts]
        {
            return std::any_of(toasts.shown.begin(), toasts.shown.end(),
                               [](const std::string& message)
                               { return message == StringResource::Errors::RUN_NOT_SAVED; });
        }))
        << "no toast told the player the run was not saved";
    Frames(120);
    EXPECT_NE(CurrentRun::Dungeon(), nullptr) << "the run was dropped";
    const MainMenuButtons* menu = MainMenuButtons::Instance();
    EXPECT_TRUE(menu == nullptr || !menu->Object().IsActiveInHierarchy());
    EXPECT_EQ(ReadFile(RunSave::GetPersistentFilePath()), lastGoodSave)
        << "the failed save touched the last good one";
}

} // namespace
} // namespace game::testing
