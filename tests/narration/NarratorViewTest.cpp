#include "narration/narrator/NarratorView.h"

#include "core/ActionTask.h"
#include "core/MiscUtil.h"
#include "core/Timeline.h"
#include "core/ViewLocator.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/text/TextLabel.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "model/Journey.h"
#include "model/SubDungeon.h"
#include "narration/narrator/Velkin.h"
#include "narration/narrator/VelkinCameraUtil.h"
#include "narration/narrator/VoiceMeter.h"
#include "presenters/BeltView.h"
#include "presenters/NarratorStage.h"
#include "presenters/RunEndScreens.h"
#include "rules/StandardMode.h"
#include "tasks/VelkinShowBoardTask.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HeadlessPresenters.h"
#include "tests/support/RunFixture.h"
#include "ui/chrome/GameScene.h"
#include "ui/dungeon/BoardView.h"
#include "ui/dungeon/DungeonViews.h"
#include "ui/frontend/SettingsBar.h"
#include "ui/rigs/FigureRigs.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace game
{
namespace
{

using engine::PlaybackState;

// A meter whose readings follow a script over the test's clock.
class ScriptedMeter final : public VoiceMeter
{
public:
    explicit ScriptedMeter(const double* now) : _now(now) {}

    float OutputPeak(engine::EventInstance) const override { return peak ? peak(*_now) : 0.0f; }
    PlaybackState State(engine::EventInstance) const override
    {
        return state ? state(*_now) : PlaybackState::Playing;
    }
    std::optional<bool> IsVoiceBusPlaying() const override { return bus ? bus(*_now) : false; }

    std::function<float(double)> peak;
    std::function<PlaybackState(double)> state;
    std::function<std::optional<bool>(double)> bus;

private:
    const double* _now;
};

class NarratorViewTest : public testing::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        testing::ResetProcessState();
        testing::InstallHeadlessPresenters();
        FigureRigs::Install(NINECELL_SOURCE_ASSETS);
        GetEngine().GetScreen().SetSize(1280, 720);
        directory = &GameScene::Build(GetEngine().Scenes());
        DungeonViews::Build(*directory);
        velkin = &NarratorView::Build(*directory);
        auto scripted = std::make_unique<ScriptedMeter>(&now);
        meter = scripted.get();
        VoiceMeter::Slot::Install(std::move(scripted));
    }

    void TearDown() override
    {
        VoiceMeter::Slot::Install(nullptr);
        NarratorStage::Slot::Install(nullptr);
        NarratorStage::SetHeroSelectionOpener({});
        DungeonViews::Uninstall();
        testing::InstallHeadlessPresenters();
        testing::ResetProcessState();
        EngineFixture::TearDown();
    }

    void Advance(double seconds)
    {
        const double frame = 1.0 / 60.0;
        for (double passed = 0.0; passed < seconds - 1e-9; passed += frame)
        {
            now += frame;
            Step(frame);
        }
    }

    engine::AnimationState& State() { return *velkin->Skeleton()->GetAnimationState(); }
    // The face clip shown now, or nothing.
    std::string Face()
    {
        const engine::TrackEntry* entry = State().GetCurrent(Velkin::FACE_TRACK).Get();
        if (entry == nullptr)
        {
            return "";
        }
        const auto& faces = FigureAnimations::NarratorFace();
        return std::find(faces.begin(), faces.end(), entry->Name()) != faces.end() ? entry->Name()
                                                                                   : "";
    }
    float FaceTimeScale()
    {
        const engine::TrackEntry* entry = State().GetCurrent(Velkin::FACE_TRACK).Get();
        return entry != nullptr ? entry->TimeScale() : 0.0f;
    }
    std::string Body()
    {
        const engine::TrackEntry* entry = State().GetCurrent(Velkin::BODY_TRACK).Get();
        return entry != nullptr ? entry->Name() : "";
    }

    double now = 0.0;
    ViewLocator* directory = nullptr;
    Velkin* velkin = nullptr;
    ScriptedMeter* meter = nullptr;
};

