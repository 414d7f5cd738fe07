/*
 * Opens the screens shown between two dungeons on a headless engine and checks their layout, keys,
 * scrolling, language and order of closing. The fixture builds a run whose first dungeon is
 * cleared; the tests open the real screens, step time with Run until the animations stop, and then
 * read the scene objects. The screens share process-wide state: the main UI stack, the current
 * run, the active save and the loaded language. A test that opens several screens in a row
 * therefore closes each one and lets it slide out before the next.
 */
#include "ui/between/BetweenScreens.h"

#include "content/CardPools.h"
#include "content/HeroFactory.h"
#include "core/CameraUtil.h"
#include "core/DebounceHelper.h"
#include "core/UiStackManager.h"
#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/ScrollView.h"
#include "model/CurrentRun.h"
#include "model/DailyChallenge.h"
#include "model/GameMode.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Item.h"
#include "model/Journey.h"
#include "model/Reward.h"
#include "model/ShopViewModel.h"
#include "model/SubDungeon.h"
#include "narration/tutorial/Tutorials.h"
#include "narration/tutorial/UnmaskFocuser.h"
#include "presenters/BetweenDungeonScreens.h"
#include "presenters/TutorialStarter.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "rules/PostDungeon.h"
#include "rules/RewardsOverview.h"
#include "rules/Zozedirudu.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HeadlessPresenters.h"
#include "tests/support/RunFixture.h"
#include "tests/support/SourcePacks.h"
#include "tests/support/TempDataFolder.h"
#include "tests/support/TextFit.h"
#include "text/Languages.h"
#include "text/StaticTextBinder.h"
#include "text/TextCase.h"
#include "text/strings/Misc.h"
#include "text/strings/Shop.h"
#include "ui/between/DungeonCompleteView.h"
#include "ui/between/NextDungeonPreviewView.h"
#include "ui/between/RewardsOverviewView.h"
#include "ui/between/TraitSelection.h"
#include "ui/between/TreasureScene.h"
#include "ui/between/UpgradeBottomBarView.h"
#include "ui/chrome/AreYouSureDialog.h"
#include "ui/chrome/ChromePresenters.h"
#include "ui/chrome/GameScene.h"
#include "ui/dungeon/SelectionGroup.h"
#include "ui/frontend/SettingsBar.h"
#include "ui/hud/PerkViews.h"
#include "ui/map/CampaignMapView.h"
#include "ui/map/MapScreens.h"
#include "ui/map/NavigableMap.h"
#include "ui/screens/SelectItemScreen.h"
#include "ui/shop/DeckBox.h"
#include "ui/shop/ShopBox.h"
#include "ui/shop/ShopScreens.h"
#include "ui/views/TileView.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

const std::string MAIN = UiStackManager::MAIN_UI_CHANNEL;

// The labels the screens write, every shown one in every loaded scene. A card's own drawing is
// the tile views' business and is left out.
void CollectLabels(engine::SceneObject& object, std::vector<engine::TextGraphic*>& labels)
{
    // Returning here drops the whole branch: children of an inactive object are not shown either,
    // and the labels inside a tile view belong to the card.
    if (!object.IsActiveSelf() || object.GetComponent<TileView>() != nullptr)
    {
        return;
    }
    if (auto* label = object.GetComponent<engine::TextGraphic>())
    {
        labels.push_back(label);
    }
    for (engine::SceneObject* child : object.Children())
    {
        if (child != nullptr)
        {
            CollectLabels(*child, labels);
        }
    }
}

