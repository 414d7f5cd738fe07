#include "app/GameStartup.h"
#include "content/HeroFactory.h"
#include "core/GlobalProvider.h"
#include "core/SceneIndex.h"
#include "core/Timeline.h"
#include "core/ViewLocator.h"
#include "engine/Engine.h"
#include "engine/Keyboard.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/backend/SdlBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/TextInput.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameMode.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Journey.h"
#include "model/Tile.h"
#include "presenters/DungeonHud.h"
#include "presenters/TileToolTip.h"
#include "rules/LocationUtil.h"
#include "rules/Zozedirudu.h"
#include "tasks/BeginDungeonRunTask.h"
#include "tasks/CreateNewRunTask.h"
#include "tests/engine/PlatformTestHelpers.h"
#include "tests/support/DesktopScreen.h"
#include "tests/support/Sanitizers.h"
#include "ui/chrome/GameScene.h"
#include "ui/dungeon/DungeonViews.h"
#include "ui/frontend/MainMenuScene.h"
#include "ui/hud/AttackPatternViews.h"
#include "ui/hud/DeckRemainingView.h"
#include "ui/hud/HeroBubbleView.h"
#include "ui/hud/TopBarView.h"
#include "ui/hud/VelkinsNotes.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace game::testing
{
namespace
{

constexpr std::int32_t SEED = 2024;
constexpr int FRAME_LIMIT = 600;

std::string Command(const std::string& command)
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

// The booted game in its real window over a dealt dungeon, its top bar shown as the end of a
// battle shows it.
class TopBarScreenTest : public ::testing::Test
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
        if (Command("command -v xdotool").empty())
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
        _engine->Scenes().RegisterScene(SceneIndex::GAME, "game",
                                        [](engine::SceneManager& scenes, engine::Scene&)
                                        { DungeonViews::Build(GameScene::Build(scenes)); });
        ASSERT_TRUE(PumpUntil([&] { return menuShown; })) << "the main menu never showed";
        MainMenuScene::Shown().Unsubscribe(menu);
        _window = Command("xdotool search --sync --name '^Ninecell$' | head -1");
        ASSERT_FALSE(_window.empty()) << "no window named Ninecell";
        _window.erase(_window.find_last_not_of(" \n") + 1);
        Command("xdotool windowfocus --sync " + _window + " 2>/dev/null");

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
    }

    void TearDown() override
    {
        if (_engine == nullptr)
        {
            return;
        }
        Timeline::Instance().ClearQueue();
        DungeonViews::Uninstall();
        GameStartup::Shutdown();
        CurrentRun::ClearDungeonState();
        _backend.reset();
        _engine.reset();
    }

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

    // The window pixel (from the top left) under a point of the world.
    std::pair<int, int> WindowPoint(engine::Vec3 world) const
    {
        const engine::Camera* camera = ViewLocator::Instance()->MainCamera.Get();
        const engine::Vec3 screen = camera->WorldToScreenPoint(world);
        return {static_cast<int>(screen.x), static_cast<int>(camera->PixelSize().y - screen.y)};
    }
    struct Box
    {
        int left, right, top, bottom;
    };
    // The window pixels (from the top left) an object of the interface canvas covers.
    static Box CanvasBox(const engine::SceneObject& object, int windowHeight)
    {
        const auto corners = object.GetComponent<engine::RectTransform>()->WorldCorners();
        Box box{1 << 20, -(1 << 20), 1 << 20, -(1 << 20)};
        for (const engine::Vec3& corner : corners)
        {
            const int x = static_cast<int>(corner.x);
            const int y = windowHeight - static_cast<int>(corner.y);
            box = {std::min(box.left, x), std::max(box.right, x), std::min(box.top, y),
                   std::max(box.bottom, y)};
        }
        return box;
    }
    void Click(const engine::SceneObject& object)
    {
        const auto [x, y] = WindowPoint(object.GetTransform().Position());
        Command("xdotool mousemove --window " + _window + " " + std::to_string(x) + " " +
                std::to_string(y) + " click 1");
        Frames(2);
    }
    // How much of a band of rows differs between two shots (0 to 765 per pixel, averaged).
    static int Difference(const Screenshot& a, const Screenshot& b, const Box& box)
    {
        long total = 0;
        long count = 0;
        for (int row = std::max(0, box.top); row < std::min(a.Height(), box.bottom); row += 2)
        {
            for (int column = std::max(0, box.left); column < std::min(a.Width(), box.right);
                 column += 4)
            {
                const Rgb x = a.At(column, a.Height() - 1 - row);
                const Rgb y = b.At(column, b.Height() - 1 - row);
                total += std::abs(x.r - y.r) + std::abs(x.g - y.g) + std::abs(x.b - y.b);
                ++count;
            }
        }
        return count > 0 ? static_cast<int>(total / count) : 0;
    }

    enginetest::TempFolder _folder;
    std::unique_ptr<engine::Engine> _engine;
    std::unique_ptr<engine::backend::SdlBackend> _backend;
    std::string _window;
    std::string _shots;
};

