#include "tests/monsters/TraitRecorders.h"

#include "model/Monster.h"

namespace game::testing
{

void TraitViewRecorder::ShowTriggerSpecial(Monster& monster)
{
    Note("trigger", monster);
}

engine::Routine TraitViewRecorder::FlyArmorIcon(Tile& giver, Monster& receiver, std::string text)
{
    shown.push_back("armor icon " + text + " " + giver.Id + " to " + receiver.Id);
    co_return;
}

engine::Routine TraitViewRecorder::SwoopLunge(Monster& monster)
{
    Note("lunge", monster);
    co_return;
}

} // namespace game::testing
