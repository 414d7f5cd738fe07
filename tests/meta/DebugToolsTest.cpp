#include "ui/debug/DebugTools.h"

#include "content/TileFactory.h"
#include "core/Browser.h"
#include "core/KeyboardManager.h"
#include "core/UiStackManager.h"
#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/Keyboard.h"
#include "engine/Preferences.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextInput.h"
#include "model/Catalogue.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/SubDungeon.h"
#include "profile/CloudManager.h"
#include "profile/CurrentPlatform.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "profile/TestCloudProvider.h"
#include "profile/WebLinks.h"
#include "tests/support/HeadlessPresenters.h"
#include "tests/support/SourcePacks.h"
#include "tests/support/SteppedRunFixture.h"
#include "tests/support/TextFit.h"
#include "text/Languages.h"
#include "text/StringResource.h"
#include "text/strings/Misc.h"
#include "ui/chrome/AreYouSureDialog.h"
#include "ui/chrome/GameScene.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/debug/DebugDialog.h"
#include "ui/debug/DebugKeyboardListener.h"
#include "ui/debug/DebugListener.h"
#include "ui/debug/UnopenedDialogs.h"
#include "ui/debug/UnopenedMapViews.h"
#include "ui/frontend/FrontendScreens.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

using engine::KeyCode;

// A dungeon in progress on a stepped engine with the game scene's directory and canvas, the
// debug tools built on them as the game builds them, and device preferences of the test's own.
class DebugToolsTest : public SteppedRunFixture
{
protected:
    void SetUp() override
    {
        SteppedRunFixture::SetUp();
        InstallHeadlessPresenters();
        LoadSourcePacks(TheEngine(), {Assets::ASSET_BUNDLE_CORE_UI, Assets::ASSET_BUNDLE_DEBUG,
                                      std::string(Assets::DungeonTemplatesLoader.BUNDLE_KEY()),
                                      std::string(Assets::MapAssetLoader.BUNDLE_KEY()),
                                      std::string(Assets::PreDungeonAssetsLoader.BUNDLE_KEY())});
        _preferences = std::make_unique<engine::Preferences>(CurrentPlatform::DataPath());
        FrontendScreens::Install(_preferences.get(), nullptr);
        KeyboardManager::Instance().AttachKeyboard(&TheEngine().GetKeyboard());
        directory = &GameScene::Build(TheEngine().Scenes());
        DebugTools::Build(*directory);
        Step();
    }

    void TearDown() override
    {
        UseLanguageTextsAndFonts(TheEngine(), Languages::English().Id);
        KeyboardManager::Instance().AttachKeyboard(nullptr);
        FrontendScreens::Install(nullptr, nullptr);
        Storage::Instance().ActiveSave.reset();
        Storage::Instance().Saves.clear();
        SteppedRunFixture::TearDown();
        _preferences.reset();
    }

    // One frame in which each key went down and up.
    void Press(std::initializer_list<KeyCode> keys)
    {
        engine::Keyboard& keyboard = TheEngine().GetKeyboard();
        keyboard.BeginFrame();
        for (KeyCode key : keys)
        {
            keyboard.Press(key);
            keyboard.Release(key);
        }
        Step();
        keyboard.BeginFrame();
    }

    void PressBackquotes(int times)
    {
        for (int i = 0; i < times; ++i)
        {
            Press({KeyCode::BackQuote});
        }
    }

    DebugKeyboardListener& Keys()
    {
        return *directory->Object().GetComponent<DebugKeyboardListener>();
    }

    engine::SceneObject& Spot()
    {
        for (engine::SceneObject* child : directory->UiSpaceCanvasObject()->Children())
        {
            if (child->GetComponent<DebugListener>() != nullptr)
            {
                return *child;
            }
        }
        throw std::runtime_error("no hidden spot");
    }

    DebugListener& Listener() { return *Spot().GetComponent<DebugListener>(); }

