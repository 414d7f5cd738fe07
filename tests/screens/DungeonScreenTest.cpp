#include "app/GameStartup.h"
#include "content/HeroFactory.h"
#include "core/EngineHost.h"
#include "core/GlobalProvider.h"
#include "core/SceneIndex.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "core/ViewLocator.h"
#include "effects/base/Effect.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Keyboard.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/backend/SdlBackend.h"
#include "engine/render/Camera.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/TextInput.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/Catalogue.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameMode.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Journey.h"
#include "model/Monster.h"
#include "model/Tile.h"
#include "rules/LocationUtil.h"
#include "rules/Zozedirudu.h"
#include "tasks/AddTileToBeltTask.h"
#include "tasks/BeginDungeonRunTask.h"
#include "tasks/CreateNewRunTask.h"
#include "tests/engine/PlatformTestHelpers.h"
#include "tests/support/DesktopScreen.h"
#include "tests/support/Sanitizers.h"
#include "ui/chrome/ErrorMessageView.h"
#include "ui/chrome/GameScene.h"
#include "ui/dungeon/DungeonBeltView.h"
#include "ui/dungeon/DungeonHighlightManager.h"
#include "ui/dungeon/DungeonViews.h"
#include "ui/frontend/MainMenuScene.h"

#include <SDL2/SDL.h>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>

namespace game::testing
{
namespace
{

constexpr std::int32_t SEED = 2024;
constexpr int FRAME_LIMIT = 600;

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

// The game in its real window, booted as the executable boots it, with the dungeon views built
// into its game scene, and driven by the window system's own pointer and keys.
class DungeonScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (UNDER_SANITIZER)
        {
            GTEST_SKIP() << "the window system's own libraries are not sanitizer-clean";
        }
        const char* display = std::getenv("DISPLAY");
        if (display == nullptr || *display == '\0')
        {
            GTEST_SKIP() << "No display; the screen test runs under xvfb-run";
        }
        if (Shell("command -v xdotool").empty())
        {
            GTEST_SKIP() << "xdotool is not installed (tools/setup.sh installs it)";
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        _engine = std::make_unique<engine::Engine>();
        _backend = std::make_unique<engine::backend::SdlBackend>();
        std::string error;
        ASSERT_TRUE(_backend->Start(*_engine, error)) << error;
        _shots = std::getenv("NINECELL_KEEP_SCREENSHOTS") != nullptr
                     ? std::string(std::getenv("NINECELL_KEEP_SCREENSHOTS"))
                     : _folder.Path().string();

        bool menuShown = false;
        const engine::EventToken menu =
            MainMenuScene::Shown().Subscribe([&menuShown] { menuShown = true; });
        GameStartup::Start(*_engine, {.userData = (_folder.Path() / "user").string(),
                                      .gameData = NINECELL_SOURCE_ASSETS});
        // The game scene with the dungeon's board and belt views in it.
        _engine->Scenes().RegisterScene(SceneIndex::GAME, "game",
                                        [](engine::SceneManager& scenes, engine::Scene&)
                                        { DungeonViews::Build(GameScene::Build(scenes)); });

        ASSERT_TRUE(PumpUntil([&] { return menuShown; })) << "the main menu never showed";
        MainMenuScene::Shown().Unsubscribe(menu);
        _window = Shell("xdotool search --sync --name '^Ninecell$' | head -1");
        ASSERT_FALSE(_window.empty()) << "no window named Ninecell";
        _window.erase(_window.find_last_not_of(" \n") + 1);
        Shell("xdotool windowfocus --sync " + _window + " 2>/dev/null");
        StartSeededDungeon();
    }

    void TearDown() override
    {
        if (_engine == nullptr)
        {
            return;
        }
        Timeline::Instance().ClearQueue();
        DungeonViews::SetTileViewFactory({});
        DungeonViews::Uninstall();
        GameStartup::Shutdown();
        CurrentRun::ClearDungeonState();
        _backend.reset();
        _engine.reset();
    }

