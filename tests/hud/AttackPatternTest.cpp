#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextGraphic.h"
#include "model/Attack.h"
#include "model/AttackDetail.h"
#include "model/Monster.h"
#include "tests/hud/HudFixture.h"
#include "text/Colors.h"
#include "ui/hud/AttackPatternViews.h"
#include "ui/hud/VelkinsNotes.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace game::testing
{
namespace
{

std::shared_ptr<Attack> Hit(int damage)
{
    auto attack = std::make_shared<Attack>();
    attack->AddDetail(AttackDetail::Attack(damage));
    return attack;
}

class AttackPatternTest : public HudFixture
{
protected:
    void SetUp() override
    {
        HudFixture::SetUp();
        StartDungeon();
        rat = flow::BuildRat();
        monster = rat->AsMonster();
    }

    static std::string ValueOf(const MonsterAttackPatternRow& row, std::size_t slot)
    {
        return row.Rows[slot]->Value->Text();
    }

    std::shared_ptr<Tile> rat;
    Monster* monster = nullptr;
};

TEST_F(AttackPatternTest, OneRowPerAttackWithTheArrowOnTheLiveCurrentAttack)
{
    monster->Attacks = {Hit(1), Hit(2), Hit(3)};
    monster->AttackIndex = 1;
    // The attack to come, changed in battle from its base of 2.
    monster->CurrentAttack = Hit(5);
    MonsterAttackPatternView* panel = MonsterAttackPatternView::Show(monster, false);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(MonsterAttackPatternView::IsVisible());
    ASSERT_EQ(panel->Rows.size(), MonsterAttackPatternView::ROW_COUNT);
    for (std::size_t i = 0; i < panel->Rows.size(); ++i)
    {
        const MonsterAttackPatternRow& row = *panel->Rows[i].Get();
        EXPECT_EQ(row.Object().IsActiveSelf(), i < 3) << "row " << i;
        if (i >= 3)
        {
            continue;
        }
        EXPECT_EQ(row.Arrow->GetColor().a, i == 1 ? 1.0f : 0.0f) << "row " << i;
        EXPECT_FALSE(row.Rows[1]->Object().IsActiveSelf()) << "one part, one slot";
    }
    EXPECT_EQ(ValueOf(*panel->Rows[0].Get(), 0), "1");
    EXPECT_EQ(ValueOf(*panel->Rows[1].Get(), 0), "5") << "the arrow's row shows the live attack";
    EXPECT_EQ(ValueOf(*panel->Rows[2].Get(), 0), "3");
    // The parchment holds the monster's rows and not the empty ones below them.
    const auto fits = [panel](std::size_t rows)
    {
        const float height = panel->Object().GetComponent<engine::RectTransform>()->SizeDelta().y;
        const auto* first = panel->Rows[0]->Object().GetComponent<engine::RectTransform>();
        const float rowHeight = first->SizeDelta().y;
        EXPECT_GE(height, static_cast<float>(rows) * rowHeight);
        EXPECT_LT(height, static_cast<float>(rows + 1) * rowHeight);
        for (std::size_t i = 0; i < rows; ++i)
        {
            const auto* row = panel->Rows[i]->Object().GetComponent<engine::RectTransform>();
            EXPECT_LE(std::abs(row->AnchoredPosition().y) + rowHeight / 2.0f, height / 2.0f)
                << "row " << i << " lies inside the parchment";
        }
    };
    fits(3);

    monster->AttackIndex = 2;
    monster->CurrentAttack = monster->Attacks[2];
    MonsterAttackPatternView::Sync();
    EXPECT_EQ(panel->Rows[1]->Arrow->GetColor().a, 0.0f);
    EXPECT_EQ(panel->Rows[2]->Arrow->GetColor().a, 1.0f) << "the arrow moves with the cycle";
    monster->Attacks = {Hit(4)};
    monster->AttackIndex = 0;
    monster->CurrentAttack = monster->Attacks[0];
    MonsterAttackPatternView::Sync();
    fits(1);

    MonsterAttackPatternView::Dismiss();
    Run(0.3);
    EXPECT_FALSE(MonsterAttackPatternView::IsVisible());
    EXPECT_EQ(MonsterAttackPatternView::Show(nullptr, false)->ShownMonster(), nullptr)
        << "no monster changes nothing";
}

TEST_F(AttackPatternTest, APartShowsItsNumberOnlyWhereItMeansSomething)
{
    struct Case
    {
        const char* what;
        std::shared_ptr<AttackDetail> detail;
        bool isShown;
        std::string text;
        bool isDark;
    };
    const Case cases[] = {
        {"damage", AttackDetail::Attack(4), true, "4", true},
        {"no damage", AttackDetail::Attack(0), true, "0", true},
        {"negative damage", AttackDetail::Attack(-2), true, "0", true},
        {"poison", AttackDetail::Poison(2), true,
         std::to_string(AttackDetail::Poison(2)->CurrentValue()), true},
        {"healing", AttackDetail::Heal(3), true, "3", false},
        {"no healing", AttackDetail::Heal(0), false, "0", false},
        {"no armour", AttackDetail::AddArmor(0), false, "0", false},
    };
    for (const Case& c : cases)
    {
        auto attack = std::make_shared<Attack>();
        attack->AddDetail(c.detail);
        monster->Attacks = {attack};
        monster->CurrentAttack = attack;
        MonsterAttackPatternView* panel = MonsterAttackPatternView::Show(monster, false);
        const MonsterAttackDetailView& slot = *panel->Rows[0]->Rows[0].Get();
        EXPECT_EQ(slot.Value->Object().IsActiveSelf(), c.isShown) << c.what;
        EXPECT_EQ(slot.Value->Text(), c.text) << c.what;
        EXPECT_EQ(slot.Value->GetColor() == Colors::Text::DarkBrownText, c.isDark) << c.what;
    }
}

TEST_F(AttackPatternTest, TheBubbleShowsNothingForAnAttackWithoutPartsAndLeavesItAsItIs)
{
    MonsterAttackBubbleView* bubble = MonsterAttackBubbleView::Create();
    ASSERT_NE(bubble, nullptr);
    auto two = std::make_shared<Attack>();
    two->AddDetail(AttackDetail::Attack(2)).AddDetail(AttackDetail::Poison(1));
    bubble->Attach(two.get());
    EXPECT_TRUE(bubble->DetailViews[1]->Object().IsActiveSelf());

    auto none = std::make_shared<Attack>();
    bubble->Attach(none.get());
    EXPECT_TRUE(none->Details.empty()) << "the attack gains no part";
    EXPECT_TRUE(bubble->DetailViews[0]->Object().IsActiveSelf());
    ASSERT_NE(bubble->DetailViews[0]->GetDetail(), nullptr);
    EXPECT_EQ(bubble->DetailViews[0]->GetDetail()->Type, AttackDetail::DetailType::Noop);
    EXPECT_FALSE(bubble->DetailViews[1]->Object().IsActiveSelf()) << "whatever it showed before";

    auto one = Hit(3);
    bubble->Attach(one.get());
    EXPECT_EQ(bubble->DetailViews[0]->GetDetail(), one->Details[0].get());
    EXPECT_FALSE(bubble->DetailViews[1]->Object().IsActiveSelf());
}

TEST_F(AttackPatternTest, AMonstersNotesSlideThePanelInAndAnyNotesSlideItOut)
{
    monster->Attacks = {Hit(1), Hit(2)};
    monster->CurrentAttack = monster->Attacks[0];
    VelkinsNotes* notes = VelkinsNotes::Create(rat);
    ASSERT_NE(notes, nullptr);
    notes->Show();
    EXPECT_TRUE(MonsterAttackPatternView::IsVisible());
    EXPECT_EQ(MonsterAttackPatternView::Instance()->ShownMonster(), monster);
    notes->Dismiss();
    Run(0.3);
    EXPECT_FALSE(MonsterAttackPatternView::IsVisible());
}

} // namespace
} // namespace game::testing