    // The panel on the canvas, or none.
    DebugDialog* OpenPanel()
    {
        for (engine::SceneObject* child : directory->UiSpaceCanvasObject()->Children())
        {
            auto* panel = child->GetComponent<DebugDialog>();
            if (panel != nullptr && child->IsActiveInHierarchy())
            {
                return panel;
            }
        }
        return nullptr;
    }

    ViewLocator* directory = nullptr;

private:
    std::unique_ptr<engine::Preferences> _preferences;
};

// No setting is asked for: a player who has never heard of the tools reaches them as well.
TEST_F(DebugToolsTest, BothToolsAnswerWithoutAnyDeveloperSetting)
{
    Dungeon().Gold = 5;
    PressBackquotes(10);
    EXPECT_TRUE(Keys().AreShortcutsOn());
    Press({KeyCode::O});
    EXPECT_EQ(Dungeon().Gold, 5 + DebugKeyboardListener::COINS_PER_PRESS);

    Step();
    EXPECT_TRUE(Spot().IsActiveSelf()) << "the hidden spot is always there";
    for (int i = 0; i < DebugListener::TAPS_TO_UNLOCK; ++i)
    {
        Listener().Tap();
    }
    EXPECT_EQ(Listener().Clicks(), DebugListener::TAPS_TO_UNLOCK);
    EXPECT_NE(OpenPanel(), nullptr);
}

TEST_F(DebugToolsTest, TenBackquotesSwitchTheShortcutsOnAndEachLaterOneToggles)
{
    Dungeon().Gold = 0;
    PressBackquotes(9);
    Press({KeyCode::O});
    EXPECT_FALSE(Keys().AreShortcutsOn());
    EXPECT_EQ(Dungeon().Gold, 0) << "nine presses unlock nothing";

    // The tenth turns them on and a shortcut released in the same frame already runs.
    Press({KeyCode::BackQuote, KeyCode::O});
    EXPECT_TRUE(Keys().AreShortcutsOn());
    EXPECT_EQ(Dungeon().Gold, DebugKeyboardListener::COINS_PER_PRESS);

    Press({KeyCode::O});
    EXPECT_EQ(Dungeon().Gold, 2 * DebugKeyboardListener::COINS_PER_PRESS) << "one press, 99 gold";

    // Off again: the same frame's shortcut is ignored.
    Press({KeyCode::BackQuote, KeyCode::O});
    EXPECT_FALSE(Keys().AreShortcutsOn());
    Press({KeyCode::O});
    EXPECT_EQ(Dungeon().Gold, 2 * DebugKeyboardListener::COINS_PER_PRESS);

    PressBackquotes(1);
    EXPECT_TRUE(Keys().AreShortcutsOn()) << "the twelfth press turns them on again";

    // Typing into a field is text: the letters run nothing.
    TheEngine().GetTextInput().Start();
    Press({KeyCode::O});
    TheEngine().GetTextInput().Stop();
    EXPECT_EQ(Dungeon().Gold, 2 * DebugKeyboardListener::COINS_PER_PRESS);
    Press({KeyCode::O});
    EXPECT_EQ(Dungeon().Gold, 3 * DebugKeyboardListener::COINS_PER_PRESS);
}

TEST_F(DebugToolsTest, TheTenthTapOpensThePanelAndEveryLaterTapAgain)
{
    Step();
    ASSERT_TRUE(Spot().IsActiveSelf());
    for (int i = 0; i < DebugListener::TAPS_TO_UNLOCK - 1; ++i)
    {
        Listener().Tap();
    }
    EXPECT_EQ(OpenPanel(), nullptr);
    Listener().Tap();
    DebugDialog* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Object().Parent(), directory->UiSpaceCanvasObject());

    Listener().Tap();
    int panels = 0;
    for (engine::SceneObject* child : directory->UiSpaceCanvasObject()->Children())
    {
        panels += child->GetComponent<DebugDialog>() != nullptr ? 1 : 0;
    }
    EXPECT_EQ(panels, 1) << "a tap while it is up opens no second panel";

    panel->Close();
    EXPECT_EQ(OpenPanel(), nullptr);
    Listener().Tap();
    EXPECT_EQ(OpenPanel(), panel) << "closed, the same panel comes back";
}

