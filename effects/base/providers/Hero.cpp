#include "effects/base/providers/Hero.h"

#include "core/Provider.h"
#include "effects/base/EffectContext.h"
#include "model/Hero.h"

namespace game
{

ValueProvider::Hero::Hero() = default;

ValueProvider::Hero::Hero(game::Tile* context) : Context(context) {}

ValueProvider::Hero::~Hero() = default;

Unit* ValueProvider::Hero::Value() const
{
    const Provider* provider = ProviderOf(Context);
    return provider != nullptr ? provider->GetHero() : nullptr;
}

} // namespace game
