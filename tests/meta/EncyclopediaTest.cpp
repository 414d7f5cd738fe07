#include "ui/encyclopedia/Encyclopedia.h"

#include "content/CardPools.h"
#include "content/TileFactory.h"
#include "core/DebounceHelper.h"
#include "core/KeyboardManager.h"
#include "core/Stat.h"
#include "core/UiStackManager.h"
#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "core/assets/loaders/SpineMonsterPrefabAssets.h"
#include "effects/abilities/EncyclopediaListener.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MonotonicClock.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectMask.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/text/TextGraphic.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"
#include "model/Ability.h"
#include "model/Item.h"
#include "model/Monster.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "rules/TileUtil.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HeadlessPresenters.h"
#include "tests/support/RunFixture.h"
#include "tests/support/SourcePacks.h"
#include "tests/support/TextFit.h"
#include "text/Languages.h"
#include "text/strings/Misc.h"
#include "ui/behaviours/TemporaryScaler.h"
#include "ui/chrome/GameScene.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/dungeon/DungeonViews.h"
#include "ui/encyclopedia/EncyclopediaScreens.h"
#include "ui/frontend/FrontendLook.h"
#include "ui/frontend/FrontendRoutes.h"
#include "ui/hud/InfoBehaviours.h"
#include "ui/hud/VelkinsNotes.h"
#include "ui/rigs/FigureRigs.h"
#include "ui/views/AbilityView.h"
#include "ui/views/HeartView.h"
#include "ui/views/ItemView.h"
#include "ui/views/MonsterView.h"
#include "ui/views/TileView.h"
#include "ui/views/TileViews.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

const std::string MAIN = UiStackManager::MAIN_UI_CHANNEL;

enum class Kind
{
    Item,
    Ability,
    Monster,
};

struct Made
{
    Kind kind = Kind::Item;
    std::string name;
    bool omitted = false;
    bool isReplaceable = true;
    bool isCurse = false;
    // A monster drawn with a figure of the game's rigs.
    std::string spine = {};
};

// A catalogue of made-up tiles: each id builds the tile of its row, and the catalogue's list of
// every tile holds them in the order given.
class MadeCatalogue
{
public:
    static void Set(const std::vector<std::pair<std::string, Made>>& rows)
    {
        const auto rowsCopy = rows;
        TileFactory::SetBuilderLookup(
            [rowsCopy](const std::string& id) -> TileFactory::Builder
            {
                for (const auto& row : rowsCopy)
                {
                    if (row.first == id)
                    {
                        const Made made = row.second;
                        return [made] { return Build(made); };
                    }
                }
                return {};
            });
        TileFactory::SetAllTilesLookup(
            [rowsCopy]
            {
                std::vector<std::shared_ptr<Tile>> all;
                for (const auto& [id, made] : rowsCopy)
                {
                    auto tile = Build(made);
                    tile->Id = id;
                    all.push_back(tile);
                }
                return all;
            });
    }

    static std::shared_ptr<Tile> Build(const Made& made)
    {
        std::shared_ptr<Tile> tile;
        switch (made.kind)
        {
        case Kind::Item:
            tile = std::make_shared<Item>();
            break;
        case Kind::Ability:
            tile = std::make_shared<Ability>();
            break;
        case Kind::Monster:
        {
            auto monster = std::make_shared<Monster>();
            monster->Hp = std::make_unique<Stat>(3);
            monster->SkeletalAsset = made.spine;
            tile = monster;
            break;
        }
        }
        tile->Name = made.name;
        tile->IsOmittedFromEncyclopedia = made.omitted;
        tile->IsReplaceable = made.isReplaceable;
        tile->IsCurse = made.isCurse;
        return tile;
    }
};

std::vector<std::string> Ids(const std::vector<std::shared_ptr<Tile>>& tiles)
{
    std::vector<std::string> ids;
    for (const auto& tile : tiles)
    {
        ids.push_back(tile->Id);
    }
    return ids;
}

