/*
 * Exercises the dungeon's top bar with its deck counter, tile preview, gold display and hero
 * bubble, and the separate deck button. Model changes go in through the dungeon, the hero or the
 * decks, and the checks read the texts the views then show, often without a frame or a Sync
 * between, which proves that the views listen to the model. Sliding and scaling do need time, so
 * those checks follow a Run. Tests that alter the ended flag or the top margin put them back at
 * their end.
 */
#include "core/Stat.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextGraphic.h"
#include "engine/text/TextLabel.h"
#include "model/Attack.h"
#include "model/BattleState.h"
#include "model/CurrentRun.h"
#include "model/GameState.h"
#include "model/Injector.h"
#include "presenters/DungeonHud.h"
#include "presenters/TopBarPresenter.h"
#include "tests/hud/HudFixture.h"
#include "ui/hud/CoinAmountView.h"
#include "ui/hud/DeckRemainingView.h"
#include "ui/hud/HeroBubbleView.h"
#include "ui/hud/TopBarView.h"
#include "ui/views/HeartView.h"

#include <gtest/gtest.h>
#include <string>

namespace game::testing
{
namespace
{

std::string TextOf(const engine::Handle<engine::TextGraphic>& text)
{
    return text.Get() != nullptr ? text->Text() : "<none>";
}

class TopBarTest : public HudFixture
{
protected:
    void SetUp() override
    {
        HudFixture::SetUp();
        StartDungeon();
    }

    // The deck replaced by monsters and items, monsters first.
    void DealDeck(int monsters, int items)
    {
        Deck<Tile>& deck = Dungeon().DungeonDeck;
        // Emptied first so that the counts are exactly the numbers asked for.
        deck.Empty();
        for (int i = 0; i < monsters; ++i)
        {
            deck.AddCard(flow::BuildRat());
            // The Guid is written to the last card, which relies on AddCard appending. Distinct
            // ids such as "rat-0" and "sword-0" let a test tell which tile a preview was copied
            // from.
            deck.CardsReadOnly().back()->Guid = "rat-" + std::to_string(i);
        }
        for (int i = 0; i < items; ++i)
        {
            deck.AddCard(flow::BuildItem("Sword", ItemType::Attack, flow::SWORD_COST));
            deck.CardsReadOnly().back()->Guid = "sword-" + std::to_string(i);
        }
    }

