#include "audio/LoopingSoundManager.h"
#include "audio/MusicManager.h"
#include "audio/Sounds.h"
#include "content/HeroFactory.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "core/assets/Assets.h"
#include "engine/Random.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Image.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameMode.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Journey.h"
#include "model/SubDungeon.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "rules/LocationUtil.h"
#include "rules/Zozedirudu.h"
#include "tasks/ShowNextMapDestinationTask.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HeadlessPresenters.h"
#include "tests/support/ProcessState.h"
#include "tests/support/SoundProbe.h"
#include "tests/support/SourcePacks.h"
#include "tests/support/TempDataFolder.h"
#include "ui/chrome/ChromePresenters.h"
#include "ui/chrome/GameScene.h"
#include "ui/map/CampaignMapView.h"
#include "ui/map/MapScreens.h"
#include "ui/map/MiniMapView.h"
#include "ui/map/NavigableMap.h"
#include "ui/map/ShowGlobalMapTask.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

// A standard warrior run between its first and second dungeon, on a headless engine with the
// game scene, the packs and the drawn maps; the mage has reached the first location of his
// campaign.
class MapSoundsTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        ResetProcessState();
        InstallHeadlessPresenters();
        _folder.emplace();
        Storage::Instance().ActiveSave = SaveData::CreateNewSave();
        Storage::Instance().ActiveSave->CampaignLevelLookUp[HeroClass::mage] = 1;
        LoadSourcePacks(GetEngine(), {Assets::ASSET_BUNDLE_CORE_UI,
                                      std::string(Assets::MapAssetLoader.BUNDLE_KEY())});
        GameScene::Build(GetEngine().Scenes());
        ChromePresenters::Install();
        MapScreens::Install();
        CurrentRun::Init(nullptr, std::make_unique<GameState>());
        GameState& meta = *CurrentRun::Meta();
        meta.Seed = 1357;
        meta.Rng = engine::Random(meta.Seed);
        meta.Hero = HeroFactory::CreateHero(HeroClass::warrior);
        meta.GameMode = std::make_unique<GameModeZozedirudu>();
        meta.CurrentJourney = Zozedirudu::GenerateZozedirudu(meta.Rng);
        meta.CurrentJourney->Dungeons[0]->IsCompleted = true;
        meta.CurrentDungeonIndex = 1;
        meta.CurrentMapNodeIndex = 0;
    }

    void TearDown() override
    {
        UiStackManager::DismissAll(UiStackManager::MAIN_UI_CHANNEL);
        MapScreens::Uninstall();
        InstallHeadlessPresenters();
        ResetProcessState();
        CurrentRun::Instance().SetGameState(nullptr);
        Storage::Instance().ActiveSave = nullptr;
        _folder.reset();
        EngineFixture::TearDown();
    }

    // Steps frames until done, for at most ten seconds of play.
    bool StepUntil(const std::function<bool()>& done)
    {
        for (int frame = 0; frame < 600; ++frame)
        {
            if (done())
            {
                return true;
            }
            Step();
        }
        return done();
    }

    static NavigableMap* Map() { return NavigableMap::Current(); }
    static bool InPhase(NavigableMap::Phase phase)
    {
        return Map() != nullptr && Map()->CurrentPhase() == phase;
    }

private:
    std::optional<TempDataFolder> _folder;
};

const std::vector<std::string>& MapEvents()
{
    static const std::vector<std::string> events = {
        Sounds::MAP_SLIDE,
        Sounds::MAP_UNFOLD,
        Sounds::MAP_SLIDE_TO_NODE,
        Sounds::Velkin::VO_MAP_WANDER,
        Sounds::MAP_FOOTSTEP,
        Sounds::MAP_MAGNIFYING_GLASS,
        Sounds::MAP_TEXT_POPUP,
        Sounds::MAP_NODE_TAPPED,
        Sounds::ERROR,
    };
    return events;
}