// Monsters named M00, M01, ... in catalogue order.
std::vector<std::pair<std::string, Made>> Monsters(int count)
{
    std::vector<std::pair<std::string, Made>> rows;
    for (int k = 0; k < count; ++k)
    {
        const std::string name = (k < 10 ? "M0" : "M") + std::to_string(k);
        rows.push_back({name, {Kind::Monster, name}});
    }
    return rows;
}

// The warnings logged while the object lives.
class WarningLog
{
public:
    WarningLog()
    {
        _token = engine::Log::Received().Subscribe(
            [this](engine::LogLevel level, const std::string& message)
            {
                if (level == engine::LogLevel::Warning)
                {
                    warnings.push_back(message);
                }
            });
    }
    ~WarningLog() { engine::Log::Received().Unsubscribe(_token); }
    WarningLog(const WarningLog&) = delete;
    WarningLog& operator=(const WarningLog&) = delete;

    std::vector<std::string> warnings;

private:
    engine::EventToken _token{};
};

// The game scene with its interface canvases on a headless engine, the packs the book, the
// tile views and the notes are made from, a fresh profile and a catalogue of made-up tiles.
class EncyclopediaTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        ResetProcessState();
        InstallHeadlessPresenters();
        DebounceHelper::Instance().SetClock(_clock);
        DebounceHelper::Instance().Forget();
        KeyboardManager::Instance().AttachKeyboard(&GetEngine().GetKeyboard());
        Storage::Instance().ActiveSave = std::shared_ptr<SaveData>(SaveData::CreateNewSave());
        LoadPacks();
        GameScene::Build(GetEngine().Scenes());
        CardPools::LoadFromText({});
    }

    void TearDown() override
    {
        UiStackManager::DismissAll(MAIN);
        TileFactory::SetBuilderLookup({});
        TileFactory::SetAllTilesLookup({});
        CardPools::LoadFromText({});
        Storage::Instance().ActiveSave.reset();
        KeyboardManager::Instance().AttachKeyboard(nullptr);
        DebounceHelper::Instance().SetClock(engine::MonotonicClock::System());
        InstallHeadlessPresenters();
        ResetProcessState();
        EngineFixture::TearDown();
    }

    void LoadPacks()
    {
        static bool isLoaded = false;
        if (!isLoaded)
        {
            LoadSourcePacks(GetEngine(), {Assets::ASSET_BUNDLE_CORE_UI,
                                          std::string(Assets::DungeonTemplatesLoader.BUNDLE_KEY()),
                                          std::string(Assets::PreDungeonAssetsLoader.BUNDLE_KEY()),
                                          Assets::ASSET_BUNDLE_SPINE_MONSTERS});
            isLoaded = true;
        }
    }

    static SaveData& Profile() { return *Storage::Instance().ActiveSave; }
    static void See(const std::string& id) { Profile().EncyclopediaSeenCards[id] = true; }

    Encyclopedia& Open()
    {
        Encyclopedia* book = Encyclopedia::Create();
        EXPECT_NE(book, nullptr);
        book->Show();
        Run(1.5);
        return *book;
    }

    void Press(engine::KeyCode key)
    {
        UiStackManager::OnKeyPress(key);
        _clock.Advance(std::chrono::seconds(2));
        Step();
    }

    void Click(engine::Button* button)
    {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->Object().IsActiveInHierarchy());
        button->OnClick().Raise();
        _clock.Advance(std::chrono::seconds(2));
        Step();
    }

    static bool IsShown(engine::Button* button)
    {
        return button != nullptr && button->Object().IsActiveSelf();
    }

    MadeCatalogue catalogue;

private:
    engine::ManualClock _clock;
};

