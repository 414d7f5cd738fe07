#include "effects/abilities/reshuffle/Boast.h"

#include "audio/Sounds.h"
#include "core/ActionTask.h"
#include "core/Deck.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "core/WaitTask.h"
#include "effects/abilities/AbilitySupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Hero.h"
#include "model/Tile.h"
#include "rules/TileUtil.h"
#include "text/StringResource.h"
#include "text/strings/Abilities.h"

#include <memory>

namespace game
{

Boast::Boast()
{
    SetAction([this](game::Tile* tile) { HandleTileReachedBottom(tile); });
}

Boast::~Boast() = default;

void Boast::Describe(engine::ObjectMapper& mapper)
{
    OnMoveToBottomRowAction::Describe(mapper);
    mapper.Field("_amount", _amount);
}

void Boast::OnTileAcquired(game::Tile* tile)
{
    if (tile == nullptr || tile != GetTile())
    {
        return;
    }
    abilities::PlaySound(Sounds::INCREASE_BASE_HEALTH);
    if (Hero* hero = abilities::HeroOf(tile))
    {
        hero->Hp->UpdateBonusMax(_amount);
        hero->Hp->Update(_amount);
        hero->RequestSync();
    }
}

void Boast::HandleTileReachedBottom(game::Tile* tile)
{
    _amount += BONUS_AMOUNT;
    abilities::PlaySound(Sounds::BOAST);
    const Deck<game::Tile>* deck = abilities::DeckOf(tile);
    if (tile == nullptr || deck == nullptr || deck->CardsReadOnly().empty())
    {
        return;
    }
    const std::shared_ptr<game::Tile> kept = tile->shared_from_this();
    Timeline& timeline = Timeline::Instance();
    timeline.QueueAction(std::make_shared<WaitTask>(PUT_BACK_PAUSE));
    timeline.QueueAction(std::make_shared<ActionTask>(
        [kept] { TileUtil::RemoveFromBoardAndPutBackIntoDeckWithAnimation(kept); }));
}

void Boast::OnAddedToDungeon(game::Tile* /*tile*/)
{
    if (OnThisTileDidMove)
    {
        OnThisTileDidMove();
    }
}

std::string Boast::Description() const
{
    const std::string& text = _amount > BASE_AMOUNT
                                  ? StringResource::Abilities::BOAST_EMPOWERED_DESCRIPTION
                                  : StringResource::Abilities::BOAST_DESCRIPTION;
    return StringResource::Format(text, _amount, BONUS_AMOUNT);
}

std::string Boast::PrimaryAttributeString() const
{
    return abilities::Plus(_amount);
}

} // namespace game
