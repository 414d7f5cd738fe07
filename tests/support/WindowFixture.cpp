#include "tests/support/WindowFixture.h"

#include "app/GameStartup.h"
#include "audio/AudioHost.h"
#include "content/HeroFactory.h"
#include "core/EngineHost.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "core/View.h"
#include "core/ViewLocator.h"
#include "effects/sound/FastAnimationsAmbienceControl.h"
#include "effects/tips/TipWatcher.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Keyboard.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backend/SdlBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/TextInput.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameMode.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Journey.h"
#include "model/Tile.h"
#include "presenters/BattleScene.h"
#include "presenters/DungeonHud.h"
#include "presenters/JourneyMapScreen.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "rules/LocationUtil.h"
#include "rules/Zozedirudu.h"
#include "tasks/BeginDungeonRunTask.h"
#include "tasks/CreateNewRunTask.h"
#include "tests/support/Sanitizers.h"
#include "text/L10NFontSwapper.h"
#include "text/Languages.h"
#include "ui/chrome/ErrorMessageView.h"
#include "ui/dungeon/DungeonViews.h"
#include "ui/frontend/IntroScene.h"
#include "ui/frontend/MainMenuButtons.h"
#include "ui/frontend/MainMenuScene.h"
#include "ui/heroes/ConfirmHeroScreen.h"
#include "ui/heroes/SelectHeroScene.h"
#include "ui/map/NavigableMap.h"
#include "ui/screens/DungeonScreens.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace game::testing
{
namespace
{

constexpr std::chrono::seconds WINDOW_SEARCH_TIME{90};

std::string Shell(const std::string& command)
{
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r"))
    {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe) != nullptr)
        {
            output += buffer;
        }
        pclose(pipe);
    }
    return output;
}

std::string Number(int value)
{
    return std::to_string(value);
}

} // namespace

WindowFixture::WindowFixture() = default;
WindowFixture::WindowFixture(BootTo bootTo) : _bootTo(bootTo) {}
WindowFixture::~WindowFixture() = default;

void WindowFixture::SetUp()
{
    if (UNDER_SANITIZER)
    {
        GTEST_SKIP() << "the window system's own libraries are not sanitizer-clean";
    }
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0')
    {
        GTEST_SKIP() << "No display; the screen tests run under xvfb-run";
    }
    if (Shell("command -v xdotool").empty())
    {
        GTEST_SKIP() << "xdotool is not installed (tools/setup.sh installs it)";
    }
    const char* keep = std::getenv("NINECELL_KEEP_SCREENSHOTS");
    _shots = keep != nullptr && *keep != '\0' ? std::string(keep) : _folder.Path().string();
    Boot();
}

