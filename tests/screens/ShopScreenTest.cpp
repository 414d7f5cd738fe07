#include "core/UiStackManager.h"
#include "core/View.h"
#include "engine/SceneObject.h"
#include "engine/text/TextGraphic.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Button.h"
#include "model/CurrentRun.h"
#include "model/GameState.h"
#include "model/Item.h"
#include "model/ShopViewModel.h"
#include "model/Tile.h"
#include "presenters/BoardPresenter.h"
#include "presenters/DeckBoxPresenter.h"
#include "rules/ShopUtil.h"
#include "tests/support/WindowFixture.h"
#include "ui/chrome/AreYouSureDialog.h"
#include "ui/chrome/CancelRerollDeckBar.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/frontend/MainMenuButtons.h"
#include "ui/shop/DeckBox.h"
#include "ui/shop/ShopBox.h"
#include "ui/shop/ShopPrice.h"
#include "ui/views/PrimaryAttributeRenderer.h"
#include "ui/views/TileView.h"
#include "ui/views/ViewArt.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace game::testing
{
namespace
{

const std::string MAIN = UiStackManager::MAIN_UI_CHANNEL;

bool DeckHolds(const std::shared_ptr<Tile>& card)
{
    const auto cards = CurrentRun::Meta()->HeroDeck.Cards();
    return std::find(cards.begin(), cards.end(), card) != cards.end();
}

// The booted game in its window over a dealt dungeon, with a stock and gems to spend: the shop
// opened as the bar between dungeons opens it, played with the pointer and the keys.
class ShopScreenTest : public WindowFixture
{
protected:
    // A key pressed as a player would: a repeat of the same key within a second is dropped.
    void Press(const std::string& key)
    {
        Key(key);
        Frames(70);
    }

    void SetUp() override
    {
        WindowFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
        {
            return;
        }
        StartSeededDungeon();
        // The dungeon was started past the menu, which is still up: it goes as a start does.
        if (MainMenuButtons* menu = MainMenuButtons::Instance())
        {
            menu->Dismiss();
            menu->Object().SetActive(false);
        }
        Idle();
        GameState& meta = *CurrentRun::Meta();
        meta.CurrentShopViewModel = ShopViewModel::CreateTileShop(0);
        meta.SetGems(100);
    }
};

TEST_F(ShopScreenTest, ACardBoughtWithBuyJoinsTheDeckAndTheDeckBoxTrashesACardAfterItsQuestion)
{
    GameState& meta = *CurrentRun::Meta();
    ASSERT_EQ(meta.CurrentShopViewModel->Items.size(),
              static_cast<std::size_t>(ShopViewModel::STOCK_SIZE));
    const auto before = Shot("1-dungeon");
    ASSERT_NE(before, nullptr);
    int closed = 0;
    DeckBoxPresenter::Get().ShowShop([&closed] { ++closed; });
    ShopBox* shop = ShopBox::Current();
    ASSERT_NE(shop, nullptr);
    // The crate drops in from above with the cards in it.
    Frames(12);
    ASSERT_TRUE(shop->IsMoving());
    ASSERT_NE(shop->CardViews()[0], nullptr);
    const int droppingAt = Where(*shop->CardViews()[0]).y;
    ASSERT_NE(Shot("2a-crate-dropping"), nullptr);
    // The price bubbles wait for the crate to settle, and the bar for the bubbles.
    EXPECT_EQ(shop->Bubble(0), nullptr);
    EXPECT_EQ(shop->BottomBar(), nullptr);
    ASSERT_NE(GemCounterView::Instance(), nullptr) << "the gems show at the top";
    EXPECT_EQ(GemCounterView::Instance()->Value->Text(), "100");
    ASSERT_TRUE(PumpUntil([shop] { return shop->BottomBar() != nullptr; }));
    Idle();
    const auto open = Shot("2-shop");
    ASSERT_NE(open, nullptr);
    const auto views = shop->CardViews();
    EXPECT_LT(droppingAt, Where(*views[0]).y) << "the crate came down";
    ASSERT_EQ(views.size(), static_cast<std::size_t>(ShopViewModel::STOCK_SIZE));
    for (int slot = 0; slot < ShopViewModel::STOCK_SIZE; ++slot)
    {
        SCOPED_TRACE(slot);
        const std::shared_ptr<Tile> card = meta.CurrentShopViewModel->Items[slot];
        ShopPriceBubble* bubble = shop->Bubble(slot);
        ASSERT_NE(bubble, nullptr);
        EXPECT_TRUE(bubble->Object().IsActiveInHierarchy());
        EXPECT_EQ(bubble->Price(), ShopUtil::CostForTile(*card));
        EXPECT_EQ(bubble->ItemPrice->Text(), std::to_string(ShopUtil::CostForTile(*card)));
        EXPECT_EQ(bubble->IsFlipped, slot >= ShopBox::SLOTS_PER_ROW) << "the bottom row's hang";
        ASSERT_NE(views[slot], nullptr);
        EXPECT_NE(views[slot]->GetComponent<PrimaryAttributeRenderer>(), nullptr)
            << "each card wears its big number";
    }
    for (const engine::SceneObject* view : views)
    {
        ASSERT_NE(view, nullptr);
        const WindowPoint at = Where(*view);
        const WindowBox box{at.x - 30, at.y - 30, at.x + 30, at.y + 30};
        EXPECT_GT(Difference(*before, *open, box), 8) << "a card is drawn in each slot";
    }

    // The arrow keys move the selection along the rows and stop at the ends.
    EXPECT_EQ(shop->Cursor(), 0);
    Press("Left");
    Press("Right");
    Press("Down");
    ASSERT_TRUE(PumpUntil([shop] { return shop->Cursor() == 4; }));

    // A click on the top-right card opens its close-up; BUY takes the gems.
    const std::shared_ptr<Tile> bought = meta.CurrentShopViewModel->Items[2];
    const int price = ShopUtil::CostForTile(*bought);
    Click(*views[2]);
    ASSERT_TRUE(PumpUntil([] { return dynamic_cast<BuyItemView*>(UiStackManager::Peek(MAIN)); }));
    auto* buy = dynamic_cast<BuyItemView*>(UiStackManager::Peek(MAIN));
    EXPECT_EQ(buy->Slot(), 2);
    Idle();
    const auto inspecting = Shot("3-buy-view");
    ASSERT_NE(inspecting, nullptr);
    ASSERT_NE(buy->BuyBar(), nullptr);
    ASSERT_NE(buy->BuyBar()->OkButton(), nullptr);
    Click(buy->BuyBar()->OkButton()->Object());
    ASSERT_TRUE(PumpUntil([] { return UiStackManager::Peek(MAIN) == ShopBox::Current(); }));
    EXPECT_EQ(meta.Gems(), 100 - price);
    EXPECT_EQ(GemCounterView::Instance()->Value->Text(), std::to_string(100 - price))
        << "the counter follows the purchase";
    EXPECT_TRUE(DeckHolds(bought));
    EXPECT_EQ(meta.CurrentShopViewModel->Items[2], nullptr);
    Idle();
    const auto sold = Shot("4-sold");
    ASSERT_NE(sold, nullptr);
    EXPECT_EQ(shop->CardViews()[2], nullptr) << "the bought card's slot stays empty";

    // A card of the deck whose view still carries a board card's taps, as a pooled view or a
    // tile taken from the board does: in the box its cell must still take its click.
    std::shared_ptr<Tile> boardWorn;
    for (const auto& card : meta.HeroDeck.Cards())
    {
        if (!card->IsCurse)
        {
            boardWorn = card;
        }
    }
    ASSERT_NE(boardWorn, nullptr);
    BoardPresenter::Get().CreateTileView(*boardWorn);
    BoardPresenter::Get().AddTileBehaviors(*boardWorn, true);

    // The shop's deck button opens the hero deck; a card, its trash, and the question's yes.
    ASSERT_NE(shop->BottomBar(), nullptr);
    ASSERT_NE(shop->BottomBar()->DeckButton(), nullptr);
    Click(shop->BottomBar()->DeckButton()->Object());
    ASSERT_TRUE(PumpUntil([] { return DeckBox::Current() != nullptr; }));
    DeckBox* deck = DeckBox::Current();
    // The box takes its size at once and fills with one card a frame; every card shows its own
    // tile, the one bought here too.
    EXPECT_TRUE(deck->IsRendering());
    ASSERT_TRUE(PumpUntil([deck] { return !deck->IsRendering(); }));
    // In the grid a weapon shows its attack and an armour its block, each beside its price.
    const auto showsNumbers = [](const TileView& view)
    {
        const auto* acquirable = dynamic_cast<const AcquirableTileView*>(&view);
        return acquirable != nullptr && ViewArt::IsShown(acquirable->GetCostContainer()) &&
               ViewArt::IsShown(acquirable->GetPrimaryAttributeContainer());
    };
    const auto hasNumber = [](const Tile& card)
    {
        const Item* item = card.AsItem();
        return item != nullptr && !item->HideGoldCost &&
               (item->ItemType == ItemType::Attack || item->ItemType == ItemType::Armor);
    };
    int numbered = 0;
    for (const auto& card : deck->Cards())
    {
        const TileView* view = DeckBox::OwnView(*card);
        ASSERT_NE(view, nullptr) << card->Id;
        EXPECT_TRUE(view->Object().IsActiveInHierarchy()) << card->Id;
        if (hasNumber(*card))
        {
            EXPECT_TRUE(showsNumbers(*view)) << card->Id;
            ++numbered;
        }
    }
    EXPECT_GT(numbered, 0) << "the starting deck holds a weapon or an armour";
    Idle();
    const auto box = Shot("5-deck-box");
    ASSERT_NE(box, nullptr);
    std::shared_ptr<Tile> trashed;
    for (const auto& card : deck->Cards())
    {
        if (!card->IsCurse && card->GetView() != nullptr)
        {
            trashed = card;
            break;
        }
    }
    ASSERT_NE(trashed, nullptr);
    const int gemsBefore = meta.Gems();
    const int deckSize = meta.HeroDeck.TotalCount();
    Click(trashed->GetView()->Object());
    ASSERT_TRUE(PumpUntil([deck] { return deck->InspectionBar() != nullptr; }));
    EXPECT_TRUE(showsNumbers(*DeckBox::OwnView(*trashed))) << "a card inspected shows its numbers";
    Idle();
    const auto inspected = Shot("6-deck-card");
    ASSERT_NE(inspected, nullptr);
    ASSERT_NE(deck->InspectionBar()->CancelButton(), nullptr);
    const auto* trashPrice =
        deck->InspectionBar()->CancelButton()->Object().GetComponent<ShopPriceBehavior>();
    ASSERT_NE(trashPrice, nullptr);
    ASSERT_NE(trashPrice->Bubble(), nullptr);
    EXPECT_EQ(trashPrice->Bubble()->ItemPrice->Text(),
              std::to_string(ShopUtil::BASE_GEMS_FROM_TRASH))
        << "the trash button says what trashing gives";
    Click(deck->InspectionBar()->CancelButton()->Object());
    ASSERT_TRUE(PumpUntil(
        [] { return dynamic_cast<AreYouSureDialog*>(UiStackManager::Peek(MAIN)) != nullptr; }));
    Idle();
    const auto question = Shot("7-trash-question");
    ASSERT_NE(question, nullptr);
    auto* dialog = dynamic_cast<AreYouSureDialog*>(UiStackManager::Peek(MAIN));
    ASSERT_NE(dialog->BottomBar(), nullptr);
    ASSERT_NE(dialog->BottomBar()->OkButton(), nullptr);
    Click(dialog->BottomBar()->OkButton()->Object());

    ASSERT_TRUE(
        PumpUntil([&meta, deckSize] { return meta.HeroDeck.TotalCount() == deckSize - 1; }));
    EXPECT_EQ(meta.Gems(), gemsBefore + ShopUtil::BASE_GEMS_FROM_TRASH);
    ASSERT_TRUE(PumpUntil([deck] { return UiStackManager::Peek(MAIN) == deck; }));
    for (const auto& card : deck->Cards())
    {
        ASSERT_NE(DeckBox::OwnView(*card), nullptr) << card->Id;
        EXPECT_TRUE(!hasNumber(*card) || showsNumbers(*DeckBox::OwnView(*card)))
            << card->Id << ": put back in the grid, a card keeps its numbers";
    }
    Idle();
    const auto after = Shot("8-trashed");
    ASSERT_NE(after, nullptr);
    // After the trash the box still answers, the board-worn card too.
    ASSERT_NE(boardWorn->GetView(), nullptr);
    Click(boardWorn->GetView()->Object());
    ASSERT_TRUE(PumpUntil([deck] { return deck->InspectionBar() != nullptr; }))
        << "the deck box is deaf after a trash";
    Press("Escape");
    ASSERT_TRUE(PumpUntil([deck] { return UiStackManager::Peek(MAIN) == deck; }));

    // Escape closes the box, then the shop, whose opener hears it once.
    Press("Escape");
    ASSERT_TRUE(PumpUntil([] { return DeckBox::Current() == nullptr; }));
    // The opener hears at once; the crate falls away and then the shop turns off.
    Key("Escape");
    ASSERT_TRUE(PumpUntil([] { return ShopBox::Current() == nullptr; }));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(GemCounterView::Instance(), nullptr) << "the gems leave with the shop";
    EXPECT_TRUE(shop->Object().IsActiveSelf());
    Frames(15);
    ASSERT_NE(Shot("9-crate-falling"), nullptr);
    Idle();
    EXPECT_FALSE(shop->Object().IsActiveSelf());
    EXPECT_EQ(closed, 1);
}

} // namespace
} // namespace game::testing