// A standard warrior run standing between its first and second dungeon with gems to spend,
// two treasures and two perk choices pending, on a headless engine with the game scene, the
// packs and the drawn between-dungeon screens.
class BetweenScreensTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        ResetProcessState();
        RunProvider();
        // The headless presenters go in first, and the drawn ones are installed over them further
        // down, so a presenter that is not replaced stays headless.
        InstallHeadlessPresenters();
        // The temporary folder has to exist before the save is created, so that whatever gets
        // written lands there.
        _folder.emplace();
        Storage::Instance().ActiveSave = SaveData::CreateNewSave();
        // Marks the shop tip as seen, so it does not open over the bar; the one test about that
        // tip turns the flag off again.
        Storage::Instance().ActiveSave->HasSeenShopTutorial = true;
        ASSERT_TRUE(LoadShippedCardPools());
        LoadSourcePacks(GetEngine(), {Assets::ASSET_BUNDLE_CORE_UI,
                                      std::string(Assets::DungeonTemplatesLoader.BUNDLE_KEY()),
                                      Assets::ASSET_BUNDLE_EFFECTS,
                                      std::string(Assets::TraitAssetLoader.BUNDLE_KEY()),
                                      std::string(Assets::MapAssetLoader.BUNDLE_KEY())});
        GameScene::Build(GetEngine().Scenes());
        ChromePresenters::Install();
        BetweenScreens::Install();
        ShopScreens::Install();
        MapScreens::Install();

        CurrentRun::Init(nullptr, std::make_unique<GameState>());
        GameState& meta = Meta();
        meta.Seed = 2468;
        // The seed is fixed and the generator is started from it before the journey is made, so
        // each test gets the same journey.
        meta.Rng = engine::Random(meta.Seed);
        meta.Hero = HeroFactory::CreateHero(HeroClass::warrior);
        meta.InitializePerksForHero(HeroClass::warrior);
        meta.GameMode = std::make_unique<GameModeZozedirudu>();
        meta.CurrentJourney = Zozedirudu::GenerateZozedirudu(meta.Rng);
        // The tests stand between a cleared dungeon and the next, so a shorter journey would leave
        // index 1 below without a dungeon.
        ASSERT_GE(meta.CurrentJourney->Dungeons.size(), 2u);
        SubDungeon& cleared = *meta.CurrentJourney->Dungeons[0];
        cleared.IsCompleted = true;
        // The generated rewards are swapped for a known set, two treasures and two academies in
        // turn, which the rewards overview then lists.
        cleared.Rewards.clear();
        for (int i = 0; i < 2; ++i)
        {
            cleared.Rewards.push_back(std::make_unique<LocationTreasure>(i));
            cleared.Rewards.push_back(std::make_unique<Academy>());
        }
        meta.DungeonsCompleted = 1;
        // The index counts from zero, so 1 is the second dungeon, in step with the one dungeon
        // completed.
        meta.CurrentDungeonIndex = 1;
        meta.DungeonCompleteUnusedItemCount = 3;
        meta.SetGems(100);
        meta.CurrentShopViewModel = ShopViewModel::CreateTileShop(0);
    }

    void TearDown() override
    {
        // The screens go first, while the run, the save and the packs they may still read are in
        // place.
        UiStackManager::DismissAll(MAIN);
        // The language tests finish on whichever language comes last, and the loaded texts are
        // shared by the process, so English is put back for the tests that follow.
        UseLanguageTextsAndFonts(GetEngine(), Languages::English().Id);
        MapScreens::Uninstall();
        ShopScreens::Uninstall();
        TutorialStarter::Slot::Install(nullptr);
        InstallHeadlessPresenters();
        CardPools::LoadFromText({});
        ResetProcessState();
        // The run and the save are let go only after the screens and presenters, and the temporary
        // folder goes after both.
        CurrentRun::Instance().SetGameState(nullptr);
        Storage::Instance().ActiveSave = nullptr;
        _folder.reset();
        EngineFixture::TearDown();
    }

    // There is no null check, so this may be used only between SetUp, which creates the state, and
    // TearDown, which drops it.
    static GameState& Meta() { return *CurrentRun::Meta(); }

    std::vector<engine::TextGraphic*> ShownLabels()
    {
        std::vector<engine::TextGraphic*> labels;
        const engine::SceneManager& scenes = GetEngine().Scenes();
        for (std::size_t i = 0; i < scenes.SceneCount(); ++i)
        {
            for (engine::SceneObject* root : scenes.GetSceneAt(i).RootObjects())
            {
                CollectLabels(*root, labels);
            }
        }
        // Objects that outlive scene changes are kept apart from the loaded scenes, so the loop
        // above does not reach them.
        for (engine::SceneObject* root : scenes.Survivors().RootObjects())
        {
            CollectLabels(*root, labels);
        }
        return labels;
    }

    // Shows the bar under the next dungeon's preview, as the rewards' end does.
    static void StandAtTheBar() { PostDungeon::SetupBottomBar(); }
    // Takes the preview and the bar away as an accepted Go does, without setting out.
    static void LeaveTheBar()
    {
        BetweenDungeonScreens& screens = BetweenDungeonScreens::Get();
        screens.ReleaseNextDungeonPreviews();
        screens.DeactivateNextDungeonPreview();
        screens.DismissUpgradeBar();
    }

private:
    std::optional<TempDataFolder> _folder;
};