TEST_F(NarratorViewTest, TheMeteredFaceSpeaksWhileTheLineSoundsAndStopsWithIt)
{
    struct Case
    {
        const char* name;
        std::function<float(double)> peak;
        std::function<PlaybackState(double)> state;
        bool speaks;
        // By then the face is still again and the routine has ended.
        double endsBy;
    };
    const auto playingUntil = [](double end) {
        return [end](double t)
        { return t < end ? PlaybackState::Playing : PlaybackState::Stopped; };
    };
    const Case cases[] = {
        {"never above silence", [](double) { return 0.0f; }, playingUntil(1.0), false, 1.1},
        {"sounds, then reads exactly 0 while still playing",
         [](double t) { return t > 0.2 && t < 1.0 ? 0.5f : 0.0f; }, playingUntil(100.0), true, 1.1},
        {"sounds until the line stops", [](double t) { return t > 0.2 ? 0.5f : 0.0f; },
         playingUntil(1.0), true, 1.1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        meter->peak = c.peak;
        meter->state = c.state;
        now = 0.0;
        const engine::RoutineHandle face = velkin->PlayFacialHappy(engine::EventInstance{7});
        Advance(0.5);
        const auto& happy = velkin->HappyFacialAnimations;
        if (c.speaks)
        {
            EXPECT_NE(std::find(happy.begin(), happy.end(), Face()), happy.end()) << Face();
            EXPECT_FLOAT_EQ(FaceTimeScale(), 0.5f);
        }
        else
        {
            EXPECT_EQ(Face(), "");
        }
        Advance(c.endsBy - 0.5);
        EXPECT_TRUE(face.HasFinished());
        EXPECT_EQ(Face(), "");
    }
}

TEST_F(NarratorViewTest, ThePolledFaceFollowsTheVoiceBusAndGivesUpOnALineThatNeverSounds)
{
    struct Case
    {
        const char* name;
        std::function<std::optional<bool>(double)> bus;
        bool speaks;
        double endsBy;
    };
    const Case cases[] = {
        {"the bus never plays", [](double) { return false; }, false, 2.2},
        {"the bus plays for a second",
         [](double t) { return std::optional<bool>(t > 0.3 && t < 1.3); }, true, 1.5},
        {"the bus cannot be asked any more",
         [](double t) { return t < 1.0 ? std::optional<bool>(true) : std::nullopt; }, true, 1.2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        meter->bus = c.bus;
        now = 0.0;
        const engine::RoutineHandle face = velkin->PlayFacialAngry();
        Advance(0.8);
        if (c.speaks)
        {
            EXPECT_TRUE(Face() == "angry1v1" || Face() == "angry2v1") << Face();
            EXPECT_FLOAT_EQ(FaceTimeScale(), 0.7f);
        }
        else
        {
            EXPECT_EQ(Face(), "");
        }
        Advance(c.endsBy - 0.8);
        EXPECT_TRUE(face.HasFinished()) << "no face waits for ever";
        EXPECT_EQ(Face(), "");
    }

    // The default pool's last clip is never drawn.
    meter->bus = [](double) { return true; };
    std::set<std::string> drawn;
    for (int i = 0; i < 40; ++i)
    {
        velkin->PlayFacialAngry();
        drawn.insert(Face());
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"angry1v1", "angry2v1"}));
}

