#include "tests/boardactions/BoardActionFixture.h"

#include "audio/Sounds.h"
#include "core/Stat.h"
#include "effects/base/composites/ActionEffect.h"
#include "effects/base/conditions/IfThisTile.h"
#include "effects/base/triggers/TriggerThisAcquired.h"
#include "effects/base/triggers/WhenTrapTriggered.h"
#include "effects/items/forms/Tombstone.h"
#include "effects/items/forms/Trap.h"
#include "effects/items/gold/ModifyGoldFromDiscarding.h"
#include "effects/items/minions/ApplySummonMinion.h"
#include "effects/items/presentation/PlaySoundOnAcquired.h"
#include "effects/items/usage/Untargetable.h"
#include "engine/Time.h"
#include "model/Ability.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "model/Item.h"
#include "model/Minion.h"
#include "model/Monster.h"
#include "rules/Numbers.h"
#include "rules/ProcessorPipeline.h"
#include "rules/processors/PostGravityProcessor.h"

#include <utility>

namespace game::testing
{
namespace
{

std::shared_ptr<Tile> MonsterOf(int hp)
{
    auto monster = std::make_shared<Monster>();
    monster->Hp = std::make_unique<Stat>(hp);
    return monster;
}

std::shared_ptr<Item> ItemOf(ItemType type, int durability)
{
    auto item = std::make_shared<Item>();
    item->ItemType = type;
    item->Durability = std::make_unique<Stat>(durability);
    return item;
}

} // namespace

void BoardActionFixture::SetUp()
{
    SteppedRunFixture::SetUp();
    SetSettleLimit(20.0);
    Meta().Rng = engine::Random(7);
    ProcessorPipeline::Instance().AddProcessor(std::make_shared<PostGravityProcessor>());

    catalogue["Rat"] = [] { return MonsterOf(3); };
    catalogue["Ogre"] = [] { return MonsterOf(8); };
    catalogue["Potion"] = [] { return ItemOf(ItemType::Potion, 1); };
    catalogue["Sword"] = [] { return ItemOf(ItemType::Attack, 3); };
    catalogue["Spark"] = []
    {
        auto ability = std::make_shared<Ability>();
        ability->Durability = std::make_unique<Stat>(Numbers::INFINITE);
        return ability;
    };
    catalogue["BearTrap"] = [this]
    {
        auto trap = ItemOf(ItemType::Trap, 1);
        trap->isTrap = true;
        trap->SkipInventory = true;
        trap->Cost = 2;
        trap->AddEffect(std::make_shared<Trap>());
        auto fired = std::make_shared<ActionEffect>();
        Effect* firedEffect = fired.get();
        fired->Action = [this, firedEffect]
        { journal.push_back("fired " + firedEffect->GetTile()->Guid); };
        trap->AddEffect(
            std::make_shared<WhenTrapTriggered>(std::make_shared<IfThisTile>(std::move(fired))));
        return trap;
    };
    catalogue["Tombstone"] = []
    {
        auto tombstone = ItemOf(ItemType::Other, 1);
        tombstone->SkipInventory = true;
        tombstone->HideGoldCost = true;
        tombstone->Cost = -99;
        tombstone->AddEffect(std::make_shared<TriggerThisAcquired>(
            std::make_shared<ApplySummonMinion>("MinionSkeleton")));
        tombstone->AddEffect(std::make_shared<Tombstone>());
        tombstone->AddEffect(std::make_shared<PlaySoundOnAcquired>(Sounds::TOMBSTONE_USE));
        tombstone->AddEffect(std::make_shared<ModifyGoldFromDiscarding>(0));
        tombstone->AddEffect(std::make_shared<Untargetable>());
        return tombstone;
    };
    catalogue["MinionSkeleton"] = []
    {
        auto skeleton = std::make_shared<Minion>();
        skeleton->Hp = std::make_unique<Stat>(2);
        skeleton->Attack = 1;
        return skeleton;
    };
    TileFactory::SetBuilderLookup(
        [this](const std::string& id) -> TileFactory::Builder
        {
            const auto it = catalogue.find(id);
            return it != catalogue.end() ? it->second : TileFactory::Builder();
        });
}

void BoardActionFixture::SetTimeScale(double scale)
{
    TheEngine().GetTime().SetTimeScale(scale);
}

} // namespace game::testing