TEST_F(MapSoundsTest, EachMapSoundIsPlayedByTheStepThatPlaysIt)
{
    // Each row: how to reach the moment just before the step, the step, and its sound. The
    // sound must be silent before the step and sound after it.
    const struct Row
    {
        const char* step;
        std::function<bool()> before;
        std::function<bool()> act;
        std::string event;
    } rows[] = {
        {"the journey map slides in", [] { return true; },
         []
         {
             LocationUtil::StartShowMap();
             return Map() != nullptr;
         },
         Sounds::MAP_SLIDE},
        {"the unfolding sounds as soon as the map is told to walk, while it still slides in",
         []
         {
             GameState& meta = *CurrentRun::Meta();
             NavigableMap* map =
                 NavigableMap::Create(*meta.CurrentJourney, meta.CurrentDungeonIndex, nullptr);
             return map != nullptr && map->Show().CurrentPhase() == NavigableMap::Phase::Sliding;
         },
         []
         {
             const GameState& meta = *CurrentRun::Meta();
             Map()->StartAnimateJourney(meta.CurrentDungeonIndex, meta.CurrentDungeonIndex + 1);
             return InPhase(NavigableMap::Phase::Sliding);
         },
         Sounds::MAP_UNFOLD},
        {"the camera slides onto the token",
         [this]
         {
             LocationUtil::StartShowMap();
             return StepUntil([] { return InPhase(NavigableMap::Phase::Pausing); });
         },
         [this] { return StepUntil([] { return InPhase(NavigableMap::Phase::Walking); }); },
         Sounds::MAP_SLIDE_TO_NODE},
        {"the narrator mumbles as the walk starts",
         [this]
         {
             LocationUtil::StartShowMap();
             return StepUntil([] { return InPhase(NavigableMap::Phase::Pausing); });
         },
         [this] { return StepUntil([] { return InPhase(NavigableMap::Phase::Walking); }); },
         Sounds::Velkin::VO_MAP_WANDER},
        {"the token steps",
         [this]
         {
             LocationUtil::StartShowMap();
             return StepUntil([] { return InPhase(NavigableMap::Phase::Walking); });
         },
         [this]
         {
             const engine::Vec3 start = Map()->TokenPosition();
             return StepUntil([start] { return !(Map()->TokenPosition() == start); });
         },
         Sounds::MAP_FOOTSTEP},
        {"the card's glass rises",
         [this]
         {
             LocationUtil::StartShowMap();
             return StepUntil([] { return InPhase(NavigableMap::Phase::Lingering); });
         },
         [this] { return StepUntil([] { return InPhase(NavigableMap::Phase::Carding); }); },
         Sounds::MAP_MAGNIFYING_GLASS},
        {"the card's words pop in",
         [this]
         {
             LocationUtil::StartShowMap();
             return StepUntil([] { return InPhase(NavigableMap::Phase::Carding); });
         },
         [this] {
             return StepUntil([]
                              { return Map()->CardWord(0)->GetTransform().LocalScale().x > 0.0f; });
         },
         Sounds::MAP_TEXT_POPUP},
        {"an open location is tapped on the campaign map",
         [this]
         {
             CampaignMapView::Show(
                 HeroClass::mage, [](int) {}, [] {});
             return StepUntil(
                 [] {
                     return CampaignMapView::Current()->CurrentPhase() ==
                            CampaignMapView::Phase::Choosing;
                 });
         },
         []
         {
             CampaignMapView::Current()->Pick(1);
             return CampaignMapView::Current()->Picker().Selected() == 1;
         },
         Sounds::MAP_NODE_TAPPED},
        {"a locked location is tapped on the campaign map",
         [this]
         {
             CampaignMapView::Show(
                 HeroClass::mage, [](int) {}, [] {});
             return StepUntil(
                 [] {
                     return CampaignMapView::Current()->CurrentPhase() ==
                            CampaignMapView::Phase::Choosing;
                 });
         },
         []
         {
             CampaignMapView::Current()->Pick(3);
             return CampaignMapView::Current()->Picker().Selected() == 2;
         },
         Sounds::ERROR},
        {"the mini-map's glass rises",
         [this]
         {
             Timeline::Instance().QueueAction(std::make_shared<ShowNextMapDestinationTask>());
             return StepUntil([] { return MiniMapView::Current() != nullptr; });
         },
         [this]
         {
             return StepUntil(
                 []
                 { return MiniMapView::Current()->CurrentPhase() == MiniMapView::Phase::Rising; });
         },
         Sounds::MAP_MAGNIFYING_GLASS},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.step);
        {
            SoundProbe probe(MapEvents());
            ASSERT_TRUE(row.before());
            EXPECT_FALSE(probe.Sounded(row.event)) << "before the step";
            ASSERT_TRUE(row.act());
            EXPECT_TRUE(probe.Sounded(row.event));
        }
        // The next row starts from nothing on show.
        if (NavigableMap* map = Map())
        {
            map->Dismiss();
        }
        if (CampaignMapView* map = CampaignMapView::Current())
        {
            map->Dismiss();
        }
        StepUntil(
            [] {
                return MiniMapView::Current() == nullptr &&
                       Timeline::Instance().QueuedEventCount() == 0;
            });
        Step();
    }
}

