#include "effects/items/trinkets/Tranquilizer.h"

#include "audio/Sounds.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "effects/base/EffectContext.h"
#include "model/Attack.h"
#include "model/AttackDetail.h"
#include "model/BattleState.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Monster.h"
#include "presenters/ActionViews.h"

#include <memory>

namespace game
{

Tranquilizer::Tranquilizer() = default;

Tranquilizer::~Tranquilizer() = default;

Effect::TileList Tranquilizer::ValidTargets() const
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr || dungeon->Battle == nullptr || dungeon->Battle->Monster == nullptr)
    {
        return {};
    }
    return {KeepAlive(dungeon->Battle->Monster)};
}

bool Tranquilizer::Apply(game::Tile* target)
{
    Monster* monster = target != nullptr ? target->AsMonster() : nullptr;
    if (monster == nullptr)
    {
        return false;
    }
    auto sleep = std::make_shared<Attack>();
    sleep->AddDetail(AttackDetail::Noop());
    sleep->Owner = monster;
    monster->CurrentAttack = sleep;
    ActionViews& views = ActionViews::Get();
    views.SyncAttackBubble(*monster);
    views.ShowFxOnTile(*monster, EffectsAssets::STAB);
    views.PlaySound(Sounds::TRANQUILIZER);
    Effect::NotifyTileUsed(GetTile());
    return true;
}

} // namespace game
