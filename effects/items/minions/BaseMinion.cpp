#include "effects/items/minions/BaseMinion.h"

#include "core/GlobalProvider.h"
#include "core/View.h"
#include "effects/items/ActionSupport.h"
#include "effects/items/minions/MinionSupport.h"
#include "effects/items/minions/MinionUseOnly.h"
#include "engine/json/ObjectMapping.h"
#include "model/Belt.h"
#include "model/Buff.h"
#include "model/Companion.h"
#include "model/Minion.h"
#include "model/ProviderShortcuts.h"
#include "model/Tile.h"
#include "model/ViewSync.h"
#include "presenters/ActionViews.h"
#include "presenters/BeltPresenter.h"
#include "presenters/MinionViews.h"
#include "rules/BeltManager.h"
#include "tasks/RemoveTileInBeltTask.h"
#include "tasks/SelectMinionInBelt.h"
#include "tasks/SelectTileInBeltTask.h"
#include "text/strings/Errors.h"

#include <memory>
#include <vector>

namespace game
{
namespace
{

void AttachBuffsTo(Minion& minion)
{
    for (const auto& buff : minion.SafeBuffList())
    {
        buff->Attach(&minion);
    }
}

// A companion's copy shares the companion's belt rather than a copy of it, so the belt is set
// aside while the copy is made, and put back however the making ends.
class BeltSetAside
{
public:
    explicit BeltSetAside(Companion* companion) : _companion(companion)
    {
        if (_companion != nullptr)
        {
            _belt = std::move(_companion->Belt);
        }
    }
    ~BeltSetAside()
    {
        if (_companion != nullptr)
        {
            _companion->Belt = std::move(_belt);
        }
    }
    BeltSetAside(const BeltSetAside&) = delete;
    BeltSetAside& operator=(const BeltSetAside&) = delete;

private:
    Companion* _companion;
    std::shared_ptr<Belt> _belt;
};

} // namespace

BaseMinion::BaseMinion() = default;

BaseMinion::~BaseMinion() = default;

void BaseMinion::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_linkedMinion", _linkedMinion);
}

Minion* BaseMinion::LinkedMinion() const
{
    return _linkedMinion != nullptr ? _linkedMinion->AsMinion() : nullptr;
}

Minion* BaseMinion::ThisMinion() const
{
    game::Tile* tile = GetTile();
    return tile != nullptr ? tile->AsMinion() : nullptr;
}

Belt* BaseMinion::HeroBelt() const
{
    return minions::HeroBeltOf(GetTile());
}

void BaseMinion::LinkCopy()
{
    Minion* self = ThisMinion();
    if (self == nullptr)
    {
        return;
    }
    std::shared_ptr<Minion> copy;
    {
        const BeltSetAside setAside(minions::AsCompanion(self));
        copy = SelectMinionInBelt::Execute(*self, true, false);
    }
    _linkedMinion = copy;
    if (copy == nullptr)
    {
        return;
    }
    copy->Provider = self->Provider;
    AttachBuffsTo(*copy);
    HandOverCompanionBelt(*self, *copy);
}

void BaseMinion::HandOverCompanionBelt(Minion& from, Minion& to) const
{
    Companion* source = minions::AsCompanion(&from);
    Companion* target = minions::AsCompanion(&to);
    if (source == nullptr || target == nullptr)
    {
        return;
    }
    target->Belt = source->Belt;
    for (const auto& tile : target->OwnBelt().SafeNonNullTiles())
    {
        tile->Provider = &GlobalProvider::Provider();
        for (const auto& effect : tile->EffectsReadOnly())
        {
            effect->SetTile(tile.get());
        }
    }
}

void BaseMinion::BindBeltCardToFighter() const
{
    Minion* self = ThisMinion();
    Belt* belt = HeroBelt();
    if (self == nullptr || belt == nullptr || !belt->IsTileSelected(self))
    {
        return;
    }
    if (Minion* fighter = minions::ActiveMinion())
    {
        MinionViews::Get().BindMinionCard(*self, *fighter);
    }
}

void BaseMinion::OnTileEquipped(game::Tile* equippedTile, bool isEquipped)
{
    Minion* self = ThisMinion();
    if (self == nullptr)
    {
        return;
    }
    // A swap may drop this tile, and with it this effect, from the belt.
    const auto keepTile = self->shared_from_this();
    const auto keepSelf = shared_from_this();
    if (equippedTile == self)
    {
        if (isEquipped)
        {
            LinkCopy();
            Belt* belt = HeroBelt();
            if (belt != nullptr)
            {
                for (const auto& tile : belt->SelectedTiles())
                {
                    if (tile.get() == self)
                    {
                        continue;
                    }
                    if (tile->AsMinion() != nullptr || !MinionUseOnly::IsIt(tile.get()))
                    {
                        SelectTileInBeltTask::Execute(tile.get(), belt, false);
                    }
                }
            }
        }
        else if (_linkedMinion != nullptr)
        {
            SwapWithLinkedMinion();
        }
        ActionViews::Get().SyncFightButton();
    }
    SyncViewOf(*self);
    if (_linkedMinion != nullptr)
    {
        SyncViewOf(*_linkedMinion);
    }
}