TEST_F(MapSoundsTest, TheCampaignMapsWalkLetsTheMenuTunePlayItsEnding)
{
    SoundProbe probe({Sounds::MUSIC_MAP});
    MusicManager& music = MusicManager::Instance();
    music.StartIntroMusic();
    ASSERT_TRUE(music.IntroTrack().has_value());
    const engine::EventInstance intro = *music.IntroTrack();
    ASSERT_EQ(probe.Audio().GetParameter(intro, MusicManager::PROPERTY_MAP_END), 0.0f);

    CampaignMapView::Show(
        HeroClass::mage, [](int) {}, [] {});
    ASSERT_TRUE(StepUntil(
        []
        {
            return CampaignMapView::Current() != nullptr &&
                   CampaignMapView::Current()->CurrentPhase() == CampaignMapView::Phase::Walking;
        }));
    EXPECT_EQ(probe.Audio().GetParameter(intro, MusicManager::PROPERTY_MAP_END), 1.0f);
    EXPECT_NE(probe.Audio().GetPlaybackState(intro), engine::PlaybackState::Stopped)
        << "the ending plays out rather than stopping at once";
    music.StopIntroMusic(true);
}

// The narrator's voice over the walk: it starts with the walk and hears the walk's end. A skip
// before the walk lets him start and end his line; a skip while he speaks silences him.
TEST_F(MapSoundsTest, TheNarratorsMumbleStartsWithTheWalkAndOnlyASkipOverItSilencesHim)
{
    enum class Skip
    {
        Never,
        WhileSliding,
        WhileWalking,
    };
    struct Case
    {
        const char* name;
        Skip skip;
    };
    for (const Case& c : {Case{"walked to the end", Skip::Never},
                          Case{"skipped while the map slides in", Skip::WhileSliding},
                          Case{"skipped while the token walks", Skip::WhileWalking}})
    {
        SCOPED_TRACE(c.name);
        SoundProbe probe(MapEvents());
        LocationUtil::StartShowMap();
        if (c.skip == Skip::WhileSliding)
        {
            Map()->SkipToEndOfJourneyAnimation();
        }
        ASSERT_TRUE(StepUntil([] { return InPhase(NavigableMap::Phase::Walking); }));
        const engine::EventInstance voice = Map()->VelkinMumbleVo();
        ASSERT_TRUE(voice);
        EXPECT_TRUE(probe.Sounded(Sounds::Velkin::VO_MAP_WANDER));
        EXPECT_EQ(probe.Audio().GetParameter(voice, NavigableMap::MUMBLE_END_PARAMETER), 0.0f)
            << "the voice starts as the walk would";
        if (c.skip == Skip::WhileWalking)
        {
            Step();
            Map()->SkipToEndOfJourneyAnimation();
        }
        int frames = 0;
        ASSERT_TRUE(StepUntil(
            [&frames]
            {
                ++frames;
                return Map()->IsWalked();
            }));
        EXPECT_EQ(probe.Audio().GetParameter(voice, NavigableMap::MUMBLE_END_PARAMETER), 1.0f);
        const engine::PlaybackState state = probe.Audio().GetPlaybackState(voice);
        const bool silenced =
            state == engine::PlaybackState::Stopping || state == engine::PlaybackState::Stopped;
        EXPECT_EQ(silenced, c.skip == Skip::WhileWalking) << "the narrator's line";
        if (c.skip == Skip::WhileSliding)
        {
            EXPECT_LE(frames, 2) << "a skipped walk ends as soon as it starts";
            const engine::Vec3 end = Map()->TokenPosition();
            ASSERT_TRUE(StepUntil([] { return InPhase(NavigableMap::Phase::Carding); }));
            EXPECT_EQ(Map()->TokenPosition(), end);
        }
        // A second on the unfolding's sound has ended with the walk.
        ASSERT_TRUE(StepUntil([] { return InPhase(NavigableMap::Phase::Carding); }));
        EXPECT_FALSE(probe.Sounded(Sounds::MAP_UNFOLD));
        Map()->Dismiss();
        Step();
    }
}

