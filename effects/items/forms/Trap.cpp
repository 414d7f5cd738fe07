#include "effects/items/forms/Trap.h"

#include "audio/Sounds.h"
#include "core/CoroutineHandler.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "core/WaitForCoroutineTask.h"
#include "core/assets/loaders/CoreUiAssetsLoader.h"
#include "effects/base/EffectContext.h"
#include "effects/items/ActionSupport.h"
#include "effects/items/board/BoardActionSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Board.h"
#include "model/Catalogue.h"
#include "model/Item.h"
#include "model/Monster.h"
#include "model/Tile.h"
#include "presenters/ActionViews.h"
#include "presenters/BoardActionViews.h"
#include "text/strings/Errors.h"

#include <algorithm>
#include <memory>

namespace game
{
namespace
{

Trap* TrapOf(Tile* tile)
{
    if (tile == nullptr)
    {
        return nullptr;
    }
    for (const auto& effect : tile->EffectsReadOnly())
    {
        if (auto* trap = dynamic_cast<Trap*>(effect.get()))
        {
            return trap;
        }
    }
    return nullptr;
}

} // namespace

Trap::Trap() = default;

Trap::~Trap() = default;

void Trap::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("IsArmed", IsArmed);
    mapper.Field("_preGravityTiles", _preGravityTiles);
}

void Trap::OnDurabilityRestored(Item* /*item*/)
{
    Sync();
}

void Trap::OnBeforePushTile(Provider* /*provider*/, game::Tile* /*tile*/)
{
    TakeSnapshot();
}

void Trap::OnAfterPushTile(Provider* /*provider*/, game::Tile* /*tile*/)
{
    AfterMovementTriggerCheck();
    Sync();
}

std::string Trap::CantAcquireReason() const
{
    return StringResource::Errors::NOT_ENOUGH_COINS;
}

std::shared_ptr<game::Tile> Trap::ReplacementTileWhenAcquired() const
{
    const Tile* tile = GetTile();
    if (tile == nullptr)
    {
        return nullptr;
    }
    auto replacement = Catalogue::Get().TileById(tile->Id, &boardactions::ContextOf(tile));
    if (Trap* trap = TrapOf(replacement.get()))
    {
        trap->IsArmed = true;
    }
    return replacement;
}

void Trap::ModifyReplacementTile(game::Tile* tile)
{
    Trap* trap = TrapOf(tile);
    if (trap != nullptr && GetTile() != nullptr && tile->Id == GetTile()->Id)
    {
        ArmTap(*trap);
    }
}

void Trap::OnTileReplacedInRow(game::Tile* /*oldTile*/, game::Tile* newTile)
{
    if (newTile == nullptr || newTile->AsMonster() == nullptr || !IsArmed)
    {
        return;
    }
    const std::vector<std::string> row = MonstersInRow();
    if (std::find(row.begin(), row.end(), newTile->Guid) != row.end())
    {
        TriggerTrap();
    }
}

void Trap::OnPreGravity()
{
    TakeSnapshot();
}

void Trap::OnTileAttached()
{
    Item* item = GetTile() != nullptr ? GetTile()->AsItem() : nullptr;
    if (item == nullptr)
    {
        return;
    }
    // Arming adds one use, so the trap needs room for it whatever its builder gave.
    if (item->Durability == nullptr || item->Durability->Max() < 1)
    {
        item->Durability = std::make_unique<Stat>(0, 1);
    }
    // An armed trap's use is its durability: a loaded or copied armed trap keeps it.
    if (!IsArmed)
    {
        item->Durability->Set(0);
    }
}

void Trap::OnTileSpawned(game::Tile* tile)
{
    if (tile != GetTile())
    {
        AfterMovementTriggerCheck();
    }
    Sync();
}

void Trap::OnGravityFinished()
{
    AfterMovementTriggerCheck();
    Sync();
}

std::string Trap::CustomAcquireButtonIcon() const
{
    return CoreUiAssetsLoader::AcquireTrapIcon;
}

void Trap::Sync()
{
    Tile* tile = GetTile();
    Item* item = tile != nullptr ? tile->AsItem() : nullptr;
    if (item == nullptr)
    {
        return;
    }
    const int durability = item->Durability != nullptr ? item->Durability->Current() : 0;
    IsArmed = durability > 0;
    item->IsAcquireable = durability <= 0;
    item->HideGoldCost = IsArmed;
}

void Trap::AfterMovementTriggerCheck()
{
    if (!_preGravityTiles.has_value() || !IsArmed)
    {
        return;
    }
    const std::vector<std::string>& before = *_preGravityTiles;
    for (const auto& guid : MonstersInRow())
    {
        if (std::find(before.begin(), before.end(), guid) == before.end())
        {
            TriggerTrap();
            return;
        }
    }
}

void Trap::TriggerTrap()
{
    Tile* tile = GetTile();
    if (tile == nullptr)
    {
        return;
    }
    IsArmed = false;
    tile->IsAcquireable = true;
    // Fired, it is for sale again at its price; a trap set off by a replacement gets no later
    // sync that would show it.
    tile->HideGoldCost = false;
    if (Item* item = tile->AsItem(); item != nullptr && item->Durability != nullptr)
    {
        item->Durability->Set(0);
    }
    actions::SyncTileView(tile);
    const std::shared_ptr<Tile> trap = KeepAlive(tile);
    Timeline& timeline = Timeline::Instance();
    timeline.QueueAction(std::make_shared<WaitForCoroutineTask>(CoroutineHandler::Instance(),
                                                                ActivationAnimation(trap)));
    timeline.QueueAction(
        [trap] { Effect::NotifyTrapTriggered(&boardactions::ContextOf(trap.get()), trap.get()); });
}

void Trap::ArmTap(Trap& trap)
{
    ActionViews::Get().PlaySound(Sounds::TRAP_ARM);
    trap.IsArmed = true;
    Tile* armed = trap.GetTile();
    if (armed != nullptr)
    {
        armed->IsAcquireable = false;
        armed->HideGoldCost = true;
        if (Item* item = armed->AsItem(); item != nullptr && item->Durability != nullptr)
        {
            item->Durability->Update(1);
        }
    }
    Effect::NotifyTrapArmed(&boardactions::ContextOf(GetTile()), GetTile());
}

engine::Routine Trap::ActivationAnimation(std::shared_ptr<game::Tile> trap)
{
    ActionViews::Get().PlaySound(Sounds::TRAP_TRIGGER);
    if (trap != nullptr && trap->GetView() != nullptr)
    {
        co_await BoardActionViews::Get().ShakeTileView(*trap);
    }
}

std::vector<std::string> Trap::MonstersInRow() const
{
    std::vector<std::string> guids;
    const Tile* tile = GetTile();
    const Board* board = boardactions::BoardOf(tile);
    if (boardactions::CellOf(tile, board) < 0)
    {
        return guids;
    }
    for (const auto& cell : board->TilesInRow(tile))
    {
        if (cell != nullptr && cell.get() != tile && cell->AsMonster() != nullptr)
        {
            guids.push_back(cell->Guid);
        }
    }
    return guids;
}

void Trap::TakeSnapshot()
{
    _preGravityTiles = MonstersInRow();
}

} // namespace game
