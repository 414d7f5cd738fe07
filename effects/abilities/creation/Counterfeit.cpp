#include "effects/abilities/creation/Counterfeit.h"

#include "audio/Sounds.h"
#include "core/ActionTask.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "effects/abilities/AbilitySupport.h"
#include "effects/abilities/creation/Conjuring.h"
#include "effects/items/gold/CostReduction.h"
#include "model/Board.h"
#include "model/Item.h"
#include "model/TileExt.h"
#include "presenters/BoardPresenter.h"
#include "text/strings/Errors.h"

#include <memory>
#include <string>

namespace game
{

Counterfeit::Counterfeit() = default;

Counterfeit::~Counterfeit() = default;

bool Counterfeit::Apply(game::Tile* target)
{
    Item* item = target != nullptr ? target->AsItem() : nullptr;
    if (item == nullptr)
    {
        return false;
    }
    abilities::PlaySound(Sounds::CREATE_ABILITY_MAGICALLY);
    const std::shared_ptr<game::Tile> forgery = TileExt::Clone(target);
    if (forgery == nullptr)
    {
        return true;
    }
    if (Item* forged = forgery->AsItem(); forged != nullptr && forged->Durability != nullptr)
    {
        forged->Durability->Set(1);
    }
    forgery->AddEffect(std::make_shared<CostReduction>(COST_REDUCTION));
    BoardPresenter::Get().ReleaseTileView(*forgery);
    BoardPresenter::Get().HideTileView(*forgery);
    const engine::Vec3 position = conjuring::ViewPosition(*target);
    const std::shared_ptr<game::Tile> kept = target->shared_from_this();
    for (int i = 0; i < COPIES; ++i)
    {
        Timeline::Instance().QueueAction(std::make_shared<ActionTask>(
            [kept]
            {
                abilities::PlaySound(Sounds::CREATE_ABILITY_MAGICALLY);
                abilities::ShowFx(kept.get(), EffectsAssets::MAGICAL_EFFECT);
            }));
        conjuring::QueueSpawnIntoDeck(forgery, position, "");
        conjuring::QueueRefill("");
    }
    return true;
}

Effect::TileList Counterfeit::ValidTargets() const
{
    const Board* board = abilities::BoardOf(GetTile());
    return board != nullptr ? board->AllItems() : TileList{};
}

bool Counterfeit::CanThisTileActivate(game::Tile* /*tile*/) const
{
    return !ValidTargets().empty();
}

std::string Counterfeit::GetCantActivateReason() const
{
    return StringResource::Errors::NO_VALID_TARGETS_ABILITY;
}

} // namespace game
