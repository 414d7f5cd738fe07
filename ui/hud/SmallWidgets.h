#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEvents.h"

#include <string>
#include <vector>

namespace engine
{
class SceneManager;
class SceneObject;
class TextGraphic;
} // namespace engine

namespace game
{

class TileView;

// Makes a chosen card or button breathe: it grows by PulseIntensity and back, over and over,
// until the component is removed, which puts the size it had back.
class SelectedItemPulse final : public engine::Component
{
public:
    static constexpr double HALF_BEAT_SECONDS = 0.3;

    void StartPulse();
    // Starts the loop again, for a changed intensity.
    void DebugIntensity();

    float PulseIntensity = 1.2f;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::TweenHandle _tweener;
    engine::Vec3 _initialScale{1.0f, 1.0f, 1.0f};
    bool _isStarted = false;
};

// A title laid out on three lines, a word a line: the first word on the first line, the second
// on the second, and every further word on the third.
class ThreeLineText final : public engine::Component
{
public:
    static constexpr std::size_t LINE_COUNT = 3;

    // From the core interface pack's "three-line-text", reused when one is free.
    static ThreeLineText* Create(const std::string& text);
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    void Sync();

    std::string Text;
    std::vector<engine::Handle<engine::TextGraphic>> LocationTexts;
};

// Lets the player pick a tile up and carry it about; it snaps back where it came from when let
// go.
class TileDragBehavior final : public engine::Component,
                               public engine::IBeginDragHandler,
                               public engine::IDragHandler,
                               public engine::IEndDragHandler
{
public:
    void OnBeginDrag(const engine::PointerEventData& event) override;
    void OnDrag(const engine::PointerEventData& event) override;
    void OnEndDrag(const engine::PointerEventData& event) override;

    bool ShouldSnapBack = true;
    engine::Event<TileView&> DragStarted;
    engine::Event<TileView&> DragEnded;

private:
    bool _isDragging = false;
    engine::Vec3 _startPosition{};
    engine::Handle<engine::SceneObject> _startParent;
};

} // namespace game