TEST_F(NarratorViewTest, TheBoxBringsTheBoardWithTheLidOfTheJourneysDepth)
{
    struct Case
    {
        int dungeonIndex;
        const char* lid;
    };
    const Case cases[] = {{0, "box_lid_cardboard"}, {2, "box_lid_cardboard"},
                          {3, "box_lid_wooden"},    {6, "box_lid_wooden"},
                          {7, "box_lid_copper"},    {8, "box_lid_demonic"},
                          {9, "box_lid_demonic"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.dungeonIndex);
        CurrentRun::Init(std::make_unique<DungeonState>(), std::make_unique<GameState>());
        auto journey = std::make_unique<Journey>();
        for (int i = 0; i <= c.dungeonIndex; ++i)
        {
            journey->Dungeons.push_back(std::make_unique<SubDungeon>());
            journey->Dungeons.back()->Name = "Mossy cellar";
        }
        CurrentRun::Meta()->CurrentJourney = std::move(journey);
        CurrentRun::Meta()->CurrentDungeonIndex = c.dungeonIndex;
        BoardView& board = *directory->GetBoardView();
        board.Object().GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});

        bool presented = false;
        NarratorStage::Get().PresentBoard([&] { presented = true; });
        Advance(0.1);
        ASSERT_EQ(velkin->Lid.Get(), velkin->Skeleton()) << "the lid is his rig's own";
        EXPECT_EQ(velkin->Lid->GetSkeleton()->GetSkin().Name(), c.lid);
        EXPECT_EQ(velkin->DungeonNameLabel->Text(), "MOSSY CELLAR");
        EXPECT_TRUE(velkin->LidLabel->IsActiveSelf());
        EXPECT_EQ(board.Object().GetTransform().LocalScale().x, 1.0f);
        ASSERT_NE(board.GetSettingsButton(), nullptr);
        const engine::Transform& settings = board.GetSettingsButton()->Object().GetTransform();
        EXPECT_EQ(settings.LocalScale().x, 0.0f) << "the box's settings button waits for the lid";
        EXPECT_TRUE(velkin->BlurredBackground->Object().IsActiveSelf());
        if (const BeltView* belt = directory->GetBeltView())
        {
            EXPECT_FALSE(belt->Object().IsActiveSelf()) << "the belt waits for the box";
        }
        Advance(3.0);
        EXPECT_FALSE(presented) << "still opening: " << Body();
        Advance(2.0);
        EXPECT_TRUE(presented);
        EXPECT_EQ(Body(), "idle_with_opened_box");
        EXPECT_FALSE(velkin->LidLabel->IsActiveSelf());
        EXPECT_FLOAT_EQ(velkin->Background->GetColor().a, 0.0f) << "the room is blurred";
        Advance(0.3);
        if (const BeltView* belt = directory->GetBeltView())
        {
            EXPECT_TRUE(belt->Object().IsActiveSelf());
        }
        EXPECT_NEAR(settings.LocalScale().x, BoardView::SETTINGS_BUTTON_SCALE, 1e-4f)
            << "the settings button pops in with the open box";

        // Without its clip the box goes at once: the board scaled away, the narrator idle. The
        // end of a run puts it away this way.
        bool hidden = false;
        const auto hide = [&]() -> engine::Routine
        {
            co_await RunEndScreens::Get().HideBox(false);
            hidden = true;
        };
        directory->StartRoutine(hide());
        Advance(0.1);
        EXPECT_TRUE(hidden);
        EXPECT_EQ(board.Object().GetTransform().LocalScale().x, 0.0f);
        // The idle follows once the opened box's loop has played its round.
        Advance(3.1);
        EXPECT_EQ(Body(), "idle_without_box");
        EXPECT_FALSE(velkin->BlurredBackground->Object().IsActiveSelf());
        EXPECT_FLOAT_EQ(velkin->Background->GetColor().a, 1.0f);
    }
}

TEST_F(NarratorViewTest, TheCoatOpensHangsTheCardsThenSwingsTheCameraBeforeReporting)
{
    engine::Camera& camera = *directory->MainCamera.Get();
    const float z = camera.Object().GetTransform().Position().z;
    std::vector<std::string> journal;
    const auto* mods = reinterpret_cast<const DailyChallenge*>(&journal);
    NarratorStage::SetHeroSelectionOpener(
        [&](const DailyChallenge* customMods)
        {
            EXPECT_EQ(customMods, mods);
            const engine::TrackEntry* body = State().GetCurrent(Velkin::BODY_TRACK).Get();
            const bool isOpen =
                body != nullptr && (body->Name() == "heroes_choise_idle" ||
                                    (body->Name() == "heroes_choise_start" && body->IsComplete()));
            journal.push_back(std::string("cards on the sleeves, coat ") +
                              (isOpen ? "open" : "opening"));
            for (std::size_t i = 0; i < NarratorStage::SLEEVE_COUNT; ++i)
            {
                EXPECT_NE(NarratorStage::Get().SleeveAnchor(i), nullptr) << i;
            }
        });
    NarratorStage::Get().OpenCoatOnHeroSelection(
        mods,
        [&]
        {
            const engine::Vec3 at = camera.Object().GetTransform().Position();
            journal.push_back("opened with the camera at " + std::to_string(int(at.x)) + "," +
                              std::to_string(int(at.y)));
        });
    EXPECT_FALSE(directory->GetBoardView()->Object().IsActiveSelf());
    Advance(3.0);
    const engine::Vec3 target = MiscUtil::IsLandscape() ? NarratorView::COAT_VIEW_LANDSCAPE
                                                        : NarratorView::COAT_VIEW_PORTRAIT;
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_EQ(journal[0], "cards on the sleeves, coat open");
    EXPECT_EQ(journal[1], "opened with the camera at " + std::to_string(int(target.x)) + "," +
                              std::to_string(int(target.y)));
    EXPECT_EQ(camera.Object().GetTransform().Position().z, z);
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), NarratorView::COAT_ZOOM);

    // The six sleeves hang apart from each other on the screen, and none beyond the window.
    std::set<std::pair<int, int>> places;
    for (std::size_t i = 0; i < NarratorStage::SLEEVE_COUNT; ++i)
    {
        const std::optional<engine::Vec2> place = NarratorStage::Get().SleeveScreenPosition(i);
        ASSERT_TRUE(place.has_value()) << i;
        EXPECT_GE(place->x, 0.0f);
        EXPECT_LE(place->x, 1280.0f);
        EXPECT_GE(place->y, 0.0f);
        EXPECT_LE(place->y, 720.0f);
        places.insert({int(place->x) / 40, int(place->y) / 40});
    }
    EXPECT_EQ(places.size(), NarratorStage::SLEEVE_COUNT);
    EXPECT_EQ(NarratorStage::Get().SleeveAnchor(NarratorStage::SLEEVE_COUNT), nullptr);

    NarratorStage::Get().CloseCoat();
    Advance(0.6);
    EXPECT_EQ(Body(), "idle_without_box");
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), MiscUtil::CameraOrthoSize());
}

