#include "effects/items/confirmation/RequireConfirmationWithHealthCost.h"

#include "audio/Sounds.h"
#include "core/GlobalProvider.h"
#include "core/Provider.h"
#include "core/Timeline.h"
#include "core/assets/loaders/CoreUiAssetsLoader.h"
#include "effects/base/EffectContext.h"
#include "effects/items/ActionSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/DamageType.h"
#include "model/Hero.h"
#include "model/Tile.h"
#include "presenters/ActionViews.h"
#include "rules/DeathPredictor.h"
#include "rules/DungeonUtil.h"
#include "tasks/DealDamageTask.h"
#include "tasks/ExhaustTileTask.h"
#include "tasks/SelectTileInBeltTask.h"
#include "text/strings/Errors.h"

#include <algorithm>
#include <string>
#include <utility>

namespace game
{

namespace
{

Provider* LocatorOf(const Tile* tile)
{
    Provider* provider = ProviderOf(tile);
    return provider != nullptr ? provider : &GlobalProvider::Provider();
}

} // namespace

RequireConfirmationWithHealthCost::RequireConfirmationWithHealthCost() = default;

RequireConfirmationWithHealthCost::RequireConfirmationWithHealthCost(int healthCost)
    : _healthCost(actions::Constant(healthCost))
{
}

RequireConfirmationWithHealthCost::RequireConfirmationWithHealthCost(
    std::shared_ptr<IProvidesValue<int>> healthCost)
    : _healthCost(std::move(healthCost))
{
}

RequireConfirmationWithHealthCost::~RequireConfirmationWithHealthCost() = default;

void RequireConfirmationWithHealthCost::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_healthCost", _healthCost);
}

void RequireConfirmationWithHealthCost::OnActivate()
{
    Effect::OnActivate();
    const int cost = std::max(0, actions::ValueOr(_healthCost, 0));
    ShowButton(CoreUiAssetsLoader::ACCEPT_BUTTON_WITH_HEALTH_COST, "-" + std::to_string(cost),
               [this, cost] { PressStep(cost); });
    const Hero* hero = LocatorOf(GetTile())->GetHero();
    ActionViews::Get().ShowDeathIndicator(hero != nullptr && cost >= hero->CurrentHp());
}

void RequireConfirmationWithHealthCost::PressStep(int cost)
{
    if (DungeonUtil::IsCurrentDungeonCompleted() || IsInProgress())
    {
        return;
    }
    const std::shared_ptr<Tile> tile = KeepAlive(GetTile());
    Provider* provider = LocatorOf(tile.get());
    Hero* hero = provider->GetHero();
    if (tile == nullptr || hero == nullptr)
    {
        return;
    }
    ActionViews& views = ActionViews::Get();
    if (cost >= hero->CurrentHp())
    {
        views.ShowToast(StringResource::Errors::HEALTH_COST_NOT_ENOUGH);
        return;
    }
    MarkInProgress();
    Timeline& timeline = Timeline::Instance();
    timeline.QueueAction(
        [provider, cost]
        {
            if (Hero* payer = provider->GetHero())
            {
                DealDamageTask::Execute(payer, nullptr, cost, true, DamageType::Bleed, true);
            }
        });
    tile->ApplyEffects();
    timeline.QueueAction(std::make_shared<ExhaustTileTask>(tile, actions::CurrentBelt(), ""));
    Belt* belt = provider->GetBelt();
    AnnounceUse(belt);
    if (belt != nullptr)
    {
        timeline.QueueAction(std::make_shared<SelectTileInBeltTask>(tile, belt, false));
    }
    QueueNoLongerInProgress();
    const bool isOrdinary = !tile->IsCurse && tile->IsReplaceable;
    views.PlaySound(isOrdinary ? Sounds::COMBAT_SELF_DAMAGE : Sounds::CURSE_REMOVE);
    DeathPredictor::SyncBattle(provider);
}

} // namespace game
