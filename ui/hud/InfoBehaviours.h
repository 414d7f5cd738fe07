#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/ui/PointerEvents.h"

namespace game
{

class MonsterView;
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

} // namespace game
