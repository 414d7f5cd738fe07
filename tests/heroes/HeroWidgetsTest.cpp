#include "content/CardPools.h"
#include "core/assets/AssetManager.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/assets/AssetPack.h"
#include "engine/text/TextLabel.h"
#include "model/Catalogue.h"
#include "model/Tile.h"
#include "profile/Storage.h"
#include "rules/AscensionStatusViewModel.h"
#include "rules/HeroUtil.h"
#include "rules/Prestige.h"
#include "tests/heroes/HeroScreensFixture.h"
#include "ui/heroes/PrestigeMedal.h"
#include "ui/heroes/RewardWidget.h"
#include "ui/views/TileView.h"

#include <gtest/gtest.h>
#include <string>

namespace game::testing
{
namespace
{

// The small pieces the hero confirmation and the end of a run share.
class HeroWidgetsTest : public HeroScreensFixture
{
protected:
    PrestigeMedal& MakeMedal()
    {
        engine::SceneManager& scenes = GetEngine().Scenes();
        engine::SceneObject& root = scenes.CreateObject("Medal");
        auto& medal = root.AddComponent<PrestigeMedal>();
        medal.MedalSprite = &root.AddComponent<engine::Image>();
        medal.Level = &scenes.CreateObject("Level", root).AddComponent<engine::TextLabel>();
        return medal;
    }
};

// The view reads the profile's own maps: what the profile holds now, 0 for a hero it does not
// list, and 0 for everyone without a profile.
TEST_F(HeroWidgetsTest, TheStatusFollowsTheProfilesMapsAndCountsAnUnlistedHeroAsLevelZero)
{
    _save->HeroToCurrentPrestigeMap.clear();
    _save->HeroToLastPrestigeLevelMap.clear();
    _save->HeroToCurrentPrestigeMap[HeroClass::rogue] = 4;
    _save->HeroToLastPrestigeLevelMap[HeroClass::rogue] = 2;
    const AscensionStatusViewModel status = AscensionStatusViewModel::FromActiveSave();
    EXPECT_EQ(status.CurrentPrestigeLevelForHero(HeroClass::rogue), 4);
    EXPECT_EQ(status.LastSelectedPrestigeLevel(HeroClass::rogue), 2);
    EXPECT_EQ(status.CurrentPrestigeLevelForHero(HeroClass::mage), 0);
    EXPECT_EQ(status.LastSelectedPrestigeLevel(HeroClass::mage), 0);
    // Not a copy: a level unlocked later shows through the same view.
    _save->HeroToCurrentPrestigeMap[HeroClass::rogue] = 5;
    _save->HeroToLastPrestigeLevelMap[HeroClass::mage] = 1;
    EXPECT_EQ(status.CurrentPrestigeLevelForHero(HeroClass::rogue), 5);
    EXPECT_EQ(status.LastSelectedPrestigeLevel(HeroClass::mage), 1);

    const AscensionStatusViewModel none(nullptr, nullptr);
    EXPECT_EQ(none.CurrentPrestigeLevelForHero(HeroClass::rogue), 0);
    EXPECT_EQ(none.LastSelectedPrestigeLevel(HeroClass::rogue), 0);
}

// The medal shows the hero's highest unlocked level: its badge from the hero pack and its
// number, the number only above level 0; a click reaches whoever listens.
TEST_F(HeroWidgetsTest, TheMedalShowsTheHighestUnlockedLevelsBadgeAndItsNumberAboveZero)
{
    struct Case
    {
        HeroClass hero;
        int unlocked;
        bool listed;
    };
    const Case cases[] = {
        {HeroClass::warrior, 0, false}, {HeroClass::warrior, 0, true}, {HeroClass::priest, 1, true},
        {HeroClass::mage, 3, true},     {HeroClass::rogue, 8, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.hero)) + " at " +
                     std::to_string(c.unlocked));
        _save->HeroToCurrentPrestigeMap.erase(c.hero);
        if (c.listed)
        {
            _save->HeroToCurrentPrestigeMap[c.hero] = c.unlocked;
        }
        PrestigeMedal& medal = MakeMedal();
        medal.WithHero(c.hero);
        EXPECT_EQ(medal.ShownLevel(), c.unlocked);
        EXPECT_EQ(medal.Level->Text(), std::to_string(c.unlocked));
        EXPECT_EQ(medal.Level->Object().IsActiveSelf(), c.unlocked > 0);
        const engine::Sprite* badge =
            AssetManager::Instance()
                .Asset(Assets::HeroAssetsLoader.BUNDLE_KEY())
                .FindSprite(Prestige::GetLevel(c.hero, c.unlocked).BadgeSprite);
        EXPECT_EQ(medal.MedalSprite->GetSprite(), badge);
    }