TEST_F(EncyclopediaTest, TheItemAndAbilityListsWalkThePoolsAsTheBookShowsThem)
{
    catalogue.Set({
        {"WarSword", {Kind::Item, "Sword"}},
        {"Shared", {Kind::Item, "Shared"}},
        {"Hidden", {Kind::Item, "Hidden", true}},
        {"MageOrb", {Kind::Item, "Orb"}},
        {"RogueDagger", {Kind::Item, "Dagger"}},
        {"Pebble", {Kind::Item, "Pebble"}},
        {"Apple", {Kind::Item, "Apple"}},
        {"Bread", {Kind::Item, "Apple"}},
        {"WarCry", {Kind::Ability, "Cry"}},
        {"Vanish", {Kind::Ability, "Vanish"}},
        {"Fireball", {Kind::Ability, "Fireball"}},
        {"Zap", {Kind::Ability, "Zap"}},
    });
    // The neutral rows join every hero's pool where they stand in the table.
    CardPools::LoadFromText("TileId,HeroClass,UnlockLevel,Rarity\n"
                            "WarSword,warrior,0,0\n"
                            "Ghost,warrior,0,0\n"
                            "Hidden,warrior,0,0\n"
                            "Shared,warrior,0,0\n"
                            "WarCry,warrior,0,0\n"
                            "Pebble,neutral,0,0\n"
                            "Zap,neutral,0,0\n"
                            "Shared,neutral,0,0\n"
                            "Bread,neutral,0,0\n"
                            "Apple,neutral,0,0\n"
                            "MageOrb,mage,0,0\n"
                            "Fireball,mage,0,0\n"
                            "RogueDagger,rogue,0,0\n"
                            "Vanish,rogue,0,0\n");
    WarningLog log;
    const auto items = TileUtil::FindableItems();
    EXPECT_EQ(Ids(items), (std::vector<std::string>{"WarSword", "Shared", "MageOrb", "RogueDagger",
                                                    "Bread", "Apple", "Pebble"}))
        << "hero items in the walk's order (mage before rogue), then the neutral ones by name, "
           "equal names in pool order; the shared item stays where the warrior's row put it";
    EXPECT_EQ(std::count(log.warnings.begin(), log.warnings.end(),
                         std::string(TileUtil::NO_CARD_FOUND_MESSAGE) + "Ghost"),
              1)
        << "an id the catalogue lacks is skipped with a warning, once for the one warrior row";
    EXPECT_EQ(Ids(TileUtil::FindableAbilities()),
              (std::vector<std::string>{"WarCry", "Zap", "Vanish", "Fireball"}))
        << "rogue before mage, and the neutral ability where the warrior's walk met it";
    EXPECT_NE(TileUtil::FindableItems(), items) << "a new list of new tiles on every call";
}

TEST_F(EncyclopediaTest, MonstersAndSpecialTilesAreSortedAndATileInTwoListsCountsTwice)
{
    catalogue.Set({
        {"Wolf", {Kind::Monster, "Wolf"}},
        {"Totem", {Kind::Monster, "Totem", false, false}},
        {"Bat", {Kind::Monster, "Bat"}},
        {"Shade", {Kind::Monster, "Shade", true}},
        {"Hex", {Kind::Item, "Hex", false, true, true}},
        {"Anvil", {Kind::Ability, "Anvil", false, false}},
        {"Gone", {Kind::Item, "Gone", true, false}},
        {"Axe", {Kind::Item, "Axe"}},
    });
    CardPools::LoadFromText("TileId,HeroClass,UnlockLevel,Rarity\nAxe,warrior,0,0\n");
    EXPECT_EQ(Ids(Encyclopedia::FindableMonsters()),
              (std::vector<std::string>{"Bat", "Totem", "Wolf"}));
    EXPECT_EQ(Ids(Encyclopedia::FindableSpecialTiles()),
              (std::vector<std::string>{"Anvil", "Hex", "Totem"}));
    const auto all = Encyclopedia::AllFindableTiles();
    EXPECT_EQ(Ids(all),
              (std::vector<std::string>{"Axe", "Bat", "Totem", "Wolf", "Anvil", "Hex", "Totem"}));
    See("Totem");
    See("Axe");
    See("NotATile");
    EXPECT_EQ(Encyclopedia::CountSeen(all, &Profile()), 3) << "the totem is seen in both lists";
    EXPECT_EQ(Encyclopedia::CountSeen(all, nullptr), 0);
}

