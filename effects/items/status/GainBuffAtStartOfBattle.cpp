#include "effects/items/status/GainBuffAtStartOfBattle.h"

#include "core/GlobalProvider.h"
#include "effects/base/EffectContext.h"
#include "effects/items/ActionSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Buff.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "model/buffs/BuffKind.h"

#include <utility>

namespace game
{

GainBuffAtStartOfBattle::GainBuffAtStartOfBattle() = default;

GainBuffAtStartOfBattle::GainBuffAtStartOfBattle(std::string typeOfBuffToCreate,
                                                 bool shouldTargetHero)
    : _typeOfBuffToCreate(std::move(typeOfBuffToCreate)), _shouldTargetHero(shouldTargetHero)
{
}

GainBuffAtStartOfBattle::~GainBuffAtStartOfBattle() = default;

void GainBuffAtStartOfBattle::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_typeOfBuffToCreate", _typeOfBuffToCreate);
    mapper.Field("_shouldTargetHero", _shouldTargetHero);
}

void GainBuffAtStartOfBattle::OnBattleBegin()
{
    std::shared_ptr<Buff> buff = actions::MakeBuff(_typeOfBuffToCreate);
    if (buff == nullptr)
    {
        return;
    }
    if (_shouldTargetHero)
    {
        if (Hero* hero = actions::DungeonHero())
        {
            hero->ApplyBuff(std::move(buff));
        }
    }
    else if (Monster* monster = BattleMonsterOf(&GlobalProvider::Provider()))
    {
        monster->ApplyBuff(std::move(buff));
    }
}

} // namespace game
