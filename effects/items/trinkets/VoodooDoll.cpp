#include "effects/items/trinkets/VoodooDoll.h"

#include "core/assets/loaders/EffectsAssets.h"
#include "effects/base/EffectContext.h"
#include "effects/items/ActionSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DamageType.h"
#include "model/DungeonState.h"
#include "model/Monster.h"
#include "presenters/ActionViews.h"
#include "tasks/DealDamageTask.h"
#include "tasks/ExhaustTileTask.h"
#include "text/strings/Errors.h"

namespace game
{

namespace
{

constexpr float LINKED_PING_SCALE = 2.5f;

} // namespace

VoodooDoll::VoodooDoll()
{
    InstallResume();
}

VoodooDoll::VoodooDoll(int damageAmount) : _damage(damageAmount)
{
    InstallResume();
}

VoodooDoll::~VoodooDoll() = default;

void VoodooDoll::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_damage", _damage);
    mapper.Field("_linkedMonsterGuid", _linkedMonsterGuid);
}

Monster* VoodooDoll::LinkedMonster() const
{
    const std::shared_ptr<game::Tile> linked = _linkedMonster.lock();
    return linked != nullptr ? linked->AsMonster() : nullptr;
}

bool VoodooDoll::Apply(game::Tile* target)
{
    if (target == nullptr || target->AsMonster() == nullptr)
    {
        return false;
    }
    _linkedMonster = KeepAlive(target);
    _linkedMonsterGuid = target->Guid;
    return true;
}

int VoodooDoll::DurabilityUsageAmount() const
{
    const Monster* linked = LinkedMonster();
    return linked != nullptr && linked->CurrentHp() == 0 ? 0 : -1;
}

void VoodooDoll::OnMinionSummoned(Minion* /*minion*/)
{
    Monster* linked = LinkedMonster();
    const Belt* belt = actions::DungeonBelt();
    if (linked == nullptr || belt == nullptr || !belt->ContainsTile(GetTile()))
    {
        return;
    }
    ActionViews::Get().ShowFxOnTile(*linked, EffectsAssets::SoulBlast);
    DealDamageTask::Execute(linked, nullptr, _damage, true, DamageType::Shadow, true);
}

void VoodooDoll::OnMonsterDeath(Monster* monster)
{
    if (monster == nullptr || monster != LinkedMonster())
    {
        return;
    }
    // Exhausted while the dead monster is still linked, so this costs exactly one use.
    ExhaustTileTask::Execute(GetTile(), actions::DungeonBelt(), "");
    _linkedMonster.reset();
    _linkedMonsterGuid.clear();
    actions::SyncTileView(GetTile());
}

bool VoodooDoll::CanThisTileActivate(game::Tile* /*tile*/) const
{
    return LinkedMonster() == nullptr;
}

std::string VoodooDoll::GetCantActivateReason() const
{
    // The refusal points at the monster already linked.
    const std::shared_ptr<game::Tile> linked = _linkedMonster.lock();
    if (GetTile() != nullptr && GetTile()->GetView() != nullptr && linked != nullptr)
    {
        ActionViews::Get().ShowPing(*linked, LINKED_PING_SCALE);
    }
    return StringResource::Errors::ONE_TARGET;
}

void VoodooDoll::InstallResume()
{
    // The callback lives inside this effect, which cannot be copied, so it never outlives it.
    OnGameResumeAction = [this]
    {
        _linkedMonster.reset();
        DungeonState* dungeon = CurrentRun::Dungeon();
        if (dungeon != nullptr && dungeon->Board != nullptr && !_linkedMonsterGuid.empty())
        {
            for (const auto& tile : dungeon->Board->Tiles)
            {
                if (tile != nullptr && tile->Guid == _linkedMonsterGuid)
                {
                    _linkedMonster = tile;
                    break;
                }
            }
        }
        actions::SyncTileView(GetTile());
    };
}

} // namespace game
