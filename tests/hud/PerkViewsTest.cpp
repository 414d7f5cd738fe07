#include "ui/hud/PerkViews.h"

#include "content/TileFactory.h"
#include "core/UiStackManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/render/LayoutGroup.h"
#include "engine/render/RectTransform.h"
#include "engine/text/RichTextLabel.h"
#include "engine/text/TextGraphic.h"
#include "model/Effect.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Trait.h"
#include "presenters/DungeonHud.h"
#include "presenters/TitleBannerPresenter.h"
#include "presenters/headless/HeadlessTitleBannerPresenter.h"
#include "tests/hud/HudFixture.h"
#include "tests/support/Installed.h"
#include "ui/dungeon/BoardView.h"
#include "ui/dungeon/DungeonViews.h"
#include "ui/hud/TopBarView.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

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

    // The details carry the "PERKS" banner while they are open.
    class BannerLog final : public HeadlessTitleBannerPresenter
    {
    public:
        void Show(const std::string& text, float /*finalY*/) override { shown = text; }
        void Dismiss() override { shown.clear(); }
        std::string shown;
    };
    Installed<TitleBannerPresenter, BannerLog> banner;
    for (const bool barWasUp : {true, false})
    {
        barWasUp ? DungeonHud::Get().ShowPerkBar() : DungeonHud::Get().HidePerkBar();
        PerkDetailScreen::Create()->Show();
        EXPECT_FALSE(PerkBar::IsVisible());
        EXPECT_EQ(banner->shown, "PERKS");
        UiStackManager::Pop(UiStackManager::MAIN_UI_CHANNEL);
        Run(0.3);
        EXPECT_EQ(PerkBar::IsVisible(), barWasUp);
        EXPECT_EQ(banner->shown, "");
    }
}

TEST_F(PerkViewsTest, TheBoardsRowHasAStickerPerPerkThatTakesTapsOnlyThereAndFlashesOnAsk)
{
    GivePerks({KNOWN, "Second"});
    Dungeon().Hero->Perks[0]->Effect = std::make_shared<Effect>();
    BoardView* board = DungeonViews::Board();
    ASSERT_NE(board, nullptr);
    engine::SceneObject& row = *board->TraitStickerLayoutRoot();
    const auto shown = [&row]
    {
        std::vector<TraitStickerView*> stickers;
        for (engine::SceneObject* child : row.Children())
        {
            if (child->IsActiveSelf())
            {
                stickers.push_back(child->GetComponent<TraitStickerView>());
            }
        }
        return stickers;
    };
    board->Sync();
    board->Sync();
    ASSERT_EQ(shown().size(), 2u) << "synced twice, not doubled";
    EXPECT_EQ(shown()[0]->GetTrait(), Dungeon().Hero->Perks[0].get());
    EXPECT_EQ(shown()[1]->GetTrait(), Dungeon().Hero->Perks[1].get());
    for (TraitStickerView* sticker : shown())
    {
        EXPECT_TRUE(sticker->Object().GetComponent<ShowPerkListWhenTapped>()->IsEnabled());
        EXPECT_TRUE(sticker->Object().GetComponent<PerkTooltipBehavior>()->IsEnabled());
    }

    // Only a perk with an effect is found by its id, as the perk effects look for it.
    EXPECT_TRUE(BoardPerkStickers::Has(KNOWN));
    EXPECT_FALSE(BoardPerkStickers::Has("Second")) << "a perk without an effect";
    EXPECT_FALSE(BoardPerkStickers::Has("Missing"));
    EXPECT_EQ(board->PerkStickerViewByEffectId(Dungeon().Hero->Perks[0]->Effect.get()),
              &shown()[0]->Object());

    // A perk spent while it waits is drawn black once the delay has passed in real time.
    Dungeon().Hero->Perks[0]->Effect = std::make_shared<SpentEffect>();
    TraitStickerView* first = shown()[0];
    BoardPerkStickers::SyncAfter(KNOWN, 0.5f);
    Run(0.2);
    EXPECT_NE(first->TintableBackground->GetColor(), engine::Color::Black());
    Run(0.5);
    EXPECT_EQ(first->TintableBackground->GetColor(), engine::Color::Black());

    // A new perk's sticker grows from nothing.
    BoardPerkStickers::Grow(*Dungeon().Hero->Perks[1], 0.4f);
    EXPECT_LT(shown()[1]->Object().GetTransform().LocalScale().x, 0.01f);
    Run(0.6);
    EXPECT_FLOAT_EQ(shown()[1]->Object().GetTransform().LocalScale().x, 1.0f);

    // The hero losing a perk shrinks the row; the freed sticker, taken for the perk bar, leaves
    // the bar's taps to the bar.
    GivePerks({KNOWN});
    board->Sync();
    ASSERT_EQ(shown().size(), 1u);
    DungeonHud::Get().ShowPerkBar();
    GivePerks({KNOWN, "Second", "Third"});
    DungeonHud::Get().ShowPerkBar();
    const engine::SceneObject& bar = PerkBar::Instance()->Object();
    bool reused = false;
    for (std::size_t i = 0; i < bar.ChildCount(); ++i)
    {
        const engine::SceneObject& child = bar.Child(i);
        if (const auto* tap = child.GetComponent<ShowPerkListWhenTapped>())
        {
            reused = true;
            EXPECT_FALSE(tap->IsEnabled()) << "a sticker of the bar answers a tap as the bar";
            EXPECT_FALSE(child.GetComponent<engine::Image>()->IsEnabled());
        }
    }
    EXPECT_TRUE(reused) << "the bar took the sticker the board gave back";
}

} // namespace
} // namespace game::testing
