#include "model/Monster.h"

#include "content/TileFactory.h"
#include "core/Stat.h"
#include "core/Task.h"
#include "core/Timeline.h"
#include "model/Attack.h"
#include "model/AttackDetail.h"
#include "model/buffs/EnemyAttackOverride.h"
#include "model/buffs/Stunned.h"
#include "tasks/FinishDeadMonsterTask.h"
#include "tests/support/RunFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace game
{
namespace
{

using ::testing::ElementsAre;
using testing::MakeTile;
using testing::SpyEffect;

std::shared_ptr<Attack> NamedAttack(const std::string& name, int damage)
{
    auto attack = std::make_shared<Attack>();
    attack->SetName(name).AddDetail(AttackDetail::Attack(damage));
    return attack;
}

class MonsterTest : public testing::RunFixture
{
protected:
    std::shared_ptr<Monster> Goblin(int hp, std::vector<int> damages = {1})
    {
        auto monster = MakeTile<Monster>("Goblin");
        monster->Hp = std::make_unique<Stat>(hp);
        for (std::size_t i = 0; i < damages.size(); ++i)
        {
            auto attack = NamedAttack("attack" + std::to_string(i), damages[i]);
            attack->Owner = monster.get();
            monster->Attacks.push_back(attack);
        }
        return monster;
    }
};

struct ArmorCase
{
    const char* name;
    int armor;
    int blow;
    bool piercing;
    int expectedHp;
    int expectedArmor;
};

TEST_F(MonsterTest, ArmourAbsorbsAndWearsDownUnlessTheBlowPierces)
{
    const ArmorCase cases[] = {
        {"a blow bigger than the armour", 3, 5, false, 8, 0},
        {"a blow the armour absorbs", 3, 2, false, 10, 1},
        {"a piercing blow", 3, 5, true, 5, 3},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto monster = Goblin(10);
        monster->Armor = c.armor;
        auto listener = std::make_shared<SpyEffect>("effect", &journal);
        auto special = std::make_shared<SpyEffect>("special", &journal);
        monster->AddEffect(listener);
        monster->AddSpecial(special);
        journal.clear();
        monster->TakeDamage(c.blow, c.piercing);
        EXPECT_EQ(monster->CurrentHp(), c.expectedHp);
        EXPECT_EQ(monster->Armor, c.expectedArmor);
        const std::string heard = "damage" + std::to_string(c.blow);
        EXPECT_THAT(journal, ElementsAre("special." + heard, "effect." + heard))
            << "listeners hear the blow before armour";
    }
}

TEST_F(MonsterTest, AttacksCycleInOrderAndWrap)
{
    auto pair = Goblin(10, {1, 2});
    pair->SyncCurrentAttack();
    std::vector<std::string> seen{pair->CurrentAttack->Name};
    for (int i = 0; i < 3; ++i)
    {
        pair->CycleToNextAttack();
        seen.push_back(pair->CurrentAttack->Name);
    }
    EXPECT_THAT(seen, ElementsAre("attack0", "attack1", "attack0", "attack1"));

    auto single = Goblin(10, {4});
    single->SyncCurrentAttack();
    single->CycleToNextAttack();
    EXPECT_EQ(single->AttackIndex, 0);
    EXPECT_EQ(single->CurrentAttack, single->Attacks[0]);
}

TEST_F(MonsterTest, AMonsterWithoutAttacksOrWithABadIndexIsAClearError)
{
    auto idle = Goblin(10, {});
    EXPECT_THROW(idle->SyncCurrentAttack(), std::logic_error);
    EXPECT_THROW(idle->CycleToNextAttack(), std::logic_error);
    auto lost = Goblin(10, {1});
    lost->AttackIndex = 5;
    EXPECT_THROW(lost->SyncCurrentAttack(), std::out_of_range);
    EXPECT_THROW(lost->GetAttackAmount(), std::logic_error);
}

TEST_F(MonsterTest, AnAttackOverrideReplacesTheHeldOneQuietly)
{
    auto monster = Goblin(10, {1});
    monster->SyncCurrentAttack();
    int changes = 0;
    monster->BuffsChanged.Subscribe([&] { ++changes; });

    auto firstOverride = NamedAttack("first override", 7);
    auto held = std::make_shared<EnemyAttackOverride>(firstOverride);
    monster->ApplyBuff(held);
    EXPECT_EQ(monster->CurrentAttack, firstOverride);
    EXPECT_EQ(firstOverride->Owner, monster.get());

    auto secondOverride = NamedAttack("second override", 9);
    monster->ApplyBuff(std::make_shared<EnemyAttackOverride>(secondOverride));
    EXPECT_EQ(monster->Buffs().Size(), 1u);
    EXPECT_EQ(monster->Buffs().Find("EnemyAttackOverride"), held);
    EXPECT_EQ(monster->CurrentAttack, secondOverride);
    EXPECT_EQ(changes, 0) << "overrides raise no change";

    held->AfterBattleRound();
    EXPECT_EQ(monster->CurrentAttack, monster->Attacks[0]) << "the monster's own attack comes back";
    monster->ApplyBuff(std::make_shared<Stunned>());
    EXPECT_EQ(changes, 2) << "the removal and the stun";
}

TEST_F(MonsterTest, AStunnedMonsterNeitherStrikesNorPierces)
{
    auto monster = Goblin(10, {3});
    monster->Attacks[0]->AddDetail(AttackDetail::Piercing());
    monster->SyncCurrentAttack();
    EXPECT_TRUE(monster->HasPiercingAttack());
    monster->ApplyBuff(std::make_shared<Stunned>());
    EXPECT_FALSE(monster->CanAttack());
    EXPECT_FALSE(monster->HasPiercingAttack());
}

TEST_F(MonsterTest, DeathStartsOnceOnTheMonstersOwnChannel)
{
    auto monster = Place(Goblin(0), 3);
    monster->Guid = "goblin-channel";
    // Hold the monster's channel so that the queued deaths stay countable.
    struct Holding final : Task
    {
        void Play() override {}
    };
    auto hold = std::make_shared<Holding>();
    hold->SetChannel("goblin-channel");
    Timeline::Instance().QueueAction(hold);

    monster->OnDeath();
    monster->OnDeath();
    EXPECT_TRUE(monster->IsFinished());
    EXPECT_EQ(Timeline::Instance().QueuedEventCount<FinishDeadMonsterTask>("goblin-channel"), 1);
    EXPECT_EQ(Timeline::Instance().QueuedEventCount<FinishDeadMonsterTask>(), 0)
        << "nothing on the main channel";

    hold->NotifyCompletion();
    EXPECT_EQ(TheBoard().Tiles[3], nullptr) << "the finishing task takes the monster off the board";
}

TEST_F(MonsterTest, ALoadedMonsterKeepsItsFightStateAndTakesTheRestFromTheCatalogue)
{
    TileFactory::SetBuilderLookup(
        [this](const std::string& id) -> TileFactory::Builder
        {
            if (id != "Goblin")
            {
                return {};
            }
            return [this]
            {
                auto fresh = Goblin(12, {5, 6});
                fresh->Name = "Catalogue goblin";
                return std::static_pointer_cast<Tile>(fresh);
            };
        });
    auto saved = Goblin(12, {1});
    saved->Hp->Set(4);
    Stat* savedHp = saved->Hp.get();
    saved->Block = 2;
    saved->Armor = 1;
    saved->IsIntroduced = true;
    saved->AttackIndex = 1;
    saved->ApplyBuff(std::make_shared<Stunned>());

    auto loaded = Monster::Clone(*saved);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Hp.get(), savedHp);
    EXPECT_EQ(loaded->CurrentHp(), 4);
    EXPECT_EQ(loaded->Block, 2);
    EXPECT_EQ(loaded->Armor, 1);
    EXPECT_TRUE(loaded->IsIntroduced);
    EXPECT_EQ(loaded->AttackIndex, 1);
    EXPECT_TRUE(loaded->IsStunned());
    EXPECT_EQ(loaded->Name, "Catalogue goblin");
    ASSERT_EQ(loaded->Attacks.size(), 2u);
    EXPECT_EQ(loaded->Attacks[1]->Owner, loaded.get());
    EXPECT_NE(loaded->Guid, saved->Guid);

    saved->Id = "Unknown";
    EXPECT_EQ(Monster::Clone(*saved), nullptr);
}

TEST_F(MonsterTest, SpecialsAddBlockOnArrivalAndJoinTargeting)
{
    auto monster = Goblin(10);
    auto shield = std::make_shared<SpyEffect>("shield", nullptr);
    shield->block = 4;
    monster->AddSpecial(shield);
    monster->NotifyAddedToBoard();
    EXPECT_EQ(monster->BlockAmount(), 4);
    EXPECT_EQ(shield->GetTile(), monster.get());
    EXPECT_TRUE(monster->CanBeTargeted());
    shield->targetable = false;
    EXPECT_FALSE(monster->CanBeTargeted());
}

} // namespace
} // namespace game
