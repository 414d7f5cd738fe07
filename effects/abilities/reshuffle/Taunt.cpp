#include "effects/abilities/reshuffle/Taunt.h"

#include "audio/Sounds.h"
#include "effects/abilities/AbilitySupport.h"
#include "effects/abilities/reshuffle/FlyBack.h"
#include "effects/items/gold/CostReduction.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Tile.h"
#include "tasks/SpawnNextTileTask.h"
#include "text/StringResource.h"
#include "text/strings/Abilities.h"
#include "text/strings/Errors.h"

#include <algorithm>
#include <memory>

namespace game
{

namespace
{

engine::Routine TauntRoutine(std::vector<std::shared_ptr<game::Tile>> tiles)
{
    co_await flyback::SendBack(
        std::move(tiles), [](game::Tile& tile)
        { tile.AddEffect(std::make_shared<CostReduction>(Taunt::COST_REDUCTION)); });
    if (DungeonState* dungeon = CurrentRun::Dungeon())
    {
        dungeon->DungeonDeck.Shuffle(true);
        SpawnNextTileTask::Execute(&dungeon->DungeonDeck, dungeon->Board.get(),
                                   SpawnNextTileTask::EVERY_EMPTY_CELL, nullptr, true);
    }
    abilities::PlaySound(Sounds::TAUNT);
}

} // namespace

Taunt::Taunt() = default;

Taunt::~Taunt() = default;

void Taunt::Apply()
{
    const Board* board = abilities::BoardOf(GetTile());
    if (board == nullptr)
    {
        return;
    }
    flyback::QueueOnMain(TauntRoutine(
        flyback::Pick(*board, [](const game::Tile& tile) { return tile.AsMonster() == nullptr; })));
}

void Taunt::OnTileSpawned(game::Tile* /*tile*/)
{
    abilities::Sync(GetTile());
}

void Taunt::OnMonsterDeath(Monster* /*monster*/)
{
    const Belt* belt = abilities::BeltOf(GetTile());
    if (belt != nullptr && belt->ContainsTile(GetTile()))
    {
        abilities::Sync(GetTile());
    }
}

bool Taunt::CanThisTileActivate(game::Tile* /*tile*/) const
{
    const Board* board = abilities::BoardOf(GetTile());
    return board != nullptr &&
           std::any_of(board->Tiles.begin(), board->Tiles.end(),
                       [](const auto& tile) {
                           return tile != nullptr &&
                                  (tile->AsItem() != nullptr || tile->AsAbility() != nullptr);
                       });
}

std::string Taunt::GetCantActivateReason() const
{
    return CanThisTileActivate(nullptr) ? std::string() : StringResource::Errors::TAUNT;
}

std::string Taunt::Description() const
{
    return StringResource::Format(StringResource::Abilities::TAUNT_DESCRIPTION,
                                  ENEMIES_TO_RECHARGE);
}

} // namespace game
