#include "effects/abilities/modifiers/OverrideHero.h"

#include "engine/json/ObjectMapping.h"
#include "model/CurrentRun.h"
#include "model/GameState.h"
#include "profile/HeroClassNames.h"
#include "tasks/CreateHeroTask.h"

namespace game
{

OverrideHero::OverrideHero() = default;

OverrideHero::OverrideHero(game::HeroClass heroClass) : HeroClass(heroClass) {}

OverrideHero::~OverrideHero() = default;

void OverrideHero::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("HeroClass", HeroClass);
}

void OverrideHero::OnBeginRun(Provider* /*context*/)
{
    if (GameState* meta = CurrentRun::Meta())
    {
        CreateHeroTask::Execute(*meta, HeroClass, nullptr);
    }
}

} // namespace game