TEST_F(BetweenScreensTest, EveryBetweenDungeonScreenFitsItsLabelsInEveryLanguage)
{
    // Declared outside the list because the view is shown with a reference to it and stays open
    // after its open function has returned. Each opening replaces it, by which time the earlier
    // view has been dismissed.
    std::shared_ptr<RewardsOverview> overview;
    // Each entry needs both halves, since a screen left open would add its labels to those of the
    // next one.
    struct Screen
    {
        const char* name;
        std::function<void()> open;
        std::function<void()> close;
    };
    const auto closeMain = [] { UiStackManager::DismissAll(MAIN); };
    const Screen screens[] = {
        {"dungeon complete",
         []
         {
             DungeonCompleteView* panel = DungeonCompleteView::Create();
             // A failed ASSERT inside a lambda leaves only the lambda; the test itself stops at
             // the HasFatalFailure check after the call to open.
             ASSERT_NE(panel, nullptr);
             panel->Show([] {});
         },
         [] { DungeonCompleteView::Current()->Dismiss(); }},
        {"rewards overview",
         [&overview]
         {
             overview = std::make_shared<RewardsOverview>(0);
             RewardsOverviewView* view = RewardsOverviewView::Create();
             ASSERT_NE(view, nullptr);
             view->Show(*overview);
         },
         [] { RewardsOverviewView::Current()->Dismiss(); }},
        {"treasure",
         []
         {
             LocationTreasure treasure;
             TreasureScene* scene = TreasureScene::Create(treasure.GenerateRewards(), [](int) {});
             ASSERT_NE(scene, nullptr);
             scene->Show();
         },
         [] { TreasureScene::Current()->Cancel(); }},
        {"perk choice",
         []
         {
             TraitSelectionScreen* screen = TraitSelectionScreen::Create([] {});
             ASSERT_NE(screen, nullptr);
             screen->Show();
         },
         closeMain},
        {"preview and bar", [] { StandAtTheBar(); }, [] { LeaveTheBar(); }},
        {"shop and its buy view",
         []
         {
             ShopBox* shop = ShopBox::Open([] {});
             // Inspecting the first item opens the buy view on top of the shop, so the labels of
             // both are measured in one go.
             ASSERT_NE(shop, nullptr);
             shop->Inspect(0);
         },
         closeMain},
        {"deck box, a card and the trash question",
         []
         {
             DeckBox* box = DeckBox::OpenHeroDeck(nullptr);
             ASSERT_NE(box, nullptr);
             // The order matters: the card has to be open before TrashSelected can ask its
             // question about it.
             box->Inspect(0);
             box->TrashSelected();
         },
         closeMain},
        {"journey map and its card",
         [this]
         {
             const int index = Meta().CurrentDungeonIndex;
             NavigableMap* map = NavigableMap::Create(*Meta().CurrentJourney, index, nullptr);
             ASSERT_NE(map, nullptr);
             map->Show().StartAnimateJourney(index, index + 1);
             // Skipping the walk saves its running time, but what follows the landing still plays,
             // hence the wait below.
             map->SkipToEndOfJourneyAnimation();
             // Its card comes once the map has landed, opened and lingered on the walk's end.
             Run(4.0);
             ASSERT_NE(map->OkBar(), nullptr);
         },
         [] { NavigableMap::Current()->Dismiss(); }},
        {"campaign map",
         [this]
         {
             ASSERT_NE(CampaignMapView::Show(
                           HeroClass::mage, [](int) {}, [] {}),
                       nullptr);
             // Its banner and the leg's dialog come once the token has walked.
             Run(4.0);
             ASSERT_NE(CampaignMapView::Current()->Bar(), nullptr);
         },
         [] { CampaignMapView::Current()->Dismiss(); }},
        {"campaign map of a campaign without locations",
         [this]
         {
             ASSERT_NE(CampaignMapView::Show(
                           HeroClass::warrior, [](int) {}, [] {}),
                       nullptr);
             // Its banner and the leg's dialog come once the token has walked.
             Run(4.0);
             ASSERT_NE(CampaignMapView::Current()->Bar(), nullptr);
         },
         [] { CampaignMapView::Current()->Dismiss(); }},
    };
    for (const Languages::Language* language : Languages::AllLanguages())
    {
        SCOPED_TRACE(language->Id);
        // The language is loaded before any screen is opened, so the screens are built with its
        // texts and fonts.
        ASSERT_TRUE(UseLanguageTextsAndFonts(GetEngine(), language->Id));
        for (const Screen& screen : screens)
        {
            SCOPED_TRACE(screen.name);
            screen.open();
            ASSERT_FALSE(HasFatalFailure());
            // The bars slide in and the boxes drop in; the labels are measured where they stop.
            Run(1.5);
            const std::vector<engine::TextGraphic*> labels = ShownLabels();
            // Without this check a screen that failed to show would pass, since an empty list has
            // no overflowing labels.
            EXPECT_FALSE(labels.empty());
            // Comparing with an empty list, and not just counting, makes a failure print the
            // labels that overflow.
            EXPECT_EQ(OverflowingLabels(labels), std::vector<std::string>{});
            screen.close();
            // Gives the closing animation time to finish, so the old labels are not collected
            // together with those of the next screen.
            Run(1.5);
        }
    }
}

