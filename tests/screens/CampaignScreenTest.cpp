#include "audio/Sounds.h"
#include "content/Campaigns.h"
#include "content/HeroFactory.h"
#include "content/PathRenderer.h"
#include "core/Timeline.h"
#include "core/ViewLocator.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextGraphic.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Button.h"
#include "model/Campaign.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameMode.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "narration/narrator/NarratorView.h"
#include "profile/RunHistory.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "tasks/ShowNextMapDestinationTask.h"
#include "tests/support/SoundProbe.h"
#include "tests/support/TextFit.h"
#include "tests/support/WindowFixture.h"
#include "ui/between/BottomBars.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/frontend/MainMenuButtons.h"
#include "ui/heroes/ConfirmHeroScreen.h"
#include "ui/heroes/SelectHeroScene.h"
#include "ui/map/CampaignMapView.h"
#include "ui/map/JumpingMapBanner.h"
#include "ui/map/MiniMapView.h"
#include "ui/map/NavigableMap.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

// How the main camera's view stands against the room's picture behind the narrator.
struct ViewOnRoom
{
    // How far the view reaches past the picture's edges (0 when it stays on it), on its worst
    // side.
    float Overshoot = 0.0f;
    // The view's edge lies on the picture's edge, left or right, and below or above.
    bool AtSideX = false;
    bool AtSideY = false;
};

ViewOnRoom CameraOnRoom()
{
    ViewOnRoom result;
    ViewLocator* directory = ViewLocator::Instance();
    const engine::Camera* camera = directory != nullptr ? directory->MainCamera.Get() : nullptr;
    engine::Image* room = directory != nullptr ? directory->Background.Get() : nullptr;
    if (camera == nullptr || room == nullptr)
    {
        result.Overshoot = 1e9f;
        return result;
    }
    const auto corners = room->GetRectTransform().WorldCorners();
    float left = corners[0].x;
    float right = left;
    float bottom = corners[0].y;
    float top = bottom;
    for (const engine::Vec3& corner : corners)
    {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        bottom = std::min(bottom, corner.y);
        top = std::max(top, corner.y);
    }
    const engine::Vec3 at = camera->Object().GetTransform().Position();
    const engine::Vec2 pixels = camera->PixelSize();
    const float halfHeight = camera->OrthographicSize();
    const float halfWidth = halfHeight * pixels.x / pixels.y;
    result.Overshoot = std::max({left - (at.x - halfWidth), (at.x + halfWidth) - right,
                                 bottom - (at.y - halfHeight), (at.y + halfHeight) - top, 0.0f});
    result.AtSideX =
        std::abs(at.x - halfWidth - left) < 1.0f || std::abs(at.x + halfWidth - right) < 1.0f;
    result.AtSideY =
        std::abs(at.y - halfHeight - bottom) < 1.0f || std::abs(at.y + halfHeight - top) < 1.0f;
    return result;
}

// The booted game in its real window: a campaign started from the hero confirmation, its map,
// a location picked by mouse, and the first dungeon of that journey dealt.
class CampaignScreenTest : public WindowFixture
{
protected:
    // A picture that shows something: not one flat colour.
    void Look(const std::string& name)
    {
        std::unique_ptr<Screenshot> shot = Shot(name);
        ASSERT_NE(shot, nullptr);
        const WindowPoint centre{shot->Width() / 2, shot->Height() / 2};
        const WindowBox all{0, 0, shot->Width(), shot->Height()};
        const Rgb middle = shot->At(centre.x, centre.y);
        const int same =
            Count(*shot, all,
                  [middle](Rgb pixel)
                  { return pixel.r == middle.r && pixel.g == middle.g && pixel.b == middle.b; });
        EXPECT_LT(same, shot->Width() * shot->Height() * 9 / 10) << name << " is blank";
    }

    // From the hero selection: the mage, the campaign mode, OK, until the campaign map is up.
    void PickTheMagesCampaign(const std::string& shot) { PickACampaign(HeroClass::mage, shot); }

