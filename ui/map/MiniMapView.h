#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

#include <vector>

namespace engine
{
class SceneObject;
} // namespace engine

namespace game
{

class Journey;

// The small map of a campaign journey between two of its dungeons: the start and one node per
// dungeon under a brass glass, the hero's token stepping from its node to the next one.
class MiniMapView final : public engine::Component
{
public:
    static constexpr double STEP_DELAY_SECONDS = 0.4;
    static constexpr double STEP_SECONDS = 0.8;

    static MiniMapView* Current();
    static MiniMapView* Show(const Journey& journey, int fromNode);
    void Dismiss();

    bool IsArrived() const { return _isArrived; }
    // Drawn nodes: 0 the start, n the journey's dungeon number n.
    int FromNode() const { return _from; }
    int ToNode() const { return _to; }
    engine::Vec3 TokenPosition() const;
    engine::Vec3 NodePosition(int node) const;

protected:
    void OnUpdate() override;

private:
    void Build(const Journey& journey);

    std::vector<engine::Vec3> _nodes;
    engine::Handle<engine::SceneObject> _token;
    int _from = 0;
    int _to = 0;
    double _elapsed = 0.0;
    bool _isArrived = false;
    bool _isDismissed = false;
};

} // namespace game
