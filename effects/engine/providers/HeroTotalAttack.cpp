#include "effects/engine/providers/HeroTotalAttack.h"

namespace game
{

ValueProvider::HeroTotalAttack::HeroTotalAttack() = default;

ValueProvider::HeroTotalAttack::HeroTotalAttack(game::Tile* context) : Context(context) {}

ValueProvider::HeroTotalAttack::~HeroTotalAttack() = default;

int ValueProvider::HeroTotalAttack::Value() const
{
    // TODO: the hero's damage formula with the battle's monster and the belt, once the battle
    // rules exist; until then nothing is known of it.
    return 0;
}

} // namespace game
