#include "effects/abilities/area/Cleave.h"

#include "audio/Sounds.h"
#include "effects/abilities/AbilitySupport.h"
#include "model/Board.h"
#include "model/Monster.h"
#include "text/StringResource.h"
#include "text/strings/Abilities.h"

namespace game
{

Cleave::Cleave() = default;

Cleave::~Cleave() = default;

void Cleave::Apply()
{
    abilities::PlaySound(Sounds::COMBAT_SHARP_LRG);
    const Board* board = abilities::BoardOf(GetTile());
    if (board == nullptr)
    {
        return;
    }
    for (const auto& monster : abilities::BottomRowMonsters(*board))
    {
        abilities::Hit(monster->AsMonster(), nullptr, DAMAGE_AMOUNT, false, DamageType::Physical);
    }
}

std::string Cleave::Description() const
{
    return StringResource::Format(StringResource::Abilities::CLEAVE_DESCRIPTION, DAMAGE_AMOUNT);
}

std::string Cleave::PrimaryAttributeString() const
{
    return std::to_string(DAMAGE_AMOUNT);
}

} // namespace game