    void PickACampaign(HeroClass heroClass, const std::string& shot)
    {
        const std::vector<HeroClass> roster = HeroFactory::AllHeroes();
        const auto hero = std::find(roster.begin(), roster.end(), heroClass);
        ASSERT_NE(hero, roster.end());
        Idle();
        Click(*SelectHeroScene::Instance()
                   ->Cards()[static_cast<std::size_t>(hero - roster.begin())]
                   .Get());
        ASSERT_TRUE(PumpUntil([] { return ConfirmHeroScreen::Current() != nullptr; }));
        Idle();
        ConfirmHeroScreen* confirm = ConfirmHeroScreen::Current();
        // The arrows walk the modes: the campaign is the second.
        Key("Down");
        Frames(10);
        Look(shot);
        ASSERT_EQ(confirm->SelectedMode(), ConfirmHeroScreen::Mode::Campaign);
        ASSERT_NE(confirm->BottomBar(), nullptr);
        Click(confirm->BottomBar()->OkButton()->Object());

        ASSERT_TRUE(PumpUntil([] { return CampaignMapView::Current() != nullptr; }))
            << "the campaign map opens";
        Idle();
    }

    void ReachTheHeroSelection()
    {
        ASSERT_NE(Storage::Instance().ActiveSave, nullptr);
        Storage::Instance().ActiveSave->HasCompletedMainTutorial = true;
        RunManager::OverrideRuns({});
        ASSERT_TRUE(PumpUntil([] { return MainMenuButtons::Instance() != nullptr; }));
        Idle();
        Key("Return");
        ASSERT_TRUE(PumpUntil([] { return SelectHeroScene::Instance() != nullptr; }));
    }

    void OpenCampaignMap()
    {
        ASSERT_NE(Storage::Instance().ActiveSave, nullptr);
        // The first location reached: the first two are open, the third locked.
        Storage::Instance().ActiveSave->CampaignLevelLookUp[HeroClass::mage] = 1;
        ReachTheHeroSelection();
        ASSERT_FALSE(HasFailure());
        PickTheMagesCampaign("01-campaign-chosen");
    }
};

