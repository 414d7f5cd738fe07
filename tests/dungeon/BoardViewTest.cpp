#include "ui/dungeon/BoardView.h"

#include "core/CameraUtil.h"
#include "core/MiscUtil.h"
#include "core/Timeline.h"
#include "core/ViewLocator.h"
#include "core/assets/AssetManager.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/assets/AssetPack.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/text/TextGraphic.h"
#include "engine/tween/Tweens.h"
#include "model/Effect.h"
#include "presenters/BeltPresenter.h"
#include "presenters/BoardPresenter.h"
#include "presenters/TopBar.h"
#include "rules/Cleanup.h"
#include "tasks/DeselectSelectedTile.h"
#include "tasks/SelectTileOnBoardTask.h"
#include "tasks/SpawnTileOnBoardTask.h"
#include "tests/dungeon/DungeonViewFixture.h"
#include "ui/behaviours/DepthDependentShadow.h"
#include "ui/dungeon/DungeonHighlightManager.h"
#include "ui/dungeon/DungeonViews.h"
#include "ui/dungeon/SelectTileOnBoardBehavior.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

TEST(BoxArtTest, TheBoxMaterialFollowsTheDungeonIndex)
{
    const struct
    {
        int dungeonIndex;
        std::string material;
        std::string front;
    } cases[] = {
        {0, "cardboard", "box_front_cardboard"}, {2, "cardboard", "box_front_cardboard"},
        {3, "wooden", "box_front_wooden"},       {6, "wooden", "box_front_wooden"},
        {7, "copper", "box_front_copper"},       {8, "demonic", "box_front_demonic"},
        {15, "demonic", "box_front_demonic"},
    };
    for (const auto& c : cases)
    {
        const BoardView::BoxSprites sprites = BoardView::BoxSpritesFor(c.dungeonIndex);
        EXPECT_EQ(sprites.material, c.material) << "dungeon " << c.dungeonIndex;
        EXPECT_EQ(sprites.front, c.front) << "dungeon " << c.dungeonIndex;
        EXPECT_EQ(std::string(sprites.bottom), "box_bottom_" + c.material);
        EXPECT_EQ(std::string(sprites.left), "box_left_" + c.material);
        EXPECT_EQ(std::string(sprites.right), "box_right_" + c.material);
    }
}

// A top bar that only counts how often it is brought up to date.
class CountingTopBar final : public TopBar
{
public:
    CountingTopBar() { SetInstance(this); }
    ~CountingTopBar() { ClearInstance(this); }
    CountingTopBar(const CountingTopBar&) = delete;
    CountingTopBar& operator=(const CountingTopBar&) = delete;
    void Show() override {}
    void Dismiss() override {}
    bool IsShown() const override { return true; }
    void Sync() override { ++syncs; }
    void ShowCoinView(bool /*show*/) override {}
    void ShakeCoinIcon() override {}
    engine::SceneObject* GoldIcon() const override { return nullptr; }
    engine::SceneObject* DeckCounter() const override { return nullptr; }
    int syncs = 0;
};

class BoardViewTest : public DungeonViewFixture
{
protected:
    static BoardView& Board() { return *DungeonViews::Board(); }
    // Lets every running tween end.
    void FinishMotion() { Run(1.0, 0.05); }
};

TEST_F(BoardViewTest, ADealtBoardHasEveryTileViewInItsCellsSlot)
{
    StartDungeon();
    FinishMotion();
    int placed = 0;
    for (int cell = 0; cell < BoardView::CELL_COUNT; ++cell)
    {
        const auto& tile = TheBoard().Tiles[static_cast<std::size_t>(cell)];
        ASSERT_NE(tile, nullptr) << "cell " << cell;
        engine::SceneObject* view = ViewOf(*tile);
        ASSERT_NE(view, nullptr) << "cell " << cell;
        EXPECT_EQ(view->Parent(), Board().FloorTile(cell)) << "cell " << cell;
        EXPECT_NEAR(view->GetTransform().LocalPosition().y, 0.0f, 0.01f) << "cell " << cell;
        ++placed;
    }
    EXPECT_EQ(placed, 9);
    EXPECT_EQ(Board().BoxMaterial(), "cardboard");
}

