#include "ui/shop/ShopPrice.h"

#include "core/View.h"
#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextLabel.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "model/CurrentRun.h"
#include "model/GameState.h"
#include "model/Tile.h"
#include "rules/ShopUtil.h"
#include "ui/art/ArtPalette.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/shop/ShopSheets.h"

#include <string>

namespace game
{
namespace
{

constexpr engine::Vec2 BUBBLE_SIZE{190.0f, 70.0f};
constexpr float PRICE_FONT_SIZE = 44.0f;
constexpr engine::Vec2 COUNTER_SIZE{240.0f, 84.0f};
constexpr float COUNTER_FONT_SIZE = 56.0f;
// A price that takes gems away, as a curse's removal does.
constexpr engine::Color COST_COLOR{0.94f, 0.42f, 0.38f, 1.0f};

engine::Tweens& TweensOf(engine::SceneObject& object)
{
    return object.Manager().GetEngine().GetTweens();
}

engine::TextLabel& Digits(engine::SceneManager& scenes, engine::SceneObject& parent,
                          engine::Vec2 size, float fontSize)
{
    return shop::AddLabel(scenes, parent, "ItemPrice", size, fontSize, ArtPalette::BONE);
}

// The gem and the number of a bubble or the counter, on a dark tab of the size.
void BuildTab(engine::SceneManager& scenes, engine::SceneObject& root, engine::Vec2 size,
              float fontSize, engine::Handle<engine::SceneObject>* content,
              engine::Handle<engine::SceneObject>* gem, engine::Handle<engine::TextLabel>& digits)
{
    engine::Image& tab =
        shop::AddSheet(scenes, root, "Content", "panel_dark", size, ArtPalette::SLATE);
    const float gemSize = size.y * 0.68f;
    // The gem and the digits ride on the body, so that a flipped body keeps them upright.
    engine::Image& stone = shop::AddSheet(scenes, tab.Object(), "Gem", "gem", {gemSize, gemSize},
                                          engine::Color::White());
    stone.Object().GetTransform().SetLocalPosition({-size.x * 0.25f, 0.0f, 0.0f});
    engine::TextLabel& price = Digits(scenes, tab.Object(), {size.x * 0.62f, size.y}, fontSize);
    price.Object().GetTransform().SetLocalPosition({size.x * 0.16f, 0.0f, 0.0f});
    if (content != nullptr)
    {
        *content = tab.Object();
    }
    if (gem != nullptr)
    {
        *gem = stone.Object();
    }
    digits = price;
}

} // namespace

engine::SceneObject& ShopPriceBubble::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(DungeonPrefabAssets::SHOP_PRICE_BUBBLE);
    root.AddComponent<engine::RectTransform>().SetSizeDelta(BUBBLE_SIZE);
    auto& bubble = root.AddComponent<ShopPriceBubble>();
    BuildTab(scenes, root, BUBBLE_SIZE, PRICE_FONT_SIZE, &bubble.Content, &bubble.Gem,
             bubble.ItemPrice);
    return root;
}

ShopPriceBubble* ShopPriceBubble::Create(std::shared_ptr<Tile> item, engine::Vec3 adjustment,
                                         bool flip)
{
    auto* bubble = ChromeTemplates::Take<ShopPriceBubble>(
        Assets::DungeonTemplatesLoader, DungeonPrefabAssets::SHOP_PRICE_BUBBLE, "price bubble");
    if (bubble == nullptr)
    {
        return nullptr;
    }
    bubble->Data = std::move(item);
    bubble->Parent = nullptr;
    bubble->Adjustment = adjustment;
    bubble->IsFlipped = flip;
    bubble->Object().SetActive(false);
    return bubble;
}

ShopPriceBubble* ShopPriceBubble::Create(engine::SceneObject& parent, int price,
                                         engine::Vec3 adjustment, bool flip)
{
    ShopPriceBubble* bubble = Create(nullptr, adjustment, flip);
    if (bubble != nullptr)
    {
        bubble->Parent = parent;
        bubble->_price = price;
        if (engine::TextLabel* digits = bubble->ItemPrice.Get())
        {
            digits->SetText(std::to_string(price));
            digits->SetColor(price < 0 ? COST_COLOR : ArtPalette::BONE);
        }
    }
    return bubble;
}

void ShopPriceBubble::Sync()
{
    if (Data == nullptr)
    {
        return;
    }
    _price = ShopUtil::CostForTile(*Data);
    if (engine::TextLabel* digits = ItemPrice.Get())
    {
        digits->SetText(std::to_string(_price));
        digits->SetColor(ArtPalette::BONE);
    }
}

