#include "model/BattleState.h"

#include "engine/Guid.h"

namespace game
{

BattleState::BattleState() : _id(engine::NewGuid()) {}

} // namespace game