    // A warrior's run on a fixed seed, its first dungeon dealt, a shuriken in the first slot.
    void StartSeededDungeon()
    {
        CreateNewRunTask::Execute();
        GameState& meta = *CurrentRun::Meta();
        meta.Seed = SEED;
        meta.Rng = engine::Random(SEED);
        meta.Hero = HeroFactory::CreateHero(HeroClass::warrior);
        meta.GameMode = std::make_unique<GameModeZozedirudu>();
        meta.CurrentJourney = Zozedirudu::GenerateZozedirudu(meta.Rng);
        Timeline::Instance().QueueAction(
            std::make_shared<BeginDungeonRunTask>(HeroClass::warrior, nullptr));
        LocationUtil::StartShowMap();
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
                tile->GetView() != nullptr ? tile->GetView()->Object().SetActive(false) : void();
            }
        }
        _shuriken = Catalogue::Get().TileById("Shuriken", &GlobalProvider::Provider());
        ASSERT_NE(_shuriken, nullptr);
        DungeonViews::CreateTileView(*_shuriken);
        AddTileToBeltTask::Execute(_shuriken, true, false, nullptr);
        ASSERT_TRUE(PumpUntil([] { return Timeline::Instance().QueuedEventCount() == 0; }));
        Frames(40);
    }

    static Belt& TheBelt() { return *CurrentRun::Dungeon()->Belt; }
    static Board& TheBoard() { return *CurrentRun::Dungeon()->Board; }

    void Frame()
    {
        _engine->GetKeyboard().BeginFrame();
        _engine->GetPointer().BeginFrame();
        _engine->GetTextInput().BeginFrame();
        _backend->PollEvents(*_engine);
        _engine->Step(1.0 / 60.0);
        _backend->RenderFrame("");
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            Frame();
        }
    }
    bool PumpUntil(const std::function<bool()>& done)
    {
        for (int frame = 0; frame < FRAME_LIMIT; ++frame)
        {
            if (done())
            {
                return true;
            }
            Frame();
        }
        return done();
    }

    std::unique_ptr<Screenshot> Shot(const std::string& name)
    {
        const std::string path = _shots + "/" + name + ".png";
        _engine->Step(1.0 / 60.0);
        const engine::FileStatus written = _backend->RenderFrame(path);
        if (!written)
        {
            ADD_FAILURE() << written.error;
            return nullptr;
        }
        auto shot = std::make_unique<Screenshot>(path);
        EXPECT_TRUE(shot->IsLoaded()) << path;
        return shot;
    }

    // Where a world point is in the window, in the window system's pixels from the top left.
    std::pair<int, int> WindowPoint(const engine::SceneObject& object) const
    {
        const engine::Camera* camera = ViewLocator::Instance()->MainCamera.Get();
        const engine::Vec3 screen = camera->WorldToScreenPoint(object.GetTransform().Position());
        const engine::Vec2 size = camera->PixelSize();
        return {static_cast<int>(screen.x), static_cast<int>(size.y - screen.y)};
    }

    void Key(const std::string& key)
    {
        // Keys go to the window that has the focus.
        Shell("xdotool windowfocus --sync " + _window + " 2>/dev/null; xdotool key --delay 30 " +
              key);
        Frames(2);
    }
    void Click(const engine::SceneObject& object)
    {
        const auto [x, y] = WindowPoint(object);
        Shell("xdotool mousemove --window " + _window + " " + std::to_string(x) + " " +
              std::to_string(y) + " click 1");
        Frames(2);
    }

    static engine::SceneObject* ViewOf(const Tile& tile)
    {
        return tile.GetView() != nullptr ? &tile.GetView()->Object() : nullptr;
    }
    static std::shared_ptr<Tile> MonsterAt(int skip = 0)
    {
        for (const auto& tile : TheBoard().Tiles)
        {
            if (tile != nullptr && tile->AsMonster() != nullptr && skip-- == 0)
            {
                return tile;
            }
        }
        return nullptr;
    }
    static std::shared_ptr<Tile> FirstNonMonster()
    {
        for (const auto& tile : TheBoard().Tiles)
        {
            if (tile != nullptr && tile->AsMonster() == nullptr)
            {
                return tile;
            }
        }
        return nullptr;
    }
    static const ErrorMessageView* ShownToast()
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

    // The mean brightness (0 to 765) of a square of the screenshot around the object's centre.
    int Brightness(const Screenshot& shot, const engine::SceneObject& object) const
    {
        const auto [x, y] = WindowPoint(object);
        constexpr int HALF = 45;
        const int bottom = shot.Height() - y - HALF;
        long total = 0;
        for (int row = bottom; row < bottom + 2 * HALF; ++row)
        {
            for (int column = x - HALF; column < x + HALF; ++column)
            {
                const Rgb pixel = shot.At(column, row);
                total += pixel.r + pixel.g + pixel.b;
            }
        }
        return static_cast<int>(total / (4 * HALF * HALF));
    }

    enginetest::TempFolder _folder;
    std::unique_ptr<engine::Engine> _engine;
    std::unique_ptr<engine::backend::SdlBackend> _backend;
    std::string _window;
    std::string _shots;
    std::shared_ptr<Tile> _shuriken;
};

