#include "rules/BeltUtil.h"

#include "effects/items/confirmation/ConfirmationButtonCommon.h"
#include "engine/Log.h"
#include "model/Belt.h"
#include "model/BeltCarrier.h"
#include "model/Buff.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/Hero.h"
#include "model/Item.h"
#include "model/Minion.h"
#include "model/Tile.h"
#include "model/ViewSync.h"
#include "presenters/BeltPresenter.h"
#include "rules/BeltManager.h"
#include "tasks/SelectTileInBeltTask.h"

#include <memory>
#include <utility>

namespace game
{
namespace
{

Belt* DungeonBelt()
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    return dungeon != nullptr ? dungeon->Belt.get() : nullptr;
}

bool IsCompanion(const Tile& tile)
{
    const Minion* minion = tile.AsMinion();
    return minion != nullptr && minion->IsCompanion();
}

std::shared_ptr<Tile> FirstCompanion(const Belt& belt)
{
    for (const auto& tile : belt.SafeNonNullTiles())
    {
        if (IsCompanion(*tile))
        {
            return tile;
        }
    }
    return nullptr;
}

void SyncSlotViews(const Belt& belt)
{
    for (const auto& tile : belt.SafeNonNullTiles())
    {
        SyncViewOf(*tile);
    }
}

} // namespace

bool BeltUtil::CanActivateTile(const Hero& hero, Tile& tile, const Belt& belt)
{
    bool ok = belt.ContainsTile(&tile);
    for (const auto& buff : hero.SafeBuffList())
    {
        // Every buff hears the question, even once the answer is no.
        const bool allowed = buff->CanTileActivate(&tile);
        ok = ok && allowed;
    }
    return ok && tile.CanTileActivate();
}

bool BeltUtil::HasEquippedWeapon()
{
    const Belt* belt = DungeonBelt();
    if (belt == nullptr)
    {
        return false;
    }
    for (const auto& tile : belt->SafeActiveTiles())
    {
        const Item* item = tile->AsItem();
        if (item != nullptr && item->ItemType == ItemType::Attack)
        {
            return true;
        }
    }
    return false;
}

View* BeltUtil::ShowCompanionBelt(Minion& companion)
{
    Belt* own = CompanionBeltOf(companion);
    if (own == nullptr)
    {
        engine::Log::Error("BeltUtil: a minion without a belt of its own cannot show one");
        return nullptr;
    }
    BeltPresenter::Get().HideHeroBelt();
    if (Belt* dungeonBelt = DungeonBelt())
    {
        for (const auto& tile : dungeonBelt->SafeNonNullTiles())
        {
            if (tile->AsMinion() == nullptr)
            {
                SelectTileInBeltTask::Execute(tile.get(), dungeonBelt, false);
            }
        }
    }
    BeltManager::Instance().SetCurrentBelt(own);
    View* view = BeltPresenter::Get().ShowCompanionBelt(companion, *own);
    SyncSlotViews(*own);
    return view;
}

void BeltUtil::HideCompanionBelt()
{
    Belt* dungeonBelt = DungeonBelt();
    if (dungeonBelt == nullptr)
    {
        return;
    }
    std::shared_ptr<Tile> companion = FirstCompanion(*dungeonBelt);
    if (companion == nullptr)
    {
        return;
    }
    for (const auto& tile : dungeonBelt->SafeActiveTiles())
    {
        if (IsCompanion(*tile))
        {
            SelectTileInBeltTask::Execute(tile.get(), dungeonBelt, false);
        }
    }
    // Deselecting a fighting companion puts its copy in the slot, and the copy carries the
    // companion's belt on; the companion itself is held here only so that it is never read
    // freed.
    if (std::shared_ptr<Tile> standing = FirstCompanion(*dungeonBelt))
    {
        companion = std::move(standing);
    }
    // The companion's tiles are dropped from the companion's own selection: deselecting them
    // through the dungeon belt would switch their effects off while their belt still lists
    // them as selected, and the next toggle would switch them off a second time.
    if (Belt* own = CompanionBeltOf(*companion->AsMinion()))
    {
        for (const auto& tile : own->SafeActiveTiles())
        {
            SelectTileInBeltTask::Execute(tile.get(), own, false);
        }
    }
    BeltManager& manager = BeltManager::Instance();
    if (manager.CurrentBelt() != nullptr && manager.CurrentBelt() != dungeonBelt)
    {
        BeltPresenter::Get().HideBeltInUse(*manager.CurrentBelt());
    }
    manager.SetCurrentBelt(dungeonBelt);
    BeltPresenter::Get().ShowHeroBelt();
    SyncSlotViews(*dungeonBelt);
}

void BeltUtil::DeselectTilesThatRequireConfirmation()
{
    Belt* belt = DungeonBelt();
    if (belt == nullptr)
    {
        return;
    }
    for (const auto& tile : belt->SafeNonNullTiles())
    {
        if (WaitsForConfirmation(*tile))
        {
            SelectTileInBeltTask::Execute(tile.get(), belt, false);
        }
    }
}

bool BeltUtil::WaitsForConfirmation(const Tile& tile)
{
    // A tile waits while it needs a target or carries an accept button (plain, with a gold
    // price or with a health price).
    for (const auto& effect : tile.EffectsReadOnly())
    {
        if (effect != nullptr &&
            (effect->RequiresTarget() ||
             dynamic_cast<const ConfirmationButtonCommon*>(effect.get()) != nullptr))
        {
            return true;
        }
    }
    return false;
}

Belt* BeltUtil::CompanionBeltOf(Minion& minion)
{
    if (!minion.IsCompanion())
    {
        return nullptr;
    }
    auto* carrier = dynamic_cast<BeltCarrier*>(&minion);
    return carrier != nullptr ? &carrier->OwnBelt() : nullptr;
}

} // namespace game
