#include "model/BattleState.h"

#include "engine/Guid.h"
#include "model/Monster.h"

namespace game
{

BattleState::HeldMonster& BattleState::HeldMonster::operator=(game::Monster* monster)
{
    _monster = monster;
    _held = monster != nullptr
                ? std::static_pointer_cast<game::Monster>(monster->weak_from_this().lock())
                : nullptr;
    return *this;
}

BattleState::BattleState() : _id(engine::NewGuid()) {}

} // namespace game
