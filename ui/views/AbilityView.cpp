#include "ui/views/AbilityView.h"

#include "audio/Sounds.h"
#include "core/Provider.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "core/assets/Assets.h"
#include "core/assets/BaseAssetLoader.h"
#include "core/assets/ReusableAsset.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/assets/AssetPack.h"
#include "engine/render/Image.h"
#include "engine/text/TextGraphic.h"
#include "engine/tween/Tweens.h"
#include "model/Ability.h"
#include "model/Belt.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "rules/BeltManager.h"
#include "rules/BeltUtil.h"
#include "rules/Numbers.h"
#include "tasks/AddTileToBeltFromBoardTask.h"
#include "tasks/DiscardItemFromBoardTask.h"
#include "text/Colors.h"
#include "text/StringResource.h"
#include "ui/views/AbilityBoardRenderer.h"
#include "ui/views/PrimaryAttributeRenderer.h"
#include "ui/views/Prohibited.h"
#include "ui/views/TileRenderers.h"
#include "ui/views/ViewArt.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace game
{
namespace
{

constexpr engine::Color DIMMED{0.3f, 0.3f, 0.3f, 1.0f};
// The ability frame is blue; these tints turn it the colour of the card's kind.
constexpr engine::Color CURSE_FRAME{1.0f, 0.55f, 0.85f, 1.0f};
constexpr engine::Color BLESSING_FRAME{1.0f, 1.0f, 0.55f, 1.0f};
constexpr engine::Color FIXED_FRAME{0.7f, 0.7f, 0.7f, 1.0f};

std::shared_ptr<Tile> Shared(Tile* tile)
{
    return tile != nullptr ? tile->shared_from_this() : nullptr;
}

} // namespace

AbilityView& AbilityView::Create()
{
    engine::SceneObject& object =
        Assets::CoreUiAssets.CreateGameObject(CoreUiAssetsLoader::ABILITY_TILE, true);
    auto* view = object.GetComponent<AbilityView>();
    if (view == nullptr)
    {
        throw engine::AssetNotFoundError(std::string("template \"") +
                                         CoreUiAssetsLoader::ABILITY_TILE +
                                         "\" has no ability view");
    }
    object.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    auto* reusable = object.GetComponent<ReusableAsset>();
    if (reusable == nullptr)
    {
        reusable = &object.AddComponent<ReusableAsset>();
        reusable->DoReuse().Subscribe([reusable] { reusable->TriggerReuseAction(); });
    }
    engine::Handle<AbilityView> handle(view);
    reusable->SetOnReuse(
        [handle]
        {
            if (AbilityView* reused = handle.Get())
            {
                BaseAssetLoader::CleanupAddedComponents(reused->Object(), reused);
            }
        });
    object.Manager().GetEngine().GetTweens().Kill(object, false);
    return *view;
}

Ability* AbilityView::GetAbility() const
{
    Tile* tile = GetTile();
    return tile != nullptr ? tile->AsAbility() : nullptr;
}

void AbilityView::UnsubscribeFromAcquired()
{
    if (_acquiredOwner != nullptr && GetAbility() == _acquiredOwner)
    {
        _acquiredOwner->Acquired.Unsubscribe(_acquiredToken);
    }
    _acquiredOwner = nullptr;
    _acquiredToken = {};
}

void AbilityView::Attach(ViewModel* data)
{
    UnsubscribeFromAcquired();
    TileView::Attach(data);
    BaseAssetLoader::CleanupAddedComponents(Object(), this);
    DataAttached.Raise(*this);
    // From now on this view is the take's one listener: whatever an earlier view or renderer
    // of the ability left behind would otherwise go on drawing a card that is not theirs.
    if (Ability* ability = GetAbility())
    {
        ability->ClearAcquiredHandler();
        _acquiredOwner = ability;
        _acquiredToken = ability->Acquired.Subscribe([this](Tile*) { Sync(); });
    }
}

void AbilityView::Detach()
{
    UnsubscribeFromAcquired();
    TileView::Detach();
}

void AbilityView::OnDestroy()
{
    // A view going with its ability takes every listener of the take along; one whose ability
    // has moved on to another view leaves that view listening.
    Ability* ability = GetAbility();
    if (ability != nullptr && ability->GetView() == this)
    {
        ability->ClearAcquiredHandler();
        _acquiredOwner = nullptr;
        _acquiredToken = {};
    }
    UnsubscribeFromAcquired();
    TileView::OnDestroy();
}

void AbilityView::Sync()
{
    SyncWith(GetAbility(), true);
}

void AbilityView::SyncWith(Tile* data, bool showProhibited)
{
    Ability* ability = data != nullptr ? data->AsAbility() : nullptr;
    if (ability == nullptr)
    {
        TileView::Sync();
        return;
    }
    SyncName(*ability);
    const int adjusted = ability->GetAdjustedGoldCost();
    ViewArt::SetText(CostText.Get(), std::to_string(adjusted));
    const int recharge = ability->RechargeCount();
    if (recharge != 0)
    {
        ShowRechargeOverlay(recharge);
    }
    else
    {
        HideRechargeOverlay();
    }
    ViewArt::SetColor(AbilityTint.Get(), ability->BackgroundTint);
    if (ViewArt::SetSprite(Icon.Get(), Assets::ASSET_BUNDLE_ABILITIES, ability->Sprite))
    {
        ViewArt::SetColor(Icon.Get(), ability->SpriteColor);
    }
    const bool isFixed = ability->IsCurse || ability->IsBlessing || !ability->IsReplaceable;
    ViewArt::SetSprite(Background.Get(), Assets::ASSET_BUNDLE_CORE_UI,
                       isFixed ? CoreUiAssetsLoader::CurseTile
                               : CoreUiAssetsLoader::AbilityTileBackground);
    ViewArt::SetColor(Frame.Get(), ability->IsCurse      ? CURSE_FRAME
                                   : ability->IsBlessing ? BLESSING_FRAME
                                   : isFixed             ? FIXED_FRAME
                                                         : engine::Color::White());
    if (ability->IsAcquired)
    {
        ViewArt::Show(CostText.Get(), false);
        ViewArt::Show(CostIcon.Get(), false);
    }
    ViewArt::Show(AbilityTint.Get(), true);
    ViewArt::SetColor(CostText.Get(), adjusted < ability->Cost   ? Colors::Text::CostDecreased
                                      : adjusted > ability->Cost ? Colors::Text::CostIncreased
                                                                 : Colors::Text::DarkBrownText);
    ViewArt::Show(CostContainer.Get(), !ability->HideGoldCost);
    ViewArt::Show(InfinitySymbol.Get(), ability->Durability != nullptr &&
                                            ability->Durability->Max() == Numbers::INFINITE);
    if (recharge == 0)
    {
        if (const DungeonState* dungeon = CurrentRun::Dungeon())
        {
            const Belt* belt = BeltManager::Instance().CurrentBelt();
            belt = belt != nullptr ? belt : dungeon->Belt.get();
            if (belt != nullptr && dungeon->Hero != nullptr && belt->ContainsTile(ability))
            {
                const bool canActivate = BeltUtil::CanActivateTile(*dungeon->Hero, *ability, *belt);
                if (!canActivate && showProhibited)
                {
                    Prohibited::AddTo(*this);
                }
                else if (canActivate)
                {
                    Prohibited::RemoveFrom(*this);
                }
            }
        }
    }
    ViewArt::Show(blessingFx.Get(), ability->IsBlessing);
    ViewArt::Show(curseFx.Get(), ability->IsCurse);
    if (auto* board = Object().GetComponent<AbilityBoardRenderer>())
    {
        board->Sync();
    }
    if (auto* primary = Object().GetComponent<PrimaryAttributeRenderer>())
    {
        primary->SyncWith(*ability);
    }
    if (ability->Provider != nullptr)
    {
        if (GameState* meta = ability->Provider->Meta())
        {
            for (const auto& effect : std::vector(meta->GlobalEffectsReadOnly()))
            {
                effect->ModifyTileView(this);
            }
        }
    }
    TileView::Sync();
}

void AbilityView::Dim(bool shouldDim)
{
    ViewArt::SetColor(Background.Get(), shouldDim ? DIMMED : engine::Color::White());
    ViewArt::SetColor(
        Icon.Get(), shouldDim ? DIMMED : Colors::Ability::DefaultAbilityIconColor.WithAlpha(1.0f));
}

void AbilityView::RightActionSelected()
{
    if (Ability* ability = GetAbility())
    {
        Timeline::Instance().QueueAction(
            std::make_shared<AddTileToBeltFromBoardTask>(Shared(ability), false));
    }
}

void AbilityView::LeftActionSelected()
{
    Ability* ability = GetAbility();
    DungeonState* dungeon = CurrentRun::Dungeon();
    Sounds::PlayVelkinVo(Sounds::Velkin::VO_DISCARD_TILE);
    if (ability == nullptr || dungeon == nullptr)
    {
        return;
    }
    Timeline::Instance().QueueAction(std::make_shared<DiscardItemFromBoardTask>(
        dungeon->Board.get(), Shared(ability), nullptr, nullptr));
}

std::string AbilityView::GetLeftActionButtonText() const
{
    return StringResource::DISCARD;
}

std::string AbilityView::GetRightActionButtonText() const
{
    return StringResource::TAKE;
}

void AbilityView::SetRaycastEnabled(bool isEnabled)
{
    if (engine::Image* background = Background.Get())
    {
        background->SetRaycastTarget(isEnabled);
    }
}

void AbilityView::ShowRechargeOverlay(int amount)
{
    ViewArt::Show(RechargeOverlay.Get(), true);
    ViewArt::SetText(RechargeText.Get(), std::to_string(amount));
}

void AbilityView::HideRechargeOverlay()
{
    ViewArt::Show(RechargeOverlay.Get(), false);
}

void AbilityView::Recycle()
{
    BaseAssetLoader::CleanupAddedComponents(Object(), this);
    ViewArt::SetText(NameText.Get(), {});
    ViewArt::Show(CostContainer.Get(), true);
    ViewArt::Show(CostIcon.Get(), true);
    ViewArt::Show(CostText.Get(), true);
    ViewArt::Show(SelectionArrow.Get(), false);
}

void AbilityView::ShowUnidentified()
{
    ViewArt::SetSprite(Icon.Get(), Assets::ASSET_BUNDLE_ABILITIES,
                       AbilityAssetLoader::Unidentified);
    ViewArt::Show(AbilityTint.Get(), false);
    ViewArt::Show(InfinitySymbol.Get(), false);
    ViewArt::Show(PrimaryAttributeContainer.Get(), false);
}

PrimaryAttributeType AbilityView::GetPrimaryAttributeType() const
{
    const Ability* ability = GetAbility();
    return ability != nullptr ? ability->PrimaryAttribute : PrimaryAttributeType::None;
}

engine::SceneObject* AbilityView::GetDurabilityContainer() const
{
    throw std::logic_error("not implemented");
}

std::string AbilityView::GetPrimaryAttributeValue() const
{
    const Ability* ability = GetAbility();
    if (ability == nullptr)
    {
        return {};
    }
    const auto& effects = ability->EffectsReadOnly();
    for (auto it = effects.rbegin(); it != effects.rend(); ++it)
    {
        std::string text = (*it)->PrimaryAttributeString();
        if (!text.empty())
        {
            return text;
        }
    }
    return {};
}

void AbilityView::ShowAllFields()
{
    Object().AddComponent<ShowAbilityInfoRenderer>();
}

} // namespace game
