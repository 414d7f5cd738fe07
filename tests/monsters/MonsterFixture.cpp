#include "tests/monsters/MonsterFixture.h"

#include "content/CatalogueTables.h"
#include "content/TileFactory.h"
#include "core/ActionTask.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "model/Ability.h"
#include "model/Board.h"
#include "model/DamageType.h"
#include "model/Effect.h"
#include "presenters/BattleScene.h"
#include "rules/ProcessorPipeline.h"
#include "rules/processors/PostGravityProcessor.h"
#include "tasks/DealDamageTask.h"
#include "tasks/SpawnTileOnBoardTask.h"

#include <utility>

namespace game::testing
{
namespace
{

// The tiles the monsters' rules hand out, as plain stand-ins.
TileFactory::Builder StandIn(const std::string& id)
{
    if (id == "Stupidity")
    {
        return [] { return std::static_pointer_cast<Tile>(std::make_shared<Ability>()); };
    }
    if (id == "PirateLockbox" || id == "Junk")
    {
        return [] { return std::static_pointer_cast<Tile>(std::make_shared<Item>()); };
    }
    return {};
}

} // namespace

void MonsterFixture::SetUp()
{
    SteppedRunFixture::SetUp();
    TileFactory::SetBuilderLookup(
        [](const std::string& id) -> TileFactory::Builder
        {
            for (const TileBuilderEntry& entry : CommonMonsterTable())
            {
                if (entry.id == id)
                {
                    return entry.build;
                }
            }
            return StandIn(id);
        });
    ProcessorPipeline::Instance().AddProcessor(std::make_shared<PostGravityProcessor>());
    TheHero().Hp = std::make_unique<Stat>(HERO_HP);
    SetHeroAttack(1);
}

std::shared_ptr<Monster> MonsterFixture::Place(const std::string& id, int cell)
{
    std::shared_ptr<Monster> monster = TileFactory::MonsterById(id, &RunProvider());
    if (monster != nullptr)
    {
        RunFixture::Place(monster, cell);
    }
    return monster;
}

std::shared_ptr<Monster> MonsterFixture::Spawn(const std::string& id, int cell)
{
    std::shared_ptr<Monster> monster = TileFactory::MonsterById(id, &RunProvider());
    if (monster == nullptr)
    {
        return nullptr;
    }
    std::shared_ptr<Tile> tile = monster;
    Timeline& timeline = Timeline::Instance();
    timeline.QueueAction(
        std::make_shared<SpawnTileOnBoardTask>(tile, &TheBoard(), cell, false, false));
    timeline.QueueAction(
        std::make_shared<ActionTask>([tile] { Effect::NotifyOnAddedToDungeon(tile.get()); }));
    Settle();
    return monster;
}

std::shared_ptr<Item> MonsterFixture::Hold(ItemType type, int slot, bool isSelected)
{
    auto item = MakeTile<Item>("Held" + std::to_string(slot));
    item->ItemType = type;
    item->Durability = std::make_unique<Stat>(5);
    Carry(item, slot);
    if (isSelected)
    {
        TheBelt().SelectTile(item, true);
    }
    return item;
}

void MonsterFixture::SetHeroAttack(int attack)
{
    TheHero().Attack = std::make_unique<Stat>(attack);
}

void MonsterFixture::Flee()
{
    if (BattleScene* scene = BattleScene::Current())
    {
        scene->ClickFlee();
    }
    Settle();
}

void MonsterFixture::Kill(Monster& monster)
{
    DealDamageTask::Execute(&monster, nullptr, monster.CurrentHp() + monster.Armor, true,
                            DamageType::Physical, true);
    Settle();
}

} // namespace game::testing