TEST_F(DebugToolsTest, TheTileFilterIgnoresCaseAndKeepsTheCatalogueOrder)
{
    const std::vector<std::string> ids = {"ShortSword", "Longsword", "HealthPotion", "SWORDFISH"};
    EXPECT_EQ(DebugDialog::Filter(ids, "SWORD"),
              (std::vector<std::string>{"ShortSword", "Longsword", "SWORDFISH"}));
    EXPECT_EQ(DebugDialog::Filter(ids, ""), ids);
    EXPECT_TRUE(DebugDialog::Filter(ids, "axe").empty());

    // The panel's own list, typed into its field.
    DebugDialog* panel = DebugDialog::Create();
    ASSERT_NE(panel, nullptr);
    const engine::Dropdown& tiles = *panel->SpawnDropdown.Get();
    EXPECT_EQ(tiles.Options().size(), TileFactory::TileIds().size());
    panel->SpawnInput.Get()->SetText("SWORD");
    std::vector<std::string> shown;
    for (const engine::DropdownOption& option : tiles.Options())
    {
        shown.push_back(option.text);
    }
    EXPECT_NE(std::find(shown.begin(), shown.end(), "ShortSword"), shown.end());
    EXPECT_LT(shown.size(), TileFactory::TileIds().size());
}

TEST_F(DebugToolsTest, ThePanelSpawnsTheChosenTileIntoACellAndOntoTheDeck)
{
    DebugDialog* panel = DebugDialog::Create();
    ASSERT_NE(panel, nullptr);
    panel->SpawnInput.Get()->SetText("shortsword");
    ASSERT_EQ(panel->SpawnDropdown.Get()->SelectedOption()->text, "ShortSword");

    // A monster still waits in the deck, so the dungeon is not over.
    DeckOf({"Gobloid"});
    PlaceNew("HealthPotion", 4);
    PlaceNew("HealthPotion", 0);
    panel->SpawnInCell(4);
    Settle();
    EXPECT_EQ(BoardIds(), "HealthPotion - - - ShortSword - - - -") << "in place, no gravity";

    panel->AddToTopOfDeck();
    EXPECT_EQ(DeckIds(), "ShortSword Gobloid");
}

TEST_F(DebugToolsTest, DeletingEverySaveAsksFirst)
{
    Storage::Instance().ActiveSave = std::shared_ptr<SaveData>(SaveData::CreateNewSave());
    Storage::Instance().Saves = {Storage::Instance().ActiveSave};
    Storage::Instance().ActiveSave->SaveImmediately().wait();
    const std::string profile = SaveData::GetFileName(0);
    ASSERT_TRUE(CurrentPlatform::FileExists(profile));

    PressBackquotes(DebugKeyboardListener::PRESSES_TO_UNLOCK);
    Press({KeyCode::U});
    auto* question =
        dynamic_cast<AreYouSureDialog*>(UiStackManager::Peek(UiStackManager::MAIN_UI_CHANNEL));
    ASSERT_NE(question, nullptr) << "U only asks";
    EXPECT_TRUE(CurrentPlatform::FileExists(profile));

    question->OnOk();
    EXPECT_FALSE(CurrentPlatform::FileExists(profile));
    EXPECT_TRUE(Storage::Instance().Saves.empty());
}

TEST_F(DebugToolsTest, F1AsksForAPngUnderAFreshNameInTheScreenshotsFolder)
{
    PressBackquotes(DebugKeyboardListener::PRESSES_TO_UNLOCK);
    std::vector<std::filesystem::path> asked;
    for (int i = 0; i < 2; ++i)
    {
        Press({KeyCode::F1});
        asked.emplace_back(TheEngine().TakeScreenshotRequest());
    }
    const std::filesystem::path folder =
        std::filesystem::path(CurrentPlatform::DataPath()) / "screenshots";
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    for (const std::filesystem::path& path : asked)
    {
        EXPECT_EQ(path.parent_path(), folder);
        EXPECT_EQ(path.extension(), ".png");
        EXPECT_EQ(path.stem().string().size(), 36u) << path << " is named by a GUID";
    }
    EXPECT_NE(asked[0], asked[1]);
    EXPECT_TRUE(TheEngine().TakeScreenshotRequest().empty()) << "one picture per press";
}

