#include "ui/debug/DebugTools.h"

#include "content/TileFactory.h"
#include "core/KeyboardManager.h"
#include "core/UiStackManager.h"
#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/Keyboard.h"
#include "engine/Preferences.h"
#include "engine/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "model/DungeonState.h"
#include "profile/CloudManager.h"
#include "profile/CurrentPlatform.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "profile/TestCloudProvider.h"
#include "tests/support/HeadlessPresenters.h"
#include "tests/support/SourcePacks.h"
#include "tests/support/SteppedRunFixture.h"
#include "ui/chrome/AreYouSureDialog.h"
#include "ui/chrome/GameScene.h"
#include "ui/debug/DebugDialog.h"
#include "ui/debug/DebugKeyboardListener.h"
#include "ui/debug/DebugListener.h"
#include "ui/frontend/FrontendScreens.h"

#include <algorithm>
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
        static bool isLoaded = false;
        if (!isLoaded)
        {
            LoadSourcePacks(TheEngine(),
                            {Assets::ASSET_BUNDLE_CORE_UI, Assets::ASSET_BUNDLE_DEBUG});
            isLoaded = true;
        }
        _preferences = std::make_unique<engine::Preferences>(CurrentPlatform::DataPath());
        FrontendScreens::Install(_preferences.get(), nullptr);
        KeyboardManager::Instance().AttachKeyboard(&TheEngine().GetKeyboard());
        directory = &GameScene::Build(TheEngine().Scenes());
        DebugTools::Build(*directory);
        Step();
    }

    void TearDown() override
    {
        KeyboardManager::Instance().AttachKeyboard(nullptr);
        FrontendScreens::Install(nullptr, nullptr);
        Storage::Instance().ActiveSave.reset();
        Storage::Instance().Saves.clear();
        SteppedRunFixture::TearDown();
        _preferences.reset();
    }

    void TurnOn() { _preferences->SetInt(FrontendScreens::PREF_DEVELOPER_TOOLS, 1); }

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

TEST_F(DebugToolsTest, WithoutTheDeveloperSettingNothingAnswers)
{
    Dungeon().Gold = 5;
    PressBackquotes(12);
    Press({KeyCode::BackQuote, KeyCode::O});
    Press({KeyCode::O});
    EXPECT_FALSE(Keys().AreShortcutsOn());
    EXPECT_EQ(Keys().BacktickCount(), 0);
    EXPECT_EQ(Dungeon().Gold, 5);

    EXPECT_FALSE(Spot().IsActiveSelf()) << "the hidden spot is there only with the setting";
    for (int i = 0; i < 12; ++i)
    {
        Listener().Tap();
    }
    EXPECT_EQ(Listener().Clicks(), 0);
    EXPECT_EQ(OpenPanel(), nullptr);
}

TEST_F(DebugToolsTest, TenBackquotesSwitchTheShortcutsOnAndEachLaterOneToggles)
{
    TurnOn();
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
}

TEST_F(DebugToolsTest, TheTenthTapOpensThePanelAndEveryLaterTapAgain)
{
    TurnOn();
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

    panel->Close();
    EXPECT_EQ(OpenPanel(), nullptr);
    Listener().Tap();
    EXPECT_NE(OpenPanel(), nullptr);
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
    TurnOn();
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