TEST_F(BetweenScreensTest, TheShopTipShinesItsSpotlightOnTheBarsShopButton)
{
    // SetUp marked the tip as seen. The flag has to be cleared before the bar is shown, because
    // the tip starts with the bar.
    Storage::Instance().ActiveSave->HasSeenShopTutorial = false;
    TutorialInstaller::Install();
    StandAtTheBar();
    UpgradeBottomBarView* bar = UpgradeBottomBarView::Current();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(CurrentRun::Instance().CurrentTutorial, nullptr) << "the tip is up";
    Run(1.5);

    // The spotlight is looked for among the bar's direct, active children, and the search stops at
    // the first one that carries the component.
    const UnmaskFocuser* spotlight = nullptr;
    for (engine::SceneObject* child : bar->Object().Children())
    {
        if (child != nullptr && child->IsActiveSelf())
        {
            spotlight = child->GetComponent<UnmaskFocuser>();
        }
        if (spotlight != nullptr)
        {
            break;
        }
    }
    ASSERT_NE(spotlight, nullptr) << "the spotlight rides with the bar";
    // Measures the flat distance and leaves out z, so an object's depth in the scene does not
    // affect which button is nearest.
    const auto distanceTo = [spotlight](const engine::SceneObject& button)
    {
        const engine::Vec3 at = spotlight->Object().GetTransform().Position();
        const engine::Vec3 to = button.GetTransform().Position();
        return std::hypot(at.x - to.x, at.y - to.y);
    };
    // The check is relative: the spotlight must be nearer to Shop than to Deck or Go. Moving the
    // bar or changing its spacing does not break it.
    EXPECT_LT(distanceTo(bar->ShopButton->Object()), distanceTo(bar->DeckButton->Object()));
    EXPECT_LT(distanceTo(bar->ShopButton->Object()), distanceTo(bar->GoButton->Object()));
}

TEST_F(BetweenScreensTest, TheDeckKeyAtTheBarOpensTheHeroDeckUnlessTheRunHidesIt)
{
    struct Case
    {
        const char* name;
        bool deckViewable;
        bool opens;
    };
    // The order of the cases matters: the modifier that hides the deck stays on the run once it is
    // set, so the standard run has to come first.
    for (const Case& c :
         {Case{"a standard run", true, true}, Case{"a run that hides the deck", false, false}})
    {
        SCOPED_TRACE(c.name);
        if (!c.deckViewable)
        {
            auto modifier = std::make_unique<DailyChallenge>();
            modifier->IsDeckViewable = false;
            Meta().CustomModifiers = std::move(modifier);
        }
        StandAtTheBar();
        Run(1.0);
        ASSERT_NE(UpgradeBottomBarView::Current(), nullptr);
        // The preview must be on top of the stack before a key is sent, so that the key is tested
        // on the preview and not on something left open above it.
        ASSERT_EQ(UiStackManager::Peek(MAIN), NextDungeonPreviewView::Current());

        UiStackManager::OnKeyPress(engine::KeyCode::S);
        Run(0.5);
        // This also shows that the box is closed before D is pressed, so an open box afterwards is
        // the work of that key.
        EXPECT_EQ(DeckBox::Current(), nullptr) << "another key opens nothing";
        UiStackManager::OnKeyPress(engine::KeyCode::D);
        Run(0.5);
        EXPECT_EQ(DeckBox::Current() != nullptr, c.opens);
        if (c.opens)
        {
            EXPECT_EQ(UiStackManager::Peek(MAIN), DeckBox::Current());
            // The box must list the whole deck, one card view for each card.
            EXPECT_EQ(DeckBox::Current()->Cards().size(), Meta().HeroDeck.CardsReadOnly().size());
            // Closed, the player is back at the preview and the bar.
            UiStackManager::Pop(MAIN);
            Run(1.0);
            EXPECT_EQ(DeckBox::Current(), nullptr);
            EXPECT_EQ(UiStackManager::Peek(MAIN), NextDungeonPreviewView::Current());
        }
        // The bar and the preview are put away step by step and given time to slide out, so the
        // second case starts from an empty stack.
        LeaveTheBar();
        UiStackManager::DismissAll(MAIN);
        Run(1.5);
    }
}

// The trash question keeps its lines clear of its panel's rim in every language.
TEST_F(BetweenScreensTest, TheTrashQuestionKeepsItsLinesInsideThePanelsRim)
{
    for (const Languages::Language* language : Languages::AllLanguages())
    {
        SCOPED_TRACE(language->Id);
        UseLanguageTextsAndFonts(GetEngine(), language->Id);
        AreYouSureDialog* dialog = AreYouSureDialog::Create(
            TextCase::ToUpper(StringResource::Misc::ARE_YOU_SURE),
            StringResource::Shop::REMOVE_TILE_FROM_DECK, [] {}, [] {});
        ASSERT_NE(dialog, nullptr);
        dialog->Show();
        // A single frame is run before the sizes are read, and the checks below do not wait for
        // any animation.
        Step();
        const engine::SceneObject& panel = dialog->Object();
        const engine::Vec2 half = panel.GetComponent<engine::RectTransform>()->SizeDelta() * 0.5f;
        auto* text = panel.FindChild("Description")->GetComponent<engine::TextGraphic>();
        ASSERT_NE(text, nullptr);
        // One size is what the laid-out text takes up, the other is the box it was given. The text
        // must fit the box, and the box must fit the panel.
        const engine::Vec2 used = text->Layout().Size();
        const engine::Vec2 box = text->GetRectTransform().SizeDelta();
        // One unit of slack absorbs rounding in the text layout.
        EXPECT_LE(used.x, box.x + 1.0f);
        EXPECT_LE(used.y, box.y + 1.0f);
        // The rim takes about 64 units of each side; the lines keep 20 more from it.
        EXPECT_LE(box.x * 0.5f, half.x - 84.0f);
        UiStackManager::DismissAll(MAIN);
        Run(1.0);
    }
}