// The camera's home view comes back in one half second, place and size together, and the reset
// hands back the size's tween for a caller to wait on.
TEST_F(NarratorViewTest, TheViewResetTakesTheCameraHomeAndBackToSizeInHalfASecond)
{
    engine::Camera& camera = *directory->MainCamera.Get();
    const float z = camera.Object().GetTransform().Position().z;
    camera.Object().GetTransform().SetPosition({300.0f, -200.0f, z});
    camera.SetOrthographicSize(NarratorView::COAT_ZOOM);
    const engine::TweenHandle zoom = VelkinCameraUtil::ResetView();
    ASSERT_TRUE(zoom.IsActive()) << "the reset hands back its zoom";
    Advance(VelkinCameraUtil::RESET_SECONDS + 0.05);
    const engine::Vec3 at = camera.Object().GetTransform().Position();
    EXPECT_NEAR(at.x, 0.0f, 1e-3f);
    EXPECT_NEAR(at.y, 0.0f, 1e-3f);
    EXPECT_EQ(at.z, z) << "the camera keeps its depth";
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), MiscUtil::CameraOrthoSize())
        << "the size comes back with the place, not after it";
    EXPECT_FALSE(zoom.IsActive());
}

TEST_F(NarratorViewTest, ANewRunsTasksWaitForTheCoatWithOrWithoutTheNarrator)
{
    for (const bool isDrawn : {true, false})
    {
        SCOPED_TRACE(isDrawn ? "drawn" : "headless");
        if (!isDrawn)
        {
            NarratorStage::Slot::Install(nullptr);
        }
        int selections = 0;
        NarratorStage::SetHeroSelectionOpener([&](const DailyChallenge*) { ++selections; });
        bool after = false;
        StandardMode::Begin(nullptr);
        Timeline::Instance().QueueAction(std::make_shared<ActionTask>([&] { after = true; }));
        Advance(0.2);
        EXPECT_EQ(after, !isDrawn) << "only the headless coat is open at once";
        Advance(3.0);
        EXPECT_EQ(selections, 1);
        EXPECT_TRUE(after);
    }
}

TEST_F(NarratorViewTest, TheBoardsTaskHoldsTheTasksBehindItUntilTheBoxHasOpened)
{
    for (const bool isDrawn : {true, false})
    {
        SCOPED_TRACE(isDrawn ? "drawn" : "headless");
        if (!isDrawn)
        {
            NarratorStage::Slot::Install(nullptr);
        }
        CurrentRun::Init(std::make_unique<DungeonState>(), std::make_unique<GameState>());
        auto journey = std::make_unique<Journey>();
        journey->Dungeons.push_back(std::make_unique<SubDungeon>());
        journey->Dungeons.back()->Name = "Mossy cellar";
        CurrentRun::Meta()->CurrentJourney = std::move(journey);
        bool after = false;
        Timeline::Instance().QueueAction(std::make_shared<VelkinShowBoardTask>());
        Timeline::Instance().QueueAction(std::make_shared<ActionTask>([&] { after = true; }));
        Advance(0.1);
        EXPECT_EQ(after, !isDrawn) << "only the headless box is there at once";
        // The drawn box takes its whole clip, some five seconds, to open.
        Advance(3.0);
        EXPECT_EQ(after, !isDrawn) << "still opening";
        Advance(3.0);
        EXPECT_TRUE(after);
    }
}

} // namespace
} // namespace game
