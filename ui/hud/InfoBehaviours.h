#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/PointerEvents.h"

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

class MonsterView;
class Tile;
class TileView;

// On a belt tile: a press shows the tile's tooltip briefly, holding it keeps the tooltip up until
// something closes it, and pointing at it shows it too; leaving it without a click closes it.
class ShowInfoInBeltBehavior final : public engine::Component,
                                     public engine::IPointerDownHandler,
                                     public engine::IPointerUpHandler,
                                     public engine::IPointerEnterHandler,
                                     public engine::IPointerExitHandler,
                                     public engine::IPointerClickHandler
{
public:
    static constexpr double TRIGGER_DURATION = 0.5;
    static constexpr double PRESS_SECONDS = 2.0;

    void OnPointerDown(const engine::PointerEventData& event) override;
    void OnPointerUp(const engine::PointerEventData& event) override;
    void OnPointerEnter(const engine::PointerEventData& event) override;
    void OnPointerExit(const engine::PointerEventData& event) override;
    void OnPointerClick(const engine::PointerEventData& event) override;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void ShowTile(double seconds);

    double _pointerDownDuration = 0.0;
    bool _isPointerDown = false;
    bool _isTriggered = false;
    bool _clicked = false;
    engine::Handle<TileView> _tileView;
};

// With a mouse, pointing at a tile shows its tooltip; leaving it closes the tooltip if it still
// shows that tile.
class ShowInfoOnHoverBehavior final : public engine::Component,
                                      public engine::IPointerEnterHandler,
                                      public engine::IPointerExitHandler
{
public:
    static constexpr double HOVER_SECONDS = 99.0;

    void OnPointerEnter(const engine::PointerEventData& event) override;
    void OnPointerExit(const engine::PointerEventData& event) override;

    // What pointing at a tile and leaving it do, for a target that stands in for the tile's
    // own drawing.
    static void ShowTile(Tile& tile);
    static void HideTile(const Tile& tile);
};

// Tells its listeners that its tile was tapped.
class ShowTileInfoBehavior final : public engine::Component, public engine::IPointerClickHandler
{
public:
    void OnPointerClick(const engine::PointerEventData& event) override;

    engine::Event<TileView&> Clicked;

protected:
    void OnStart() override;
    void OnDestroy() override { Clicked.Clear(); }

private:
    engine::Handle<TileView> _tileView;
};

// On a monster's card: a tap opens the monster's notes, once however hammered, and never for a
// monster already dead.
class ShowMonsterInfoOnTap final : public engine::Component, public engine::IPointerClickHandler
{
public:
    static constexpr const char* DEBOUNCE_KEY = "ShowMonsterInfoOnTap";

    void OnPointerClick(const engine::PointerEventData& event) override;
    // What a tap does once it counts.
    void Inspect();

protected:
    void OnCreate() override;

private:
    engine::Handle<MonsterView> _monsterView;
};

// A one-line message in a small bubble above the dungeon.
class SmallSimpleTooltipView final : public engine::Component
{
public:
    // From the core interface pack's "small-simple-tooltip" at that world position, reused when
    // one is free; none when the template is missing.
    static engine::SceneObject* Create(const std::string& message, engine::Vec3 position);
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    engine::Handle<engine::TextGraphic> Text;
};

// On an interface element with a fixed message: pressing or pointing at it shows the message in
// a small bubble above it; letting go, leaving or the element's end takes the bubble away.
class ShowInfoBehavior final : public engine::Component,
                               public engine::IPointerDownHandler,
                               public engine::IPointerUpHandler,
                               public engine::IPointerEnterHandler,
                               public engine::IPointerExitHandler
{
public:
    // How far above the element the bubble sits, in world units.
    static constexpr float TOOLTIP_RISE = 200.0f;

    void OnPointerDown(const engine::PointerEventData& event) override;
    void OnPointerUp(const engine::PointerEventData& event) override;
    void OnPointerEnter(const engine::PointerEventData& event) override;
    void OnPointerExit(const engine::PointerEventData& event) override;

    void ShowInfo();
    void HideInfo();
    // The bubble now up, or none.
    engine::SceneObject* Tooltip() const;

    std::string Message;

protected:
    // An element put away under the pointer takes its bubble with it, as its end does.
    void OnDisable() override { HideInfo(); }
    void OnDestroy() override { HideInfo(); }

private:
    bool _isShowingInfoMessage = false;
    bool _isShownFromTap = false;
    engine::Handle<engine::SceneObject> _tooltip;
};

// A title over a description, hung a little above the object it explains.
class TooltipWithTitleView final : public engine::Component
{
public:
    static constexpr float RISE = 400.0f;

    // From the core interface pack's "tooltip-with-title", reused when one is free, under the
    // parent and above it; none when the template is missing.
    static TooltipWithTitleView* Create(const std::string& title, const std::string& description,
                                        engine::SceneObject& parent);
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    engine::Handle<engine::TextGraphic> Title;
    engine::Handle<engine::RichTextLabel> Description;
};

// The scene's one box of a line of information over the board.
class InfoBoxView final : public engine::Component
{
public:
    static InfoBoxView* Instance() { return _instance.Get(); }
    // The box, off until something shows it, under the parent.
    static InfoBoxView& Build(engine::SceneManager& scenes, engine::SceneObject& parent);

    void Show(const std::string& text);
    void Hide();

    engine::Handle<engine::CanvasGroup> Root;
    engine::Handle<engine::TextGraphic> InfoText;

protected:
    void OnCreate() override { _instance = this; }

private:
    static inline engine::Handle<InfoBoxView> _instance;
};

// The scene's keeper of the info box; the box does all its own work.
class InfoBoxManager final : public engine::Component
{
};

} // namespace game
