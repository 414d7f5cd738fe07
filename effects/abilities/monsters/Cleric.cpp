#include "effects/abilities/monsters/Cleric.h"

#include "audio/Sounds.h"
#include "core/ActionTask.h"
#include "core/CoroutineHandler.h"
#include "core/Timeline.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "engine/json/ObjectMapping.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "model/Monster.h"
#include "model/ViewSync.h"
#include "presenters/ActionViews.h"
#include "presenters/MonsterTraitViews.h"

#include <string>
#include <vector>

namespace game
{
namespace
{

std::shared_ptr<Monster> SharedMonster(Monster* monster)
{
    return std::static_pointer_cast<Monster>(monster->shared_from_this());
}

} // namespace

ClericSpecial::ClericSpecial() = default;

ClericSpecial::ClericSpecial(int armorAmount) : _armorAmount(armorAmount) {}

ClericSpecial::~ClericSpecial() = default;

void ClericSpecial::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_armorAmount", _armorAmount);
}

// A special hears the arrival of its own monster only, so the tile is the druid itself.
void ClericSpecial::OnAddedToDungeon(game::Tile* tile)
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    GameState* meta = CurrentRun::Meta();
    if (tile == nullptr || dungeon == nullptr || dungeon->Board == nullptr || meta == nullptr)
    {
        return;
    }
    std::vector<std::shared_ptr<Monster>> candidates;
    for (const auto& other : dungeon->Board->TilesInColumn(tile))
    {
        if (other.get() != tile && other->AsMonster() != nullptr)
        {
            candidates.push_back(SharedMonster(other->AsMonster()));
        }
    }
    if (candidates.empty())
    {
        return;
    }
    const int pick = meta->Rng.Next(0, static_cast<int>(candidates.size()));
    std::shared_ptr<Monster> chosen = candidates[static_cast<std::size_t>(pick)];
    std::shared_ptr<game::Tile> giver = tile->shared_from_this();
    auto self = std::static_pointer_cast<ClericSpecial>(shared_from_this());
    Timeline::Instance().QueueAction(std::make_shared<ActionTask>(
        [self, giver, chosen] { self->DoAnimation(giver.get(), chosen.get()); }));
}

void ClericSpecial::DoAnimation(game::Tile* spawnedTile, Monster* monster)
{
    if (spawnedTile == nullptr || monster == nullptr)
    {
        return;
    }
    CoroutineHandler::Instance().StartRoutine(
        DoStartAnimation(spawnedTile->shared_from_this(), SharedMonster(monster)));
}

engine::Routine ClericSpecial::DoStartAnimation(std::shared_ptr<game::Tile> spawnedTile,
                                                std::shared_ptr<Monster> monster)
{
    // The effect may leave its monster while the icon flies.
    const auto keepAlive = shared_from_this();
    ActionViews& views = ActionViews::Get();
    views.PlaySound(Sounds::ENEMY_GIVE_ARMOR_ICON_APPEARS);
    engine::Routine flight =
        MonsterTraitViews::Get().FlyArmorIcon(*spawnedTile, *monster, std::to_string(_armorAmount));
    co_await std::move(flight);
    views.PlaySound(Sounds::ENEMY_GIVE_ARMOR);
    views.ShowFxOnTile(*monster, EffectsAssets::UPGRADE);

    const int amount = _armorAmount;
    Timeline& timeline = Timeline::Instance();
    timeline.QueueAction(
        std::make_shared<ActionTask>([monster, amount] { monster->Armor += amount; }));
    timeline.QueueAction(std::make_shared<ActionTask>([monster] { SyncViewOf(*monster); }));
    SyncViewOf(*monster);
}

} // namespace game