// A card's close-up keeps its description and flavour inside its panel's rim, one above the other.
TEST_F(BetweenScreensTest, ACloseUpKeepsItsTextsInsideThePanelsRim)
{
    // Makes sure that the deck holds at least one card, so that index 0 below has something to
    // open.
    Meta().HeroDeck.AddCard(MakeTile<Item>("ShortSword"));
    DeckBox* box = DeckBox::OpenHeroDeck(nullptr);
    ASSERT_NE(box, nullptr);
    Run(1.0);
    box->Inspect(0);
    Run(1.0);
    SelectItemScreen* closeUp = box->Inspection();
    ASSERT_NE(closeUp, nullptr);
    engine::SceneObject* panel = closeUp->Object().FindChild("Panel");
    ASSERT_NE(panel, nullptr);
    const engine::Vec2 half = panel->GetComponent<engine::RectTransform>()->SizeDelta() * 0.5f;
    // Corners are brought into the panel's own space, so the limits stay in its units whatever its
    // place or scale on the screen. The symmetric limits count from the panel's middle.
    const engine::Affine toPanel = panel->GetTransform().WorldToLocal();
    struct Box
    {
        // The span starts inside out, so the first corner sets both ends and later corners can
        // only widen it.
        float low = 1e9f, high = -1e9f;
    };
    // Checks the sideways limit at each corner as it goes and returns the vertical extent, which
    // the caller needs to compare the two texts with each other.
    const auto verticalOf = [&toPanel](engine::TextGraphic& text, float limitX)
    {
        Box span;
        for (const engine::Vec3& corner : text.GetRectTransform().WorldCorners())
        {
            const engine::Vec3 at = toPanel.TransformPoint(corner);
            EXPECT_LE(std::abs(at.x), limitX) << text.Object().Name();
            span.low = std::min(span.low, at.y);
            span.high = std::max(span.high, at.y);
        }
        return span;
    };
    // The rim takes about 64 units of each side; the texts keep 20 more from it.
    constexpr float CLEAR = 84.0f;
    ASSERT_NE(closeUp->TileFlavor(), nullptr);
    const auto* description = panel->FindChild("TileDescription");
    ASSERT_NE(description, nullptr);
    const Box words = verticalOf(*description->GetComponent<engine::TextGraphic>(), half.x - CLEAR);
    const Box flavour = verticalOf(*closeUp->TileFlavor(), half.x - CLEAR);
    // Here y grows upwards: the description's top stays under the upper rim, the flavour's bottom
    // stays above the lower rim, and the flavour's top may not pass the description's bottom.
    EXPECT_LE(words.high, half.y - CLEAR);
    EXPECT_GE(flavour.low, -half.y + CLEAR);
    EXPECT_LE(flavour.high, words.low) << "the flavour runs into the description";
    UiStackManager::DismissAll(MAIN);
    Run(1.0);
}

// Each perk's name and rule sit between its sticker and the far rim of its plate.
TEST_F(BetweenScreensTest, APerksTextsKeepClearOfItsPlatesRim)
{
    TraitSelectionScreen* screen = TraitSelectionScreen::Create([] {});
    ASSERT_NE(screen, nullptr);
    screen->Show();
    Run(1.5);
    // With no rows the loop below would check nothing and still pass.
    ASSERT_FALSE(screen->Rows().empty());
    for (TraitSelectionRow* row : screen->Rows())
    {
        // Each row gets its own transform, so its texts are measured from that row's middle and
        // not from the screen's.
        const engine::Affine toRow = row->Object().GetTransform().WorldToLocal();
        for (const char* part : {"title", "description"})
        {
            SCOPED_TRACE(part);
            const engine::SceneObject* text = row->Object().FindChild(part);
            ASSERT_NE(text, nullptr);
            for (const engine::Vec3& corner :
                 text->GetComponent<engine::RectTransform>()->WorldCorners())
            {
                // The plate's rim takes about 25 units; the text keeps 25 more from it.
                EXPECT_LE(toRow.TransformPoint(corner).x, TraitSelectionRow::WIDTH / 2.0f - 50.0f);
                // On the left the limit keeps a square free for the sticker, as wide as the row is
                // high, counted from the plate's left edge.
                EXPECT_GE(toRow.TransformPoint(corner).x,
                          -TraitSelectionRow::WIDTH / 2.0f + TraitSelectionRow::HEIGHT);
            }
        }
    }
    UiStackManager::DismissAll(MAIN);
    Run(1.0);
}

