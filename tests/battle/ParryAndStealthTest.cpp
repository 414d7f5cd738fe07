/*
 * Checks when a fully blocked attack counts as a parry, and how stealth is put on the hero, taken
 * off and shown. The parry table builds a new monster for each row, begins a battle with it and
 * asks ParryUtil twice: first for its forecast, then through the blocked-attack hook that stuns
 * the monster. The stealth tests go through StealthUtil, first on the buff alone and then with a
 * view attached to the hero, which is what brings the effect and the text.
 */
#include "core/Stat.h"
#include "core/View.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "model/Attack.h"
#include "model/AttackDetail.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "model/buffs/StealthBuff.h"
#include "model/buffs/Stunned.h"
#include "rules/HeroUtil.h"
#include "rules/ParryUtil.h"
#include "rules/StealthUtil.h"
#include "tests/content/RecordingViews.h"
#include "tests/support/BattleFixture.h"
#include "tests/support/BattleRecorders.h"
#include "tests/support/Shielded.h"
#include "text/strings/Misc.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game
{
namespace
{

using testing::Installed;
using testing::Shielded;
using testing::TextRecorder;

// Its one answer is enough to stop a parry that the hero's block would otherwise earn.
class NoParry final : public Effect
{
public:
    bool CanParry() const override { return false; }
};

struct ParryCase
{
    const char* name;
    int heroBlock;
    // Each entry becomes an attack part of its own; the parts are not added together.
    std::vector<int> damages;
    bool isPiercing;
    bool perkForbids;
    // One flag drives three checks: the forecast, the stun on the monster and the single word of
    // combat text.
    bool expectedParry;
};

class ParryAndStealthTest : public testing::BattleFixture
{
protected:
    Installed<CombatTextPresenter, TextRecorder> texts;
};

TEST_F(ParryAndStealthTest, AParryNeedsBlockThatSwallowsTheWholeAttack)
{
    const ParryCase cases[] = {
        // Block meets each part of an attack whole.
        {"block covers every part", 3, {2, 3}, false, false, true},
        {"one part is bigger than the block", 2, {2, 3}, false, false, false},
        {"a piercing attack is never parried", 9, {2}, true, false, false},
        {"an attack that deals nothing is no parry", 5, {0}, false, false, false},
        {"without block there is nothing to parry with", 0, {0}, false, false, false},
        {"a perk may forbid parrying", 9, {2}, false, true, false},
    };
    int round = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The hero is shared by all rows, so the Shielded buff and the perks of the row before
        // must go, or a row without block would still have some.
        TheHero().Buffs() = BuffMap();
        TheHero().Perks.clear();
        if (c.heroBlock > 0)
        {
            TheHero().Buffs().Set("Shielded", std::make_shared<Shielded>(c.heroBlock));
        }
        if (c.perkForbids)
        {
            GivePerk(std::make_shared<NoParry>());
        }
        // The monster keeps the lambda, so it captures local copies and not the loop's reference
        // to the case.
        const auto damages = c.damages;
        const bool piercing = c.isPiercing;
        auto monster = AddMonster(
            "Monster" + std::to_string(round++), 10,
            [damages, piercing]
            {
                std::vector<std::shared_ptr<AttackDetail>> parts;
                for (const int damage : damages)
                {
                    parts.push_back(AttackDetail::Attack(damage));
                }
                if (piercing)
                {
                    parts.push_back(AttackDetail::Piercing());
                }
                return std::vector{MakeAttack(parts)};
            },
            -1);
        BeginBattle(*monster);
        monster->SyncCurrentAttack();
        // With a block of 3 the parts 2 and 3 are both swallowed, although they add up to 5. With
        // a block of 2 the part of 3 gets through, and the whole parry is lost.
        EXPECT_EQ(ParryUtil::WillParryTrigger(), c.expectedParry);

        texts->words.clear();
        // The hook is called in every row, also where no parry is due, so it has to test the
        // conditions itself before it stuns.
        ParryUtil::OnAttackBlocked();
        EXPECT_EQ(monster->HasBuff(Stunned().Id), c.expectedParry);
        EXPECT_EQ(texts->words.size(), c.expectedParry ? 1u : 0u);
    }
}

TEST_F(ParryAndStealthTest, NoParryOutsideABattle)
{
    TheHero().Buffs().Set("Shielded", std::make_shared<Shielded>(9));
    EXPECT_FALSE(ParryUtil::WillParryTrigger());
    // Nothing is checked afterwards: the call only has to return when there is no battle.
    ParryUtil::OnAttackBlocked();
}

TEST_F(ParryAndStealthTest, StealthComesAndGoesAsOneBuff)
{
    StealthUtil::ApplyStealthToHero();
    EXPECT_TRUE(HeroUtil::HasStealth(&TheHero()));
    StealthUtil::RemoveStealthFromHero();
    EXPECT_FALSE(HeroUtil::HasStealth(&TheHero()));
    // Removing stealth that is already gone must do no harm, and a null hero simply counts as
    // having none.
    StealthUtil::RemoveStealthFromHero();
    EXPECT_FALSE(HeroUtil::HasStealth(nullptr));
}

// The hide cloud and the rising text belong to a hero the player sees; without a view the
// stealth is only the buff.
TEST_F(ParryAndStealthTest, StealthShowsOnASeenHero)
{
    // An empty view is enough, since what matters is only whether the hero has one.
    struct Shown final : View
    {
    };
    testing::RecordingViews views;
    StealthUtil::ApplyStealthToHero();
    // The buff was applied, yet neither the effect nor the text may appear while the hero has no
    // view.
    EXPECT_TRUE(views.journal.empty());
    EXPECT_TRUE(texts->words.empty());
    StealthUtil::RemoveStealthFromHero();

    TheEngine().Scenes().CreateObject("hero").AddComponent<Shown>().Attach(&TheHero());
    StealthUtil::ApplyStealthToHero();
    EXPECT_EQ(views.journal,
              (std::vector<std::string>{std::string("fx ") + EffectsAssets::Hide + " on hero"}));
    EXPECT_EQ(texts->words, (std::vector<std::string>{StringResource::Misc::STEALTH_GAINED}));
    // The view lives on an engine object while the hero belongs to the run, so the tie between
    // them is cut before either is torn down.
    TheHero().GetView()->Detach();
}

} // namespace
} // namespace game