TEST_F(BoardViewTest, TheBoxSidesChangeMaterialAsTheJourneyGoesDeeper)
{
    StartDungeon();
    const engine::AssetPack& pack = AssetManager::Instance().Asset("coreui");
    for (const int index : {0, 4, 7, 9})
    {
        CurrentRun::Meta()->CurrentDungeonIndex = index;
        Board().Sync();
        const BoardView::BoxSprites sprites = BoardView::BoxSpritesFor(index);
        EXPECT_EQ(Board().BoxBottom()->GetSprite(), pack.FindSprite(sprites.bottom)) << index;
        EXPECT_EQ(Board().BoxFront()->GetSprite(), pack.FindSprite(sprites.front)) << index;
        EXPECT_EQ(Board().BoxLeft()->GetSprite(), pack.FindSprite(sprites.left)) << index;
        EXPECT_EQ(Board().BoxRight()->GetSprite(), pack.FindSprite(sprites.right)) << index;
        EXPECT_NE(Board().BoxFront()->GetSprite(), nullptr) << index;
    }
    // The floor lies under all nine cells.
    const engine::Rect floor = Board().BoxBottom()->LocalBounds();
    const engine::Vec3 scale = Board().BoxBottom()->Object().GetTransform().LocalScale();
    const float width = floor.width * scale.x;
    const float cellSpan = Board().FloorTile(2)->GetTransform().Position().x -
                           Board().FloorTile(0)->GetTransform().Position().x;
    EXPECT_GT(width, 1.5f * cellSpan);
}

TEST_F(BoardViewTest, SettlingMovesViewsToTheirNewCellsAndLeavesTheSelectedOneWhereItIs)
{
    StartDungeon();
    FinishMotion();
    // Two tiles change places in the model, as a swap effect does, and one of them is the
    // selected tile, lifted out of the board.
    auto& cells = TheBoard().Tiles;
    std::swap(cells[0], cells[8]);
    std::swap(cells[1], cells[7]);
    TheBoard().SelectedTile = cells[1].get();
    engine::SceneObject* selected = ViewOf(*cells[1]);
    selected->SetParent(DungeonViews::AboveDungeon(), true);

    CountingTopBar bar;
    Board().SettleGravity();
    EXPECT_EQ(bar.syncs, 1) << "the top bar follows the board from the start of the slide";
    FinishMotion();

    EXPECT_EQ(ViewOf(*cells[0])->Parent(), Board().FloorTile(0));
    EXPECT_EQ(ViewOf(*cells[8])->Parent(), Board().FloorTile(8));
    EXPECT_EQ(ViewOf(*cells[7])->Parent(), Board().FloorTile(7));
    EXPECT_EQ(selected->Parent(), DungeonViews::AboveDungeon());
}

TEST_F(BoardViewTest, TheRunsCleanUpPutsTheViewBackToTheStandardAndHoldsNoHighlight)
{
    StartDungeon();
    FinishMotion();
    DungeonHighlightManager::Instance().HighlightObject(*ViewOf(*TheBoard().Tiles[0]));
    engine::Camera* camera = CameraUtil::MainCamera();
    ASSERT_NE(camera, nullptr);
    engine::Canvas* canvas = directory->UiSpaceCanvas.Get();
    ASSERT_NE(canvas, nullptr);
    // A run's screens zoomed the camera and changed the interface's scale.
    camera->SetOrthographicSize(MiscUtil::CameraOrthoSize() / 2.0f);
    canvas->SetReferenceResolution({1000.0f, 1000.0f});

    // Twice: the second clean-up finds nothing left to do and changes nothing.
    for (int time = 0; time < 2; ++time)
    {
        Cleanup::Reset(false);
        FinishMotion();
        EXPECT_FLOAT_EQ(camera->OrthographicSize(), MiscUtil::CameraOrthoSize()) << time;
        EXPECT_FLOAT_EQ(canvas->ReferenceResolution().x, MiscUtil::UI_REFERENCE_WIDTH) << time;
        EXPECT_FLOAT_EQ(canvas->ReferenceResolution().y, MiscUtil::UiReferenceHeight()) << time;
        EXPECT_FALSE(DungeonHighlightManager::HasInstance()) << time;
    }
    // Without a camera or a canvas it resets the rest all the same.
    directory->MainCamera = nullptr;
    directory->UiSpaceCanvas = nullptr;
    camera->Object().SetActive(false);
    Cleanup::Reset(false);
    EXPECT_FALSE(DungeonHighlightManager::HasInstance());
}

