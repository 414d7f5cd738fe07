#include "effects/base/TargetedEffect.h"

#include "core/ActionTask.h"
#include "core/DelayedAction.h"
#include "core/Provider.h"
#include "core/Timeline.h"
#include "effects/base/EffectContext.h"
#include "effects/base/selectors/targeted/TargetTypeNonBossMonsters.h"
#include "engine/Log.h"
#include "model/BattleState.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Monster.h"
#include "model/Tile.h"
#include "model/ViewSync.h"
#include "tasks/SelectTileInBeltTask.h"
#include "text/StringResource.h"
#include "text/strings/Errors.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace game
{
namespace
{

std::shared_ptr<TargetedEffect::Support>& InstalledSupport()
{
    static std::shared_ptr<TargetedEffect::Support> support;
    return support;
}

Monster* CurrentBattleMonster()
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    return dungeon != nullptr && dungeon->Battle != nullptr ? dungeon->Battle->Monster : nullptr;
}

bool Contains(const Effect::TileList& tiles, const Tile* tile)
{
    return std::any_of(tiles.begin(), tiles.end(),
                       [tile](const auto& listed) { return listed.get() == tile; });
}

} // namespace

TargetedEffect::TargetedEffect() = default;

TargetedEffect::~TargetedEffect() = default;

void TargetedEffect::SetSupport(std::shared_ptr<Support> support)
{
    InstalledSupport() = std::move(support);
}

TargetedEffect::Support* TargetedEffect::GetSupport()
{
    return InstalledSupport().get();
}

void TargetedEffect::OnActivate()
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon != nullptr && dungeon->Battle != nullptr)
    {
        AddConfirmation();
        return;
    }
    Support* support = GetSupport();
    const Tile* tile = GetTile();
    if (support == nullptr || tile == nullptr || support->IsBoardSelectionQueued())
    {
        return;
    }
    support->ShowValidTargets(tile->GetValidTargets());
    const std::weak_ptr<Effect> self = weak_from_this();
    for (const auto& target : tile->GetValidTargets())
    {
        support->MarkTarget(*target,
                            [self](Tile* tapped)
                            {
                                if (const auto alive = self.lock())
                                {
                                    static_cast<TargetedEffect&>(*alive).OnTargetTapped(tapped);
                                }
                            });
    }
}

void TargetedEffect::OnTargetTapped(Tile* target)
{
    const auto self = std::static_pointer_cast<TargetedEffect>(shared_from_this());
    const std::shared_ptr<Tile> kept = KeepAlive(target);
    // The task completes whatever the application does, so the default channel moves on.
    Timeline::Instance().QueueAction(std::make_shared<ActionTask>(
        [self, kept]
        {
            self->Finish();
            if (self->Apply(kept.get()))
            {
                self->AfterApply();
            }
        }));
}

void TargetedEffect::Finish()
{
    Support* support = GetSupport();
    const Tile* tile = GetTile();
    if (support == nullptr || tile == nullptr)
    {
        return;
    }
    const std::weak_ptr<Support> weakSupport = InstalledSupport();
    for (const auto& target : std::vector(tile->GetValidTargets()))
    {
        DelayedAction(
            [weakSupport, target]
            {
                Timeline::Instance().QueueAction(std::make_shared<ActionTask>(
                    [weakSupport, target]
                    {
                        if (const auto alive = weakSupport.lock())
                        {
                            alive->EnableTap(*target);
                        }
                    }));
            },
            TAP_RESTORE_DELAY)
            .Start(true);
        support->UnmarkTarget(*target);
    }
}

namespace
{

struct UseTarget
{
    const Tile* target = nullptr;
    int cell = -1;
};

UseTarget& CurrentUseTarget()
{
    static UseTarget current;
    return current;
}

} // namespace

int TargetedEffect::CellAtUse(const Tile* target)
{
    const UseTarget& current = CurrentUseTarget();
    return target != nullptr && current.target == target ? current.cell : -1;
}

bool TargetedEffect::Apply(Tile* target)
{
    Tile* tile = GetTile();
    // Where the target stands now, for the effects applied after the one that may remove it;
    // the outer use's target comes back when a nested use ends.
    const Provider* provider = ProviderOf(tile);
    const Board* board = provider != nullptr ? provider->GetBoard() : nullptr;
    const UseTarget outer = CurrentUseTarget();
    CurrentUseTarget() = {target, board != nullptr ? board->IndexOfTile(target) : -1};
    struct Restore
    {
        UseTarget outer;
        ~Restore() { CurrentUseTarget() = outer; }
    } restore{outer};
    if (tile != nullptr)
    {
        for (const auto& effect : std::vector(tile->EffectsReadOnly()))
        {
            if (effect.get() != this)
            {
                ApplyWithTarget(effect.get(), target);
            }
        }
    }
    Effect::NotifyOnTargeted(target, tile);
    return true;
}

