#include "core/GlobalProvider.h"
#include "core/UiStackManager.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextGraphic.h"
#include "engine/text/TextLabel.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/Catalogue.h"
#include "model/CurrentRun.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Tile.h"
#include "model/Trait.h"
#include "presenters/BattleScene.h"
#include "tasks/AddTileToBeltTask.h"
#include "tests/support/TextFit.h"
#include "tests/support/WindowFixture.h"
#include "text/L10NFontSwapper.h"
#include "text/Languages.h"
#include "text/StringResource.h"
#include "text/TextCase.h"
#include "text/strings/Misc.h"
#include "ui/chrome/AnimatedTitleBanner.h"
#include "ui/dungeon/DungeonViews.h"
#include "ui/frontend/FrontendLook.h"
#include "ui/frontend/MainMenuButtons.h"
#include "ui/heroes/ConfirmHeroScreen.h"
#include "ui/heroes/SelectHeroScene.h"
#include "ui/online/DailyChallengeDialog.h"
#include "ui/screens/SelectItemScreen.h"
#include "ui/views/HeroCardView.h"
#include "ui/views/TileView.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace game::testing
{
namespace
{

// The game started in a language, as a player who picked it in the settings starts it the next
// time, in its real window.
class LanguageTextsScreenTest : public WindowFixture
{
protected:
    // Every label of every loaded scene.
    std::vector<engine::TextGraphic*> AllLabels()
    {
        std::vector<engine::TextGraphic*> labels;
        engine::SceneManager& scenes = TheEngine().Scenes();
        for (std::size_t i = 0; i < scenes.SceneCount(); ++i)
        {
            for (engine::SceneObject* root : scenes.GetSceneAt(i).RootObjects())
            {
                const std::vector<engine::TextGraphic*> below = LabelsUnder(*root);
                labels.insert(labels.end(), below.begin(), below.end());
            }
        }
        return labels;
    }

    // The longest name the language gives a card that is not a monster.
    static std::string LongestCardName()
    {
        std::string longest;
        std::size_t longestLetters = 0;
        for (const std::shared_ptr<Tile>& known : Catalogue::Get().AllTiles())
        {
            const auto tile = Catalogue::Get().TileById(known->Id, &GlobalProvider::Provider());
            if (tile == nullptr || tile->AsMonster() != nullptr)
            {
                continue;
            }
            const std::string name = tile->GetName();
            std::size_t letters = 0;
            for (const char c : name)
            {
                letters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
            }
            if (letters > longestLetters)
            {
                longest = name;
                longestLetters = letters;
            }
        }
        return longest;
    }
};

TEST_F(LanguageTextsScreenTest, LabelsTakeTheFontAndTitleSizeOfTheLanguageTheGameStartedIn)
{
    struct Case
    {
        const char* language;
        const char* titleFont;
        float titleSize;
        const char* textFont;
    };
    const Case cases[] = {
        {"jp-JP", "fonts/bananaslip", 187.0f, "fonts/azukiLP"},
        {"ru-RU", "fonts/RF-Krabuler-Regular", 170.0f, "fonts/Shadow_regular"},
        {"EN", "iron", 66.0f, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.language);
        RestartIn(c.language);
        MainMenuButtons* menu = MainMenuButtons::Instance();
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(PumpUntil([menu] { return menu->IsSettled(); }));
        // A menu button's caption names no font: it is set in the language's text face.
        engine::Button* start = menu->ButtonOf(MainMenuButtons::Entry::Start);
        ASSERT_NE(start, nullptr);
        const engine::TextLabel* caption = FrontendLook::LabelOf(*start);
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->FontName(), c.textFont);

        // A title made now, in the title face at the screens' size, takes the language's title
        // face and size as it first shows.
        engine::SceneObject& object =
            TheEngine().Scenes().CreateObject("language title", start->Object());
        auto& title = object.AddComponent<engine::TextLabel>();
        title.SetFont(L10NFontSwapper::title);
        title.SetFontSize(66.0f);
        title.SetText(StringResource::Misc::OK);
        title.GetRectTransform().SetSizeDelta({400.0f, 200.0f});
        Frames(2);
        EXPECT_EQ(title.FontName(), c.titleFont);
        EXPECT_EQ(title.FontSize(), c.titleSize);
        ASSERT_NE(Shot(std::string("menu-") + c.language), nullptr);
        TheEngine().Scenes().Destroy(object);
        Frames(1);

        // The daily's page, its date among its words.
        DailyChallengeDialog* daily = DailyChallengeDialog::Create();
        ASSERT_NE(daily, nullptr);
        daily->Show();
        Frames(30);
        ASSERT_NE(Shot(std::string("daily-") + c.language), nullptr);
        EXPECT_EQ(OverflowingSetLabels(daily->Object()), std::vector<std::string>{});
        EXPECT_EQ(LeakingLabels(LabelsUnder(daily->Object()), c.language),
                  std::vector<std::string>{});
        Key("Escape");
        Frames(30);
    }
}

TEST_F(LanguageTextsScreenTest, TheCloseUpAndTheBattleSpeakEveryLanguageAndKeepTheLongestNames)
{
    for (const Languages::Language* language : Languages::AllLanguages())
    {
        SCOPED_TRACE(language->Id);
        RestartIn(language->Id);
        ASSERT_NE(Shot("menu-" + language->Id), nullptr);
        StartSeededDungeon();
        std::shared_ptr<Tile> item;
        for (const auto& tile : TheBoard().SafeNonNullTiles())
        {
            item = item == nullptr && tile->AsMonster() == nullptr ? tile : item;
        }
        ASSERT_NE(item, nullptr) << "the seeded board holds a card that is not a monster";
        engine::SceneObject* view = ViewOf(*item);
        ASSERT_NE(view, nullptr);
        item->Name = LongestCardName();
        ASSERT_NE(view->GetComponent<TileView>(), nullptr);
        view->GetComponent<TileView>()->Sync();

        // The battle first: its bar and the monster's card.
        std::shared_ptr<Tile> foe;
        ASSERT_NO_FATAL_FAILURE(ClickFirstMonsterIntoBattle(foe));
        Frames(20);
        ASSERT_NE(Shot("battle-" + language->Id), nullptr);
        EXPECT_EQ(LeakingLabels(AllLabels(), language->Id), std::vector<std::string>{});
        Key("Escape");
        ASSERT_TRUE(PumpUntil([] { return BattleScene::Current() == nullptr; }))
            << "Escape backs out of the battle before its first blow";
        Idle();

        Click(*view);
        ASSERT_TRUE(PumpUntil(
            []
            {
                return dynamic_cast<SelectItemScreen*>(
                           UiStackManager::Peek(UiStackManager::MAIN_UI_CHANNEL)) != nullptr;
            }))
            << "a click on the card opens its close-up";
        Frames(30);
        ASSERT_NE(Shot("close-up-" + language->Id), nullptr);
        // The name on the close-up's ribbon and on the card stays inside its box, however long,
        // and the ribbon inside the window.
        AnimatedTitleBanner* ribbon = AnimatedTitleBanner::Shown();
        ASSERT_NE(ribbon, nullptr) << "the close-up shows the card's name on its ribbon";
        ASSERT_NE(ribbon->BannerText(), nullptr);
        EXPECT_EQ(ribbon->BannerText()->Text(), TextCase::ToUpper(item->GetName()));
        EXPECT_EQ(OverflowingSetLabels(ribbon->Object()), std::vector<std::string>{});
        const WindowBox words = BoxOf(ribbon->BannerText()->Object());
        const WindowPoint window = WindowSize();
        EXPECT_TRUE(words.left >= 0 && words.right <= window.x && words.top >= 0)
            << "the ribbon's name runs off the window";
        EXPECT_EQ(OverflowingSetLabels(*view), std::vector<std::string>{}) << item->Name;
        EXPECT_EQ(LeakingLabels(AllLabels(), language->Id), std::vector<std::string>{});
    }
}

// The hero confirmation heads its screen with the hero's name in small letters, and in capitals
// in Russian; in English and in the two longest languages every text stays inside its box.
TEST_F(LanguageTextsScreenTest, TheHeroConfirmationSetsTheNameAsTheLanguageWritesItsHeadings)
{
    if (IsSkipped())
    {
        return;
    }
    for (const char* language : {"EN", "ru-RU", "pl-PL"})
    {
        SCOPED_TRACE(language);
        RestartIn(language);
        ASSERT_NO_FATAL_FAILURE(OpenHeroConfirmation(1));
        ConfirmHeroScreen* confirm = ConfirmHeroScreen::Current();
        ASSERT_NE(confirm, nullptr);
        const auto* card =
            SelectHeroScene::Instance()->Cards()[1].Get()->GetComponent<HeroCardView>();
        ASSERT_NE(card, nullptr);
        ASSERT_NE(card->GetHero(), nullptr);
        const std::string& name = card->GetHero()->Name;
        EXPECT_EQ(confirm->HeroName()->Text(), std::string(language) == "ru-RU"
                                                   ? TextCase::ToUpper(name)
                                                   : TextCase::ToLower(name));
        Frames(20);
        ASSERT_NE(Shot(std::string("confirmation-") + language), nullptr);
        // The screen's own texts: the starting perk's row and the reward's tile are the perk
        // choice's and the board's views, laid out by those.
        std::vector<engine::TextGraphic*> own;
        for (engine::TextGraphic* label : LabelsUnder(confirm->Object()))
        {
            bool borrowed = false;
            for (const engine::SceneObject* at = &label->Object(); at != nullptr; at = at->Parent())
            {
                borrowed = borrowed || at->Name() == "StartingPerk" ||
                           at->GetComponent<TileView>() != nullptr;
            }
            if (!borrowed)
            {
                own.push_back(label);
            }
        }
        EXPECT_EQ(OverflowingLabels(own), std::vector<std::string>{});
        EXPECT_EQ(LeakingLabels(own, language), std::vector<std::string>{});
        // Back to the menu (each Escape a second after the last, as a player presses them).
        for (int screen = 0; screen < 2; ++screen)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(1100));
            Frames(2);
            Key("Escape");
            Frames(30);
            Idle();
        }
        EXPECT_EQ(SelectHeroScene::Instance(), nullptr);
    }
}