TEST_F(BoardViewTest, TheBoardsMotionsKeepTheirHeightsTimesAndEases)
{
    StartDungeon();
    FinishMotion();
    const std::shared_ptr<Tile> tile = TheBoard().Tiles[4];
    engine::SceneObject* view = ViewOf(*tile);
    ASSERT_NE(view, nullptr);
    const auto height = [view] { return view->GetTransform().LocalPosition().y; };
    struct Checkpoint
    {
        double seconds;
        float height;
    };
    struct Motion
    {
        const char* what;
        std::function<void()> start;
        std::vector<Checkpoint> checkpoints;
    };
    bool landed = false;
    const std::vector<Motion> motions{
        // A dealt tile falls 2000 units in 0.3 s, quartic ease-in: after half the time it has
        // come a sixteenth of the way.
        {"the fall onto a cell",
         [&] { BoardPresenter::Get().DropTileIntoCell(*tile, 4, 0.0f, [&] { landed = true; }); },
         {{0.0, 2000.0f}, {0.15, 2000.0f * (1.0f - 0.0625f)}, {0.3, 0.0f}}},
        // A selected belt tile rises 100 units in 0.2 s, quadratic ease-out.
        {"the rise of a selected belt tile",
         [&] { BeltPresenter::Get().ShowSelection(*tile, true); },
         {{0.0, 0.0f}, {0.1, 75.0f}, {0.2, 100.0f}}},
        {"the return of a deselected belt tile",
         [&] { BeltPresenter::Get().ShowSelection(*tile, false); },
         {{0.0, 100.0f}, {0.2, 0.0f}}},
    };
    for (const Motion& motion : motions)
    {
        SCOPED_TRACE(motion.what);
        motion.start();
        double elapsed = 0.0;
        for (const Checkpoint& checkpoint : motion.checkpoints)
        {
            // The first frame of a tween reads its start; then the clock runs in small steps.
            for (; elapsed + 1e-9 < checkpoint.seconds; elapsed += 0.01)
            {
                Step(0.01);
            }
            if (checkpoint.seconds == 0.0)
            {
                Step(0.0);
            }
            EXPECT_NEAR(height(), checkpoint.height, 12.0f) << "at " << checkpoint.seconds << " s";
        }
        FinishMotion();
    }
    EXPECT_TRUE(landed);
    // Straight, or a degree askew one way or the other.
    const float tilt = view->GetTransform().LocalEulerAngles().z;
    EXPECT_TRUE(tilt == 0.0f || tilt == 1.0f || tilt == -1.0f) << tilt;
}