// A deck taller than the box's window scrolls under the mouse wheel, and arrows at the window's
// edges tell where cards are hidden.
TEST_F(BetweenScreensTest, TheDeckBoxScrollsUnderTheWheelAndPointsToTheCardsOutOfSight)
{
    // Enough extra cards to make the deck taller than the window; if everything fitted, there
    // would be nothing to scroll and no arrow to show.
    for (int i = 0; i < 14; ++i)
    {
        Meta().HeroDeck.AddCard(MakeTile<Item>("ShortSword"));
    }
    DeckBox* box = DeckBox::OpenHeroDeck(nullptr);
    ASSERT_NE(box, nullptr);
    Run(1.5);
    engine::SceneObject* below = box->Object().FindChild("MoreBelow");
    engine::SceneObject* above = box->Object().FindChild("MoreAbove");
    engine::SceneObject* window = box->Object().FindChild("ScrollView");
    ASSERT_NE(below, nullptr);
    ASSERT_NE(above, nullptr);
    ASSERT_NE(window, nullptr);
    auto* scroll = window->GetComponent<engine::ScrollView>();
    ASSERT_NE(scroll, nullptr);
    ASSERT_NE(scroll->Content(), nullptr);
    EXPECT_TRUE(below->IsActiveInHierarchy()) << "more cards below at the start";
    EXPECT_FALSE(above->IsActiveInHierarchy());

    engine::Camera* camera = CameraUtil::MainCamera();
    ASSERT_NE(camera, nullptr);
    // The pointer works in screen coordinates, so the window's world position is converted to put
    // the mouse over its middle.
    const engine::Vec3 middle = camera->WorldToScreenPoint(window->GetTransform().Position());
    engine::Pointer& pointer = GetEngine().GetPointer();
    // Each call is one frame of input: the mouse is placed, the wheel turned, one step run, and
    // then the pointer begins a new frame. Negative notches scroll down the deck.
    const auto wheel = [&](float notches)
    {
        pointer.MoveMouse({middle.x, middle.y});
        pointer.ScrollMouse({0.0f, notches});
        Step();
        pointer.BeginFrame();
    };
    // The starting offset is remembered as the reference for both the first notch and the return
    // to the top.
    const float top = scroll->Content()->AnchoredPosition().y;
    wheel(-1.0f);
    EXPECT_GT(scroll->Content()->AnchoredPosition().y, top + 1.0f) << "a notch down scrolls";
    EXPECT_TRUE(below->IsActiveInHierarchy());
    EXPECT_TRUE(above->IsActiveInHierarchy()) << "some cards are above now";
    // Fifty notches are far more than the deck needs, so this also checks that scrolling stops at
    // the last card.
    wheel(-50.0f);
    EXPECT_FALSE(below->IsActiveInHierarchy()) << "at the bottom";
    EXPECT_TRUE(above->IsActiveInHierarchy());
    // As many notches back overshoot the start, and the content must come to rest at its first
    // offset, within half a unit.
    wheel(50.0f);
    EXPECT_NEAR(scroll->Content()->AnchoredPosition().y, top, 0.5f);
    EXPECT_TRUE(below->IsActiveInHierarchy());
    EXPECT_FALSE(above->IsActiveInHierarchy());
    UiStackManager::Pop(MAIN);
    Run(1.0);
}

// The corner's settings bar between two dungeons: up over the rewards, away while the perk choice
// or the gem shop fills the screen, back once they close.
TEST_F(BetweenScreensTest, TheSettingsBarStepsAsideForThePerkChoiceAndTheShop)
{
    // A bar that was not created yet counts as not up, the same as one that is switched off.
    const auto barIsUp = [] {
        return SettingsBar::Instance() != nullptr &&
               SettingsBar::Instance()->Object().IsActiveSelf();
    };
    RewardsOverview overview(0);
    // The bar is hidden first, so finding it up afterwards proves that showing the overview
    // brought it.
    SettingsBar::Hide();
    RewardsOverviewView* view = RewardsOverviewView::Create();
    ASSERT_NE(view, nullptr);
    view->Show(overview);
    EXPECT_TRUE(barIsUp()) << "the rewards overview shows the bar";
    const struct
    {
        const char* name;
        std::function<void()> open;
    } screens[] = {
        {"perk choice",
         []
         {
             TraitSelectionScreen* screen = TraitSelectionScreen::Create([] {});
             ASSERT_NE(screen, nullptr);
             screen->Show();
         }},
        {"gem shop", [] { ASSERT_NE(ShopBox::Open([] {}), nullptr); }},
    };
    for (const auto& screen : screens)
    {
        SCOPED_TRACE(screen.name);
        screen.open();
        ASSERT_FALSE(HasFatalFailure());
        Run(1.0);
        EXPECT_FALSE(barIsUp()) << "opened";
        // Only the top screen is popped. The overview stays open beneath it, and returning there
        // has to bring the bar back.
        UiStackManager::Pop(MAIN);
        Run(1.0);
        EXPECT_TRUE(barIsUp()) << "closed";
    }
    // The overview reads the rewards of this body: it closes before they go.
    UiStackManager::DismissAll(MAIN);
}

