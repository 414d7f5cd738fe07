#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"

#include <vector>

namespace engine
{
class Image;
class SceneManager;
class SceneObject;
class TextLabel;
} // namespace engine

namespace game
{

class SubDungeon;

// The band that announces the dungeon being entered: "now entering" sweeps in from the left
// and the dungeon's name from the right, both hold a moment and sweep out the other way while
// the band fades. Pooled; its entrance is a task on the timeline.
class NowEnteringPlacard final : public engine::Component
{
public:
    static constexpr float OFF_SCREEN_X = 2500.0f;
    static constexpr double ARRIVE_SECONDS = 0.7;
    static constexpr double HOLD_SECONDS = 1.5;
    static constexpr double LEAVE_SECONDS = 1.0;
    static constexpr float BACKGROUND_ALPHA = 207.0f / 255.0f;

    // Queues a task that shows the placard of the run's current dungeon and ends at once.
    static void QueueCreateAndShow();
    static NowEnteringPlacard* Create(const SubDungeon& dungeon);
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    void Show();
    // Undoes the fade before the pool hands the placard out again.
    void Recycle();

    engine::Handle<engine::Image> Background;
    engine::Handle<engine::TextLabel> NowEnteringText;
    engine::Handle<engine::TextLabel> DungeonName;

private:
    static engine::Routine Entrance(engine::Handle<NowEnteringPlacard> placard);

    engine::Vec3 _nowEnteringFinalLocalPosition{};
    engine::Vec3 _dungeonNameFinalLocalPosition{};
};

// One dungeon of a journey as a marker: a skull, crossed out once the dungeon is completed and
// crowned when it holds a boss.
class DungeonProgressUiNode final : public engine::Component
{
public:
    static constexpr int SKULL_COUNT = 4;

    static engine::SceneObject& Build(engine::SceneManager& scenes, engine::SceneObject& parent);
    void SyncWith(const SubDungeon& dungeon);

    engine::Handle<engine::SceneObject> X;
    engine::Handle<engine::SceneObject> Crown;
};

// A journey drawn as a winding path: a marker with its dungeon's icon on each main point, a
// few smaller points between them, and the hero's token that walks along the curve from its
// point to the next one, after which the screen slides away.
class ZozediruduMapScreen final : public engine::Component
{
public:
    static constexpr int PRIMARY_NODES = 6;
    static constexpr int POINTS_BETWEEN = 2;
    static constexpr float RISE = 40.0f;
    static constexpr double SLIDE_SECONDS = 0.5;
    static constexpr double PAUSE_SECONDS = 1.0;
    static constexpr double WALK_SECONDS = 1.0;

    // The screen with journey dungeon k on main point k: the run's journey, or a few of the
    // catalogue's dungeons without a run.
    static ZozediruduMapScreen* Create();
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    ZozediruduMapScreen& Show(int startingNodeIndex);
    void Dismiss();

    // The main point the token stands on, and the one it walks to (the last stays the last).
    engine::SceneObject* CurrentNode() const;
    engine::SceneObject* NextNode() const;

    int HeroTokenIndex = 0;
    engine::Handle<engine::SceneObject> HeroToken;
    engine::Handle<engine::SceneObject> PathRoot;

private:
    static engine::Routine StartShow(engine::Handle<ZozediruduMapScreen> screen, int start);
    static engine::Routine AdvanceHeroToken(engine::Handle<ZozediruduMapScreen> screen);
    static engine::Routine StartDismiss(engine::Handle<ZozediruduMapScreen> screen);
    void CacheNodes();

    engine::Handle<engine::SceneObject> _shade;
    std::vector<engine::Handle<engine::SceneObject>> _primaryNodesCache;
    std::vector<engine::Handle<engine::SceneObject>> _allNodesCache;
};

} // namespace game
