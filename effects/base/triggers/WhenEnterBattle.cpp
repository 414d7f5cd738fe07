#include "effects/base/triggers/WhenEnterBattle.h"

#include "engine/json/ObjectMapping.h"

#include <utility>

namespace game
{

WhenEnterBattle::WhenEnterBattle() = default;

WhenEnterBattle::WhenEnterBattle(std::shared_ptr<Effect> effectToApply)
    : EffectToApply(std::move(effectToApply))
{
}

WhenEnterBattle::~WhenEnterBattle() = default;

void WhenEnterBattle::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("EffectToApply", EffectToApply);
}

void WhenEnterBattle::OnBattleBegin()
{
    if (EffectToApply != nullptr)
    {
        EffectToApply->SetTile(GetTile());
        EffectToApply->Apply();
    }
}

} // namespace game