TEST_F(DungeonScreenTest, TheBeltTheTargetsTheShadeAndARefusalOnTheRealWindow)
{
    const auto dealt = Shot("1-dealt");
    ASSERT_NE(dealt, nullptr);
    ASSERT_NE(ViewOf(*_shuriken), nullptr);
    const std::shared_ptr<Tile> monster = MonsterAt();
    ASSERT_NE(monster, nullptr) << "the seeded board holds a monster";
    const int monsterHp = monster->AsMonster()->CurrentHp();
    const int monsterCell = TheBoard().IndexOfTile(monster.get());

    // Key 1 raises the shuriken in its slot; the monsters it may hit rise above the shade.
    const float restingY = ViewOf(*_shuriken)->GetTransform().LocalPosition().y;
    Key("1");
    // The window system delivers the events in its own time, later on a busy machine: wait for
    // what they do, then for the raise to end.
    PumpUntil([this] { return TheBelt().IsTileSelected(_shuriken.get()); });
    Frames(30);
    EXPECT_TRUE(TheBelt().IsTileSelected(_shuriken.get()));
    EXPECT_GT(ViewOf(*_shuriken)->GetTransform().LocalPosition().y, restingY + 1.0f);
    EXPECT_EQ(ViewOf(*monster)->Parent(), ViewLocator::Instance()->AboveDungeon.Get())
        << "a valid target is lifted";
    EXPECT_NE(DungeonHighlightManager::Instance().Shade(), nullptr);
    const auto targeting = Shot("2-targeting");
    ASSERT_NE(targeting, nullptr);
    const std::shared_ptr<Tile> bystander = FirstNonMonster();
    ASSERT_NE(bystander, nullptr);
    EXPECT_LT(Brightness(*targeting, *ViewOf(*bystander)),
              Brightness(*dealt, *ViewOf(*bystander)) * 3 / 4)
        << "the shade dims a tile that is not a target";
    EXPECT_GT(Brightness(*targeting, *ViewOf(*monster)),
              Brightness(*dealt, *ViewOf(*monster)) * 9 / 10)
        << "a target stays bright above the shade";

    // A click on the monster spends the shuriken on it.
    Click(*ViewOf(*monster));
    PumpUntil([&] { return monster->AsMonster()->CurrentHp() < monsterHp; });
    ASSERT_TRUE(PumpUntil([] { return Timeline::Instance().QueuedEventCount() == 0; }));
    Frames(40);
    EXPECT_LT(monster->AsMonster()->CurrentHp(), monsterHp) << "the shuriken hit the monster";
    EXPECT_FALSE(TheBelt().IsTileSelected(_shuriken.get()));
    EXPECT_EQ(DungeonHighlightManager::Instance().HighlightedCount(), 0u);
    const auto thrown = Shot("3-thrown");
    ASSERT_NE(thrown, nullptr);

    // A tap the tile refuses explains itself with a toast.
    const std::shared_ptr<Tile> refusing = FirstNonMonster();
    ASSERT_NE(refusing, nullptr);
    auto refusal = std::make_shared<Effect>();
    refusal->IsSelectable = [] { return false; };
    refusal->IsNotSelectableReason = "Not while the rats watch";
    refusing->AddEffect(refusal);
    Frames(60);
    Click(*ViewOf(*refusing));
    PumpUntil([] { return ShownToast() != nullptr; });
    Frames(20);
    const ErrorMessageView* toast = ShownToast();
    ASSERT_NE(toast, nullptr) << "a refused tap shows a toast";
    ASSERT_NE(toast->Message(), nullptr);
    EXPECT_EQ(std::string(toast->Message()->Text()), "Not while the rats watch");
    EXPECT_EQ(TheBoard().SelectedTile, nullptr);
    const auto refused = Shot("4-refused");
    ASSERT_NE(refused, nullptr);
    ASSERT_TRUE(PumpUntil([] { return ShownToast() == nullptr; })) << "the toast goes by itself";

    // A click on a monster lifts it to the centre of the board above the shade.
    // Away from the cell where the shuriken struck: a view carried off the board may still lie
    // there until the spider takes it.
    std::shared_ptr<Tile> fought;
    for (int skip = 0; fought == nullptr || TheBoard().IndexOfTile(fought.get()) == monsterCell;
         ++skip)
    {
        fought = MonsterAt(skip);
        ASSERT_NE(fought, nullptr);
    }
    Click(*ViewOf(*fought));
    PumpUntil([&] { return TheBoard().SelectedTile == fought.get(); });
    Frames(60);
    EXPECT_EQ(TheBoard().SelectedTile, fought.get());
    engine::SceneObject* view = ViewOf(*fought);
    EXPECT_EQ(view->Parent(), ViewLocator::Instance()->AboveDungeon.Get());
    const engine::Vec3 centre = ViewLocator::Instance()->BoxCell(4)->GetTransform().Position();
    EXPECT_NEAR(view->GetTransform().Position().x, centre.x, 1.0f);
    EXPECT_NEAR(view->GetTransform().Position().y, centre.y, 1.0f);
    EXPECT_NE(DungeonHighlightManager::Instance().Shade(), nullptr);
    const auto raised = Shot("5-raised");
    ASSERT_NE(raised, nullptr);
    EXPECT_LT(Brightness(*raised, *ViewOf(*bystander)),
              Brightness(*thrown, *ViewOf(*bystander)) * 3 / 4)
        << "the shade dims the rest of the board";
}

} // namespace
} // namespace game::testing