TEST_F(EncyclopediaTest, PagesHoldNineTilesAndTheButtonsShowOnlyWhereThereIsAPageToGoTo)
{
    struct Case
    {
        int monsters;
        int pages;
        int lastPageTiles;
    };
    for (const Case c : {Case{0, 1, 0}, Case{9, 1, 9}, Case{10, 2, 1}, Case{19, 3, 1}})
    {
        SCOPED_TRACE(c.monsters);
        catalogue.Set(Monsters(c.monsters));
        Encyclopedia& book = Open();
        EXPECT_EQ(static_cast<int>(book.PageViews().size()), std::min(c.monsters, 9));
        EXPECT_FALSE(IsShown(book.PreviousButton()));
        EXPECT_EQ(book.Subtitle()->Text(), "0 of " + std::to_string(c.monsters) + " tiles seen");
        for (int page = 1; page < c.pages; ++page)
        {
            Click(book.NextButton());
        }
        EXPECT_EQ(book.Page(), c.pages - 1);
        EXPECT_EQ(static_cast<int>(book.PageViews().size()), c.lastPageTiles);
        EXPECT_FALSE(IsShown(book.NextButton())) << "no page after the last";
        EXPECT_EQ(IsShown(book.PreviousButton()), c.pages > 1);
        book.NextPage();
        EXPECT_EQ(book.Page(), c.pages - 1) << "paging on past the end is refused";
        for (int page = 0; page < c.pages + 1; ++page)
        {
            book.PreviousPage();
        }
        EXPECT_EQ(book.Page(), 0) << "going back clamps at the first page";
        EXPECT_EQ(static_cast<int>(book.PageViews().size()), std::min(c.monsters, 9));
        UiStackManager::Pop(MAIN);
        Run(0.5);
    }
}