TEST_F(CampaignScreenTest, ACampaignStartsOnTheLocationPickedOnItsMap)
{
    if (IsSkipped())
    {
        return;
    }

    OpenCampaignMap();
    ASSERT_FALSE(HasFailure());
    CampaignMapView* map = CampaignMapView::Current();
    EXPECT_EQ(map->Picker().Selected(), 2) << "the newest open location comes picked";
    EXPECT_FALSE(map->HasPadlock(1));
    EXPECT_FALSE(map->HasPadlock(2));
    EXPECT_TRUE(map->HasPadlock(3));
    // It slides down, and a second after landing the token walks from the start to the picked
    // location at the path's pace, under the location's banner; then the leg's dialog and the
    // bar come.
    EXPECT_NE(map->CurrentPhase(), CampaignMapView::Phase::Choosing);
    EXPECT_EQ(map->Bar(), nullptr);
    ASSERT_TRUE(
        PumpUntil([map] { return map->CurrentPhase() == CampaignMapView::Phase::Walking; }));
    const auto path = Campaigns::CampaignPathForHero(HeroClass::mage);
    EXPECT_NEAR(map->WalkSeconds(), path->DistanceBetweenPoints(0, 2) / CampaignMapView::WALK_SPEED,
                1e-6);
    Frames(10);
    Look("02-campaign-map-walking");
    ASSERT_TRUE(
        PumpUntil([map] { return map->CurrentPhase() == CampaignMapView::Phase::Choosing; }));
    EXPECT_EQ(map->TokenLocation(), 2);
    const std::string secondName = map->BannerText();
    EXPECT_FALSE(secondName.empty());
    const auto campaign = Campaigns::MageCampaign();
    EXPECT_EQ(map->DialogText(), campaign->Dialogs[1].Lines.front()) << "location 2 tells leg 1";
    Idle();
    ASSERT_NE(map->Banner(2), nullptr);
    EXPECT_NEAR(map->Banner(2)->Scale(), 1.0f, 1e-3f);
    Look("02-campaign-map");

    ASSERT_NE(map->Node(1), nullptr);
    Click(*map->Node(1));
    Frames(5);
    EXPECT_EQ(map->Picker().Selected(), 1);
    ASSERT_NE(map->Node(3), nullptr);
    Click(*map->Node(3));
    Frames(5);
    EXPECT_EQ(map->Picker().Selected(), 1) << "a locked location is not picked";
    // The arrows walk the open locations.
    Key("Right");
    Frames(5);
    EXPECT_EQ(map->Picker().Selected(), 2);
    EXPECT_EQ(map->BannerText(), secondName);
    Key("Left");
    Frames(5);
    EXPECT_EQ(map->Picker().Selected(), 1);
    ASSERT_TRUE(
        PumpUntil([map] { return map->CurrentPhase() == CampaignMapView::Phase::Choosing; }));
    EXPECT_EQ(map->TokenLocation(), 1) << "the token walked back";
    EXPECT_EQ(map->DialogText(), campaign->Dialogs[0].Lines.front());
    EXPECT_FALSE(map->Banner(2)->IsShown());
    Idle();
    Look("03-first-location-picked");

    ASSERT_NE(map->Bar(), nullptr);
    Click(map->Bar()->OkButton()->Object());
    Frames(10);
    Look("03b-map-leaving");
    ASSERT_TRUE(PumpUntil([] { return CampaignMapView::Current() == nullptr; }));
    GameState& meta = *CurrentRun::Meta();
    ASSERT_NE(meta.GameMode, nullptr);
    EXPECT_EQ(meta.GameMode->Id, GameModeCampaign::ID);
    EXPECT_EQ(meta.CampaignLocation, 1);
    ASSERT_NE(meta.CurrentJourney, nullptr);

    // The journey's own map walks the hero to its first dungeon.
    // A click on the map ends its walk, and OK sets out.
    ASSERT_TRUE(PumpUntil([] { return NavigableMap::Current() != nullptr; }));
    ASSERT_TRUE(PumpUntil([] { return NavigableMap::Current()->IsRevealed(); }));
    ASSERT_NE(NavigableMap::Current()->Parchment(), nullptr);
    Click(*NavigableMap::Current()->Parchment());
    ASSERT_TRUE(PumpUntil([] { return NavigableMap::Current()->IsWalked(); }));
    ASSERT_TRUE(PumpUntil([] { return NavigableMap::Current()->OkBar() != nullptr; }));
    Idle();
    Click(NavigableMap::Current()->OkBar()->OkButton()->Object());
    ASSERT_TRUE(PumpUntil([] { return NavigableMap::Current() == nullptr; }));
    ASSERT_TRUE(PumpUntil(
        []
        {
            const DungeonState* dungeon = CurrentRun::Dungeon();
            return dungeon != nullptr && dungeon->AreInitialTasksCompleted &&
                   Timeline::Instance().QueuedEventCount() == 0;
        }))
        << "the first dungeon is dealt";
    EXPECT_EQ(meta.CurrentDungeonIndex, 0);
    EXPECT_EQ(meta.Hero->HeroClass, HeroClass::mage);
    Idle();
    Look("04-first-board");

    // Between two dungeons the journey's mini-map steps the token on by one node.
    const int node = meta.CurrentMapNodeIndex;
    Timeline::Instance().QueueAction(std::make_shared<ShowNextMapDestinationTask>());
    // The campaign map comes down first, with nothing to choose on it, and the glass over it.
    ASSERT_TRUE(PumpUntil([] { return CampaignMapView::Current() != nullptr; }));
    Frames(20);
    Look("05a-campaign-map-passing");
    ASSERT_TRUE(PumpUntil([] { return MiniMapView::Current() != nullptr; }));
    EXPECT_NE(CampaignMapView::Current(), nullptr);
    EXPECT_EQ(CampaignMapView::Current()->Bar(), nullptr);
    const MiniMapView* miniMap = MiniMapView::Current();
    EXPECT_EQ(miniMap->ToNode(), miniMap->FromNode() + 1);
    const engine::Vec3 start = miniMap->TokenPosition();
    ASSERT_TRUE(PumpUntil(
        [] { return MiniMapView::Current()->CurrentPhase() == MiniMapView::Phase::Zooming; }));
    Frames(30);
    Look("05b-glass-zooming");
    ASSERT_TRUE(PumpUntil([] { return MiniMapView::Current()->IsArrived(); }));
    EXPECT_NE(MiniMapView::Current()->TokenPosition().x, start.x) << "the token stepped";
    EXPECT_NEAR(MiniMapView::Current()->GlassScale(), MiniMapView::GLASS_SHRINK, 1e-4f);
    EXPECT_FLOAT_EQ(MiniMapView::Current()->MapAlpha(), 1.0f);
    Look("05-mini-map");
    ASSERT_TRUE(PumpUntil(
        []
        {
            return MiniMapView::Current() == nullptr && CampaignMapView::Current() == nullptr &&
                   Timeline::Instance().QueuedEventCount() == 0;
        }));
    EXPECT_EQ(meta.CurrentMapNodeIndex, node + 1);
}

