#include "tasks/AddTileToBeltTask.h"

#include "audio/Sounds.h"
#include "core/GlobalProvider.h"
#include "core/Provider.h"
#include "core/Timeline.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Tile.h"
#include "model/Trait.h"
#include "model/ViewSync.h"
#include "presenters/BeltPresenter.h"
#include "rules/BeltManager.h"
#include "rules/BeltUtil.h"
#include "rules/BonusOnAcquire.h"
#include "rules/ProcessorPipeline.h"
#include "rules/TileUtil.h"
#include "tasks/DeselectSelectedTile.h"
#include "tasks/PayCoinsTask.h"
#include "tasks/ReplaceItemWithOneFromBoardTask.h"
#include "tasks/TaskRoutines.h"

#include <algorithm>
#include <vector>

namespace game
{
namespace
{

// The effects, run-wide and dungeon-wide effects and perks hear the acquisition, in that order.
void AnnounceAcquisition(Tile& tile)
{
    Provider* provider = tile.Provider != nullptr ? tile.Provider : &GlobalProvider::Provider();
    Effect::NotifyBeforeAcquired(provider, &tile);
    Effect::NotifyOnOtherTileAcquired(&tile);
    const std::vector<std::shared_ptr<Effect>> own = tile.EffectsReadOnly();
    for (const auto& effect : own)
    {
        effect->OnThisTileAcquired();
    }
    if (GameState* meta = provider->Meta())
    {
        const std::vector<std::shared_ptr<Effect>> runWide = meta->GlobalEffectsReadOnly();
        for (const auto& effect : runWide)
        {
            effect->OnTileAcquired(&tile);
        }
    }
    if (DungeonState* dungeon = provider->Dungeon())
    {
        const std::vector<std::shared_ptr<Effect>> dungeonWide = dungeon->GlobalEffects;
        for (const auto& effect : dungeonWide)
        {
            effect->OnTileAcquired(&tile);
        }
    }
    if (Hero* hero = provider->GetHero())
    {
        for (const auto& perk : hero->SafePerks())
        {
            if (perk != nullptr && perk->Effect != nullptr)
            {
                perk->Effect->OnTileAcquired(&tile);
            }
        }
    }
}

bool IsAnyReplaceable(const Belt& belt)
{
    const auto tiles = belt.SafeNonNullTiles();
    return std::any_of(tiles.begin(), tiles.end(),
                       [](const auto& tile) { return tile->IsReplaceable; });
}

} // namespace

AddTileToBeltTask::AddTileToBeltTask(std::shared_ptr<Tile> tileToAdd, bool ignoreCost,
                                     bool shouldTriggerAcquiredEvent)
    : _tileToAdd(std::move(tileToAdd)), _ignoreCost(ignoreCost),
      _shouldTriggerAcquiredEvent(shouldTriggerAcquiredEvent)
{
}

void AddTileToBeltTask::Play()
{
    Execute(_tileToAdd, _ignoreCost, _shouldTriggerAcquiredEvent, nullptr);
    NotifyCompletion();
}

std::shared_ptr<Tile> AddTileToBeltTask::FusionPartnerOf(const Tile& tile)
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (!tile.IsFusable || dungeon == nullptr || dungeon->Belt == nullptr)
    {
        return nullptr;
    }
    for (const auto& held : dungeon->Belt->SafeNonNullTiles())
    {
        if (held.get() != &tile && held->Id == tile.Id)
        {
            return held;
        }
    }
    return nullptr;
}

void AddTileToBeltTask::Execute(std::shared_ptr<Tile> tileToAdd, bool ignoreCost,
                                bool shouldTriggerAcquiredEvent, std::shared_ptr<Task> /*task*/)
{
    TaskRoutines::StartOnSharedHost(
        StartExecute(std::move(tileToAdd), ignoreCost, shouldTriggerAcquiredEvent));
}

engine::Routine AddTileToBeltTask::StartExecute(std::shared_ptr<Tile> tile, bool ignoreCost,
                                                bool shouldTriggerAcquiredEvent)
{
    if (tile == nullptr)
    {
        co_return;
    }
    // A fusable tile joins the copy the belt already holds instead of taking a slot of its own.
    if (const std::shared_ptr<Tile> held = FusionPartnerOf(*tile))
    {
        Sounds::PlaySound(Sounds::ITEM_GET_INSTANT);
        const std::vector<std::shared_ptr<Effect>> effects = held->EffectsReadOnly();
        for (const auto& effect : effects)
        {
            effect->OnFuse(tile.get());
        }
        co_return;
    }
    if (tile->SkipInventory)
    {
        Sounds::PlaySound(Sounds::ITEM_GET_INSTANT);
        TileUtil::AcquireInstantTile(tile);
        co_return;
    }
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr || dungeon->Belt == nullptr || TaskRoutines::IsDungeonOverForTakes())
    {
        co_return;
    }
    Belt* belt = dungeon->Belt.get();
    int slot = belt->FindFirstEmptySlot();
    if (slot == -1)
    {
        if (!IsAnyReplaceable(*belt))
        {
            co_return;
        }
        if (belt != BeltManager::Instance().CurrentBelt())
        {
            BeltUtil::HideCompanionBelt();
        }
        co_await ReplaceItemWithOneFromBoardTask::StartExecute(tile, belt);
        if (CurrentRun::Dungeon() != dungeon)
        {
            co_return;
        }
        slot = belt->FindFirstEmptySlot();
        if (slot == -1)
        {
            DeselectSelectedTile::Execute(GlobalProvider::Provider().GetBoard(), tile.get(), true,
                                          nullptr);
            co_return;
        }
    }
    belt->SetTileAt(slot, tile);
    tile->OnAcquired();
    Sounds::PlaySound(Sounds::ITEM_GET);
    if (const auto cost = TaskRoutines::AdjustedGoldCost(*tile); !ignoreCost && cost.has_value())
    {
        Timeline::Instance().QueueAction(std::make_shared<PayCoinsTask>(dungeon, *cost));
    }
    ProcessorPipeline::Instance().OnTileAcquired(tile.get());
    if (tile->GetView() != nullptr)
    {
        BeltPresenter::Get().FlyIntoSlot(*tile, slot);
    }
    if (dungeon->Board != nullptr)
    {
        const auto cells = dungeon->Board->SafeNonNullTiles();
        for (const auto& cell : cells)
        {
            SyncViewOf(*cell);
        }
    }
    if (shouldTriggerAcquiredEvent)
    {
        AnnounceAcquisition(*tile);
    }
    BonusOnAcquire::OnAcquire(*tile);
    BonusOnAcquire::ApplyBonus(*tile);
    BeltPresenter::Get().AddBeltBehaviors(*tile);
}

} // namespace game
