#include "effects/items/status/GainBuffOnAcquire.h"

#include "effects/items/ActionSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Buff.h"
#include "model/Hero.h"
#include "model/buffs/BuffKind.h"
#include "model/buffs/StealthBuff.h"
#include "rules/StealthUtil.h"

#include <utility>

namespace game
{

GainBuffOnAcquire::GainBuffOnAcquire() = default;

GainBuffOnAcquire::GainBuffOnAcquire(std::string buffType) : _buffType(std::move(buffType)) {}

GainBuffOnAcquire::~GainBuffOnAcquire() = default;

void GainBuffOnAcquire::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_buffType", _buffType);
}

void GainBuffOnAcquire::OnThisTileAcquired()
{
    Apply();
}

void GainBuffOnAcquire::Apply()
{
    std::shared_ptr<Buff> buff = actions::MakeBuff(_buffType);
    if (buff == nullptr)
    {
        return;
    }
    if (_buffType == actions::BuffKind<StealthBuff>())
    {
        StealthUtil::ApplyStealthToHero();
        return;
    }
    if (Hero* hero = actions::DungeonHero())
    {
        hero->ApplyBuff(std::move(buff));
    }
}

} // namespace game