// A pick screen above the overview shows the perk badges; back on the overview they would sit
// over its "choose" panels, so they are put away.
TEST_F(BetweenScreensTest, BackOnTheRewardsOverviewThePerkBadgesAreAway)
{
    RewardsOverview overview(0);
    RewardsOverviewView* view = RewardsOverviewView::Create();
    ASSERT_NE(view, nullptr);
    view->Show(overview);
    // Showing the badges by hand stands in for a pick screen that left them up.
    PerkBar::Show();
    ASSERT_TRUE(PerkBar::IsVisible());
    // The focus call is made directly, so the test needs no second screen to open and close above
    // the overview.
    view->OnGainFocus();
    EXPECT_FALSE(PerkBar::IsVisible());
    UiStackManager::DismissAll(MAIN);
}

// The bar's keyboard selection picks Shop, Deck or Go by its index, and the action handed to
// the bar runs when it is dismissed.
TEST_F(BetweenScreensTest, TheBarsSelectionPicksItsButtonByIndexAndItsDismissRunsTheAction)
{
    struct Case
    {
        const char* name;
        int index;
        bool shop;
        bool deck;
        bool leaves;
    };
    // Index 3 stands for a selection that matches no button, which must leave the bar where it is.
    for (const Case& c :
         {Case{"0 is Shop", 0, true, false, false}, Case{"1 is Deck", 1, false, true, false},
          Case{"3 is nothing", 3, false, false, false}, Case{"2 is Go", 2, false, false, true}})
    {
        SCOPED_TRACE(c.name);
        // The buttons' debounce runs on the process's clock, which the stepped frames leave
        // far behind: each case starts with no press remembered.
        DebounceHelper::Instance().Forget();
        StandAtTheBar();
        Run(1.5);
        UpgradeBottomBarView* bar = UpgradeBottomBarView::Current();
        ASSERT_NE(bar, nullptr);
        EXPECT_FALSE(bar->OnDismissAction) << "a bar starts without a dismiss action";
        // The counter lives for one round and is captured by reference, so the bar has to be
        // dismissed before the round ends.
        int dismissed = 0;
        bar->OnDismissAction = [&dismissed] { ++dismissed; };
        // The test hangs a selection group of its own under the bar, with just an arrow and an
        // index, so it can trigger any index without sending keys.
        engine::SceneObject& keys = GetEngine().Scenes().CreateObject("keys", bar->Object());
        auto& group = keys.AddComponent<SelectionGroup>();
        group.Arrow = &GetEngine().Scenes().CreateObject("arrow", keys);
        group.SelectedIndex = c.index;
        bar->SelectionGroup = &group;
        bar->OnSelectionGroupTriggered();
        Run(1.0);
        EXPECT_EQ(ShopBox::Current() != nullptr, c.shop);
        EXPECT_EQ(DeckBox::Current() != nullptr, c.deck);
        // Only Go takes the preview down; after Shop, Deck or an unknown index it must still be
        // current.
        EXPECT_EQ(NextDungeonPreviewView::Current() == nullptr, c.leaves);
        EXPECT_EQ(dismissed, c.index == 3 ? 0 : 1) << "every way out of the bar dismisses it once";
        if (c.index == 3)
        {
            // No button was picked, so the bar is dismissed directly to show that the action was
            // still attached and runs once.
            bar->Dismiss();
            EXPECT_EQ(dismissed, 1);
        }
        // Go has already taken the preview and the bar away itself, so only the other rows need to
        // do it.
        if (!c.leaves)
        {
            LeaveTheBar();
        }
        UiStackManager::DismissAll(MAIN);
        // Setting out with Go may leave the journey map open, and it is dismissed on its own,
        // apart from the main stack.
        if (NavigableMap* map = NavigableMap::Current())
        {
            map->Dismiss();
        }
        Run(1.5);
        // Go may have moved the run on, so the index is put back for the next round to stand
        // before the same dungeon.
        CurrentRun::Meta()->CurrentDungeonIndex = 1;
    }
}

