#include "content/HeroFactory.h"

#include "core/GlobalProvider.h"
#include "model/Hero.h"

#include <utility>

namespace game
{
namespace
{

HeroFactory::BuilderLookup& InstalledLookup()
{
    static HeroFactory::BuilderLookup lookup;
    return lookup;
}

// The catalogue's hero builders join here as the hero content is written.
HeroFactory::Builder CatalogueBuilder(HeroClass /*heroClass*/)
{
    return {};
}

HeroFactory::Builder FindBuilder(HeroClass heroClass)
{
    const auto& installed = InstalledLookup();
    return installed ? installed(heroClass) : CatalogueBuilder(heroClass);
}

} // namespace

std::unique_ptr<Hero> HeroFactory::CreateHero(HeroClass heroClass)
{
    Builder builder = FindBuilder(heroClass);
    if (!builder)
    {
        builder = FindBuilder(HeroClass::warrior);
    }
    std::unique_ptr<Hero> hero = builder ? builder() : nullptr;
    if (hero == nullptr)
    {
        // Without a catalogue hero the run still gets a hero of the asked class.
        hero = std::make_unique<Hero>();
        hero->HeroClass = heroClass;
    }
    hero->Provider = &GlobalProvider::Provider();
    return hero;
}

void HeroFactory::SetBuilderLookup(BuilderLookup lookup)
{
    InstalledLookup() = std::move(lookup);
}

} // namespace game
