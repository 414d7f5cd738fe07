#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/tween/Tween.h"

#include <memory>

namespace engine
{
class SceneManager;
class SceneObject;
class TextLabel;
} // namespace engine

namespace game
{

class Tile;

// A price in a small bubble, a gem beside the number: over a card for sale (its price follows
// the card's cost) or over anything with a fixed price. It pops up with a bounce and shrinks
// away; a flipped bubble hangs below what it prices, its gem and digits still upright.
class ShopPriceBubble final : public engine::Component
{
public:
    static constexpr double SHOW_SECONDS = 0.5;
    static constexpr double DISMISS_SECONDS = 0.2;

    // A bubble of the "shop-price-bubble" template; none, with the error logged, without it.
    static ShopPriceBubble* Create(std::shared_ptr<Tile> item, engine::Vec3 adjustment, bool flip);
    static ShopPriceBubble* Create(engine::SceneObject& parent, int price, engine::Vec3 adjustment,
                                   bool flip);
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    void Sync();
    // Pops the bubble up on its card (or its parent), after the delay in real time.
    ShopPriceBubble& Show(double delaySeconds = 0.0);
    // Shrinks it away in DISMISS_SECONDS times the multiplier and turns it off; 0 does it at once.
    engine::TweenHandle Dismiss(float durationMultiplier);
    int Price() const { return _price; }

    engine::Handle<engine::SceneObject> Content;
    engine::Handle<engine::SceneObject> Gem;
    engine::Handle<engine::TextLabel> ItemPrice;
    std::shared_ptr<Tile> Data;
    engine::Handle<engine::SceneObject> Parent;
    bool IsFlipped = false;
    engine::Vec3 Adjustment{};

private:
    int _price = 0;
};

// Shows a fixed price in a bubble over its own object while the object is on; when the
// object turns off the bubble goes and this component with it.
class ShopPriceBehavior final : public engine::Component
{
public:
    int Price = 0;
    // Where the bubble sits from the object's centre.
    engine::Vec3 Adjustment{};
    ShopPriceBubble* Bubble() const { return _bubble.Get(); }

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    engine::Handle<ShopPriceBubble> _bubble;
};

// The run's gems at the top of the interface while the shop is open; it follows every change
// of the gems. One counter lives at a time.
class GemCounterView final : public engine::Component
{
public:
    static constexpr float TOP_MARGIN = 30.0f;

    static GemCounterView* Instance() { return _instance.Get(); }
    // The live counter, or a new one from the "gem-counter" template.
    static GemCounterView* Create();
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);
    GemCounterView& Show();
    void Sync();
    static void Dismiss();

    engine::Handle<engine::TextLabel> Value;

protected:
    void OnStart() override { Sync(); }
    void OnDestroy() override;

private:
    void Unsubscribe();

    static inline engine::Handle<GemCounterView> _instance;
    engine::EventToken _gemsUpdated;
    bool _isSubscribed = false;
};

} // namespace game