    static DeckRemainingView& DeckOf(TopBarView& bar) { return *bar.DeckRemaining.Get(); }
};

TEST_F(TopBarTest, NoBarDuringABattleOrOutsideADungeon)
{
    TopBarView& bar = ShownBar();
    Dungeon().Battle = std::make_unique<BattleState>();
    EXPECT_EQ(TopBarView::Create(), nullptr);
    EXPECT_EQ(TopBarView::Current(), &bar) << "a refused bar changes nothing";
    // The battle is removed before the dungeon state is cleared, so the second refusal is owed to
    // the lack of a dungeon alone.
    Dungeon().Battle.reset();
    CurrentRun::ClearDungeonState();
    EXPECT_EQ(TopBarView::Create(), nullptr);
}

TEST_F(TopBarTest, CountsTilesAndMonstersLeftAndHidesWhenTheDeckIsEmpty)
{
    TopBarView& bar = ShownBar();
    DeckRemainingView& deck = DeckOf(bar);
    DealDeck(3, 9);
    // Called by hand after the deck has been dealt; the draws further down have no such call and
    // must update the counter themselves.
    deck.Sync();
    EXPECT_EQ(TextOf(deck.NumCardsRemainingText), "12 left");
    EXPECT_EQ(TextOf(deck.MonstersRemainingText), "3");
    EXPECT_TRUE(deck.Object().IsActiveSelf());

    Deck<Tile>& pile = Dungeon().DungeonDeck;
    // Eleven of the twelve tiles are drawn. The three monsters lie on top and go first, so the
    // tile left is an item and the monster count is 0.
    while (pile.TotalCount() > 1)
    {
        pile.DrawCard();
    }
    EXPECT_EQ(TextOf(deck.NumCardsRemainingText), "1 left");
    EXPECT_EQ(TextOf(deck.MonstersRemainingText), "0");
    pile.DrawCard();
    EXPECT_FALSE(deck.Object().IsActiveSelf()) << "the last draw hides the counter";
    EXPECT_EQ(deck.PreviewObject(), nullptr) << "and gives the preview back";
}

TEST_F(TopBarTest, PreviewIsACopyOfTheTopTileRebuiltOnlyWhenTheTopChanges)
{
    TopBarView& bar = ShownBar();
    DeckRemainingView& deck = DeckOf(bar);
    DealDeck(2, 2);
    deck.Sync();
    // Holding the pointer keeps the tile alive after it leaves the deck, so its address and Guid
    // stay valid for comparison.
    const std::shared_ptr<Tile> top = Dungeon().DungeonDeck.CardsReadOnly().front();
    ASSERT_NE(deck.PreviewTile(), nullptr);
    EXPECT_NE(deck.PreviewTile(), top.get()) << "the preview never shows the deck's own tile";
    EXPECT_EQ(deck.PreviewTile()->Guid, top->Guid);
    engine::SceneObject* first = deck.PreviewObject();

    // With this argument the shuffle is expected to leave the top tile in place. Comparing the
    // preview's address then shows that the preview was kept and not rebuilt to look the same.
    Dungeon().DungeonDeck.Shuffle(true);
    EXPECT_EQ(deck.PreviewObject(), first) << "the same tile on top keeps its preview";

    Dungeon().DungeonDeck.RemoveCard(top);
    ASSERT_NE(deck.PreviewTile(), nullptr);
    // The preview is a copy, so its address can't match the new top tile; the Guid does.
    EXPECT_EQ(deck.PreviewTile()->Guid, Dungeon().DungeonDeck.CardsReadOnly().front()->Guid);
}

TEST_F(TopBarTest, MonsterPreviewShowsTheLiveAttacksWithoutSharingThem)
{
    DealDeck(1, 1);
    auto* rat = Dungeon().DungeonDeck.CardsReadOnly().front()->AsMonster();
    ASSERT_NE(rat, nullptr);
    auto bite = std::make_shared<Attack>();
    bite->SetName("Bite").Owner = rat;
    auto lunge = std::make_shared<Attack>();
    lunge->SetName("Lunge").Owner = rat;
    rat->Attacks = {bite, lunge};
    // The second attack is made current, so a copy that fell back on the first one would be
    // noticed. All of this is set before ShownBar, so the monster is complete when the preview is
    // taken.
    rat->CurrentAttack = lunge;
    rat->SpecialDescription = "Gnaws.";

    TopBarView& bar = ShownBar();
    Monster* shown = DeckOf(bar).PreviewTile()->AsMonster();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->SpecialDescription, "Gnaws.");
    ASSERT_EQ(shown->Attacks.size(), 2u);
    EXPECT_EQ(shown->Attacks[1]->Name, "Lunge");
    EXPECT_EQ(shown->CurrentAttack, shown->Attacks[1]) << "the current attack is the copy's own";
    // Neither original attack may appear in the copy's list, and each copied attack has to name
    // the copied monster as its owner, or acting on the preview would reach the deck's monster.
    for (const auto& attack : shown->Attacks)
    {
        EXPECT_NE(attack, bite);
        EXPECT_NE(attack, lunge);
        EXPECT_EQ(attack->Owner, shown);
    }
    EXPECT_EQ(bite->Owner, rat) << "nothing on the preview reaches the deck's monster";
    EXPECT_EQ(rat->CurrentAttack, lunge);
}

TEST_F(TopBarTest, AttachingAgainSubscribesEachHandlerOnce)
{
    TopBarView& bar = ShownBar();
    Hero& hero = *Dungeon().Hero;
    // The baseline is read once the bar is up, so it includes the bar's own handlers and those of
    // other listeners. The nine calls in the loop must leave both counts unchanged.
    const std::size_t coins = Dungeon().CoinsUpdated.SubscriberCount();
    const std::size_t hp = hero.Hp->Updated.SubscriberCount();
    for (int i = 0; i < 3; ++i)
    {
        bar.Attach(&hero);
        bar.Show();
        DungeonHud::Get().ShowTopBar();
    }
    EXPECT_EQ(Dungeon().CoinsUpdated.SubscriberCount(), coins);
    EXPECT_EQ(hero.Hp->Updated.SubscriberCount(), hp);
}

TEST_F(TopBarTest, GoldChangeUpdatesTheCounterAndTheBarsGoldText)
{
    TopBarView& bar = ShownBar();
    auto* counter = bar.CoinView->GetComponent<CoinAmountView>();
    Dungeon().UpdateGold(5);
    EXPECT_EQ(TextOf(counter->CoinAmount), std::to_string(Dungeon().Gold));
    // No presenter call has been made yet, so this text can have changed only through the gold
    // update.
    EXPECT_EQ(TextOf(bar.XpText), std::to_string(Dungeon().Gold))
        << "gold changed outside the gold tasks shows at once";
    TopBarPresenter::Get().SetGoldText(Dungeon().Gold);
    EXPECT_EQ(TextOf(bar.XpText), std::to_string(Dungeon().Gold));
    // No value means an empty text, which differs from a gold amount of 0.
    TopBarPresenter::Get().SetGoldText(std::nullopt);
    EXPECT_EQ(TextOf(bar.XpText), "");
}

TEST_F(TopBarTest, SelectingATileSwapsTheDeckCounterForGoldAndBack)
{
    TopBarView& bar = ShownBar();
    DeckRemainingView& deck = DeckOf(bar);
    // Remembered before the swap, since the counter shrinks to zero and must return to this scale,
    // which need not be 1.
    const engine::Vec3 scale = bar.DefaultDeckRemainingScale();
    DealDeck(1, 4);
    deck.Sync();

    TopBarPresenter::Get().ShowCoinView(true);
    EXPECT_TRUE(bar.CoinView->IsActiveSelf());
    Run(0.3);
    EXPECT_EQ(deck.Object().GetTransform().LocalScale().x, 0.0f);

    // Drawn while the counter is shrunk away: five tiles were dealt, so it must read "4 left" when
    // it returns.
    Dungeon().DungeonDeck.DrawCard();
    TopBarPresenter::Get().ShowCoinView(false);
    EXPECT_FALSE(bar.CoinView->IsActiveSelf());
    EXPECT_EQ(TextOf(deck.NumCardsRemainingText), "4 left") << "fresh counts on the way back";
    Run(0.3);
    EXPECT_EQ(deck.Object().GetTransform().LocalScale().x, scale.x);
    EXPECT_EQ(deck.Object().GetTransform().LocalScale().y, scale.y);
}

TEST_F(TopBarTest, DismissSlidesOutAndReleasesThePreviewButABarWithoutHeroStays)
{
    TopBarView& bar = ShownBar();
    DealDeck(1, 1);
    DeckOf(bar).Sync();
    Run(0.5);
    DungeonHud::Get().DismissTopBar();
    Run(0.5);
    EXPECT_FALSE(bar.Object().IsActiveSelf());
    EXPECT_EQ(DeckOf(bar).PreviewObject(), nullptr);

    TopBarView& again = ShownBar();
    Run(0.5);
    // Detaching first leaves the bar without a hero, and that makes the Dismiss after it do
    // nothing.
    again.Detach();
    again.Dismiss();
    Run(0.5);
    EXPECT_TRUE(again.Object().IsActiveSelf()) << "a bar bound to no hero does not slide out";
}

// The notes opened as the hero dies put the bar away and ask for it back when the end of the
// run closes them; the bar stays away so it does not hang over the Game Over panel.
TEST_F(TopBarTest, OnceTheRunHasEndedTheBarDoesNotComeBack)
{
    TopBarView& bar = ShownBar();
    Run(0.5);
    bar.Dismiss();
    Run(0.5);
    ASSERT_FALSE(bar.Object().IsActiveSelf());
    CurrentRun::Meta()->HasEnded = true;
    bar.Show();
    Run(0.5);
    EXPECT_FALSE(bar.Object().IsActiveSelf());
    EXPECT_FALSE(bar.IsShown());
    // The same Show call now succeeds, which shows that the flag alone held the bar back.
    CurrentRun::Meta()->HasEnded = false;
    bar.Show();
    Run(0.5);
    EXPECT_TRUE(bar.IsShown()) << "a run still going brings it back";
}

TEST_F(TopBarTest, TheBarRestsBelowTheTopMargin)
{
    struct Case
    {
        float margin;
    };
    for (const Case& c : {Case{0.0f}, Case{-60.0f}})
    {
        UiSpaceTopBar::SetTopMargin(c.margin);
        // The bar is sent away after the margin changes, so that the next showing slides it to the
        // new resting place.
        DungeonHud::Get().DismissTopBar();
        Run(0.5);
        TopBarView& bar = ShownBar();
        Run(0.6);
        auto* rect = bar.Object().GetComponent<engine::RectTransform>();
        EXPECT_NEAR(rect->AnchoredPosition().y, c.margin, 0.01f) << "margin " << c.margin;
    }
    // The margin is set through no object, so it could outlast this test's bar; zero is put back
    // for whatever runs next.
    UiSpaceTopBar::SetTopMargin(0.0f);
}

TEST_F(TopBarTest, TheBubbleFollowsTheHerosHitPoints)
{
    TopBarView& bar = ShownBar();
    HeroBubbleView* bubble = bar.Bubble.Get();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->GetHero(), Dungeon().Hero.get());
    EXPECT_EQ(TopBarPresenter::Get().HealthDisplay(), &bubble->HealthView->Object());
    Dungeon().Hero->UpdateHp(-2);
    EXPECT_EQ(TextOf(bubble->HealthView->HealthValue), std::to_string(Dungeon().Hero->CurrentHp()));
    DungeonHud::Get().DismissTopBar();
    // Checked with no Run after the dismissal: the hero is let go at the start of the slide and
    // not at its end.
    EXPECT_EQ(bubble->GetHero(), nullptr) << "a dismissed bar lets go of the hero";
}