void TargetedEffect::AfterApply()
{
    Tile* tile = GetTile();
    DungeonState* dungeon = CurrentRun::Dungeon();
    Belt* belt = dungeon != nullptr ? dungeon->Belt.get() : nullptr;
    if (tile != nullptr)
    {
        SelectTileInBeltTask::Execute(tile, belt, false);
        if (Support* support = GetSupport())
        {
            support->ExhaustTile(*tile, belt, EXHAUST_CHANNEL);
        }
        if (belt != nullptr)
        {
            belt->DoForOtherTiles(tile,
                                  [tile](const auto& other) { other->NotifyAbilityUsed(tile); });
        }
        if (Ability* ability = tile->AsAbility())
        {
            Effect::NotifyOnAbilityUsed(ability);
        }
    }
    OnDeactivate();
}

void TargetedEffect::OnDeactivate()
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr || dungeon->Battle == nullptr)
    {
        if (Support* support = GetSupport())
        {
            support->UnhighlightAllTiles();
        }
        Finish();
    }
    if (_inBattleConfirmation != nullptr)
    {
        _inBattleConfirmation->OnDeactivate();
    }
    _inBattleConfirmation = nullptr;
}

void TargetedEffect::OnAddedToDungeon(Tile* /*tile*/)
{
    if (const Tile* tile = GetTile())
    {
        SyncViewOf(*tile);
    }
}

void TargetedEffect::OnBattleBegin()
{
    const Belt* belt = BeltOf(GetTile());
    if (belt != nullptr && belt->IsTileSelected(GetTile()))
    {
        AddConfirmation();
    }
}

bool TargetedEffect::CanThisTileActivate(Tile* /*tile*/) const
{
    const Tile* tile = GetTile();
    const TileList targets = tile != nullptr ? tile->GetValidTargets() : TileList{};
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon != nullptr && dungeon->Battle != nullptr)
    {
        return Contains(targets, dungeon->Battle->Monster);
    }
    return !targets.empty();
}

std::string TargetedEffect::GetCantActivateReason() const
{
    // The non-boss selector knows the ability's own wording for finding nothing to pick.
    if (const Tile* tile = GetTile())
    {
        for (const auto& effect : tile->EffectsReadOnly())
        {
            const auto* selector = dynamic_cast<const TargetTypeNonBossMonsters*>(effect.get());
            if (selector != nullptr && !selector->CanThisTileActivate(nullptr))
            {
                return selector->GetCantActivateReason();
            }
        }
    }
    return StringResource::Errors::NO_VALID_TARGETS;
}

void TargetedEffect::AddConfirmation()
{
    if (_inBattleConfirmation != nullptr)
    {
        engine::Log::Info("skipping - we already have require confirmation");
        return;
    }
    Tile* tile = GetTile();
    engine::Log::Info("adding require confirmation because we're in battle for " +
                      (tile != nullptr ? tile->Guid : std::string()) + " with effect count " +
                      std::to_string(tile != nullptr ? tile->EffectsReadOnly().size() : 0));
    Support* support = GetSupport();
    if (support == nullptr)
    {
        return;
    }
    const std::weak_ptr<Effect> self = weak_from_this();
    _inBattleConfirmation = support->MakeConfirmation(
        [self]
        {
            if (const auto alive = self.lock())
            {
                static_cast<TargetedEffect&>(*alive).ApplyInBattle();
            }
        });
    if (_inBattleConfirmation != nullptr)
    {
        _inBattleConfirmation->SetTile(tile);
        _inBattleConfirmation->OnActivate();
    }
}

void TargetedEffect::ApplyInBattle()
{
    Monster* monster = CurrentBattleMonster();
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr || dungeon->Battle == nullptr)
    {
        return;
    }
    const Tile* tile = GetTile();
    if (monster != nullptr && tile != nullptr && Contains(tile->GetValidTargets(), monster))
    {
        // The first effect may kill the monster; the others and the listeners still get it.
        const std::shared_ptr<Tile> kept = KeepAlive(monster);
        Apply(kept.get());
    }
    if (_inBattleConfirmation != nullptr)
    {
        _inBattleConfirmation->OnDeactivate();
    }
}

} // namespace game