void WindowFixture::Boot()
{
    // Each start asks for the window system again: closing the last backend quits SDL, which
    // forgets its hints, and a restart could otherwise open on a driver with no window at all.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    _audio = std::make_unique<engine::AudioSystem>();
    AudioHost::Install(_audio.get());
    InstallFastAnimationsAmbience();
    _engine = std::make_unique<engine::Engine>();
    // A busy X server now and then refuses a new connection for a moment (the fixture's own
    // xdotool calls connect many times a second); a start is tried again before it counts.
    std::string error;
    bool started = false;
    for (int attempt = 0; attempt < 5 && !started; ++attempt)
    {
        if (attempt > 0)
        {
            engine::Log::Warning("The window did not open (" + error + "); trying again");
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
        _backend = std::make_unique<engine::backend::SdlBackend>();
        error.clear();
        started = _backend->Start(*_engine, error);
    }
    ASSERT_TRUE(started) << error;

    bool menuShown = false;
    const engine::EventToken menu =
        MainMenuScene::Shown().Subscribe([&menuShown] { menuShown = true; });
    if (_keepsPreferences)
    {
        _preferences = std::make_unique<engine::Preferences>((_folder.Path() / "config").string());
    }
    GameStartup::Start(*_engine, {.userData = (_folder.Path() / "user").string(),
                                  .gameData = NINECELL_SOURCE_ASSETS,
                                  .preferences = _preferences.get()});
    const bool booted = PumpUntil(
        [&]
        {
            IntroScene* intro = IntroScene::Current();
            if (intro != nullptr && _bootTo == BootTo::Menu)
            {
                // The tests of the game past its menu skip the intro, as a player may.
                intro->SkipIntro();
            }
            return menuShown || (_bootTo == BootTo::Intro && intro != nullptr);
        });
    MainMenuScene::Shown().Unsubscribe(menu);
    ASSERT_TRUE(booted) << "the main menu never showed";
    // On a busy machine the window system may list a new window late. The game goes on
    // drawing meanwhile, as it would for a player, so that nothing it owes the window system
    // waits on the search.
    const auto deadline = std::chrono::steady_clock::now() + WINDOW_SEARCH_TIME;
    while (_window.empty() && std::chrono::steady_clock::now() < deadline)
    {
        _window = Shell("timeout 5 xdotool search --name '^Ninecell$' 2>/dev/null | head -1");
        _window.erase(_window.find_last_not_of(" \n") + 1);
        if (_window.empty())
        {
            Frames(10);
        }
    }
    if (_window.empty() && !_closedWindow.empty())
    {
        // A restarted game the search did not list in time: the keys go to the window in front,
        // which is the new one.
        std::fprintf(stderr, "the restarted game's window was not listed; keeping the last id\n");
        _window = _closedWindow;
    }
    ASSERT_FALSE(_window.empty()) << "no window named Ninecell";
    Xdotool("windowfocus --sync " + _window);
}

void WindowFixture::Restart()
{
    Close();
    Boot();
}

void WindowFixture::RestartIn(const std::string& languageId)
{
    SaveData& profile = *Storage::Instance().ActiveSave;
    profile.Language = languageId;
    profile.NextLanguage.reset();
    profile.shouldUseCloudSave = false;
    profile.SaveImmediately();
    _isLanguageChanged = true;
    Restart();
}

void WindowFixture::TearDown()
{
    if (_isLanguageChanged && !IsSkipped() && Storage::HasInstance() &&
        Storage::Instance().ActiveSave != nullptr)
    {
        Storage::Instance().ActiveSave->Language = Languages::English().Id;
        Storage::Instance().ActiveSave->SaveImmediately();
        L10NFontSwapper::Reset();
    }
    Close();
}

void WindowFixture::Close()
{
    if (_engine == nullptr)
    {
        return;
    }
    Timeline::Instance().ClearQueue();
    // The stacks point at screens of this engine's scene: the next test's must not see them.
    UiStackManager::Initialize();
    DungeonScreens::Uninstall();
    DungeonViews::SetTileViewFactory({});
    DungeonViews::Uninstall();
    GameStartup::Shutdown();
    CurrentRun::ClearDungeonState();
    AudioHost::Install(nullptr);
    _backend.reset();
    _engine.reset();
    _audio.reset();
    _preferences.reset();
    // The window went with the backend: a restart looks for the new one.
    _closedWindow = std::move(_window);
    _window.clear();
}

void WindowFixture::OpenHeroConfirmation(std::size_t card)
{
    ASSERT_NE(Storage::Instance().ActiveSave, nullptr);
    Storage::Instance().ActiveSave->HasCompletedMainTutorial = true;
    ASSERT_TRUE(PumpUntil([] { return MainMenuButtons::Instance() != nullptr; }));
    Idle();
    Key("Return");
    ASSERT_TRUE(PumpUntil([] { return SelectHeroScene::Instance() != nullptr; }));
    Idle();
    const auto& cards = SelectHeroScene::Instance()->Cards();
    ASSERT_LT(card, cards.size());
    ASSERT_NE(cards[card].Get(), nullptr);
    Click(*cards[card].Get());
    ASSERT_TRUE(PumpUntil([] { return ConfirmHeroScreen::Current() != nullptr; }));
    Idle();
}

void WindowFixture::ClickFirstMonsterIntoBattle(std::shared_ptr<Tile>& foe)
{
    foe = nullptr;
    for (const auto& tile : TheBoard().SafeNonNullTiles())
    {
        foe = foe == nullptr && tile->AsMonster() != nullptr ? tile : foe;
    }
    ASSERT_NE(foe, nullptr) << "the seeded board holds a monster";
    ASSERT_NE(ViewOf(*foe), nullptr);
    Click(*ViewOf(*foe));
    ASSERT_TRUE(PumpUntil([] { return BattleScene::Current() != nullptr; }));
    Idle();
}

void WindowFixture::StartSeededDungeon(HeroClass hero, int gold, std::int32_t seed)
{
    // The menu's column goes away as its start button would take it away.
    if (MainMenuButtons* column = MainMenuButtons::Instance())
    {
        column->Dismiss();
    }
    // The seeded dungeons try the screens, not the one-time tips: the player has seen them all.
    for (OneTimeTip tip : TipWatcher::WatchedTips())
    {
        *TipWatcher::SeenFlag(*Storage::Instance().ActiveSave, tip) = true;
    }
    Storage::Instance().ActiveSave->HasSeenShopTutorial = true;
    CreateNewRunTask::Execute();
    GameState& meta = *CurrentRun::Meta();
    meta.Seed = seed;
    meta.Rng = engine::Random(seed);
    meta.Hero = HeroFactory::CreateHero(hero);
    meta.GameMode = std::make_unique<GameModeZozedirudu>();
    meta.CurrentJourney = Zozedirudu::GenerateZozedirudu(meta.Rng);
    Timeline::Instance().QueueAction(std::make_shared<BeginDungeonRunTask>(hero, nullptr));
    // The seeded start sets out as a player does: the journey map comes, its walk is skipped as
    // a click on it would, and the confirm key sets out once its bar is up.
    LocationUtil::StartShowMap();
    if (NavigableMap* map = NavigableMap::Current())
    {
        map->SkipToEndOfJourneyAnimation();
    }
    ASSERT_TRUE(PumpUntil(
        []
        {
            const NavigableMap* map = NavigableMap::Current();
            return map != nullptr && map->OkBar() != nullptr;
        }))
        << "the journey map never offered to set out";
    // The window system may drop a key sent while the window is still being raised: the key is
    // pressed again until the map has gone.
    const auto mapGone = [] { return NavigableMap::Current() == nullptr; };
    for (int press = 0; press < 5 && !mapGone(); ++press)
    {
        Key("Return");
        PumpUntil(mapGone, FRAME_LIMIT / 5);
    }
    ASSERT_TRUE(PumpUntil(mapGone)) << "the confirm key did not set out";
    ASSERT_TRUE(PumpUntil(
        []
        {
            const DungeonState* dungeon = CurrentRun::Dungeon();
            return dungeon != nullptr && dungeon->AreInitialTasksCompleted &&
                   Timeline::Instance().QueuedEventCount() == 0;
        }))
        << "the dungeon never finished dealing";
    for (int slot = 0; slot < Belt::SLOT_COUNT; ++slot)
    {
        if (const auto tile = TheBelt().TileAt(slot))
        {
            TheBelt().SetTileAt(slot, nullptr);
            if (engine::SceneObject* view = ViewOf(*tile))
            {
                view->SetActive(false);
            }
        }
    }
    CurrentRun::Dungeon()->UpdateGold(gold - CurrentRun::Dungeon()->Gold);
    // The bar's gold is written by the gold tasks, which the gift above does not go through.
    DungeonHud::Get().ShowTopBar();
    Idle();
}

void WindowFixture::Frame()
{
    _engine->GetKeyboard().BeginFrame();
    _engine->GetPointer().BeginFrame();
    _engine->GetTextInput().BeginFrame();
    _backend->PollEvents(*_engine);
    _engine->Step(1.0 / 60.0);
    _backend->RenderFrame("");
}

void WindowFixture::Frames(int count)
{
    for (int i = 0; i < count; ++i)
    {
        Frame();
    }
}

bool WindowFixture::PumpUntil(const std::function<bool()>& done, int limit)
{
    for (int frame = 0; frame < limit; ++frame)
    {
        if (done())
        {
            return true;
        }
        Frame();
    }
    return done();
}

void WindowFixture::Idle()
{
    ASSERT_TRUE(PumpUntil([] { return Timeline::Instance().QueuedEventCount() == 0; }))
        << "the timeline never emptied";
    Frames(40);
}

void WindowFixture::Xdotool(const std::string& arguments)
{
    // A "--sync" wait that the window system never answers (a focus it thinks is already
    // given) must not hang the test: it gives up after a few seconds and the test goes on.
    Shell("timeout 5 xdotool " + arguments + " 2>/dev/null");
}

void WindowFixture::FocusAway()
{
    std::string root =
        Shell("timeout 5 xdotool search --maxdepth 0 --name '' 2>/dev/null | head -1");
    root.erase(root.find_last_not_of(" \n") + 1);
    Xdotool("mousemove 2 2");
    Xdotool("windowfocus --sync " + root);
    Frames(2);
}

void WindowFixture::FocusBack()
{
    Xdotool("windowfocus --sync " + _window);
    Frames(2);
}

WindowPoint WindowFixture::WindowSize()
{
    const std::string shape =
        Shell("timeout 5 xdotool getwindowgeometry --shell " + _window + " 2>/dev/null");
    const auto read = [&shape](const std::string& key)
    {
        const std::size_t at = shape.find(key + "=");
        return at == std::string::npos ? 0 : std::atoi(shape.c_str() + at + key.size() + 1);
    };
    return {read("WIDTH"), read("HEIGHT")};
}

void WindowFixture::Key(const std::string& keys)
{
    // Keys go to the window that has the focus, which another program may have taken.
    Xdotool("windowfocus --sync " + _window);
    Xdotool("key --delay 30 " + keys);
    Frames(2);
}

void WindowFixture::Click(const engine::SceneObject& object, int times)
{
    Click(Where(object), times);
}

void WindowFixture::Click(WindowPoint point, int times)
{
    Xdotool("mousemove --window " + _window + " " + Number(point.x) + " " + Number(point.y) +
            " click --repeat " + Number(times) + " --delay 40 1");
    Frames(2);
}

void WindowFixture::PointAt(const engine::SceneObject& object)
{
    PointAt(Where(object));
}

void WindowFixture::PointAt(WindowPoint point)
{
    Xdotool("mousemove --window " + _window + " " + Number(point.x) + " " + Number(point.y));
    Frames(2);
}

void WindowFixture::Hold(const engine::SceneObject& object, int frames)
{
    const WindowPoint point = Where(object);
    Xdotool("mousemove --window " + _window + " " + Number(point.x) + " " + Number(point.y) +
            " mousedown 1");
    Frames(frames);
    Xdotool("mouseup 1");
    Frames(2);
}

void WindowFixture::Press(const engine::SceneObject& object)
{
    const WindowPoint point = Where(object);
    Xdotool("mousemove --window " + _window + " " + Number(point.x) + " " + Number(point.y) +
            " mousedown 1");
    Frames(2);
}

void WindowFixture::Release()
{
    Xdotool("mouseup 1");
    Frames(2);
}

void WindowFixture::Drag(WindowPoint from, WindowPoint to)
{
    Xdotool("mousemove --window " + _window + " " + Number(from.x) + " " + Number(from.y) +
            " mousedown 1");
    Frames(2);
    constexpr int STEPS = 6;
    for (int step = 1; step <= STEPS; ++step)
    {
        const int x = from.x + (to.x - from.x) * step / STEPS;
        const int y = from.y + (to.y - from.y) * step / STEPS;
        Xdotool("mousemove --window " + _window + " " + Number(x) + " " + Number(y));
        Frames(2);
    }
    Xdotool("mouseup 1");
    Frames(2);
}

WindowPoint WindowFixture::Where(engine::Vec3 world) const
{
    const engine::Camera* camera = ViewLocator::Instance()->MainCamera.Get();
    const engine::Vec3 screen = camera->WorldToScreenPoint(world);
    return {static_cast<int>(screen.x), static_cast<int>(camera->PixelSize().y - screen.y)};
}

WindowPoint WindowFixture::Where(const engine::SceneObject& object) const
{
    const engine::Vec3 world = object.GetTransform().Position();
    // Under the interface canvas, however deep (a card shown there has a canvas of its own).
    const engine::SceneObject* canvas = ViewLocator::Instance()->UiSpaceCanvasObject();
    const engine::SceneObject* above = &object;
    while (above != nullptr && above != canvas)
    {
        above = above->Parent();
    }
    if (above != nullptr)
    {
        const engine::Vec2 size = ViewLocator::Instance()->MainCamera.Get()->PixelSize();
        return {static_cast<int>(world.x), static_cast<int>(size.y - world.y)};
    }
    return Where(world);
}

WindowBox WindowFixture::BoxOf(const engine::SceneObject& object) const
{
    const auto* rect = object.GetComponent<engine::RectTransform>();
    if (rect == nullptr)
    {
        ADD_FAILURE() << object.Name() << " has no rectangle";
        return {0, 0, 0, 0};
    }
    const int height = static_cast<int>(ViewLocator::Instance()->MainCamera.Get()->PixelSize().y);
    WindowBox box{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
    for (const engine::Vec3& corner : rect->WorldCorners())
    {
        const int x = static_cast<int>(corner.x);
        const int y = height - static_cast<int>(corner.y);
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
               std::max(box.bottom, y)};
    }
    return box;
}

std::unique_ptr<Screenshot> WindowFixture::Shot(const std::string& name)
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string suite = test != nullptr ? test->test_suite_name() : "screen";
    const std::string path = engine::Files::Combine(_shots, suite + "-" + name + ".png");
    _engine->Step(1.0 / 60.0);
    const engine::FileStatus written = _backend->RenderFrame(path);
    if (!written)
    {
        ADD_FAILURE() << written.error;
        return nullptr;
    }
    auto shot = std::make_unique<Screenshot>(path);
    if (!shot->IsLoaded())
    {
        ADD_FAILURE() << "cannot read back " << path << ": " << SDL_GetError();
        return nullptr;
    }
    return shot;
}