ShopPriceBubble& ShopPriceBubble::Show(double delaySeconds)
{
    Sync();
    const float s = IsFlipped ? -1.0f : 1.0f;
    if (engine::SceneObject* content = Content.Get())
    {
        content->GetTransform().SetLocalScale({s, 1.0f, 1.0f});
    }
    if (engine::SceneObject* gem = Gem.Get())
    {
        gem->GetTransform().SetLocalScale({1.0f, s, 1.0f});
    }
    if (engine::TextLabel* digits = ItemPrice.Get())
    {
        digits->Object().GetTransform().SetLocalScale({1.0f, s, 1.0f});
    }
    engine::SceneObject& object = Object();
    object.SetActive(true);
    object.GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    engine::SceneObject* parent = Parent.Get();
    if (Data != nullptr && Data->GetView() != nullptr)
    {
        parent = &Data->GetView()->Object();
    }
    if (parent != nullptr)
    {
        object.SetParent(parent, false);
    }
    object.SetAsLastSibling();
    object.GetTransform().SetLocalPosition(Adjustment);
    engine::Tweens& tweens = TweensOf(object);
    tweens.Kill(object);
    engine::ScaleTo(tweens, object, engine::Vec3{s, s, s}, SHOW_SECONDS)
        .SetEase(engine::Ease::OutBounce)
        .SetDelay(delaySeconds)
        .SetIgnoreTimeScale(true);
    return *this;
}

engine::TweenHandle ShopPriceBubble::Dismiss(float durationMultiplier)
{
    engine::SceneObject& object = Object();
    engine::Tweens& tweens = TweensOf(object);
    tweens.Kill(object);
    if (durationMultiplier <= 0.0f || !object.IsActiveSelf())
    {
        object.SetActive(false);
        return {};
    }
    const engine::Handle<engine::SceneObject> handle(&object);
    return engine::ScaleTo(tweens, object, engine::Vec3{0.0f, 0.0f, 0.0f},
                           DISMISS_SECONDS * static_cast<double>(durationMultiplier))
        .SetEase(engine::Ease::InQuart)
        .OnComplete(
            [handle]
            {
                if (engine::SceneObject* live = handle.Get())
                {
                    live->SetActive(false);
                }
            });
}

void ShopPriceBehavior::OnStart()
{
    ShopPriceBubble* bubble = ShopPriceBubble::Create(Object(), Price, Adjustment, false);
    if (bubble != nullptr)
    {
        bubble->Show();
    }
    _bubble = bubble;
}

void ShopPriceBehavior::OnDisable()
{
    if (ShopPriceBubble* bubble = _bubble.Get())
    {
        bubble->Object().SetActive(false);
    }
    _bubble = nullptr;
    Object().Manager().Destroy(*this);
}

engine::SceneObject& GemCounterView::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(DungeonPrefabAssets::GEM_COUNTER);
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta(COUNTER_SIZE);
    auto& counter = root.AddComponent<GemCounterView>();
    BuildTab(scenes, root, COUNTER_SIZE, COUNTER_FONT_SIZE, nullptr, nullptr, counter.Value);
    return root;
}

GemCounterView* GemCounterView::Create()
{
    if (GemCounterView* live = _instance.Get())
    {
        return live;
    }
    auto* counter = ChromeTemplates::Take<GemCounterView>(
        Assets::DungeonTemplatesLoader, DungeonPrefabAssets::GEM_COUNTER, "gem counter");
    _instance = counter;
    return counter;
}

GemCounterView& GemCounterView::Show()
{
    engine::SceneObject& object = Object();
    if (const ViewLocator* directory = ViewLocator::Instance())
    {
        if (engine::SceneObject* canvas = directory->UiSpaceCanvasObject())
        {
            object.SetParent(canvas, false);
        }
    }
    object.SetActive(true);
    object.SetAsLastSibling();
    object.GetTransform().SetLocalScale(engine::Vec3::One());
    Unsubscribe();
    if (GameState* meta = CurrentRun::Meta())
    {
        const engine::Handle<GemCounterView> self(this);
        _gemsUpdated = meta->GemsUpdated.Subscribe(
            [self](int gems)
            {
                if (GemCounterView* live = self.Get())
                {
                    if (engine::TextLabel* value = live->Value.Get())
                    {
                        value->SetText(std::to_string(gems));
                    }
                }
            });
        _isSubscribed = true;
    }
    if (auto* rect = object.GetComponent<engine::RectTransform>())
    {
        rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        rect->SetPivot({0.5f, 1.0f});
        rect->SetAnchoredPosition({0.0f, -TOP_MARGIN});
    }
    Sync();
    return *this;
}

void GemCounterView::Sync()
{
    const GameState* meta = CurrentRun::Meta();
    if (engine::TextLabel* value = Value.Get())
    {
        value->SetText(std::to_string(meta != nullptr ? meta->Gems() : 0));
    }
}

void GemCounterView::Unsubscribe()
{
    if (_isSubscribed)
    {
        if (GameState* meta = CurrentRun::Meta())
        {
            meta->GemsUpdated.Unsubscribe(_gemsUpdated);
        }
        _isSubscribed = false;
    }
}

void GemCounterView::Dismiss()
{
    if (GemCounterView* live = _instance.Get())
    {
        live->Unsubscribe();
        live->Object().SetActive(false);
    }
    _instance = nullptr;
}

void GemCounterView::OnDestroy()
{
    Unsubscribe();
}

} // namespace game