TEST_F(MapSoundsTest, TheGlobalMapTaskBringsTheCampaignMapInStillAndTakesItAway)
{
    Timeline::Instance().QueueAction(std::make_shared<ShowGlobalMapTask>(true));
    ASSERT_TRUE(StepUntil([] { return CampaignMapView::Current() != nullptr; }));
    EXPECT_NE(Timeline::Instance().QueuedEventCount(), 0) << "the task waits for the slide";
    ASSERT_TRUE(StepUntil([] { return Timeline::Instance().QueuedEventCount() == 0; }));
    CampaignMapView* map = CampaignMapView::Current();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->CurrentPhase(), CampaignMapView::Phase::Resting);
    Run(3.0);
    EXPECT_EQ(map->CurrentPhase(), CampaignMapView::Phase::Resting) << "nothing walks";
    EXPECT_EQ(map->Bar(), nullptr);
    const int picked = map->Picker().Selected();
    map->Pick(picked == 1 ? 2 : 1);
    EXPECT_EQ(map->Picker().Selected(), picked) << "a tap on the passing map picks nothing";

    Timeline::Instance().QueueAction(std::make_shared<ShowGlobalMapTask>(false));
    ASSERT_TRUE(StepUntil([] { return Timeline::Instance().QueuedEventCount() == 0; }));
    EXPECT_EQ(CampaignMapView::Current(), nullptr);
}

