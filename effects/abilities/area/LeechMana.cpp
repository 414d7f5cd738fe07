#include "effects/abilities/area/LeechMana.h"

#include "effects/abilities/AbilitySupport.h"
#include "effects/items/gold/CostReduction.h"
#include "model/Board.h"
#include "model/Monster.h"
#include "text/StringResource.h"
#include "text/strings/Abilities.h"

#include <memory>

namespace game
{

LeechMana::LeechMana() = default;

LeechMana::~LeechMana() = default;

bool LeechMana::Apply(game::Tile* target)
{
    if (const Board* board = abilities::BoardOf(GetTile()); board != nullptr && target != nullptr)
    {
        for (const auto& neighbour : board->AdjacentTiles(target))
        {
            if (neighbour != nullptr && neighbour->AsAbility() != nullptr)
            {
                neighbour->AddEffect(std::make_shared<CostReduction>(COST_REDUCTION));
                abilities::Sync(neighbour.get());
            }
        }
    }
    Monster* monster = target != nullptr ? target->AsMonster() : nullptr;
    abilities::Hit(monster, nullptr, DAMAGE, true, DamageType::Shadow);
    return monster != nullptr;
}

std::string LeechMana::Description() const
{
    return StringResource::Format(StringResource::Abilities::LEECH_MANA_DESCRIPTION, DAMAGE,
                                  COST_REDUCTION);
}

std::string LeechMana::PrimaryAttributeString() const
{
    return std::to_string(DAMAGE);
}

} // namespace game