TEST_F(TopBarScreenTest, TheBarHangsOverTheDungeonClearOfTheBoardAndSwapsInTheGold)
{
    const auto bare = Shot("hud-1-bare");
    ASSERT_NE(bare, nullptr);
    DungeonHud::Get().ShowTopBar();
    TopBarView* bar = TopBarView::Current();
    ASSERT_NE(bar, nullptr);
    Frames(40);
    const auto shown = Shot("hud-2-top-bar");
    ASSERT_NE(shown, nullptr);
    const int height = shown->Height();

    // Every part of the bar reads clear of the window's edge and of the board, and is drawn.
    const auto [leftX, topY] =
        WindowPoint(ViewLocator::Instance()->BoxCell(0)->GetTransform().Position());
    const auto [rightX, bottomY] =
        WindowPoint(ViewLocator::Instance()->BoxCell(8)->GetTransform().Position());
    const int halfCell = (rightX - leftX) / 4;
    const Box board{leftX - halfCell, rightX + halfCell, topY - halfCell, bottomY + halfCell};
    const int edge = height * 3 / 100;
    const engine::SceneObject* parts[] = {&bar->Bubble->Object(), bar->XpIcon.Get(),
                                          &bar->XpText->Object(), &bar->DeckRemaining->Object()};
    for (const engine::SceneObject* part : parts)
    {
        const Box box = CanvasBox(*part, height);
        EXPECT_GE(box.top, edge) << part->Name();
        EXPECT_GE(box.left, shown->Width() * 3 / 100) << part->Name();
        EXPECT_LE(box.right, shown->Width() * 97 / 100) << part->Name();
        EXPECT_TRUE(box.right < board.left || box.left > board.right)
            << part->Name() << " over the board";
        EXPECT_GT(Difference(*bare, *shown, box), 8) << part->Name() << " is drawn";
    }
    EXPECT_LT(Difference(*bare, *shown, board), 10) << "the board is untouched";
    EXPECT_EQ(bar->XpText->Text(), std::to_string(CurrentRun::Dungeon()->Gold));

    // A click on an item on the board swaps the deck counter for the gold beside its price.
    std::shared_ptr<Tile> item;
    for (const auto& tile : CurrentRun::Dungeon()->Board->Tiles)
    {
        if (tile != nullptr && tile->AsMonster() == nullptr && tile->GetView() != nullptr)
        {
            item = tile;
            break;
        }
    }
    ASSERT_NE(item, nullptr) << "the seeded board holds an item";
    Click(item->GetView()->Object());
    ASSERT_TRUE(PumpUntil([&] { return CurrentRun::Dungeon()->Board->SelectedTile == item.get(); }))
        << "the click selects the item";
    Frames(40);
    EXPECT_TRUE(bar->CoinView->IsActiveSelf());
    EXPECT_LT(bar->DeckRemaining->Object().GetTransform().LocalScale().x, 0.01f);
    const auto selected = Shot("hud-3-selected");
    ASSERT_NE(selected, nullptr);
}

TEST_F(TopBarScreenTest, TheTooltipAndAMonstersNotesReadOverTheDungeonAndEscapeClosesTheNotes)
{
    DungeonHud::Get().ShowTopBar();
    TopBarView* bar = TopBarView::Current();
    ASSERT_NE(bar, nullptr);
    Frames(40);
    std::shared_ptr<Tile> monster;
    std::shared_ptr<Tile> item;
    for (const auto& tile : CurrentRun::Dungeon()->Board->Tiles)
    {
        if (tile != nullptr)
        {
            (tile->AsMonster() != nullptr ? monster : item) = tile;
        }
    }
    ASSERT_NE(monster, nullptr);
    ASSERT_NE(item, nullptr);

    TileToolTip* tooltip = TileToolTip::Instance();
    ASSERT_NE(tooltip, nullptr);
    tooltip->Show(*item, 10.0);
    Frames(10);
    const auto tip = Shot("hud-4-tooltip");
    ASSERT_NE(tip, nullptr);
    tooltip->Dismiss(false);
    Frames(20);

    VelkinsNotes* notes = VelkinsNotes::Create(monster);
    ASSERT_NE(notes, nullptr);
    notes->Show();
    Frames(40);
    EXPECT_FALSE(bar->IsShown()) << "the notes take the top of the screen";
    EXPECT_TRUE(MonsterAttackPatternView::IsVisible())
        << "a monster's pattern slides in beside them";
    const auto open = Shot("hud-5-notes");
    ASSERT_NE(open, nullptr);
    Command("xdotool key --delay 30 Escape");
    Frames(40);
    EXPECT_FALSE(notes->IsOpen()) << "Escape closes the notes";
    EXPECT_FALSE(MonsterAttackPatternView::IsVisible());
    EXPECT_TRUE(bar->IsShown()) << "and the top bar comes back";
    const auto closed = Shot("hud-6-closed");
    ASSERT_NE(closed, nullptr);
}

} // namespace
} // namespace game::testing
