#include "effects/base/providers/Hero.h"

#include "core/GlobalProvider.h"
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
    // The context tile is not saved: a provider read back with a continued run reaches the
    // dungeon's hero through the game's locator.
    const Provider* provider =
        Context != nullptr ? ProviderOf(Context) : &GlobalProvider::Provider();
    return provider != nullptr ? provider->GetHero() : nullptr;
}

} // namespace game
