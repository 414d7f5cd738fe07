#include "ui/hud/PerkViews.h"

#include "content/TileFactory.h"
#include "core/UiStackManager.h"
#include "effects/base/Effect.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/RichTextLabel.h"
#include "engine/text/TextGraphic.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Trait.h"
#include "presenters/DungeonHud.h"
#include "tests/hud/HudFixture.h"
#include "ui/hud/TopBarView.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace game::testing
{
namespace
{

constexpr const char* KNOWN = "Sturdy";

std::shared_ptr<Trait> Perk(const std::string& id)
{
    auto perk = std::make_shared<Trait>();
    perk->Id = id;
    perk->Name = id;
    perk->Description = "Does " + id + " things.";
    perk->Color = engine::Color{0.2f, 0.6f, 0.3f, 1.0f};
    return perk;
}

// An effect that cannot act now: its perk is spent.
class SpentEffect final : public Effect
{
public:
    bool CanThisTileActivate(Tile* /*tile*/) const override { return false; }
};

class PerkViewsTest : public HudFixture
{
protected:
    void SetUp() override
    {
        HudFixture::SetUp();
        TileFactory::SetPerkBuilderLookup(
            [](const std::string& id) -> TileFactory::PerkBuilder
            {
                if (id != KNOWN)
                {
                    return {};
                }
                return [] { return Perk(KNOWN); };
            });
        StartDungeon();
    }
    void TearDown() override
    {
        TileFactory::SetPerkBuilderLookup({});
        HudFixture::TearDown();
    }

    static void GivePerks(std::initializer_list<const char*> ids)
    {
        for (Hero* hero : {CurrentRun::Meta()->Hero.get(), Dungeon().Hero.get()})
        {
            hero->Perks.clear();
            for (const char* id : ids)
            {
                hero->Perks.push_back(Perk(id));
            }
        }
    }
    static bool HasSticker(const PerkDetailRow& row)
    {
        return row.StampAnchor->ChildCount() > 0 && row.StampAnchor->Child(0).IsActiveSelf();
    }
};

TEST_F(PerkViewsTest, APerkNoBuilderKnowsGetsARowWithoutASticker)
{
    GivePerks({KNOWN, "Forgotten"});
    PerkDetailScreen* screen = PerkDetailScreen::Create();
    ASSERT_NE(screen, nullptr);
    screen->Show();
    const auto rows = screen->ShownRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->Name->Text(), "STURDY");
    EXPECT_TRUE(HasSticker(*rows[0]));
    EXPECT_EQ(rows[1]->Name->Text(), "FORGOTTEN");
    EXPECT_EQ(rows[1]->Description->Text(), "Does Forgotten things.");
    EXPECT_FALSE(HasSticker(*rows[1])) << "no builder, no sticker";
    const auto* content = screen->Content->GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(content->SizeDelta().y,
                    2 * PerkDetailRow::HEIGHT * PerkDetailScreen::CONTENT_FACTOR);
    UiStackManager::Pop(UiStackManager::MAIN_UI_CHANNEL);
    Run(0.3);
    EXPECT_FALSE(screen->Object().IsActiveSelf());
    EXPECT_TRUE(screen->ShownRows().empty());
}

TEST_F(PerkViewsTest, ASpentPerksStickerTurnsBlackButTheListShowsItFresh)
{
    auto perk = Perk(KNOWN);
    perk->Effect = std::make_shared<SpentEffect>();
    TraitStickerView* sticker = TraitStickerView::Create();
    ASSERT_NE(sticker, nullptr);
    sticker->Attach(perk.get());
    EXPECT_EQ(sticker->TintableBackground->GetColor(), engine::Color::Black());
    EXPECT_EQ(sticker->StickerFrame->GetColor(), engine::Color::Black());
    perk->Effect = nullptr;
    sticker->Sync();
    EXPECT_EQ(sticker->TintableBackground->GetColor(), perk->Color);
}

TEST_F(PerkViewsTest, TheBarShowsOnlyWithPerksAndComesBackAfterTheDetails)
{
    GivePerks({});
    DungeonHud::Get().ShowPerkBar();
    EXPECT_FALSE(PerkBar::IsVisible()) << "no perks, no bar";
    GivePerks({KNOWN});
    DungeonHud::Get().ShowPerkBar();
    ASSERT_TRUE(PerkBar::IsVisible());
    EXPECT_EQ(PerkBar::Instance()->StickerCount(), 1u);
    DungeonHud::Get().ShowPerkBar();
    EXPECT_EQ(PerkBar::Instance()->StickerCount(), 1u) << "shown again, not doubled";
    const auto* rect = PerkBar::Instance()->Object().GetComponent<engine::RectTransform>();
    EXPECT_EQ(rect->AnchoredPosition().x, PerkBar::X);
    EXPECT_EQ(rect->AnchoredPosition().y, -PerkBar::BELOW_TOP_MARGIN);

    for (const bool barWasUp : {true, false})
    {
        barWasUp ? DungeonHud::Get().ShowPerkBar() : DungeonHud::Get().HidePerkBar();
        PerkDetailScreen::Create()->Show();
        EXPECT_FALSE(PerkBar::IsVisible());
        UiStackManager::Pop(UiStackManager::MAIN_UI_CHANNEL);
        Run(0.3);
        EXPECT_EQ(PerkBar::IsVisible(), barWasUp);
    }
}

} // namespace
} // namespace game::testing
