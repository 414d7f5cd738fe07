#include "effects/items/weapons/WeaponSupport.h"

#include "audio/Sounds.h"
#include "core/DelayedAction.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "effects/items/ActionSupport.h"
#include "model/BattleState.h"
#include "model/Belt.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/Hero.h"
#include "model/Tile.h"
#include "presenters/ActionViews.h"
#include "tasks/HealTask.h"

#include <memory>
#include <utility>

namespace game::weapons
{

Monster* BattleMonster()
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr || dungeon->Battle == nullptr)
    {
        return nullptr;
    }
    return dungeon->Battle->Monster;
}

bool IsInBelt(const Tile* tile)
{
    const Belt* belt = actions::BeltFor(tile);
    return tile != nullptr && belt != nullptr && belt->ContainsTile(tile);
}

bool IsSelected(const Tile* tile)
{
    const Belt* belt = actions::BeltFor(tile);
    return tile != nullptr && belt != nullptr && belt->IsTileSelected(tile);
}

void Deselect(Tile* tile)
{
    actions::Deselect(tile, actions::BeltFor(tile));
}

void HealHero(int amount, Tile* source)
{
    if (Hero* hero = actions::DungeonHero())
    {
        HealTask::Execute(hero, amount, source, {});
    }
}

void ShowFx(const Effect& effect, const std::string& effectsAsset)
{
    if (Tile* tile = effect.GetTile())
    {
        ActionViews::Get().ShowFxOnTile(*tile, effectsAsset);
    }
}

void AfterHalfSecond(const Effect& effect, std::function<void(Effect&)> step)
{
    std::weak_ptr<const Effect> weak = effect.weak_from_this();
    DelayedAction(
        [weak, step = std::move(step)]
        {
            if (const auto alive = weak.lock())
            {
                step(const_cast<Effect&>(*alive));
            }
        },
        0.5f)
        .Start(true);
}

void ShowAttackGrowth(const Effect& effect)
{
    ShowFx(effect, EffectsAssets::AttackUp);
    ActionViews::Get().PlaySound(Sounds::COMBAT_BUFF_OFFENSIVE);
    actions::SyncTileView(effect.GetTile());
}

} // namespace game::weapons