TEST_F(EncyclopediaTest, UnseenTilesAreDarkAndTellNothingWhileASeenTileOpensItsNotes)
{
    catalogue.Set({
        {"Sword", {Kind::Item, "Sword"}},
        {"Shield", {Kind::Item, "Shield"}},
        {"Blink", {Kind::Ability, "Blink"}},
        {"Rat", {Kind::Monster, "Rat"}},
    });
    CardPools::LoadFromText("TileId,HeroClass,UnlockLevel,Rarity\n"
                            "Sword,warrior,0,0\nShield,warrior,0,0\nBlink,warrior,0,0\n");
    // Met in a dungeon: the dungeon's listener marks it in the profile.
    const auto met = MadeCatalogue::Build({Kind::Item, "Sword"});
    met->Id = "Sword";
    EncyclopediaListener::MarkSeen(met.get());
    ASSERT_TRUE(Profile().EncyclopediaSeenCards.contains("Sword"));
    Encyclopedia& book = Open();
    ASSERT_EQ(book.PageViews().size(), 1u);
    auto* rat = dynamic_cast<MonsterView*>(book.PageViews()[0]);
    ASSERT_NE(rat, nullptr);
    EXPECT_FALSE(rat->HealthView->Object().IsActiveSelf()) << "an unseen monster hides its health";
    EXPECT_EQ(rat->Object().GetComponent<ShowTileInfoBehavior>(), nullptr);

    book.SelectTab(Encyclopedia::Tab::Items);
    Step();
    ASSERT_EQ(book.PageViews().size(), 2u);
    EXPECT_EQ(book.Subtitle()->Text(), "1 of 2 tiles seen");
    auto* sword = dynamic_cast<ItemView*>(book.PageViews()[0]);
    auto* shield = dynamic_cast<ItemView*>(book.PageViews()[1]);
    ASSERT_NE(sword, nullptr);
    ASSERT_NE(shield, nullptr);
    EXPECT_EQ(shield->Sprite->GetColor(), (engine::Color{0.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_NE(sword->Sprite->GetColor(), (engine::Color{0.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(shield->Object().GetComponent<ShowTileInfoBehavior>(), nullptr)
        << "tapping an unseen tile does nothing";
    auto* tap = sword->Object().GetComponent<ShowTileInfoBehavior>();
    ASSERT_NE(tap, nullptr);

    tap->OnPointerClick(engine::PointerEventData{});
    Run(0.5);
    auto* notes = dynamic_cast<VelkinsNotes*>(UiStackManager::Peek(MAIN));
    ASSERT_NE(notes, nullptr) << "the seen sword opens its notes";
    EXPECT_EQ(notes->InspectedTile->Id, "Sword");
    EXPECT_EQ(book.Object().GetTransform().LocalScale().x, 0.0f) << "the book hides under them";
    UiStackManager::Pop(MAIN);
    Run(0.5);
    EXPECT_EQ(UiStackManager::Peek(MAIN), &book);
    EXPECT_GT(book.Object().GetTransform().LocalScale().x, 0.0f) << "and comes back after";

    book.SelectTab(Encyclopedia::Tab::Abilities);
    ASSERT_EQ(book.PageViews().size(), 1u);
    auto* blink = dynamic_cast<AbilityView*>(book.PageViews()[0]);
    ASSERT_NE(blink, nullptr);
    EXPECT_EQ(blink->AbilityTint->GetColor(), (engine::Color{0.3f, 0.3f, 0.3f, 1.0f}));

    // The dark views go back to the pool and come out of it as they went in.
    book.SelectTab(Encyclopedia::Tab::Items);
    Step();
    const engine::SceneObject* darkShield = &book.PageViews()[1]->Object();
    UiStackManager::Pop(MAIN);
    Run(0.5);
    std::vector<std::shared_ptr<Tile>> again;
    const ItemView* reused = nullptr;
    for (int k = 0; k < 4 && reused == nullptr; ++k)
    {
        again.push_back(MadeCatalogue::Build({Kind::Item, "Shield"}));
        DungeonViews::CreateTileView(*again.back());
        auto* view = dynamic_cast<ItemView*>(again.back()->GetView());
        reused = view != nullptr && &view->Object() == darkShield ? view : nullptr;
    }
    ASSERT_NE(reused, nullptr) << "the pool hands the shield's view out again";
    EXPECT_EQ(reused->Sprite->GetColor(), engine::Color::White());
    for (const auto& tile : again)
    {
        TileViews::Release(*tile);
    }
}

// In the book a monster's figure is drawn twice as large as on the board, kept inside its card,
// and its view goes back to the pool at the board's size, whichever way the page is left.
TEST_F(EncyclopediaTest, MonsterFiguresAreDrawnTwiceAsLargeWhileTheyAreInTheBook)
{
    FigureRigs::Install(NINECELL_SOURCE_ASSETS);
    const Made goblin{Kind::Monster, "Goblin", false,
                      true,          false,    SkeletalMonsterAssets::SKELETAL_MONSTERS_GOBLOID};
    catalogue.Set({{"Goblin", goblin}, {"Goblin2", goblin}});
    // The board's size of a monster figure, from a view outside the book.
    const auto loose = MadeCatalogue::Build(goblin);
    DungeonViews::CreateTileView(*loose);
    auto* looseView = dynamic_cast<MonsterView*>(loose->GetView());
    ASSERT_NE(looseView, nullptr);
    ASSERT_NE(looseView->Figure(), nullptr);
    const engine::Vec3 boardScale = looseView->Figure()->Object().GetTransform().LocalScale();
    TileViews::Release(*loose);

    Encyclopedia& book = Open();
    ASSERT_EQ(book.PageViews().size(), 2u);
    // Handles: a released view may let its figure go altogether.
    std::vector<engine::Handle<engine::SceneObject>> figures;
    for (TileView* view : book.PageViews())
    {
        auto* monster = dynamic_cast<MonsterView*>(view);
        ASSERT_NE(monster, nullptr);
        ASSERT_NE(monster->Figure(), nullptr);
        engine::SceneObject& figure = monster->Figure()->Object();
        EXPECT_FLOAT_EQ(figure.GetTransform().LocalScale().x, 2.0f * boardScale.x);
        EXPECT_FLOAT_EQ(figure.GetTransform().LocalScale().y, 2.0f * boardScale.y);
        EXPECT_FLOAT_EQ(figure.GetTransform().LocalScale().z, 1.0f);
        EXPECT_NE(figure.GetComponent<TemporaryScaler>(), nullptr);
        EXPECT_NE(monster->Sprite->Object().GetComponent<engine::RectMask>(), nullptr)
            << "the larger figure is kept inside its card's picture window";
        EXPECT_EQ(figure.Parent()->Parent(), &monster->Sprite->Object());
        figures.emplace_back(figure);
    }

    for (const std::function<void()>& leave :
         std::vector<std::function<void()>>{[&book] { book.SelectTab(Encyclopedia::Tab::Items); },
                                            [] { UiStackManager::Pop(MAIN); }})
    {
        leave();
        Step();
        for (const engine::Handle<engine::SceneObject>& held : figures)
        {
            engine::SceneObject* figure = held.Get();
            if (figure == nullptr)
            {
                continue;
            }
            EXPECT_FLOAT_EQ(figure->GetTransform().LocalScale().x, boardScale.x);
            EXPECT_EQ(figure->GetComponent<TemporaryScaler>(), nullptr);
            // Out of the picture window again (the released view lets its figure go).
            const engine::SceneObject* root = figure->Parent();
            const engine::SceneObject* holder = root != nullptr ? root->Parent() : nullptr;
            EXPECT_TRUE(holder == nullptr || holder->Name() == "background");
        }
        if (Encyclopedia::Current() == nullptr)
        {
            break;
        }
        book.SelectTab(Encyclopedia::Tab::Enemies);
        Step();
        Step();
        figures.clear();
        for (TileView* view : book.PageViews())
        {
            figures.emplace_back(static_cast<MonsterView*>(view)->Figure()->Object());
        }
    }
}

TEST_F(EncyclopediaTest, TabsStartAtTheirFirstPageAndArrowsAndConfirmWorkTabsAndPages)
{
    auto rows = Monsters(12);
    rows.push_back({"Sword", {Kind::Item, "Sword"}});
    catalogue.Set(rows);
    CardPools::LoadFromText("TileId,HeroClass,UnlockLevel,Rarity\nSword,warrior,0,0\n");
    Encyclopedia& book = Open();
    EXPECT_EQ(book.Title()->Text(), StringResource::Misc::Enemies);
    EXPECT_EQ(book.Cursor(), Encyclopedia::Control::EnemiesTab);

    // Right from the first tab walks the tabs, then the next-page button, and stops there.
    for (int k = 0; k < 6; ++k)
    {
        Press(engine::KeyCode::RightArrow);
    }
    EXPECT_EQ(book.Cursor(), Encyclopedia::Control::NextPage);
    Press(engine::KeyCode::Return);
    EXPECT_EQ(book.Page(), 1);
    EXPECT_EQ(book.Cursor(), Encyclopedia::Control::SpecialTilesTab)
        << "the hidden next button hands the cursor to the nearest tab";
    // Left walks back over the tabs to the previous-page button.
    for (int k = 0; k < 6; ++k)
    {
        Press(engine::KeyCode::LeftArrow);
    }
    EXPECT_EQ(book.Cursor(), Encyclopedia::Control::PreviousPage);
    Press(engine::KeyCode::Space);
    EXPECT_EQ(book.Page(), 0);

    book.NextPage();
    ASSERT_EQ(book.Page(), 1);
    Press(engine::KeyCode::RightArrow);
    Press(engine::KeyCode::Return);
    EXPECT_EQ(book.SelectedTab(), Encyclopedia::Tab::Items);
    EXPECT_EQ(book.Page(), 0) << "a tab opens at its first page";
    EXPECT_EQ(book.Title()->Text(), StringResource::Misc::Items);
    EXPECT_EQ(book.CurrentTiles().size(), 1u);
    const auto faceOf = [&book](Encyclopedia::Tab tab)
    { return book.TabButton(tab)->Object().GetComponent<engine::Image>()->GetColor(); };
    EXPECT_NE(faceOf(Encyclopedia::Tab::Items), faceOf(Encyclopedia::Tab::Enemies));
    EXPECT_EQ(faceOf(Encyclopedia::Tab::Enemies), faceOf(Encyclopedia::Tab::Abilities))
        << "only the selected tab stands out";

    Click(book.TabButton(Encyclopedia::Tab::SpecialTiles));
    EXPECT_EQ(book.SelectedTab(), Encyclopedia::Tab::SpecialTiles);
    EXPECT_EQ(book.Subtitle()->Text(), "0 of 0 tiles seen") << "an empty tab";
    EXPECT_TRUE(book.PageViews().empty());
    EXPECT_FALSE(IsShown(book.NextButton()));
    EXPECT_FALSE(IsShown(book.PreviousButton()));
}

TEST_F(EncyclopediaTest, TheMenuRouteOpensTheBookAndItsBackButtonReturnsEverythingToThePool)
{
    // The routes installed before keep their answers.
    class HistoryRoutes final : public FrontendRoutes
    {
    public:
        bool HasRunHistory() const override { return true; }
    };
    FrontendRoutes::Slot::Install(std::make_unique<HistoryRoutes>());
    EncyclopediaScreens::Install();
    EncyclopediaScreens::Install();
    EXPECT_TRUE(FrontendRoutes::Get().HasEncyclopedia());
    EXPECT_TRUE(FrontendRoutes::Get().HasRunHistory());
    EXPECT_FALSE(FrontendRoutes::Get().HasCredits());

    catalogue.Set(Monsters(3));
    int closings = 0;
    FrontendRoutes::Get().ShowEncyclopedia([&closings] { ++closings; });
    Run(1.5);
    Encyclopedia* book = Encyclopedia::Current();
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(UiStackManager::Peek(MAIN), book);
    EXPECT_EQ(book->Object().GetTransform().LocalPosition().y, 0.0f) << "the fall has ended";
    EXPECT_TRUE(book->Subtitle()->Object().IsActiveSelf());
    std::vector<engine::SceneObject*> views;
    for (TileView* view : book->PageViews())
    {
        views.push_back(&view->Object());
    }
    ASSERT_EQ(views.size(), 3u);

    ASSERT_NE(book->BottomBar(), nullptr);
    Click(book->BottomBar()->CancelButton());
    Run(0.5);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(Encyclopedia::Current(), nullptr);
    EXPECT_EQ(UiStackManager::GetDepth(MAIN), 0);
    for (engine::SceneObject* view : views)
    {
        EXPECT_FALSE(view->IsActiveSelf()) << "the page's views went back to the pool";
    }

    // Closed while still falling, and opened again: it lands as before.
    FrontendRoutes::Get().ShowEncyclopedia([&closings] { ++closings; });
    Run(0.4);
    UiStackManager::Pop(MAIN);
    EXPECT_EQ(closings, 2);
    FrontendRoutes::Get().ShowEncyclopedia([&closings] { ++closings; });
    Run(1.5);
    book = Encyclopedia::Current();
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->Object().GetTransform().LocalPosition().y, 0.0f);
    EXPECT_TRUE(book->Subtitle()->Object().IsActiveSelf());
    UiStackManager::Pop(MAIN);
    EXPECT_EQ(closings, 3);

    EncyclopediaScreens::Uninstall();
    EXPECT_FALSE(FrontendRoutes::Get().HasEncyclopedia());
    EXPECT_TRUE(FrontendRoutes::Get().HasRunHistory());
    FrontendRoutes::Slot::Install(nullptr);
}

TEST_F(EncyclopediaTest, EveryLabelFitsItsBoxInEveryLanguage)
{
    catalogue.Set(Monsters(120));
    for (const Languages::Language* language : Languages::AllLanguages())
    {
        SCOPED_TRACE(language->Id);
        ASSERT_TRUE(UseLanguageTextsAndFonts(GetEngine(), language->Id));
        Encyclopedia& book = Open();
        See("M00");
        for (int tab = 0; tab < Encyclopedia::TAB_COUNT; ++tab)
        {
            book.SelectTab(static_cast<Encyclopedia::Tab>(tab));
            std::vector<engine::TextGraphic*> labels{book.Title(), book.Subtitle()};
            for (int k = 0; k < Encyclopedia::TAB_COUNT; ++k)
            {
                labels.push_back(
                    FrontendLook::LabelOf(*book.TabButton(static_cast<Encyclopedia::Tab>(k))));
            }
            EXPECT_EQ(OverflowingLabels(labels), std::vector<std::string>{});
        }
        UiStackManager::Pop(MAIN);
        Run(0.5);
    }
    ASSERT_TRUE(UseLanguageTextsAndFonts(GetEngine(), "EN"));
}

} // namespace
} // namespace game::testing