TEST_F(DebugToolsTest, TheContinueQuestionDeletesTheRunSaveOnlyWhenDeclined)
{
    struct Case
    {
        bool decline;
        bool saveKept;
    };
    for (const Case test : {Case{false, true}, Case{true, false}})
    {
        CurrentPlatform::WriteFile(CurrentRun::SAVE_FILE_NAME, "{}").wait();
        ASSERT_TRUE(CurrentRun::Exists());
        ContinueDungeonScreen* screen = ContinueDungeonScreen::Create();
        ASSERT_NE(screen, nullptr);
        int ok = 0;
        int declined = 0;
        screen->Ok().Subscribe([&ok] { ++ok; });
        screen->Decline().Subscribe([&declined] { ++declined; });
        screen->Show();
        ASSERT_NE(screen->Bar(), nullptr);
        EXPECT_EQ(UiStackManager::Peek(UiStackManager::MAIN_UI_CHANNEL), nullptr)
            << "the question stays off the stack";
        if (test.decline)
        {
            screen->Bar()->LeftAction();
        }
        else
        {
            screen->Bar()->RightAction();
        }
        EXPECT_EQ(CurrentRun::Exists(), test.saveKept) << "declined " << test.decline;
        EXPECT_EQ(ok, test.decline ? 0 : 1);
        EXPECT_EQ(declined, test.decline ? 1 : 0);
        EXPECT_FALSE(screen->Object().IsActiveSelf());
    }
}

TEST_F(DebugToolsTest, TheWelcomeOpensOnlyHttpsAndMailAddressesAndHidesTheRest)
{
    struct Case
    {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://forum.example.org/ninecell", true},
        {"mailto:makers@example.org", true},
        {"http://forum.example.org", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"https://a b", false},
        {"", false},
    };
    for (const Case& test : cases)
    {
        EXPECT_EQ(EarlyAccessDialog::IsLinkAllowed(test.url), test.allowed) << test.url;
    }

    WebLinks links;
    links.REDDIT = "https://forum.example.org";
    links.DISCORD_URL = "http://chat.example.org";
    WebLinks::Install(links);
    std::vector<std::string> opened;
    Browser::Install(
        [&opened](const std::string& url)
        {
            opened.push_back(url);
            return true;
        });
    EarlyAccessDialog* dialog = EarlyAccessDialog::Create();
    ASSERT_NE(dialog, nullptr);
    dialog->Show();
    EXPECT_EQ(UiStackManager::Peek(UiStackManager::MAIN_UI_CHANNEL), dialog);
    EXPECT_TRUE(dialog->RedditButton.Get()->Object().IsActiveSelf());
    EXPECT_FALSE(dialog->DiscordButton.Get()->Object().IsActiveSelf()) << "plain http is hidden";
    EXPECT_FALSE(dialog->TwitterButton.Get()->Object().IsActiveSelf()) << "no address, no link";
    dialog->RedditButton.Get()->OnClick().Raise();
    EXPECT_EQ(opened, (std::vector<std::string>{links.REDDIT}));

    UiStackManager::Pop(UiStackManager::MAIN_UI_CHANNEL);
    EXPECT_FALSE(dialog->Object().IsActiveSelf());
    Browser::Install(nullptr);
    WebLinks::Install({});
}

