#include "tasks/HealTask.h"

#include "model/Buff.h"
#include "model/Hero.h"
#include "model/Tile.h"
#include "model/Unit.h"

#include <utility>

namespace game
{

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

void HealTask::Execute(Unit* unit, int amount, Tile* /*sourceTile*/, const std::string& /*sound*/,
                       std::optional<engine::Color> /*color*/)
{
    if (unit == nullptr || unit->CurrentHp() == 0)
    {
        return;
    }
    // TODO: the heal sound plays for a positive amount, the hero's healing modifiers adjust the
    // amount and an overheal is announced, with the rules and the audio layer.
    unit->UpdateHp(amount);
    // TODO: "+" and the amount rise as combat text (green unless a colour is given) with the HUD.
    for (const auto& buff : unit->SafeBuffList())
    {
        buff->AfterHeal(amount);
    }
}

} // namespace game