TEST_F(CampaignScreenTest, CancelOnTheCampaignMapGoesBackToTheHeroSelection)
{
    if (IsSkipped())
    {
        return;
    }
    OpenCampaignMap();
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(PumpUntil([] { return CampaignMapView::Current()->Bar() != nullptr; }));
    Idle();
    SoundProbe probe({Sounds::HERO_SELECT_ENTER});
    Click(CampaignMapView::Current()->Bar()->CancelButton()->Object());
    ASSERT_TRUE(PumpUntil([] { return CampaignMapView::Current() == nullptr; }));
    ASSERT_TRUE(PumpUntil([] { return SelectHeroScene::Instance() != nullptr; }))
        << "the hero selection is back";
    Idle();
    Look("06-back-to-selection");
    // As the selection first opened: the coat opens with its sound and the camera swings onto it.
    EXPECT_TRUE(probe.Sounded(Sounds::HERO_SELECT_ENTER)) << "the coat did not open again";
    ASSERT_NE(ViewLocator::Instance(), nullptr);
    ASSERT_NE(ViewLocator::Instance()->MainCamera.Get(), nullptr);
    const engine::Vec3 camera =
        ViewLocator::Instance()->MainCamera->Object().GetTransform().Position();
    const engine::Vec3 coat = NarratorView::COAT_VIEW_LANDSCAPE;
    EXPECT_NEAR(camera.x, coat.x, 2.0f) << "the camera stayed off the coat";
    EXPECT_NEAR(camera.y, coat.y, 2.0f) << "the camera stayed off the coat";
    EXPECT_TRUE(CurrentRun::Dungeon() == nullptr ||
                !CurrentRun::Dungeon()->AreInitialTasksCompleted)
        << "no dungeon was dealt";
    // And the campaign can be started again from there.
    PickTheMagesCampaign("07-campaign-again");
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(CampaignMapView::Current()->Picker().Selected(), 2);
}

