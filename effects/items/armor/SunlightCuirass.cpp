#include "effects/items/armor/SunlightCuirass.h"

#include "core/Timeline.h"
#include "effects/items/ActionSupport.h"
#include "model/Hero.h"
#include "tasks/HealTask.h"

#include <memory>

namespace game
{

SunlightCuirass::SunlightCuirass() : AddBlock(ARMOR_AMOUNT) {}

SunlightCuirass::~SunlightCuirass() = default;

int SunlightCuirass::BlockAdded() const
{
    return ARMOR_AMOUNT;
}

void SunlightCuirass::OnExhausted()
{
    if (Hero* hero = actions::DungeonHero())
    {
        Timeline::Instance().QueueAction(
            std::make_shared<HealTask>(hero, HEAL_AMOUNT, nullptr, std::string()));
    }
}

} // namespace game