// A tile dealt onto a cell lands without its shadow, then lies with one at depth 0, and
// answers taps only a moment after it has landed.
TEST_F(BoardViewTest, ALandedTileCarriesItsDepthShadowAndAnswersTapsAMomentLater)
{
    StartDungeon();
    FinishMotion();
    for (const auto& tile : TheBoard().SafeNonNullTiles())
    {
        engine::SceneObject* view = ViewOf(*tile);
        ASSERT_NE(view, nullptr);
        EXPECT_NE(view->GetComponent<DepthDependentShadow>(), nullptr) << tile->Id;
        const engine::SceneObject* shadow = view->FindChild("shadow");
        ASSERT_NE(shadow, nullptr) << tile->Id;
        EXPECT_EQ(shadow->SiblingIndex(), 0u) << "drawn behind the card";
        EXPECT_NEAR(view->GetTransform().LocalScale().x, 1.0f, 0.001f) << tile->Id;
    }

    // A fresh tile dealt into the emptied centre cell.
    const std::shared_ptr<Tile> old = TheBoard().Tiles[4];
    ViewOf(*old)->SetActive(false);
    TheBoard().Tiles[4] = nullptr;
    const std::shared_ptr<Tile> dealt = TheBoard().Tiles[0];
    TheBoard().Tiles[0] = nullptr;
    SpawnTileOnBoardTask::Execute(dealt, &TheBoard(), 4, 0.0f, false, nullptr, false);
    engine::SceneObject* view = ViewOf(*dealt);
    ASSERT_NE(view, nullptr);
    for (double t = 0.0; t < DungeonViews::DROP_SECONDS + 0.02; t += 0.01)
    {
        Step(0.01);
    }
    EXPECT_NEAR(view->GetTransform().LocalPosition().y, 0.0f, 0.01f) << "landed";
    EXPECT_NE(view->GetComponent<DepthDependentShadow>(), nullptr);
    const auto* tap = view->GetComponent<SelectTileOnBoardBehavior>();
    EXPECT_TRUE(tap == nullptr || !tap->IsClickEnabled()) << "not yet tappable on landing";
    Run(SpawnTileOnBoardTask::TAP_DELAY_SECONDS - 0.1, 0.01);
    tap = view->GetComponent<SelectTileOnBoardBehavior>();
    EXPECT_TRUE(tap == nullptr || !tap->IsClickEnabled()) << "still resting";
    Run(0.15, 0.01);
    tap = view->GetComponent<SelectTileOnBoardBehavior>();
    ASSERT_NE(tap, nullptr);
    EXPECT_TRUE(tap->IsClickEnabled()) << "tappable once it has lain a moment";

    // Flown into the belt the card keeps the belt's scale: its shadow stays on the board.
    BeltPresenter::Get().FlyIntoSlot(*dealt, 0);
    BeltPresenter::Get().AddBeltBehaviors(*dealt);
    FinishMotion();
    EXPECT_EQ(view->GetComponent<DepthDependentShadow>(), nullptr);
    EXPECT_NEAR(view->GetTransform().LocalScale().x, DungeonViews::BELT_TILE_SCALE, 0.001f);
}

// A monster picked for a fight rises 400 units above the centre cell and comes 40 nearer, where
// its depth shadow grows it by a fifth and lays its shadow beside it; deselected, it flies home,
// settles to depth 0 and loses the shadow.
TEST_F(BoardViewTest, ARaisedMonsterComesNearerWithItsShadowAndSettlesBack)
{
    StartDungeon();
    FinishMotion();
    const std::shared_ptr<Tile> monster = FirstTile(true);
    ASSERT_NE(monster, nullptr);
    const int cell = TheBoard().IndexOfTile(monster.get());
    engine::SceneObject* view = ViewOf(*monster);
    ASSERT_NE(view, nullptr);
    Timeline::Instance().QueueAction(std::make_shared<SelectTileOnBoardTask>(monster, &TheBoard()));
    Run(DungeonViews::MONSTER_RAISE_SECONDS + 0.1, 0.01);

    const engine::Vec3 centre = Board().FloorTile(4)->GetTransform().Position();
    EXPECT_NEAR(view->GetTransform().Position().x, centre.x, 0.5f);
    EXPECT_NEAR(view->GetTransform().Position().y, centre.y + DungeonViews::MONSTER_RAISE, 0.5f);
    EXPECT_NEAR(view->GetTransform().LocalPosition().z, DungeonViews::MONSTER_RAISE_DEPTH, 0.01f);
    EXPECT_NEAR(view->GetTransform().LocalScale().x, 1.2f, 0.001f) << "40 / 200 larger";
    const engine::SceneObject* shadow = view->FindChild("shadow");
    ASSERT_NE(shadow, nullptr);
    EXPECT_NEAR(shadow->GetTransform().LocalPosition().x, -40.0f, 0.01f);
    EXPECT_NEAR(shadow->GetTransform().LocalPosition().y, -40.0f, 0.01f);
    EXPECT_NEAR(shadow->GetTransform().LocalScale().x, 1.0f, 0.001f) << "the shadow shows";

    DeselectSelectedTile::Execute(&TheBoard(), nullptr, true, nullptr);
    Run(2 * DungeonViews::FLY_BACK_SECONDS + 0.1, 0.01);
    EXPECT_EQ(view->Parent(), Board().FloorTile(cell));
    EXPECT_NEAR(view->GetTransform().LocalPosition().x, 0.0f, 0.5f);
    EXPECT_NEAR(view->GetTransform().LocalPosition().y, 0.0f, 0.5f);
    EXPECT_NEAR(view->GetTransform().LocalPosition().z, 0.0f, 0.01f);
    EXPECT_NEAR(view->GetTransform().LocalScale().x, 1.0f, 0.001f);
    EXPECT_EQ(view->GetComponent<DepthDependentShadow>(), nullptr);
    EXPECT_NEAR(shadow->GetTransform().LocalScale().x, 0.0f, 0.001f) << "the shadow is hidden";
}

