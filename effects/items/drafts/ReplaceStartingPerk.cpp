#include "effects/items/drafts/ReplaceStartingPerk.h"

#include "engine/json/ObjectMapping.h"
#include "model/Catalogue.h"
#include "model/Hero.h"
#include "model/ProviderShortcuts.h"
#include "model/Tile.h"
#include "model/Trait.h"
#include "presenters/BoardPresenter.h"

#include <memory>
#include <utility>

namespace game
{

ReplaceStartingPerk::ReplaceStartingPerk() = default;

ReplaceStartingPerk::ReplaceStartingPerk(std::string perkId) : _perkId(std::move(perkId)) {}

ReplaceStartingPerk::~ReplaceStartingPerk() = default;

void ReplaceStartingPerk::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_perkId", _perkId);
}

void ReplaceStartingPerk::Apply()
{
    game::Tile* own = GetTile();
    Provider* provider = own != nullptr ? own->Provider : nullptr;
    Hero* hero = ProviderHero(provider);
    std::shared_ptr<Trait> perk = hero != nullptr ? Catalogue::Get().PerkById(_perkId) : nullptr;
    if (perk == nullptr)
    {
        return;
    }
    perk->Context = provider;
    if (hero->Perks.empty())
    {
        hero->Perks.push_back(std::move(perk));
    }
    else
    {
        hero->Perks.front() = std::move(perk);
    }
    BoardPresenter::Get().Sync();
}

} // namespace game
