#include "core/GlobalProvider.h"
#include "core/Stat.h"
#include "engine/Handle.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Button.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/Catalogue.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Journey.h"
#include "model/SubDungeon.h"
#include "model/Tile.h"
#include "presenters/BattleScene.h"
#include "presenters/DungeonHud.h"
#include "rules/BattleCalculator.h"
#include "tasks/AddTileToBeltTask.h"
#include "tasks/DealDamageTask.h"
#include "tasks/RemoveTileFromBoardTask.h"
#include "tests/support/WindowFixture.h"
#include "ui/between/DungeonCompleteView.h"
#include "ui/between/RewardsOverviewView.h"
#include "ui/chrome/AcceptButton.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/dungeon/DungeonViews.h"
#include "ui/hud/HeroBubbleView.h"
#include "ui/hud/TopBarView.h"
#include "ui/screens/BattleScreen.h"
#include "ui/views/HeartView.h"
#include "ui/views/HeroCardView.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace game::testing
{
namespace
{

// The booted game in its real window: the numbers of the top bar read against the model.
class HudNumbersScreenTest : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        if (!IsSkipped() && !HasFatalFailure())
        {
            StartSeededDungeon();
        }
    }

    static Hero& TheHero() { return *CurrentRun::Dungeon()->Hero; }
    static std::string ShownHealth()
    {
        TopBarView* bar = TopBarView::Current();
        HeroBubbleView* bubble = bar != nullptr ? bar->Bubble.Get() : nullptr;
        HeartView* heart = bubble != nullptr ? bubble->HealthView.Get() : nullptr;
        engine::TextGraphic* text = heart != nullptr ? heart->HealthValue.Get() : nullptr;
        return text != nullptr ? text->Text() : "<no heart>";
    }
    static std::string ShownGold()
    {
        TopBarView* bar = TopBarView::Current();
        engine::TextGraphic* text = bar != nullptr ? bar->XpText.Get() : nullptr;
        return text != nullptr ? text->Text() : "<no gold>";
    }
    static std::string ModelHealth() { return std::to_string(TheHero().Hp->Current()); }
    static std::string ModelGold() { return std::to_string(CurrentRun::Dungeon()->Gold); }

    // A blow to the hero outside battle, and the bar read at once.
    void HurtAndCheck(int amount, const char* where)
    {
        SCOPED_TRACE(where);
        DealDamageTask::Execute(&TheHero(), nullptr, amount, false, DamageType::Physical, false);
        Frames(2);
        EXPECT_EQ(ShownHealth(), ModelHealth());
    }
};

TEST_F(HudNumbersScreenTest, TheBarFollowsHealthAndGoldAndLeavesWithItsDungeon)
{
    DungeonHud::Get().ShowTopBar();
    Idle();
    EXPECT_EQ(ShownHealth(), ModelHealth());
    HurtAndCheck(3, "first dungeon");
    // Gold given or taken outside the gold tasks, as a discard's reward is, shows at once.
    CurrentRun::Dungeon()->UpdateGold(5);
    Frames(2);
    EXPECT_EQ(ShownGold(), ModelGold()) << "gold given";
    CurrentRun::Dungeon()->UpdateGold(-3);
    Frames(2);
    EXPECT_EQ(ShownGold(), ModelGold()) << "gold taken";

    // The first dungeon ends as a player ends it: its last monster leaves the board with the
    // deck empty. The bar goes with its dungeon; left up, it would hang over the screens between
    // dungeons and beside the next dungeon's bar with the last hit points it read.
    const engine::Handle<TopBarView> firstBar(TopBarView::Current());
    DungeonState* first = CurrentRun::Dungeon();
    first->DungeonDeck.Empty();
    for (int cell = 0; cell < static_cast<int>(first->Board->Tiles.size()); ++cell)
    {
        const auto& tile = first->Board->Tiles.at(static_cast<std::size_t>(cell));
        if (tile != nullptr && tile->AsMonster() != nullptr)
        {
            RemoveTileFromBoardTask::Execute(cell, first->Board.get(), true, false, nullptr,
                                             std::nullopt);
        }
    }
    ASSERT_TRUE(PumpUntil([] { return DungeonCompleteView::Current() != nullptr; }))
        << "the dungeon never ended";
    // Once up, the victory panel stays up until OK: every frame the same panel, switched on,
    // on the interface canvas and drawn at its size, its body only ever falling towards its
    // place (a second showing would start the drop again from the top); once landed its
    // parchment is seen over the shade in every picture.
    DungeonCompleteView* panel = DungeonCompleteView::Current();
    const engine::SceneObject* canvas = panel->Object().Parent();
    float lastY = panel->Notes->GetTransform().LocalPosition().y;
    int shotsLanded = 0;
    for (int frame = 0; frame < 150 || shotsLanded < 3; ++frame)
    {
        SCOPED_TRACE("frame " + std::to_string(frame));
        ASSERT_LT(frame, FRAME_LIMIT) << "the panel never landed";
        Frame();
        ASSERT_EQ(DungeonCompleteView::Current(), panel) << "the panel went or was replaced";
        ASSERT_TRUE(panel->Object().IsActiveInHierarchy()) << "the panel was switched off";
        ASSERT_EQ(panel->Object().Parent(), canvas) << "the panel left the canvas";
        ASSERT_GT(panel->Object().GetTransform().LocalScale().x, 0.5f) << "the panel shrank";
        const float y = panel->Notes->GetTransform().LocalPosition().y;
        ASSERT_LE(y, lastY) << "the panel's body went back up";
        lastY = y;
        if (panel->IsEntranceDone() && frame % 25 == 0)
        {
            const auto shot = Shot("dungeon-complete-" + std::to_string(shotsLanded++));
            ASSERT_NE(shot, nullptr);
            const WindowBox body = BoxOf(*panel->Notes);
            // The parchment's left margin, clear of the words and the eagle.
            const WindowPoint inside{body.left + (body.right - body.left) / 20,
                                     (body.top + body.bottom) / 2};
            const WindowPoint beside{body.left / 2, (body.top + body.bottom) / 2};
            EXPECT_GT(Brightness(*shot, inside, 20), Brightness(*shot, beside, 20) + 200)
                << "the parchment is not seen over the shade";
        }
    }
    ASSERT_NE(Shot("dungeon-complete"), nullptr);
    const auto barIsUp = [&firstBar]
    { return firstBar.Get() != nullptr && firstBar->Object().IsActiveInHierarchy(); };
    EXPECT_FALSE(barIsUp()) << "the first dungeon's bar is still up over the victory panel";

    // Its OK leads on to the rewards with the bar still away.
    Click(DungeonCompleteView::Current()->Bar()->OkButton()->Object());
    ASSERT_TRUE(PumpUntil([] { return RewardsOverviewView::Current() != nullptr; }));
    Frames(20);
    EXPECT_FALSE(barIsUp()) << "the first dungeon's bar is up over the rewards";
    ASSERT_NE(Shot("rewards"), nullptr);
}

