#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine
{
class SceneObject;
} // namespace engine

namespace game
{

class SubDungeon;

// The marker of a dungeon on the journey map: a dot in the dungeon's colour, with a cross over a
// dungeon already cleared and a crown over one that holds a boss. It keeps what it shows of the
// dungeon it was handed, so that the marker does not change under a dungeon that does.
class DungeonNode final : public engine::Component
{
public:
    static constexpr float SIZE = 72.0f;

    // A marker at a point of the parent, showing nothing of a dungeon until it is handed one.
    static DungeonNode& Create(engine::SceneObject& parent, engine::Color colour, engine::Vec3 at);

    void SetDungeon(const SubDungeon& dungeon);
    // The cross exactly on a cleared dungeon, the crown exactly on one with a boss.
    void Sync();

    bool IsCompleted() const { return _isCompleted; }
    bool HasBoss() const { return _hasBoss; }

    engine::Handle<engine::SceneObject> X;
    engine::Handle<engine::SceneObject> Crown;

private:
    bool _isCompleted = false;
    bool _hasBoss = false;
};

} // namespace game