int WindowFixture::Count(const Screenshot& shot, WindowBox box,
                         const std::function<bool(Rgb pixel)>& matches)
{
    int count = 0;
    for (int row = std::max(0, box.top); row < std::min(shot.Height(), box.bottom); ++row)
    {
        for (int column = std::max(0, box.left); column < std::min(shot.Width(), box.right);
             ++column)
        {
            count += matches(shot.At(column, shot.Height() - 1 - row)) ? 1 : 0;
        }
    }
    return count;
}

int WindowFixture::Brightness(const Screenshot& shot, WindowPoint centre, int half)
{
    long total = 0;
    long count = 0;
    for (int row = std::max(0, centre.y - half); row < std::min(shot.Height(), centre.y + half);
         ++row)
    {
        for (int column = std::max(0, centre.x - half);
             column < std::min(shot.Width(), centre.x + half); ++column)
        {
            const Rgb pixel = shot.At(column, shot.Height() - 1 - row);
            total += pixel.r + pixel.g + pixel.b;
            ++count;
        }
    }
    return count > 0 ? static_cast<int>(total / count) : 0;
}

int WindowFixture::Difference(const Screenshot& a, const Screenshot& b, WindowBox box)
{
    long total = 0;
    long count = 0;
    const int height = std::min(a.Height(), b.Height());
    const int width = std::min(a.Width(), b.Width());
    for (int row = std::max(0, box.top); row < std::min(height, box.bottom); row += 2)
    {
        for (int column = std::max(0, box.left); column < std::min(width, box.right); column += 4)
        {
            const Rgb x = a.At(column, a.Height() - 1 - row);
            const Rgb y = b.At(column, b.Height() - 1 - row);
            total += std::abs(x.r - y.r) + std::abs(x.g - y.g) + std::abs(x.b - y.b);
            ++count;
        }
    }
    return count > 0 ? static_cast<int>(total / count) : 0;
}

Belt& WindowFixture::TheBelt()
{
    return *CurrentRun::Dungeon()->Belt;
}

Board& WindowFixture::TheBoard()
{
    return *CurrentRun::Dungeon()->Board;
}

engine::SceneObject* WindowFixture::ViewOf(const Tile& tile)
{
    return tile.GetView() != nullptr ? &tile.GetView()->Object() : nullptr;
}

const ErrorMessageView* WindowFixture::ShownToast()
{
    engine::SceneManager& scenes = EngineHost::Get().Scenes();
    for (std::size_t i = 0; i < scenes.SceneCount(); ++i)
    {
        for (const engine::SceneObject* root : scenes.GetSceneAt(i).RootObjects())
        {
            if (const auto* toast = root->GetComponentInChildren<ErrorMessageView>())
            {
                return toast;
            }
        }
    }
    return nullptr;
}

} // namespace game::testing
