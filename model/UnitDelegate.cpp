#include "model/UnitDelegate.h"

#include "core/View.h"
#include "core/ViewModel.h"
#include "model/Buff.h"
#include "model/BuffMap.h"
#include "model/Effect.h"
#include "model/Unit.h"
#include "model/buffs/Burn.h"
#include "model/buffs/Frozen.h"
#include "model/buffs/Poison.h"

#include <string>
#include <utility>

namespace game
{
namespace
{

// A temporary block counts its level as a plain amount, so stacks add without the extra stack.
constexpr const char* TEMP_BLOCK_ID = "TempBlockBuff";

// The broadcast that follows an application goes by the new buff's class, first match only.
void AnnounceByKind(Buff& buff, Unit& unit)
{
    if (dynamic_cast<Poison*>(&buff) != nullptr)
    {
        Effect::NotifyPoisoned(&unit);
    }
    else if (dynamic_cast<Burn*>(&buff) != nullptr)
    {
        Effect::NotifyBurned(&unit);
    }
    else if (dynamic_cast<Frozen*>(&buff) != nullptr)
    {
        Effect::NotifyFrozen(&unit);
    }
}

} // namespace

void UnitDelegate::ApplyBuff(std::shared_ptr<Buff> buff, Unit& unit)
{
    if (buff == nullptr)
    {
        return;
    }
    BuffMap& buffs = unit.Buffs();
    const std::shared_ptr<Buff> held = buffs.Find(buff->Id);
    if (held == nullptr)
    {
        buffs.Set(buff->Id, buff);
        buff->Attach(&unit);
        buff->SetLevel(buff->Level() + buff->LevelBonus());
    }
    else if (held->IsStackable)
    {
        // The new buff is not stored, but whatever its attach does happens.
        buff->Attach(&unit);
        if (buff->Id == TEMP_BLOCK_ID)
        {
            held->SetLevel(held->Level() + buff->Level());
        }
        else
        {
            held->SetLevel(held->Level() + buff->Level() + buff->LevelBonus() + 1);
        }
    }
    AnnounceByKind(*buff, unit);
    if (game::View* view = unit.View())
    {
        view->Sync();
    }
}

void UnitDelegate::RemoveBuff(Buff* buff, BuffMap& buffs)
{
    if (buff == nullptr)
    {
        return;
    }
    const std::shared_ptr<Buff> held = buffs.Erase(buff->Id);
    if (held != nullptr)
    {
        held->OnRemoved();
    }
}

bool UnitDelegate::HasBuff(const std::string& id, const BuffMap& buffs)
{
    return buffs.Contains(id);
}

void UnitDelegate::OnBeforeAttack(Unit& unit)
{
    unit.Buffs().ForEachHeld([](const std::shared_ptr<Buff>& buff) { buff->BeforeAttack(); });
}

void UnitDelegate::OnAfterAttack(Unit& unit)
{
    unit.Buffs().ForEachHeld([](const std::shared_ptr<Buff>& buff) { buff->AfterAttack(); });
}

} // namespace game
