#include "effects/abilities/prestige/ModifyGemBonus.h"

#include "engine/json/ObjectMapping.h"

namespace game
{

ModifyGemBonus::ModifyGemBonus()
{
    Init();
}

ModifyGemBonus::ModifyGemBonus(int modifyAmount) : _modifyAmount(modifyAmount)
{
    Init();
}

ModifyGemBonus::~ModifyGemBonus() = default;

void ModifyGemBonus::Init()
{
    ModifyBaseGemBonusForDungeonFunc = [this](int gems) { return gems + _modifyAmount; };
}

void ModifyGemBonus::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_modifyAmount", _modifyAmount);
}

} // namespace game