TEST_F(CampaignScreenTest, ACampaignWithoutLocationsSetsOutFromItsStart)
{
    if (IsSkipped())
    {
        return;
    }
    ReachTheHeroSelection();
    ASSERT_FALSE(HasFailure());
    PickACampaign(HeroClass::warrior, "08-warriors-campaign-chosen");
    ASSERT_FALSE(HasFailure());
    CampaignMapView* map = CampaignMapView::Current();
    EXPECT_EQ(map->Picker().LocationCount(), 0);
    EXPECT_EQ(map->Picker().Selected(), 0) << "the start comes picked";
    ASSERT_TRUE(PumpUntil([map] { return map->Bar() != nullptr; }));
    EXPECT_FALSE(map->BannerText().empty()) << "the banner names the campaign";
    EXPECT_EQ(map->DialogText(), Campaigns::WarriorCampaign()->Dialogs[0].Lines.front());
    Idle();
    Look("09-start-only");

    // The confirm key sets out as OK does.
    Key("Return");
    ASSERT_TRUE(PumpUntil([] { return CampaignMapView::Current() == nullptr; }))
        << "the key sets out";
    const GameState& meta = *CurrentRun::Meta();
    EXPECT_EQ(meta.GameMode->Id, GameModeCampaign::ID);
    EXPECT_EQ(meta.CampaignLocation, 0);
    ASSERT_TRUE(PumpUntil([] { return NavigableMap::Current() != nullptr; }))
        << "the journey's map walks the hero to its first dungeon";
    Idle();
    Look("10-warriors-journey-map");
}

// Zoomed onto a location (the map's markers zoom so; the campaign's own map has none), the
// accept and cancel pair rises under the camera: cancel lowers it and zooms out again, accept
// lowers it and sets out on that location.
TEST_F(CampaignScreenTest, ZoomedOntoALocationThePairSetsOutOrZoomsOutAgain)
{
    if (IsSkipped())
    {
        return;
    }
    OpenCampaignMap();
    ASSERT_FALSE(HasFailure());
    CampaignMapView* map = CampaignMapView::Current();
    ASSERT_TRUE(
        PumpUntil([map] { return map->CurrentPhase() == CampaignMapView::Phase::Choosing; }));
    Idle();
    engine::Camera& camera = *ViewLocator::Instance()->MainCamera.Get();
    const float standard = camera.OrthographicSize();
    for (const bool accept : {false, true})
    {
        SCOPED_TRACE(accept ? "accept" : "cancel");
        map->ZoomToLocation(1);
        ASSERT_TRUE(PumpUntil([map] { return map->AcceptCancelPair() != nullptr; }))
            << "the pair comes once the camera is there";
        EXPECT_FLOAT_EQ(camera.OrthographicSize(), CampaignMapView::ZOOMED_ORTHO_SIZE);
        const engine::Vec3 node = map->Node(1)->GetTransform().Position();
        EXPECT_NEAR(camera.Object().GetTransform().Position().x, node.x, 1.0f);
        AcceptCancelButtonGroupView* pair = map->AcceptCancelPair();
        Idle();
        Look(accept ? "21-zoomed-pair-again" : "21-zoomed-pair");
        if (!accept)
        {
            Click(pair->CancelButton->Object());
            ASSERT_TRUE(PumpUntil([pair] { return !pair->Object().IsActiveSelf(); }))
                << "cancel puts the pair away";
            ASSERT_TRUE(PumpUntil([&] { return camera.OrthographicSize() == standard; }))
                << "and zooms out again";
            EXPECT_NE(CampaignMapView::Current(), nullptr) << "the map stays";
            continue;
        }
        Click(pair->AcceptButton->Object());
        ASSERT_TRUE(PumpUntil([] { return CampaignMapView::Current() == nullptr; }))
            << "accept sets out";
        EXPECT_FALSE(pair->Object().IsActiveSelf());
        EXPECT_EQ(CurrentRun::Meta()->CampaignLocation, 1);
        ASSERT_TRUE(PumpUntil([] { return NavigableMap::Current() != nullptr; }));
    }
}

// The campaign map in the languages that set it furthest from English: the story's lines in the
// language, the camera on the token while it walks and left where it arrived, and the dialog's
// bar, which a click slides away.
class CampaignLanguageScreenTest : public CampaignScreenTest
{
};