TEST_F(LanguageTextsScreenTest, ARunSavedInOneLanguageContinuesInTheLanguageTheGameStartsIn)
{
    StartSeededDungeon();
    auto slash = Catalogue::Get().TileById("Slash", &GlobalProvider::Provider());
    ASSERT_NE(slash, nullptr);
    DungeonViews::CreateTileView(*slash);
    AddTileToBeltTask::Execute(slash, true, false, nullptr);
    Idle();
    ASSERT_FALSE(CurrentRun::Meta()->Hero->Perks.empty());
    const std::string englishPerk = CurrentRun::Meta()->Hero->Perks.front()->Name;

    // Quitting saves the run; the game starts again in Russian and reads it back.
    RestartIn("ru-RU");
    ASSERT_NE(CurrentRun::Meta(), nullptr) << "the run in progress was read back";
    ASSERT_NE(CurrentRun::Dungeon(), nullptr);
    std::vector<std::shared_ptr<Tile>> tiles = TheBelt().SafeNonNullTiles();
    const std::vector<std::shared_ptr<Tile>> board = TheBoard().SafeNonNullTiles();
    tiles.insert(tiles.end(), board.begin(), board.end());
    ASSERT_FALSE(tiles.empty());
    for (const std::shared_ptr<Tile>& tile : tiles)
    {
        SCOPED_TRACE(tile->Id);
        const auto fresh = Catalogue::Get().TileById(tile->Id, &GlobalProvider::Provider());
        ASSERT_NE(fresh, nullptr);
        EXPECT_EQ(tile->Name, fresh->Name);
        EXPECT_EQ(tile->Description, fresh->Description);
    }
    const auto& perk = CurrentRun::Meta()->Hero->Perks.front();
    EXPECT_EQ(perk->Name, Catalogue::Get().PerkById(perk->Id)->Name);
    EXPECT_NE(perk->Name, englishPerk) << "the starting perk speaks Russian";
}

} // namespace
} // namespace game::testing