// The drawn screens come down in the steps an accepted Go calls one by one: first every shown
// preview, the bar's and one inside the rewards overview alike, lets its monsters go while its
// panel still stands; then the bar's preview turns off, even with no stack dismissing it; then
// the bar slides away.
TEST_F(BetweenScreensTest, GosStepsReleaseEveryPreviewsMonstersThenTurnThePanelOffThenTheBar)
{
    StandAtTheBar();
    Run(1.5);
    NextDungeonPreviewView* preview = NextDungeonPreviewView::Current();
    ASSERT_NE(preview, nullptr);
    auto overview = std::make_shared<RewardsOverview>(0);
    RewardsOverviewView* overviewView = RewardsOverviewView::Create();
    ASSERT_NE(overviewView, nullptr);
    overviewView->Show(*overview);
    Run(1.0);
    NextDungeonPreviewView* inside = overviewView->Preview();
    ASSERT_NE(inside, nullptr);
    // Two separate previews have to be up at once, or the release below would be tested on a
    // single panel.
    ASSERT_NE(inside, preview);
    // Handles are kept, not plain pointers, because releasing may destroy the objects; a handle
    // then gives null where a pointer would dangle.
    std::vector<engine::Handle<engine::SceneObject>> monsters;
    for (const NextDungeonPreviewView* panel : {preview, inside})
    {
        // Both panels must hold monsters beforehand, or finding them empty after the release would
        // prove nothing.
        ASSERT_FALSE(panel->MonsterObjects().empty());
        for (engine::SceneObject* monster : panel->MonsterObjects())
        {
            monsters.emplace_back(monster);
        }
    }
    BetweenDungeonScreens& screens = BetweenDungeonScreens::Get();

    screens.ReleaseNextDungeonPreviews();
    for (const NextDungeonPreviewView* panel : {preview, inside})
    {
        EXPECT_TRUE(panel->MonsterObjects().empty());
        EXPECT_TRUE(panel->Badges().empty());
    }
    for (const auto& monster : monsters)
    {
        // Either way of putting a monster away is accepted: the object may be gone, or still exist
        // but be switched off.
        EXPECT_TRUE(monster.Get() == nullptr || !monster.Get()->IsActiveSelf())
            << "a released monster view is put away";
    }
    EXPECT_TRUE(preview->Object().IsActiveSelf()) << "releasing leaves the panel standing";
    EXPECT_EQ(NextDungeonPreviewView::Current(), preview);

    // The overview goes first, along with the preview inside it, so that the step below concerns
    // only the bar's preview.
    overviewView->Dismiss();
    screens.DeactivateNextDungeonPreview();
    // The panel goes off at once, with no frame run in between, whereas the bar below needs time
    // to slide away.
    EXPECT_FALSE(preview->Object().IsActiveSelf());
    EXPECT_EQ(NextDungeonPreviewView::Current(), nullptr);
    ASSERT_NE(UpgradeBottomBarView::Current(), nullptr) << "the bar waits for its own step";

    screens.DismissUpgradeBar();
    // The bar stays current until its slide is over, so it is looked for only after a second of
    // frames.
    Run(1.0);
    EXPECT_EQ(UpgradeBottomBarView::Current(), nullptr);
}

// The deck box, the dungeon-complete panel and the preview take their fixed texts from the
// catalogue in the language loaded, also when the pool hands back a screen made in another.
TEST_F(BetweenScreensTest, TheFixedTextsOfTheBoxThePanelAndThePreviewFollowTheLanguage)
{
    for (const Languages::Language* language : Languages::AllLanguages())
    {
        SCOPED_TRACE(language->Id);
        ASSERT_TRUE(UseLanguageTextsAndFonts(GetEngine(), language->Id));
        // Asks a screen for its fixed text fields and compares each label with the text the
        // catalogue now holds for the field's mark. An empty field list is a failure too, since
        // there would be nothing to compare.
        const auto shows = [](const std::string& owner, StaticTextOwner& screen)
        {
            const std::vector<StaticTextField> fields = screen.StaticTextFields();
            EXPECT_FALSE(fields.empty()) << owner;
            for (const StaticTextField& field : fields)
            {
                const std::string* text = StaticTextBinder::Find(field.mark);
                ASSERT_NE(text, nullptr) << owner << ": " << field.mark.Value;
                // The field keeps its label under a more general type, so the cast also checks
                // that it really is a text graphic before its text is read.
                const auto* label = dynamic_cast<engine::TextGraphic*>(field.label);
                ASSERT_NE(label, nullptr) << owner << ": " << field.mark.Value;
                EXPECT_EQ(label->Text(), *text) << owner << ": " << field.mark.Value;
            }
        };
        // From the second language on, the screens asked for here may come back from a pool with
        // the texts of the language before, which is the case this loop is meant to catch.
        DeckBox* box = DeckBox::OpenHeroDeck(nullptr);
        ASSERT_NE(box, nullptr);
        shows("deck box", *box);
        UiStackManager::DismissAll(MAIN);
        Run(1.0);
        DungeonCompleteView* panel = DungeonCompleteView::Create();
        ASSERT_NE(panel, nullptr);
        shows("dungeon complete", *panel);
        // The panel was created but not shown, so it is switched off directly instead of being
        // dismissed.
        panel->Object().SetActive(false);
        NextDungeonPreviewView* preview = NextDungeonPreviewView::Create();
        ASSERT_NE(preview, nullptr);
        shows("next dungeon", *preview);
        preview->Object().SetActive(false);
    }
}

} // namespace
} // namespace game::testing