TEST_F(CampaignLanguageScreenTest, TheMapTellsItsStoryInTheLanguageAndTheCameraWalksWithTheToken)
{
    if (IsSkipped())
    {
        return;
    }
    for (const char* language : {"EN", "ru-RU", "jp-JP"})
    {
        SCOPED_TRACE(language);
        RestartIn(language);
        OpenCampaignMap();
        ASSERT_FALSE(HasFailure());
        CampaignMapView* map = CampaignMapView::Current();
        ASSERT_TRUE(
            PumpUntil([map] { return map->CurrentPhase() == CampaignMapView::Phase::Walking; }));
        Frames(20);
        EXPECT_TRUE(map->IsCameraFollowing());
        ASSERT_NE(ViewLocator::Instance()->MainCamera.Get(), nullptr);
        const engine::Transform& eye = ViewLocator::Instance()->MainCamera->Object().GetTransform();
        const engine::Vec3 token =
            map->Object().GetTransform().TransformPoint(map->TokenPosition());
        // It follows the token as far as the room's picture lets it: where the view would
        // reach past the picture, its edge stays on the picture's edge.
        const ViewOnRoom onRoom = CameraOnRoom();
        EXPECT_TRUE(std::abs(eye.Position().x - token.x) < 40.0f || onRoom.AtSideX)
            << "the camera follows the token";
        EXPECT_TRUE(std::abs(eye.Position().y - token.y) < 40.0f || onRoom.AtSideY)
            << "the camera follows the token";
        float overshoot = onRoom.Overshoot;
        ASSERT_TRUE(PumpUntil(
            [map, &overshoot]
            {
                overshoot = std::max(overshoot, CameraOnRoom().Overshoot);
                return map->CurrentPhase() == CampaignMapView::Phase::Choosing;
            }));
        EXPECT_LE(overshoot, 0.5f) << "the view stays on the room's picture";
        EXPECT_FALSE(map->IsCameraFollowing()) << "the follower goes when the token arrives";
        const engine::Vec3 arrived = eye.Position();
        ASSERT_NE(map->DialogBar(), nullptr);
        const std::string line = Campaigns::MageCampaign()->Dialogs[1].Lines.front();
        EXPECT_EQ(map->DialogText(), line);
        if (std::string(language) != "EN")
        {
            EXPECT_NE(line, "Dungeon2 text") << "the leg's line is English";
            EXPECT_NE(map->BannerText(), "") << "the banner names the location";
        }
        Idle();
        Look(std::string("20-campaign-map-") + language);
        EXPECT_EQ(eye.Position(), arrived) << "the camera stays where the token arrived";
        std::vector<engine::TextGraphic*> labels = LabelsUnder(map->Object());
        const std::vector<engine::TextGraphic*> bar = LabelsUnder(map->DialogBar()->Object());
        labels.insert(labels.end(), bar.begin(), bar.end());
        EXPECT_EQ(LeakingLabels(labels, language), std::vector<std::string>{});
        EXPECT_EQ(OverflowingSetLabels(map->DialogBar()->Object()), std::vector<std::string>{});
        EXPECT_EQ(OverflowingSetLabels(map->Object()), std::vector<std::string>{});

        // A click on the dialog slides it away; the map still sets out or turns back.
        DialogBottomBar* dialog = map->DialogBar();
        ASSERT_NE(dialog->Text.Get(), nullptr);
        Click(dialog->Text->Object());
        ASSERT_TRUE(PumpUntil([dialog] { return !dialog->Object().IsActiveSelf(); }))
            << "the dialog slides away";
        ASSERT_NE(map->Bar(), nullptr);
        Idle();
        Click(map->Bar()->CancelButton()->Object());
        ASSERT_TRUE(PumpUntil([] { return CampaignMapView::Current() == nullptr; }));
        ASSERT_TRUE(PumpUntil([] { return SelectHeroScene::Instance() != nullptr; }));
        Idle();
    }
}

} // namespace
} // namespace game::testing
