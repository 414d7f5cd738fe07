#include "effects/items/status/DoubleCorruptionOnTarget.h"

#include "model/Buff.h"
#include "model/BuffMap.h"
#include "model/Monster.h"

#include <memory>

namespace game
{

DoubleCorruptionOnTarget::DoubleCorruptionOnTarget() = default;

DoubleCorruptionOnTarget::~DoubleCorruptionOnTarget() = default;

bool DoubleCorruptionOnTarget::Apply(game::Tile* target)
{
    Monster* monster = target != nullptr ? target->AsMonster() : nullptr;
    std::shared_ptr<Buff> corruption =
        monster != nullptr ? monster->Buffs().Find(CORRUPTED_ID) : nullptr;
    if (corruption == nullptr)
    {
        return false;
    }
    corruption->SetLevel(corruption->Level() * 2 + 1);
    return true;
}

} // namespace game