TEST_F(DebugToolsTest, ThePlacardSweepsThroughAndLeavesNothingBehind)
{
    auto dungeon = Catalogue::Get().GetAllSubDungeons();
    ASSERT_FALSE(dungeon.empty());
    NowEnteringPlacard* placard = NowEnteringPlacard::Create(*dungeon.front());
    ASSERT_NE(placard, nullptr);
    EXPECT_EQ(placard->DungeonName.Get()->Text(), dungeon.front()->Name);
    placard->Show();
    Settle();
    EXPECT_FALSE(placard->Object().IsActiveSelf()) << "hidden once it has swept out";
    EXPECT_FLOAT_EQ(placard->Background.Get()->GetColor().a, 0.0f);

    // Handed out again, the band is dark once more.
    NowEnteringPlacard* again = NowEnteringPlacard::Create(*dungeon.front());
    ASSERT_EQ(again, placard);
    EXPECT_FLOAT_EQ(again->Background.Get()->GetColor().a, NowEnteringPlacard::BACKGROUND_ALPHA);
}

TEST_F(DebugToolsTest, ThePathJourneyWalksTheTokenToTheNextDungeonAndSlidesAway)
{
    ZozediruduMapScreen* screen = ZozediruduMapScreen::Create();
    ASSERT_NE(screen, nullptr);
    screen->Show(1);
    Step();
    ASSERT_NE(screen->CurrentNode(), nullptr);
    const engine::Vec3 from = screen->CurrentNode()->GetTransform().LocalPosition();
    const engine::Vec3 to = screen->NextNode()->GetTransform().LocalPosition();
    ASSERT_NE(from.x, to.x);
    const engine::SceneObject& token = *screen->HeroToken.Get();
    EXPECT_FLOAT_EQ(token.GetTransform().LocalPosition().x, from.x) << "on its own dungeon first";

    for (int i = 0; i < 200 && screen->Object().IsActiveSelf(); ++i)
    {
        Step();
    }
    EXPECT_FALSE(screen->Object().IsActiveSelf()) << "it slides away by itself";
    EXPECT_EQ(screen->HeroTokenIndex, 2);
    EXPECT_NEAR(token.GetTransform().LocalPosition().x, to.x, 0.5f);
    EXPECT_NEAR(token.GetTransform().LocalPosition().y, to.y, 0.5f);

    // On the last dungeon the next one is the same: the token stays.
    screen = ZozediruduMapScreen::Create();
    screen->Show(ZozediruduMapScreen::PRIMARY_NODES - 1);
    Step();
    EXPECT_EQ(screen->NextNode(), screen->CurrentNode());
}

TEST_F(DebugToolsTest, AProgressMarkerShowsASkullCrossedOutOnceItsDungeonIsDone)
{
    engine::SceneObject& node =
        DungeonProgressUiNode::Build(TheEngine().Scenes(), *directory->UiSpaceCanvasObject());
    auto& marker = *node.GetComponent<DungeonProgressUiNode>();
    auto dungeons = Catalogue::Get().GetAllSubDungeons();
    ASSERT_FALSE(dungeons.empty());
    SubDungeon& dungeon = *dungeons.front();
    for (bool completed : {false, true, false})
    {
        dungeon.IsCompleted = completed;
        // Whichever skull it draws, the marker never goes blank.
        for (int draw = 0; draw < 8; ++draw)
        {
            marker.SyncWith(dungeon);
            const auto* skull = node.GetComponentInChildren<engine::Image>(true);
            ASSERT_NE(skull, nullptr);
            EXPECT_NE(skull->GetSprite(), nullptr);
        }
        EXPECT_EQ(marker.X.Get()->IsActiveSelf(), completed);
        EXPECT_EQ(marker.Crown.Get()->IsActiveSelf(), dungeon.HasBoss());
    }
}