TEST_F(BoardViewTest, CleanupTakesEveryViewOutOfTheSlots)
{
    StartDungeon();
    FinishMotion();
    const auto tile = TheBoard().Tiles[4];
    DungeonHighlightManager::Instance().HighlightObject(*ViewOf(*TheBoard().Tiles[0]));
    const engine::Handle<engine::SceneObject> shade = DungeonHighlightManager::Instance().Shade();
    ASSERT_TRUE(shade);
    // What the run's clean-up asks of the board's views.
    BoardPresenter::Get().CleanupTiles();
    EXPECT_EQ(DungeonHighlightManager::Instance().HighlightedCount(), 0u);
    FinishMotion();
    EXPECT_TRUE(!shade || !shade->IsActiveInHierarchy()) << "the shade went with the run";
    for (int cell = 0; cell < BoardView::CELL_COUNT; ++cell)
    {
        EXPECT_EQ(Board().FloorTile(cell)->ChildCount(), 0u) << "cell " << cell;
    }
    EXPECT_EQ(ViewOf(*tile)->Parent(), nullptr);
    EXPECT_FALSE(ViewOf(*tile)->IsActiveSelf());
}

// An id no perk has is simply not found; asking for the sticker of an effect or processor that
// no perk of the hero owns is the caller's fault and says so.
TEST_F(BoardViewTest, PerkStickerLookupsOfAMissingPerk)
{
    StartDungeon();
    EXPECT_EQ(Board().PerkStickerById("NoSuchPerk"), nullptr);
    const auto failsWith = [](const auto& lookup, const std::string& text)
    {
        try
        {
            lookup();
            ADD_FAILURE() << "no failure, expected: " << text;
        }
        catch (const std::logic_error& error)
        {
            EXPECT_EQ(std::string(error.what()), text);
        }
    };
    const Effect stranger;
    failsWith([&] { Board().PerkStickerViewByEffectId(&stranger); },
              "Found case where there was no perk sticker for the id: effect");
    failsWith([&] { Board().TraitStickerViewByProcessor(nullptr); },
              "Found case where there was no sticker for an existing processor!");
}

// The board's own counter shows the dungeon's gold from the start and at once on every change,
// and follows the next dungeon's gold once the board is attached to it.
TEST_F(BoardViewTest, TheGoldCounterFollowsTheDungeonsGold)
{
    StartDungeon();
    CoinAmountView* counter = Board().CoinAmount();
    ASSERT_NE(counter, nullptr);
    ASSERT_NE(counter->CoinAmount.Get(), nullptr);
    const auto shown = [counter] { return std::string(counter->CoinAmount->Text()); };
    EXPECT_EQ(shown(), std::to_string(Dungeon().Gold));
    Dungeon().UpdateGold(7);
    EXPECT_EQ(shown(), std::to_string(Dungeon().Gold)) << "written when the gold changes";
    const int before = Dungeon().Gold;
    Dungeon().UpdateGold(-before - 5);
    EXPECT_EQ(shown(), "0") << "gold never shows below nothing";

    StartDungeon(8);
    Dungeon().UpdateGold(3);
    EXPECT_EQ(shown(), std::to_string(Dungeon().Gold)) << "the next dungeon's gold";
}