    PrestigeMedal& medal = MakeMedal();
    medal.OnPointerClick({});
    int clicks = 0;
    medal.Clicked.Subscribe([&clicks] { ++clicks; });
    medal.OnPointerClick({});
    EXPECT_EQ(clicks, 1);
}

// The widget shows the card and the name of the tile of the level after the hero's present
// one, and addLevels further on; where that level unlocks nothing, or the hero is at the top,
// the widget hides. Moving on lets the card shown go back to its pool.
TEST_F(HeroWidgetsTest, TheNextRewardShowsTheCardOfTheNextLevelsTileAndHidesWithoutOne)
{
    CardPools::LoadFromText("TileId,HeroClass,UnlockLevel,Rarity\n"
                            "ShortSword,warrior,1,0\n"
                            "ChainMail,warrior,3,0\n");
    engine::SceneManager& scenes = GetEngine().Scenes();
    engine::SceneObject& screen = scenes.CreateObject("Screen");
    RewardWidget& widget = RewardWidget::Build(scenes, screen, {});
    engine::SceneObject& root = widget.Object();
    ASSERT_NE(widget.RewardAnchor.Get(), nullptr);
    const std::string sword = Catalogue::Get().TileById("ShortSword", nullptr)->GetName();
    const std::string mail = Catalogue::Get().TileById("ChainMail", nullptr)->GetName();

    struct Case
    {
        int xp;
        int addLevels;
        const std::string* name;
    };
    const int level1 = HeroUtil::GetTotalXpRequiredForLevel(1);
    const int level2 = HeroUtil::GetTotalXpRequiredForLevel(2);
    const Case cases[] = {
        {0, 0, &sword},     {0, 1, nullptr},    {0, 2, &mail},        {level1, 0, nullptr},
        {level1, 1, &mail}, {level2, 0, &mail}, {level2, 1, nullptr},
    };
    // A card already shown stays until the widget is resynced.
    widget.SetHero(HeroClass::warrior, 0);
    TileView* shown = widget.RewardObject();
    ASSERT_NE(shown, nullptr);
    widget.Sync(2);
    EXPECT_EQ(widget.RewardObject(), shown);
    EXPECT_EQ(widget.RewardNameText->Text(), sword);
    widget.Resync(2);
    EXPECT_EQ(widget.RewardNameText->Text(), mail);

    // The cases come in rising experience, each adding what the one before lacks.
    int given = 0;
    TileView* lastCard = nullptr;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.xp) + " xp, +" + std::to_string(c.addLevels));
        _save->AddXpForHero(HeroClass::warrior, c.xp - given);
        given = c.xp;
        root.SetActive(true);
        widget.RewardNameText->SetText("");
        widget.SetHero(HeroClass::warrior, c.addLevels, false);
        EXPECT_EQ(root.IsActiveSelf(), c.name != nullptr);
        EXPECT_EQ(widget.RewardNameText->Text(), c.name != nullptr ? *c.name : "");
        if (lastCard != nullptr && lastCard != widget.RewardObject())
        {
            EXPECT_FALSE(lastCard->Object().IsActiveSelf()) << "the card shown before is let go";
            EXPECT_NE(lastCard->Object().Parent(), widget.RewardAnchor.Get());
        }
        TileView* card = widget.RewardObject();
        if (c.name == nullptr)
        {
            EXPECT_EQ(card, nullptr);
            EXPECT_EQ(widget.ShownTile(), nullptr);
            continue;
        }
        // The card is the tile's own view, in the anchor, showing that tile.
        ASSERT_NE(card, nullptr);
        ASSERT_NE(widget.ShownTile(), nullptr);
        EXPECT_EQ(card->GetTile(), widget.ShownTile());
        EXPECT_EQ(widget.ShownTile()->GetName(), *c.name);
        EXPECT_EQ(card->Object().Parent(), widget.RewardAnchor.Get());
        EXPECT_TRUE(card->Object().IsActiveSelf());
        lastCard = card;
    }

    // At the top level there is nothing further to win, whatever the table says.
    _save->AddXpForHero(HeroClass::warrior, 1000000);
    ASSERT_TRUE(HeroUtil::IsMaxLevel(HeroClass::warrior));
    root.SetActive(true);
    widget.SetHero(HeroClass::warrior, 0);
    EXPECT_FALSE(root.IsActiveSelf());
    EXPECT_EQ(widget.RewardObject(), nullptr);
    CardPools::LoadFromText({});
}

} // namespace
} // namespace game::testing