TEST_F(MapSoundsTest, AMapIsBuiltThenShownAndOnlyUnfoldsOnceToldToWalk)
{
    GameState& meta = *CurrentRun::Meta();
    const int index = meta.CurrentDungeonIndex;
    NavigableMap* map = NavigableMap::Create(*meta.CurrentJourney, index, nullptr);
    ASSERT_NE(map, nullptr);
    // Of the land's places only home and the dungeons up to the one about to be played show,
    // and of the journey's routes only the one into it.
    ASSERT_NE(map->LocationRootNode.Get(), nullptr);
    const engine::SceneObject& places = *map->LocationRootNode.Get();
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < places.ChildCount(); ++i)
    {
        if (places.Child(i).IsActiveSelf())
        {
            shown.push_back(places.Child(i).Name());
        }
    }
    std::vector<std::string> expected = {"home"};
    for (int i = 0; i <= index; ++i)
    {
        expected.push_back(meta.CurrentJourney->Dungeons[static_cast<std::size_t>(i)]->Id);
    }
    std::sort(shown.begin(), shown.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(shown, expected);
    EXPECT_GT(places.ChildCount(), expected.size()) << "the land has places off this journey";
    ASSERT_NE(map->CalculatedJourneyPath.Get(), nullptr);
    const engine::SceneObject& routes = *map->CalculatedJourneyPath.Get();
    ASSERT_EQ(routes.ChildCount(), meta.CurrentJourney->Dungeons.size());
    for (std::size_t i = 0; i < routes.ChildCount(); ++i)
    {
        EXPECT_EQ(routes.Child(i).IsActiveSelf(), static_cast<int>(i) == index) << i;
        EXPECT_GT(routes.Child(i).ChildCount(), 0u) << "route " << i << " has its pieces";
    }
    const std::string from =
        index == 0 ? std::string("home")
                   : meta.CurrentJourney->Dungeons[static_cast<std::size_t>(index - 1)]->Id;
    EXPECT_EQ(routes.Child(static_cast<std::size_t>(index)).Name(),
              from + "-" + meta.CurrentJourney->Dungeons[static_cast<std::size_t>(index)]->Id);
    ASSERT_NE(map->PathRootNode.Get(), nullptr);
    const engine::SceneObject& models = *map->PathRootNode.Get();
    EXPECT_GT(models.ChildCount(), 0u);
    for (std::size_t i = 0; i < models.ChildCount(); ++i)
    {
        EXPECT_FALSE(models.Child(i).IsActiveSelf()) << "the model pieces never show";
    }
    ASSERT_NE(map->HeroToken.Get(), nullptr);
    EXPECT_NE(map->StaticMap.Get(), nullptr);
    ASSERT_NE(map->MapAnimation.Get(), nullptr);

    // Built but not shown, it stays where it was made, out of sight above.
    const float above = map->Object().GetTransform().LocalPosition().y;
    Run(0.5);
    EXPECT_FLOAT_EQ(map->Object().GetTransform().LocalPosition().y, above);

    // Shown, it lands and waits there folded until the walk is started.
    map->Show();
    Run(NavigableMap::SLIDE_SECONDS + 0.5);
    EXPECT_LT(map->Object().GetTransform().LocalPosition().y, above);
    EXPECT_EQ(map->CurrentPhase(), NavigableMap::Phase::Sliding);
    EXPECT_FALSE(map->IsRevealed());

    map->StartAnimateJourney(index, index + 1);
    Run(0.1);
    EXPECT_EQ(map->CurrentPhase(), NavigableMap::Phase::Unfolding);
    // A skip while it opens puts the token at the route's end at once; the walk then ends as
    // soon as it would begin.
    const engine::Vec3 start = map->TokenPosition();
    map->SkipToEndOfJourneyAnimation();
    const engine::Vec3 end = map->TokenPosition();
    EXPECT_FALSE(end == start);
    ASSERT_TRUE(StepUntil([] { return InPhase(NavigableMap::Phase::Lingering); }));
    EXPECT_TRUE(map->IsRevealed());
    EXPECT_EQ(map->TokenPosition(), end);
    map->Dismiss();
    Run(1.5);

    // One taken away while it still opens does not leave its unfolding looping.
    SoundProbe probe(MapEvents());
    NavigableMap* again = NavigableMap::Create(*meta.CurrentJourney, index, nullptr);
    ASSERT_NE(again, nullptr);
    again->Show().StartAnimateJourney(index, index + 1);
    Run(0.2);
    ASSERT_TRUE(probe.Sounded(Sounds::MAP_UNFOLD));
    again->Dismiss();
    Run(1.5);
    EXPECT_FALSE(probe.Sounded(Sounds::MAP_UNFOLD));
}

} // namespace
} // namespace game::testing