void BaseMinion::SwapWithLinkedMinion()
{
    Minion* self = ThisMinion();
    if (self == nullptr)
    {
        return;
    }
    const auto keepTile = self->shared_from_this();
    const auto keepSelf = shared_from_this();
    const std::shared_ptr<game::Tile> copyTile = _linkedMinion;
    SelectMinionInBelt::Execute(*self, false, false);
    Minion* copy = copyTile != nullptr ? copyTile->AsMinion() : nullptr;
    Belt* belt = HeroBelt();
    const int slot = belt != nullptr ? belt->IndexOfTile(self) : -1;
    if (copy != nullptr && slot >= 0)
    {
        // The belt card shows the copy that now stands in the slot, not the tile it stood for;
        // the copy's own card from the battle screen goes back first.
        View* view = self->GetView();
        if (copy->GetView() != view || view == nullptr)
        {
            MinionViews::Get().ReleaseFighterCard(*copy);
        }
        if (view != nullptr)
        {
            self->SetView(nullptr);
            view->Detach();
            view->Attach(copy);
        }
        belt->SetTileAt(slot, copyTile);
        // The selection follows the tile that now stands in the slot.
        if (belt->IsTileSelected(self))
        {
            belt->SelectTile(keepTile, false);
            belt->SelectTile(copyTile, true);
        }
    }
    if (copy != nullptr)
    {
        if (Companion* companion = minions::AsCompanion(copy))
        {
            HandOverCompanionBelt(*self, *copy);
            Belt& own = companion->OwnBelt();
            BeltPresenter::Get().ShowCompanionBelt(*companion, own);
            BeltManager::Instance().SetCurrentBelt(&own);
            for (const auto& tile : own.SelectedTiles())
            {
                SelectTileInBeltTask::Execute(tile.get(), &own, false);
            }
        }
        AttachBuffsTo(*copy);
    }
    _linkedMinion = nullptr;
}

void BaseMinion::OnBattleBegin()
{
    Minion* self = ThisMinion();
    Belt* belt = HeroBelt();
    if (self != nullptr && belt != nullptr && belt->IsTileSelected(self))
    {
        LinkCopy();
    }
    ActionViews::Get().SyncFightButton();
}

void BaseMinion::OnAfterAttackPhase()
{
    Minion* self = ThisMinion();
    if (self == nullptr)
    {
        return;
    }
    const auto keepTile = self->shared_from_this();
    const auto keepSelf = shared_from_this();
    BindBeltCardToFighter();
    Minion* copy = LinkedMinion();
    if (copy == nullptr || copy->CurrentHp() > 0)
    {
        return;
    }
    Effect::NotifyMinionDied(self);
    Belt* belt = HeroBelt();
    if (belt != nullptr)
    {
        RemoveTileInBeltTask::Execute(belt, belt->IndexOfTile(self));
    }
    _linkedMinion = nullptr;
}

void BaseMinion::OnBattleEnd()
{
    Minion* self = ThisMinion();
    if (self == nullptr || _linkedMinion == nullptr)
    {
        return;
    }
    const auto keepTile = self->shared_from_this();
    const auto keepSelf = shared_from_this();
    SwapWithLinkedMinion();
}

bool BaseMinion::CanThisTileActivate(game::Tile* tile) const
{
    Belt* belt = HeroBelt();
    if (belt == nullptr)
    {
        return true;
    }
    for (const auto& selected : belt->SelectedMinions())
    {
        if (selected.get() != tile && selected.get() != GetTile())
        {
            return false;
        }
    }
    return true;
}

bool BaseMinion::CanSiblingTileActivate(game::Tile* tile) const
{
    return tile != nullptr && tile->CanMinionUse;
}

std::string BaseMinion::GetCantActivateReason(game::Tile* tileBeingSelected) const
{
    if (tileBeingSelected != nullptr && tileBeingSelected->AsMinion() != nullptr)
    {
        return StringResource::Errors::ONLY_ONE_MINION;
    }
    return StringResource::Errors::MINIONS_CANT_USE_TILES;
}

} // namespace game
