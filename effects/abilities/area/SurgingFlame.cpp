#include "effects/abilities/area/SurgingFlame.h"

#include "core/assets/loaders/EffectsAssets.h"
#include "effects/abilities/AbilitySupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Board.h"
#include "model/Monster.h"
#include "model/buffs/Burn.h"

#include <memory>

namespace game
{

SurgingFlame::SurgingFlame() = default;

SurgingFlame::SurgingFlame(int primaryBurn, int secondaryBurn)
    : PrimaryBurnAmount(primaryBurn), SecondaryBurnAmount(secondaryBurn)
{
}

SurgingFlame::~SurgingFlame() = default;

void SurgingFlame::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("PrimaryBurnAmount", PrimaryBurnAmount);
    mapper.Field("SecondaryBurnAmount", SecondaryBurnAmount);
}

bool SurgingFlame::Apply(game::Tile* target)
{
    const Board* board = abilities::BoardOf(GetTile());
    if (board == nullptr || target == nullptr)
    {
        return false;
    }
    for (const auto& other : abilities::MonstersAmong(board->TilesInRow(target)))
    {
        if (other.get() == target)
        {
            continue;
        }
        other->AsMonster()->ApplyBuff(std::make_shared<Burn>(SecondaryBurnAmount));
        abilities::ShowFx(other.get(), EffectsAssets::FIREBALL);
    }
    return target->AsMonster() != nullptr;
}

std::string SurgingFlame::PrimaryAttributeString() const
{
    return std::to_string(PrimaryBurnAmount + 1);
}

} // namespace game
