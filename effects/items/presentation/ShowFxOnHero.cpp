#include "effects/items/presentation/ShowFxOnHero.h"

#include "core/GlobalProvider.h"
#include "core/Provider.h"
#include "effects/base/EffectContext.h"
#include "engine/json/ObjectMapping.h"
#include "model/Hero.h"
#include "presenters/ActionViews.h"

#include <utility>

namespace game
{

ShowFxOnHero::ShowFxOnHero() = default;

ShowFxOnHero::ShowFxOnHero(std::string fxPath) : _fxPath(std::move(fxPath)) {}

ShowFxOnHero::~ShowFxOnHero() = default;

void ShowFxOnHero::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_fxPath", _fxPath);
}

void ShowFxOnHero::Apply()
{
    const Provider* provider = ProviderOf(GetTile());
    if (provider == nullptr)
    {
        provider = &GlobalProvider::Provider();
    }
    if (Hero* hero = provider->GetHero())
    {
        ActionViews::Get().ShowFxOnHero(*hero, _fxPath);
    }
}

} // namespace game