class HighlightTest : public BoardViewTest
{
protected:
    static DungeonHighlightManager& Highlights() { return DungeonHighlightManager::Instance(); }
};

TEST_F(HighlightTest, ALiftedViewReturnsToTheCellItsTileFellInto)
{
    StartDungeon();
    FinishMotion();
    const auto tile = TheBoard().Tiles[1];
    engine::SceneObject* view = ViewOf(*tile);
    Highlights().HighlightObject(*view);
    EXPECT_EQ(view->Parent(), DungeonViews::AboveDungeon());
    ASSERT_NE(Highlights().Shade(), nullptr);
    EXPECT_EQ(Highlights().Shade()->Parent(), DungeonViews::AboveDungeon());
    EXPECT_EQ(Highlights().Shade()->SiblingIndex(), 0u);

    // The tile falls one row while its view is up.
    auto& cells = TheBoard().Tiles;
    std::swap(cells[1], cells[4]);
    Highlights().UnhighlightObject(*view);

    EXPECT_EQ(view->Parent(), Board().FloorTile(4));
    EXPECT_EQ(Highlights().Shade(), nullptr);
}

TEST_F(HighlightTest, AViewWhoseTileLeftTheBoardReturnsToItsRememberedParent)
{
    StartDungeon();
    FinishMotion();
    const auto tile = TheBoard().Tiles[2];
    engine::SceneObject* view = ViewOf(*tile);
    Highlights().HighlightObject(*view);
    TheBoard().Tiles[2] = nullptr;
    Highlights().UnhighlightAllTiles();
    EXPECT_EQ(view->Parent(), Board().FloorTile(2));
    EXPECT_EQ(Highlights().HighlightedCount(), 0u);
    EXPECT_EQ(Highlights().Shade(), nullptr);
}

TEST_F(HighlightTest, LiftingTwiceKeepsOnePairAndOnePutBackEndsTheShade)
{
    StartDungeon();
    FinishMotion();
    engine::SceneObject* first = ViewOf(*TheBoard().Tiles[0]);
    engine::SceneObject* second = ViewOf(*TheBoard().Tiles[5]);
    Highlights().HighlightObject(*first);
    Highlights().HighlightObject(*first);
    EXPECT_EQ(Highlights().HighlightedCount(), 1u);
    Highlights().HighlightObject(*second);
    // The later lift draws above the earlier one, and both above the shade.
    EXPECT_GT(second->SiblingIndex(), first->SiblingIndex());
    EXPECT_EQ(Highlights().Shade()->SiblingIndex(), 0u);

    Highlights().UnhighlightObject(*first);
    EXPECT_NE(Highlights().Shade(), nullptr) << "the second view is still up";
    EXPECT_EQ(first->Parent(), Board().FloorTile(0));
    Highlights().UnhighlightObject(*second);
    EXPECT_EQ(Highlights().Shade(), nullptr);
    EXPECT_FALSE(Highlights().IsObjectHighlighted(*second));
}

TEST_F(HighlightTest, HidingTheShadeLeavesTheLiftedViewsUp)
{
    StartDungeon();
    FinishMotion();
    engine::SceneObject* view = ViewOf(*TheBoard().Tiles[3]);
    Highlights().HighlightObject(*view);
    Highlights().HideShade();
    EXPECT_EQ(Highlights().Shade(), nullptr);
    EXPECT_EQ(view->Parent(), DungeonViews::AboveDungeon());
    EXPECT_TRUE(Highlights().IsObjectHighlighted(*view));
}

} // namespace
} // namespace game::testing