// The screens only the panel opens speak to players: their texts read inside their boxes in
// every language.
TEST_F(DebugToolsTest, TheUnopenedScreensTextsFitInEveryLanguage)
{
    WebLinks links;
    links.REDDIT = "https://forum.example.org";
    links.DISCORD_URL = "https://chat.example.org";
    links.QQ_URL = "https://qq.example.org";
    links.TWITTER = "https://makers.example.org";
    WebLinks::Install(links);
    const auto labelsOf = [](std::initializer_list<engine::Button*> buttons)
    {
        std::vector<engine::TextGraphic*> labels;
        for (engine::Button* button : buttons)
        {
            labels.push_back(button->Object().GetComponentInChildren<engine::TextLabel>(true));
        }
        return labels;
    };
    for (const Languages::Language* language : Languages::AllLanguages())
    {
        SCOPED_TRACE(language->Id);
        ASSERT_TRUE(UseLanguageTextsAndFonts(TheEngine(), language->Id));
        const auto dungeons = Catalogue::Get().GetAllSubDungeons();
        ASSERT_FALSE(dungeons.empty());
        NowEnteringPlacard* placard = NowEnteringPlacard::Create(*dungeons.front());
        ContinueDungeonScreen* question = ContinueDungeonScreen::Create();
        EarlyAccessDialog* welcome = EarlyAccessDialog::Create();
        NewHeroPopup* popup =
            NewHeroPopup::Create(StringResource::Misc::TheVadiUpdate,
                                 StringResource::Misc::TheVadiUpdateQuote, "vadi_potrait");
        ASSERT_TRUE(placard != nullptr && question != nullptr && welcome != nullptr &&
                    popup != nullptr);
        std::vector<engine::TextGraphic*> labels = {placard->NowEnteringText.Get(),
                                                    placard->DungeonName.Get(),
                                                    question->Title.Get(),
                                                    question->Message.Get(),
                                                    welcome->Title.Get(),
                                                    welcome->Description.Get(),
                                                    popup->title.Get(),
                                                    popup->quote.Get()};
        for (engine::TextGraphic* link :
             labelsOf({welcome->RedditButton.Get(), welcome->DiscordButton.Get(),
                       welcome->TwitterButton.Get()}))
        {
            labels.push_back(link);
        }
        for (const engine::TextGraphic* label : labels)
        {
            ASSERT_NE(label, nullptr);
            EXPECT_FALSE(label->Text().empty()) << label->Object().Name();
        }
        const std::vector<std::string> overflowing = OverflowingLabels(labels);
        EXPECT_TRUE(overflowing.empty()) << ::testing::PrintToString(overflowing);
        for (engine::SceneObject* shown :
             {&placard->Object(), &question->Object(), &welcome->Object(), &popup->Object()})
        {
            shown->SetActive(false);
        }
    }
    ASSERT_TRUE(UseLanguageTextsAndFonts(TheEngine(), Languages::English().Id));
    WebLinks::Install({});
}

TEST_F(DebugToolsTest, TheTestCloudStoreKeepsPlainKeysAsFilesOnceStarted)
{
    TestCloudProvider cloud;
    cloud.SetString("save", "early");
    EXPECT_FALSE(CurrentPlatform::FileExists("cloud_save")) << "nothing is written before Init";

    cloud.Init();
    cloud.SetString("save", "{\"a\":1}");
    EXPECT_EQ(cloud.GetString("save").value_or("").rfind("{\"a\":1}", 0), 0u);
    EXPECT_EQ(cloud.GetString(CloudManager::KEY_DEVICE_ID),
              std::optional<std::string>(TestCloudProvider::TEST_DEVICE_ID));
    EXPECT_EQ(cloud.GetString("currentRun"), std::nullopt);

    cloud.SetString("dot.json", "x");
    EXPECT_FALSE(CurrentPlatform::FileExists("cloud_dot.json"));
    EXPECT_EQ(cloud.GetString("dot.json"), std::nullopt);
}

TEST(TestCloudProviderTest, OnlyPlainKeysBecomeFileNames)
{
    struct Case
    {
        const char* key;
        bool accepted;
    };
    const Case cases[] = {
        {"save", true},       {"currentRun", true}, {"run-history_2", true}, {"", false},
        {"../save0", false},  {"a/b", false},       {"back\\slash", false},  {"dot.json", false},
        {"space key", false}, {"é", false},
    };
    for (const Case& test : cases)
    {
        EXPECT_EQ(TestCloudProvider::IsAcceptedKey(test.key), test.accepted) << test.key;
    }
}

} // namespace
} // namespace game::testing
