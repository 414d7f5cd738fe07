#pragma once

#include "core/StackableUi.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

#include <functional>

namespace engine
{
class SceneManager;
class SceneObject;
class TextGraphic;
} // namespace engine

namespace game
{

class Monster;
class OkCancelBottomBar;
class ThreeLineText;

// A boss's title card: its decorated name slides down from above, its quote up from below, and
// an OK bar waits. Space or Return (or OK) closes it; Escape does not.
class BossIntroScene final : public engine::Component, public StackableUi
{
public:
    static constexpr float SLIDE_DISTANCE = 2000.0f;
    static constexpr double SLIDE_SECONDS = 0.3;

    // A card from the pool for the boss, not yet shown; none (with the error logged) when the
    // template cannot give one.
    static BossIntroScene* Create(Monster& boss);
    // Run each time the pool hands the card out again: the previous boss's name widget goes
    // back to the pool, and the texts return to where they rest.
    void Recycle();
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    BossIntroScene& Sync();
    BossIntroScene& Show();
    void Dismiss();

    void OnDismiss() override { Dismiss(); }
    void OnGainFocus() override;
    void OnLoseFocus() override;
    bool IsDismissable() override { return false; }
    bool PopAutomaticallyOnDismiss() override { return false; }
    engine::SceneObject* GetGameObject() override { return &Object(); }
    void OnKeyPress(engine::KeyCode keyCode) override;

    // The boss's decorated name, a word a line.
    ThreeLineText* Name() const;
    engine::TextGraphic* Quote() const;
    Monster* Boss() const { return _boss; }

    engine::Handle<OkCancelBottomBar> Bar;
    std::function<void()> OnDismissAction;

private:
    Monster* _boss = nullptr;
    engine::Handle<engine::SceneObject> _nameAnchor;
    engine::Handle<ThreeLineText> _name;
    engine::Handle<engine::TextGraphic> _quote;
    engine::Vec3 _originalNameAnchorPosition;
    engine::Vec3 _originalQuotePosition;
    bool _isOpen = false;
};

} // namespace game