TEST_F(TopBarTest, DeckButtonCountsTheHeroDeckWithoutCurses)
{
    Deck<Tile>& heroDeck = CurrentRun::Meta()->HeroDeck;
    heroDeck.Empty();
    for (int i = 0; i < 16; ++i)
    {
        auto tile = flow::BuildItem("Sword", ItemType::Attack, 1);
        // Tiles 14 and 15 become curses, so 16 tiles count as 14.
        tile->IsCurse = i >= 14;
        heroDeck.AddCard(tile);
    }
    engine::SceneObject& object = GetEngine().Scenes().CreateObject("deck-button");
    engine::SceneObject& label = GetEngine().Scenes().CreateObject("count", object);
    auto& text = label.AddComponent<engine::TextLabel>();
    auto& button = object.AddComponent<DeckButton>();
    // The text has to be assigned before Step, the first frame in which the button can fill it in.
    button.CardCountText = text;
    Step();
    EXPECT_EQ(text.Text(), "14/" + std::to_string(Injector::MaxHeroDeckSize()));
    heroDeck.AddCard(flow::BuildItem("Shield", ItemType::Armor, 1));
    // The added shield shows without another Step, so the button follows the deck's changes.
    EXPECT_EQ(text.Text(), "15/" + std::to_string(Injector::MaxHeroDeckSize()));
}

} // namespace
} // namespace game::testing
