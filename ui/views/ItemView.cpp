#include "ui/views/ItemView.h"

#include "core/GlobalProvider.h"
#include "core/Provider.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "core/assets/Assets.h"
#include "core/assets/BaseAssetLoader.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/assets/AssetPack.h"
#include "engine/render/Image.h"
#include "engine/text/TextGraphic.h"
#include "engine/tween/Tweens.h"
#include "model/Belt.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Item.h"
#include "rules/BeltUtil.h"
#include "rules/Numbers.h"
#include "tasks/AddTileToBeltFromBoardTask.h"
#include "tasks/DiscardItemFromBoardTask.h"
#include "text/StringResource.h"
#include "ui/views/ItemLevelRenderer.h"
#include "ui/views/PrimaryAttributeRenderer.h"
#include "ui/views/TileRenderers.h"
#include "ui/views/ViewArt.h"

#include <algorithm>

namespace game
{
namespace
{

constexpr engine::Color DIMMED{0.3f, 0.3f, 0.3f, 1.0f};
constexpr engine::Color USED_CHARGE{0.4f, 0.4f, 0.4f, 1.0f};

std::shared_ptr<Tile> Shared(Tile* tile)
{
    return tile != nullptr ? tile->shared_from_this() : nullptr;
}

} // namespace

ItemView& ItemView::Create()
{
    engine::SceneObject& object =
        Assets::CoreUiAssets.CreateGameObject(CoreUiAssetsLoader::ITEM_TILE, true);
    auto* view = object.GetComponent<ItemView>();
    if (view == nullptr)
    {
        throw engine::AssetNotFoundError(std::string("template \"") +
                                         CoreUiAssetsLoader::ITEM_TILE + "\" has no item view");
    }
    view->Recycle();
    object.Manager().GetEngine().GetTweens().Kill(object, false);
    return *view;
}

Item* ItemView::GetItem() const
{
    Tile* tile = GetTile();
    return tile != nullptr ? tile->AsItem() : nullptr;
}

void ItemView::Attach(ViewModel* data)
{
    UnsubscribeFromDurability();
    TileView::Attach(data);
    BaseAssetLoader::CleanupAddedComponents(Object(), this);
    ItemLevelRenderer::AddTo(*this);
    DataAttached.Raise(*this);
    SubscribeToDurability();
}

void ItemView::Detach()
{
    UnsubscribeFromDurability();
    TileView::Detach();
}

void ItemView::SubscribeToDurability()
{
    Item* item = GetItem();
    if (item == nullptr || item->Durability == nullptr)
    {
        return;
    }
    _durabilityOwner = item;
    _durabilityToken = item->Durability->Updated.Subscribe([this](int) { Sync(); });
}

void ItemView::UnsubscribeFromDurability()
{
    // A destroyed item has cleared Data already and took its event with it.
    if (_durabilityOwner != nullptr && GetItem() == _durabilityOwner &&
        _durabilityOwner->Durability != nullptr)
    {
        _durabilityOwner->Durability->Updated.Unsubscribe(_durabilityToken);
    }
    _durabilityOwner = nullptr;
    _durabilityToken = {};
}

void ItemView::SyncDurability(const Item& item)
{
    ViewArt::Show(DurabilityContainer.Get(), true);
    const int max = item.Durability != nullptr ? item.Durability->Max() : Numbers::INFINITE;
    const int current = item.Durability != nullptr ? item.Durability->Current() : max;
    const int pips = static_cast<int>(DurabilityIcons.size());
    // A finite maximum above the pips the template holds shows as many as there are.
    const int shown = max == Numbers::INFINITE ? 0 : std::clamp(max, 0, pips);
    const int used = std::clamp(max - current, 0, shown);
    for (int i = 0; i < pips; ++i)
    {
        engine::Image* pip = DurabilityIcons[static_cast<std::size_t>(i)].Get();
        const int firstShown = pips - shown;
        const bool isShown = i >= firstShown;
        ViewArt::Show(pip, isShown);
        if (isShown)
        {
            ViewArt::SetColor(pip, i - firstShown < used ? USED_CHARGE : engine::Color::White());
        }
    }
}

void ItemView::Sync()
{
    Item* item = GetItem();
    if (item == nullptr)
    {
        TileView::Sync();
        return;
    }
    SyncName(*item);
    if (!item->Sprite.empty())
    {
        ViewArt::Show(Sprite.Get(), true);
        ViewArt::SetSprite(Sprite.Get(), Assets::ASSET_BUNDLE_ITEMS, item->Sprite);
    }
    else
    {
        ViewArt::Show(Sprite.Get(), false);
    }
    SyncDurability(*item);
    if (const DungeonState* dungeon = CurrentRun::Dungeon())
    {
        const bool isProhibited = dungeon->Belt != nullptr && dungeon->Hero != nullptr &&
                                  dungeon->Belt->ContainsTile(item) &&
                                  !BeltUtil::CanActivateTile(*dungeon->Hero, *item, *dungeon->Belt);
        ViewArt::Show(ProhibitedOverlay.Get(), isProhibited);
    }
    if (auto* level = Object().GetComponent<ItemLevelRenderer>())
    {
        level->Sync();
    }
    if (auto* primary = Object().GetComponent<PrimaryAttributeRenderer>())
    {
        primary->Sync();
    }
    if (item->Provider != nullptr)
    {
        if (GameState* meta = item->Provider->Meta())
        {
            for (const auto& effect : std::vector(meta->GlobalEffectsReadOnly()))
            {
                effect->ModifyTileView(this);
            }
        }
    }
    TileView::Sync();
}

void ItemView::Dim(bool shouldDim)
{
    ViewArt::SetColor(Sprite.Get(), shouldDim ? DIMMED : engine::Color::White());
}

void ItemView::RightActionSelected()
{
    if (Item* item = GetItem())
    {
        Timeline::Instance().QueueAction(
            std::make_shared<AddTileToBeltFromBoardTask>(Shared(item), false));
    }
}

void ItemView::LeftActionSelected()
{
    Item* item = GetItem();
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (item == nullptr || dungeon == nullptr)
    {
        return;
    }
    Timeline::Instance().QueueAction(std::make_shared<DiscardItemFromBoardTask>(
        dungeon->Board.get(), Shared(item), nullptr, nullptr));
}

std::string ItemView::GetLeftActionButtonText() const
{
    return StringResource::DISCARD;
}

std::string ItemView::GetRightActionButtonText() const
{
    return StringResource::TAKE;
}

void ItemView::OnFinishedAddingToBelt()
{
    if (auto* level = Object().GetComponent<ItemLevelRenderer>())
    {
        level->Sync();
    }
}

void ItemView::Recycle()
{
    UnsubscribeFromDurability();
    ViewArt::SetText(NameText.Get(), {});
    ViewArt::Show(ProhibitedOverlay.Get(), false);
    ViewArt::Show(SelectionArrow.Get(), false);
    ViewArt::SetColor(Sprite.Get(), engine::Color::White());
    BaseAssetLoader::CleanupAddedComponents(Object(), this);
}

void ItemView::ShowUnidentified()
{
    ViewArt::SetSprite(Sprite.Get(), Assets::ASSET_BUNDLE_ITEMS, ItemAssetLoader::Unidentified);
    ViewArt::Show(DurabilityContainer.Get(), false);
    ViewArt::Show(PrimaryAttributeContainer.Get(), false);
}

PrimaryAttributeType ItemView::GetPrimaryAttributeType() const
{
    const Item* item = GetItem();
    return item != nullptr ? item->PrimaryAttribute : PrimaryAttributeType::None;
}

std::string ItemView::GetPrimaryAttributeValue() const
{
    const Item* item = GetItem();
    if (item == nullptr)
    {
        return {};
    }
    if (item->ItemType == ItemType::Attack)
    {
        return std::to_string(item->DamageAmount());
    }
    if (item->ItemType == ItemType::Armor)
    {
        return std::to_string(item->BlockAdded());
    }
    const auto& effects = item->EffectsReadOnly();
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

void ItemView::ShowAllFields()
{
    Object().AddComponent<ShowItemInfoRenderer>();
}

} // namespace game
