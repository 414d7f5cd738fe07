#include "effects/abilities/bosses/Elmer.h"

#include "audio/Sounds.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "model/BattleState.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DamageType.h"
#include "model/DungeonState.h"
#include "model/Monster.h"
#include "presenters/ActionViews.h"
#include "tasks/DealDamageTask.h"

namespace game
{

Elmer::Elmer()
{
    ModifyDamageTakenFunc = [this](int damage) { return ModifyDamage(damage); };
}

Elmer::~Elmer() = default;

int Elmer::ModifyDamage(int damage) const
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    const Monster* opponent =
        dungeon != nullptr && dungeon->Battle != nullptr ? dungeon->Battle->Monster : nullptr;
    return opponent != nullptr && opponent->HasBuff("Stunned") ? damage * 2 : damage;
}

void Elmer::OnMonsterDeath(Monster* monster)
{
    Monster* elmer = GetTile() != nullptr ? GetTile()->AsMonster() : nullptr;
    if (elmer == nullptr || monster == nullptr || monster->Id != "Treant")
    {
        return;
    }
    DungeonState* dungeon = CurrentRun::Dungeon();
    const bool isOnBoard =
        dungeon != nullptr && dungeon->Board != nullptr && dungeon->Board->IndexOfTile(elmer) >= 0;
    if (isOnBoard && elmer->GetView() != nullptr)
    {
        ActionViews& views = ActionViews::Get();
        views.PlaySound(Sounds::COMBAT_SPELL_FIRE);
        views.ShowFxOnTile(*elmer, EffectsAssets::FIREBALL);
    }
    DealDamageTask::Execute(elmer, nullptr, DAMAGE_TAKEN, true, DamageType::Fire, true);
}

} // namespace game
