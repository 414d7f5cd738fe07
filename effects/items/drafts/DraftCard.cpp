#include "effects/items/drafts/DraftCard.h"

#include "core/GlobalProvider.h"
#include "engine/json/ObjectMapping.h"
#include "model/Catalogue.h"
#include "model/DraftModel.h"
#include "model/Hero.h"
#include "model/ProviderShortcuts.h"
#include "model/Tile.h"
#include "model/TileFilter.h"
#include "presenters/DraftScreen.h"
#include "presenters/ToastPresenter.h"
#include "rules/TileUtil.h"
#include "text/strings/Errors.h"

#include <algorithm>
#include <utility>

namespace game
{
namespace
{

constexpr int OFFER_SIZE = 3;
constexpr double NOTICE_SECONDS = 2.0;

} // namespace

DraftCard::DraftCard()
{
    OnGameResumeAction = [this] { RebindFixedTiles(); };
}

DraftCard::DraftCard(std::shared_ptr<TileFilter> filter, int minRarity) : DraftCard()
{
    _filter = std::move(filter);
    _minRarity = minRarity;
}

DraftCard::DraftCard(const std::vector<std::string>& tileIds)
{
    for (const auto& id : tileIds)
    {
        if (auto tile = Catalogue::Get().TileById(id, &GlobalProvider::Provider()))
        {
            _tileIds.push_back(std::move(tile));
        }
    }
}

DraftCard::~DraftCard() = default;

void DraftCard::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_filter", _filter);
    mapper.Field("_minRarity", _minRarity);
    mapper.Field("_tileIds", _tileIds);
    mapper.Field("CustomConfirmSfx", CustomConfirmSfx);
}

std::shared_ptr<DraftCard> DraftCard::SetOnTakeTileAction(std::function<void(game::Tile*)> action)
{
    _onTakeTileAction = std::move(action);
    return std::static_pointer_cast<DraftCard>(shared_from_this());
}

std::shared_ptr<DraftCard> DraftCard::SetCustomConfirmSfx(std::string sound)
{
    CustomConfirmSfx = std::move(sound);
    return std::static_pointer_cast<DraftCard>(shared_from_this());
}

std::vector<std::shared_ptr<game::Tile>> DraftCard::OfferedTiles() const
{
    game::Tile* own = GetTile();
    Provider* provider = own != nullptr ? own->Provider : nullptr;
    std::vector<std::shared_ptr<game::Tile>> offer;
    if (!_tileIds.empty())
    {
        // The kept tiles only name the offer: handing them out would give the same objects
        // to every use of the draft.
        for (const auto& kept : _tileIds)
        {
            if (kept == nullptr)
            {
                continue;
            }
            if (auto fresh = Catalogue::Get().TileById(kept->Id, provider))
            {
                offer.push_back(std::move(fresh));
            }
        }
        return offer;
    }
    const Hero* hero = ProviderHero(provider);
    if (hero == nullptr)
    {
        return offer;
    }
    const TilePredicate passes = _filter != nullptr
                                     ? TileFilter::AsPredicate(_filter)
                                     : TilePredicate([](game::Tile*) { return true; });
    return Catalogue::Get().RandomCardsForHero(hero->HeroClass, OFFER_SIZE, passes, _minRarity,
                                               nullptr);
}

bool DraftCard::HasAnythingToOffer() const
{
    if (!_tileIds.empty())
    {
        return std::any_of(_tileIds.begin(), _tileIds.end(),
                           [](const auto& kept) { return kept != nullptr && !kept->isTrap; });
    }
    const game::Tile* own = GetTile();
    const Hero* hero = ProviderHero(own != nullptr ? own->Provider : nullptr);
    if (hero == nullptr)
    {
        return false;
    }
    const TilePredicate filter = _filter != nullptr ? TileFilter::AsPredicate(_filter) : nullptr;
    // A drawn trap is taken out of the offer, so only other tiles count.
    const TilePredicate offerable = [&filter](game::Tile* tile)
    { return !tile->isTrap && (!filter || filter(tile)); };
    return Catalogue::Get().HasCardsForHero(hero->HeroClass, offerable, _minRarity);
}

bool DraftCard::CanThisTileActivate(game::Tile* tile) const
{
    return tile != GetTile() || HasAnythingToOffer();
}

std::string DraftCard::GetCantActivateReason() const
{
    return StringResource::Errors::TILE_NO_EFFECT;
}

void DraftCard::Apply()
{
    game::Tile* own = GetTile();
    std::vector<std::shared_ptr<game::Tile>> offer = OfferedTiles();
    std::erase_if(offer, [](const auto& tile) { return tile == nullptr || tile->isTrap; });
    if (offer.empty())
    {
        ToastPresenter::Get().ShowError(StringResource::Errors::TILE_NO_EFFECT, NOTICE_SECONDS);
        return;
    }
    for (const auto& tile : offer)
    {
        tile->Provider = own != nullptr ? own->Provider : tile->Provider;
    }
    const std::shared_ptr<DraftScreen> screen = DraftScreen::Create(DraftModel(offer));
    screen->Show();
    // Without an action of its own the draft puts the chosen tile into the belt for free.
    screen->onTakeTileAction = _onTakeTileAction ? _onTakeTileAction : [](game::Tile* tile) {
        TileUtil::AcquireTile(tile->shared_from_this(), true, true);
    };
    screen->customConfirmSfx = CustomConfirmSfx;
}

void DraftCard::RebindFixedTiles()
{
    for (const auto& tile : _tileIds)
    {
        if (tile == nullptr)
        {
            continue;
        }
        tile->Provider = &GlobalProvider::Provider();
        for (const auto& effect : tile->EffectsReadOnly())
        {
            effect->SetTile(tile.get());
        }
    }
}

} // namespace game
