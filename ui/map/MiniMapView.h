#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

#include <vector>

namespace engine
{
class CanvasGroup;
class SceneObject;
} // namespace engine

namespace game
{

class Journey;

// The small map of a campaign journey between two of its dungeons: the start and one node per
// dungeon under a brass glass. A second after it is made the glass rises, then shrinks a little
// while the map under it zooms in and fades up; the hero's token waits a moment and steps from
// its node to the next one. Lowered, the glass sinks out of sight.
class MiniMapView final : public engine::Component
{
public:
    static constexpr double GLASS_DELAY_SECONDS = 1.0;
    static constexpr double RISE_SECONDS = 0.8;
    static constexpr double ZOOM_SECONDS = 0.8;
    static constexpr double FADE_DELAY_SECONDS = 0.8;
    static constexpr double FADE_SECONDS = 0.4;
    static constexpr double STEP_DELAY_SECONDS = 1.5;
    static constexpr double STEP_SECONDS = 1.0;
    static constexpr double LOWER_SECONDS = 0.5;
    // The glass ends at this share of its size; the map under it zooms from far to near.
    static constexpr float GLASS_SHRINK = 0.7f;
    static constexpr float ZOOMED_OUT = 1000.0f;
    static constexpr float ZOOMED_IN = 400.0f;

    enum class Phase
    {
        Waiting,
        Rising,
        Zooming,
        Stepping,
        Arrived,
        Lowering,
        Gone,
    };

    static MiniMapView* Current();
    static MiniMapView* Show(const Journey& journey, int fromNode);
    // Sinks the glass; the map is dismissed once it is out of sight.
    void Lower();
    void Dismiss();

    Phase CurrentPhase() const { return _phase; }
    bool IsArrived() const { return _phase >= Phase::Arrived; }
    bool IsGone() const { return _phase == Phase::Gone; }
    // Drawn nodes: 0 the start, n the journey's dungeon number n.
    int FromNode() const { return _from; }
    int ToNode() const { return _to; }
    engine::Vec3 TokenPosition() const;
    engine::Vec3 NodePosition(int node) const;
    float MapAlpha() const;
    float GlassScale() const;

protected:
    void OnUpdate() override;

private:
    void Build(const Journey& journey);
    void Enter(Phase phase);

    std::vector<engine::Vec3> _nodes;
    engine::Handle<engine::SceneObject> _token;
    engine::Handle<engine::SceneObject> _glass;
    engine::Handle<engine::SceneObject> _mapView;
    engine::Handle<engine::CanvasGroup> _screen;
    Phase _phase = Phase::Waiting;
    double _phaseTime = 0.0;
    int _from = 0;
    int _to = 0;
    bool _isDismissed = false;
};

} // namespace game
