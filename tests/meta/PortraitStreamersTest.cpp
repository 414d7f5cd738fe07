#include "ui/meta/PortraitStreamers.h"

#include "profile/HeroClass.h"
#include "profile/SaveData.h"
#include "tests/support/TempDataFolder.h"
#include "text/StringResource.h"
#include "text/strings/Streamer.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace game::testing
{
namespace
{

TEST(PortraitStreamersTest, TheSelectedIdPicksItsRecordAndAnUnknownOneTheDefault)
{
    struct Case
    {
        const char* what;
        std::optional<std::string> selected;
        std::optional<std::string> shown;
    };
    const Case cases[] = {
        {"nothing selected", std::nullopt, std::nullopt},
        {"the featured portrait", std::string(Streamers::FEATURED_ID),
         std::string(Streamers::FEATURED_ID)},
        {"a portrait the table no longer has", std::string("gone"), std::nullopt},
        {"the id in another case", std::string("FEATURED"), std::nullopt},
        {"an empty id", std::string(), std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::unique_ptr<SaveData> save = SaveData::CreateNewSave();
        save->SelectedStreamerPortraitId = c.selected;
        const std::optional<Streamer> shown = Streamers::Selected(*save);
        EXPECT_EQ(shown.has_value(), c.shown.has_value());
        if (shown && c.shown)
        {
            EXPECT_EQ(shown->Id, *c.shown);
        }
    }
}

TEST(PortraitStreamersTest, TheFeaturedRecordIsOurOwnAndLinksOnlyToASecureAddress)
{
    const auto all = Streamers::AllStreamers();
    ASSERT_EQ(all.size(), 1u);
    const Streamer& featured = all.front();
    EXPECT_EQ(featured.Name, StringResource::Streamer::FeaturedStreamer);
    EXPECT_EQ(featured.Quote, StringResource::Streamer::FeaturedStreamerQuote);
    EXPECT_FALSE(featured.SpriteName.empty());
    EXPECT_FALSE(featured.BlurredSpriteName.empty());
    EXPECT_TRUE(featured.Url.empty() || featured.Url.starts_with("https://")) << featured.Url;
    EXPECT_EQ(Streamers::UnlockedToast(featured),
              featured.Name + " unlocked! \"" + featured.Quote + "\"");
}

TEST(PortraitStreamersTest, UnlockingSelectsThePortraitAndAddsItToTheMapOnlyOnce)
{
    TempDataFolder folder;
    std::unique_ptr<SaveData> save = SaveData::CreateNewSave();
    const Streamer featured = *Streamers::StreamerById(std::string(Streamers::FEATURED_ID));
    ASSERT_FALSE(Streamers::IsUnlocked(*save, featured));

    EXPECT_TRUE(Streamers::UnlockAndSelect(*save, featured));
    EXPECT_TRUE(Streamers::IsUnlocked(*save, featured));
    EXPECT_EQ(save->SelectedStreamerPortraitId, std::optional<std::string>(featured.Id));

    // Back to the default, then unlocked again: selected again, nothing added twice.
    save->SelectedStreamerPortraitId.reset();
    EXPECT_FALSE(Streamers::UnlockAndSelect(*save, featured));
    EXPECT_EQ(save->StreamerMap.size(), 1u);
    EXPECT_EQ(save->SelectedStreamerPortraitId, std::optional<std::string>(featured.Id));
}

TEST(PortraitStreamersTest, RaisingEveryHeroSetsAllSixToTheTopAndWritesTheProfileAtOnce)
{
    TempDataFolder folder;
    std::unique_ptr<SaveData> save = SaveData::CreateNewSave();
    // One hero above the top comes down to it; one at nothing goes up.
    save->VazivXp = 9000;
    save->YorwenXp = 0;
    save->RevaderivXp = 700;
    save->BuildDerivedFields();
    const auto written = Streamers::RaiseEveryHero(*save);
    ASSERT_TRUE(written.valid());
    ASSERT_TRUE(written.get());

    const HeroClass heroes[] = {HeroClass::warrior, HeroClass::priest,      HeroClass::rogue,
                                HeroClass::mage,    HeroClass::necromancer, HeroClass::hunter};
    std::unique_ptr<SaveData> reread = SaveData::Load(save->SlotIndex);
    ASSERT_NE(reread, nullptr);
    for (const SaveData* each : {save.get(), reread.get()})
    {
        for (HeroClass hero : heroes)
        {
            SCOPED_TRACE(static_cast<int>(hero));
            EXPECT_EQ(each->GetTotalXpForHeroClass(hero), Streamers::TOP_HERO_XP);
        }
    }
}

} // namespace
} // namespace game::testing
