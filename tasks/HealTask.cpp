#include "tasks/HealTask.h"

#include "audio/Sounds.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/Buff.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/Hero.h"
#include "model/ProviderShortcuts.h"
#include "model/Tile.h"
#include "model/Unit.h"
#include "model/ViewSync.h"
#include "presenters/CombatTextPresenter.h"
#include "rules/DeathPredictor.h"
#include "rules/HeroUtil.h"

#include <algorithm>
#include <utility>

namespace game
{
namespace
{

// The heal number's colour unless the caller chose one.
constexpr engine::Color HEAL_TEXT_GREEN = {0.0f, 1.0f, 0.0f, 1.0f};

bool IsDungeonHero(const Unit* unit)
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    return dungeon != nullptr && dungeon->Hero != nullptr && dungeon->Hero.get() == unit;
}

} // namespace

HealTask::HealTask(Unit* unit, int amount, std::shared_ptr<Tile> sourceTile, std::string sound)
    : _unit(unit), _amount(amount), _sourceTile(std::move(sourceTile)), _sound(std::move(sound))
{
}

HealTask& HealTask::SetHealTextColor(engine::Color color)
{
    _color = color;
    return *this;
}

void HealTask::Play()
{
    Execute(_unit, _amount, _sourceTile.get(), _sound, _color);
    NotifyCompletion();
}

void HealTask::Execute(Unit* unit, int amount, Tile* sourceTile, const std::string& sound,
                       std::optional<engine::Color> color)
{
    if (unit == nullptr || unit->CurrentHp() == 0)
    {
        return;
    }
    Provider* provider = unit->GetProvider();
    if (amount > 0)
    {
        Sounds::PlaySound(sound.empty() ? Sounds::COMBAT_HEAL : sound);
    }
    int overheal = 0;
    if (unit->AsTile() == nullptr)
    {
        amount = std::max(0, HeroUtil::ModifyHealingAmount(provider, amount));
        overheal = amount + unit->CurrentHp() - unit->MaxHp();
    }
    unit->UpdateHp(amount);
    if (overheal > 0)
    {
        Effect::NotifyOverheal(provider, overheal);
    }
    if (IsDungeonHero(unit) && CurrentRun::Dungeon()->Battle != nullptr)
    {
        DeathPredictor::SyncBattle(provider);
    }
    CombatTextPresenter::Get().ShowNumber(
        *unit, CombatTextPresenter::Kind::Heal, "+" + std::to_string(amount),
        color.has_value() ? color : std::optional(HEAL_TEXT_GREEN));
    for (const auto& buff : unit->SafeBuffList())
    {
        buff->AfterHeal(amount);
    }
    if (sourceTile != nullptr && IsDungeonHero(unit))
    {
        if (const Belt* belt = ProviderBelt(provider))
        {
            for (const auto& tile : belt->SafeNonNullTiles())
            {
                const auto effects = tile->EffectsReadOnly();
                for (const auto& effect : effects)
                {
                    effect->OnHealed();
                }
                SyncViewOf(*tile);
            }
        }
        if (const Board* board = ProviderBoard(sourceTile->Provider))
        {
            for (const auto& tile : board->SafeNonNullTiles())
            {
                SyncViewOf(*tile);
            }
        }
    }
    Effect::NotifyOnHealed(unit, amount);
}

} // namespace game
