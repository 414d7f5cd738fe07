#include "content/TileFactory.h"
#include "core/Stat.h"
#include "core/View.h"
#include "effects/base/composites/ApplyNTimes.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/json/ObjectMapping.h"
#include "model/Ability.h"
#include "model/Buff.h"
#include "model/Effect.h"
#include "model/Item.h"
#include "model/Minion.h"
#include "model/Monster.h"
#include "model/Tile.h"
#include "model/TileExt.h"
#include "model/buffs/Poison.h"
#include "model/buffs/Stunned.h"
#include "tests/model/RunSaveTestSupport.h"
#include "tests/support/RunFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <typeinfo>

namespace game::testing
{
namespace
{

class TileCopyTest : public RunSaveFixture
{
protected:
    void TearDown() override
    {
        TileExt::SetViewMaker({});
        RunSaveFixture::TearDown();
    }

    static std::shared_ptr<Tile> Build(const std::string& id)
    {
        return TileFactory::TileById(id, &RunProvider());
    }

    static std::string SavedForm(std::shared_ptr<Tile> tile)
    {
        return engine::ToJsonTree(tile).dump();
    }
};

TEST_F(TileCopyTest, ACopyIsItsSourceInEverySavedField)
{
    for (const std::string id : {"Sword", "Fireball", "Rock", "Goblin", "Wolf"})
    {
        SCOPED_TRACE(id);
        std::shared_ptr<Tile> source = Build(id);
        std::shared_ptr<Tile> copy = TileExt::Clone(source.get());
        ASSERT_NE(copy, nullptr);
        const Tile& copied = *copy;
        const Tile& original = *source;
        EXPECT_EQ(typeid(copied), typeid(original));
        EXPECT_EQ(SavedForm(copy), SavedForm(source));
        // The copy still stands for its source until a caller gives it a Guid of its own.
        EXPECT_EQ(copy->Guid, source->Guid);
        EXPECT_EQ(copy->Provider, source->Provider);
    }
}

TEST_F(TileCopyTest, AWornItemKeepsItsDurabilityOnAStatOfItsOwn)
{
    std::shared_ptr<Tile> source = Build("Sword");
    source->AsItem()->Durability->Set(1);
    std::shared_ptr<Tile> copy = TileExt::Clone(source.get());

    Stat& durability = *copy->AsItem()->Durability;
    EXPECT_EQ(durability.Current(), 1);
    EXPECT_EQ(durability.Max(), 3);
    durability.Set(0);
    EXPECT_EQ(source->AsItem()->Durability->Current(), 1);
}

TEST_F(TileCopyTest, EffectsAreNewObjectsOfTheSameKindsWithTheirStateOwnedByTheCopy)
{
    std::shared_ptr<Tile> source = Build("Sword");
    auto second = std::make_shared<Effect>();
    second->SetId("Second");
    source->AddEffect(second);
    source->EffectsReadOnly()[0]->Apply();
    std::shared_ptr<Tile> copy = TileExt::Clone(source.get());

    ASSERT_EQ(copy->EffectsReadOnly().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i)
    {
        const auto& original = source->EffectsReadOnly()[i];
        const auto& copied = copy->EffectsReadOnly()[i];
        EXPECT_NE(copied, original);
        const Effect& copiedEffect = *copied;
        const Effect& originalEffect = *original;
        EXPECT_EQ(typeid(copiedEffect), typeid(originalEffect));
        EXPECT_EQ(copied->GetTile(), copy.get());
        EXPECT_EQ(engine::ToJsonText(copied), engine::ToJsonText(original));
    }
    // The copied counter is spent once, as its source was, and counts on its own.
    auto* counter = dynamic_cast<ApplyNTimes*>(copy->EffectsReadOnly()[0].get());
    ASSERT_NE(counter, nullptr);
    EXPECT_TRUE(counter->Apply(nullptr));
    EXPECT_FALSE(counter->Apply(nullptr));
    EXPECT_TRUE(dynamic_cast<ApplyNTimes&>(*source->EffectsReadOnly()[0]).Apply(nullptr));
}

TEST_F(TileCopyTest, AMonstersBuffsActOnTheCopy)
{
    std::shared_ptr<Tile> source = Build("Goblin");
    Monster& goblin = *source->AsMonster();
    for (const std::shared_ptr<Buff>& buff : {std::shared_ptr<Buff>(std::make_shared<Poison>(3)),
                                              std::shared_ptr<Buff>(std::make_shared<Stunned>())})
    {
        goblin.Buffs().Set(buff->Id, buff);
        buff->Attach(&goblin);
    }
    std::shared_ptr<Tile> copy = TileExt::Clone(source.get());

    Monster& copied = *copy->AsMonster();
    ASSERT_EQ(copied.Buffs().Keys(), goblin.Buffs().Keys());
    for (const auto& buff : copied.SafeBuffList())
    {
        EXPECT_EQ(buff->GetUnit(), &copied) << buff->Id;
        EXPECT_NE(buff, goblin.Buffs().Find(buff->Id)) << buff->Id;
    }
    EXPECT_EQ(copied.Buffs().Find("Poison")->Level(), 3);
    EXPECT_EQ(copied.Hp->Current(), goblin.Hp->Current());
}

TEST_F(TileCopyTest, AMinionsSourceIsCopiedTooAndItsBuffsActOnTheCopy)
{
    std::shared_ptr<Tile> source = Build("Wolf");
    Minion& wolf = *source->AsMinion();
    wolf.OriginalSource = Build("Rock");
    auto poison = std::make_shared<Poison>();
    wolf.Buffs().Set(poison->Id, poison);
    poison->Attach(&wolf);
    std::shared_ptr<Tile> copy = TileExt::Clone(source.get());

    Minion& copied = *copy->AsMinion();
    ASSERT_NE(copied.OriginalSource, nullptr);
    EXPECT_NE(copied.OriginalSource, wolf.OriginalSource);
    EXPECT_EQ(copied.OriginalSource->Guid, wolf.OriginalSource->Guid);
    EXPECT_EQ(copied.Buffs().Find("Poison")->GetUnit(), &copied);
}

TEST_F(TileCopyTest, ACopyIsNeitherAcquiredNorConjured)
{
    std::shared_ptr<Tile> source = Build("Fireball");
    source->AsAbility()->IsAcquired = true;
    source->IsSpawned = true;
    std::shared_ptr<Tile> copy = TileExt::Clone(source.get());
    EXPECT_FALSE(copy->AsAbility()->IsAcquired);
    EXPECT_FALSE(copy->IsSpawned);
}

TEST_F(TileCopyTest, OnlyATileWithAViewGivesItsCopyOne)
{
    int viewsMade = 0;
    TileExt::SetViewMaker(
        [&](const Tile& source, Tile& copy)
        {
            EXPECT_NE(&source, &copy);
            ++viewsMade;
        });
    std::shared_ptr<Tile> plain = Build("Rock");
    std::shared_ptr<Tile> copy = TileExt::Clone(plain.get());
    EXPECT_EQ(viewsMade, 0);
    EXPECT_EQ(copy->GetView(), nullptr);

    std::shared_ptr<Tile> shown = Build("Rock");
    View& view = GetEngine().Scenes().CreateObject("RockView").AddComponent<View>();
    view.Attach(shown.get());
    TileExt::Clone(shown.get());
    EXPECT_EQ(viewsMade, 1);
}

// A buff of a class the save format does not list.
class UnlistedBuff final : public Buff
{
public:
    UnlistedBuff() { Id = "UnlistedBuff"; }
};

TEST_F(TileCopyTest, ATileTheSaveFormatCannotHoldFailsToCopy)
{
    std::shared_ptr<Tile> source = Build("Goblin");
    auto unlisted = std::make_shared<UnlistedBuff>();
    source->AsMonster()->Buffs().Set(unlisted->Id, unlisted);
    EXPECT_THROW(TileExt::Clone(source.get()), engine::JsonMappingError);
    EXPECT_EQ(TileExt::Clone(nullptr), nullptr);
}

} // namespace
} // namespace game::testing
