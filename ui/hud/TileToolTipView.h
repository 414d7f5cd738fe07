#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/tween/Tween.h"
#include "presenters/TileToolTip.h"

#include <memory>
#include <string>

namespace engine
{
class CanvasGroup;
class RichTextLabel;
class SceneManager;
class SceneObject;
class TextGraphic;
} // namespace engine

namespace game
{

// The drawn tooltip: a title over a rich-text description on a parchment panel near the top of
// the screen (lower down during a battle, clear of the fight). After a moment it opens the
// keyword panel for the links of its description, and closes with a short fade when its time
// is up.
class TileToolTipView final : public engine::Component, public TileToolTip
{
public:
    static constexpr double KEYWORD_DELAY_IN_SECONDS = 0.6;
    static constexpr double FADE_SECONDS = 0.2;
    // The panel hangs at the screen's right edge, beside the box and below the deck counter, so
    // that it never hides a card of the board or the belt; lower during a battle.
    static constexpr float SIDE_X = -58.0f;
    static constexpr float SHOWN_Y = -250.0f;
    static constexpr float BATTLE_Y = -520.0f;
    static constexpr float WIDTH = 600.0f;

    // The live tooltip, made from the core interface pack's "tile-tool-tip" when there is none;
    // none when the pack cannot give one.
    static TileToolTipView* Instance();
    static TileToolTip* Make() { return Instance(); }
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    TileToolTip& Show(const std::string& title, const std::string& description, double showDuration,
                      Tile* tile, bool ignoreTimeScale) override;
    TileToolTip& Show(Tile& tile, double showDuration) override;
    TileToolTip& Show(const Trait& perk, double showDuration) override;
    void Dismiss(bool ignoreTimeScale) override;
    double ShowDuration() const override { return _showDuration; }
    std::string CurrentTitle() const override;
    // The countdown of the current showing starts again from that long.
    void RenewTimer(double showDuration, bool ignoreTimeScale);
    // Every tween of the panel stopped, both texts empty, fully opaque.
    void Recycle();

    // The tile shown, while it still exists.
    Tile* CurrentTile() const { return _currentTile.lock().get(); }
    bool IsFading() const { return _dismissTween.IsActive(); }

    engine::Handle<engine::CanvasGroup> Group;
    engine::Handle<engine::TextGraphic> Title;
    engine::Handle<engine::RichTextLabel> Description;

protected:
    void OnDestroy() override;

private:
    void StopKeywordWait();

    static inline engine::Handle<TileToolTipView> _instance;
    engine::TweenHandle _dismissTween;
    engine::TweenHandle _timer;
    engine::TweenHandle _keywordWait;
    std::weak_ptr<Tile> _currentTile;
    double _showDuration = 0.0;
};

} // namespace game
