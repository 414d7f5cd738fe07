#include "ui/heroes/PrestigeMedal.h"

#include "core/assets/AssetManager.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/assets/AssetPack.h"
#include "engine/text/TextLabel.h"
#include "profile/Storage.h"
#include "rules/AscensionStatusViewModel.h"
#include "rules/Prestige.h"
#include "tests/heroes/HeroScreensFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace game::testing
{
namespace
{

class PrestigeMedalTest : public HeroScreensFixture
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
TEST_F(PrestigeMedalTest, TheStatusFollowsTheProfilesMapsAndCountsAnUnlistedHeroAsLevelZero)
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
TEST_F(PrestigeMedalTest, TheMedalShowsTheHighestUnlockedLevelsBadgeAndItsNumberAboveZero)
{
    struct Case
    {
        HeroClass hero;
        int unlocked;
        bool listed;
    };
    const Case cases[] = {
        {HeroClass::warrior, 0, false}, {HeroClass::warrior, 0, true},
        {HeroClass::priest, 1, true},   {HeroClass::mage, 3, true},
        {HeroClass::rogue, 8, true},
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

} // namespace
} // namespace game::testing
