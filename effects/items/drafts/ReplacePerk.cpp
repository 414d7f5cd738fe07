#include "effects/items/drafts/ReplacePerk.h"

#include "audio/Sounds.h"
#include "engine/json/ObjectMapping.h"
#include "model/Catalogue.h"
#include "model/Hero.h"
#include "model/ProviderShortcuts.h"
#include "model/Tile.h"
#include "model/Trait.h"
#include "model/ViewSync.h"
#include "presenters/ActionViews.h"
#include "presenters/BoardPresenter.h"
#include "presenters/MinionViews.h"

#include <algorithm>
#include <utility>

namespace game
{
namespace
{

constexpr float GROW_SECONDS = 0.25f;

} // namespace

ReplacePerk::ReplacePerk() = default;

ReplacePerk::ReplacePerk(std::string perkToReplace) : _perkToReplace(std::move(perkToReplace)) {}

ReplacePerk::~ReplacePerk() = default;

void ReplacePerk::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_perkToReplace", _perkToReplace);
    mapper.Field("_perkIdToReplaceWith", _perkIdToReplaceWith);
}

std::shared_ptr<ReplacePerk> ReplacePerk::With(std::string perkIdToReplaceWith)
{
    _perkIdToReplaceWith = std::move(perkIdToReplaceWith);
    return std::static_pointer_cast<ReplacePerk>(shared_from_this());
}

void ReplacePerk::Apply()
{
    game::Tile* own = GetTile();
    Provider* provider = own != nullptr ? own->Provider : nullptr;
    Hero* hero = ProviderHero(provider);
    if (hero == nullptr)
    {
        return;
    }
    auto& perks = hero->Perks;
    const auto found = std::find_if(perks.begin(), perks.end(),
                                    [this](const auto& perk)
                                    { return perk != nullptr && perk->Id == _perkToReplace; });
    if (found == perks.end())
    {
        return;
    }
    std::shared_ptr<Trait> replacement = Catalogue::Get().PerkById(_perkIdToReplaceWith);
    // An unknown id would leave a hole in the perk list; the old perk stays instead.
    if (replacement == nullptr)
    {
        return;
    }
    ActionViews::Get().PlaySound(Sounds::BUFF_RECHARGE);
    replacement->Context = provider;
    *found = replacement;
    BoardPresenter::Get().Sync();
    SyncViewOf(*hero);
    MinionViews::Get().GrowPerkSticker(*replacement, GROW_SECONDS);
}

} // namespace game