// In battle the hero's card follows what is turned on in the belt: a sword's attack, a potion's
// healing.
TEST_F(HudNumbersScreenTest, TheHeroCardInBattleFollowsASwordAndAPotionTurnedOn)
{
    Hero& hero = TheHero();
    hero.Hp->SetCurrent(hero.MaxHp() - 6);
    hero.RequestSync();
    std::shared_ptr<Tile> sword;
    std::shared_ptr<Tile> potion;
    for (const char* id : {"Sword", "HealthPotion"})
    {
        auto tile = Catalogue::Get().TileById(id, &GlobalProvider::Provider());
        ASSERT_NE(tile, nullptr) << id;
        DungeonViews::CreateTileView(*tile);
        AddTileToBeltTask::Execute(tile, true, false, nullptr);
        (tile->Id == "Sword" ? sword : potion) = tile;
    }
    Idle();
    std::shared_ptr<Tile> foe;
    ASSERT_NO_FATAL_FAILURE(ClickFirstMonsterIntoBattle(foe));
    auto* screen = dynamic_cast<BattleScreen*>(BattleScene::Current());
    ASSERT_NE(screen, nullptr);
    HeroCardView* card = screen->HeroCard();
    ASSERT_NE(card, nullptr);
    const auto shownAttack = [card] { return card->AttackText->Text(); };
    const auto modelAttack = [&]
    {
        return std::to_string(
            BattleCalculator::CalculateDamageDoneByHero(&hero, foe->AsMonster(), &TheBelt()));
    };
    const auto shownHealth = [card] { return card->HeartView->HealthValue->Text(); };
    EXPECT_EQ(shownAttack(), modelAttack()) << "before the sword";

    // The sword's slot key turns it on: the card's attack is the blow the hero will strike.
    const std::string before = shownAttack();
    Key(std::to_string(TheBelt().IndexOfTile(sword.get()) + 1));
    ASSERT_TRUE(PumpUntil([&] { return TheBelt().IsTileSelected(sword.get()); }));
    Idle();
    EXPECT_NE(modelAttack(), before) << "the sword adds to the blow";
    EXPECT_EQ(shownAttack(), modelAttack()) << "with the sword on";
    ASSERT_NE(Shot("sword-on"), nullptr);

    // The potion's key and its button drink it: the card's heart shows the healed hit points.
    const int hurt = hero.CurrentHp();
    Key(std::to_string(TheBelt().IndexOfTile(potion.get()) + 1));
    AcceptButton* button = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            button = AcceptButton::Newest();
            return button != nullptr && button->Object().Parent() == ViewOf(*potion);
        }))
        << "choosing the potion in battle shows its button";
    Frames(10);
    Click(button->Button()->Object());
    EXPECT_TRUE(PumpUntil([&] { return hero.CurrentHp() > hurt; })) << "the potion heals";
    Idle();
    EXPECT_EQ(shownHealth(), std::to_string(hero.CurrentHp())) << "the card shows the healing";
    EXPECT_NE(BattleScene::Current(), nullptr) << "the battle goes on";
    ASSERT_NE(Shot("potion-drunk"), nullptr);
}

} // namespace
} // namespace game::testing
