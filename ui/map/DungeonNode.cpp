#include "ui/map/DungeonNode.h"

#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/text/TextLabel.h"
#include "model/SubDungeon.h"
#include "ui/art/ArtPalette.h"
#include "ui/map/MapArt.h"

namespace game
{
namespace
{

constexpr float CROSS_FONT_SIZE = 54.0f;
constexpr float CROWN_LIFT = DungeonNode::SIZE * 0.62f;
constexpr float CROWN_WIDTH = 40.0f;
constexpr float CROWN_BAND = 12.0f;
constexpr float CROWN_POINT = 10.0f;

} // namespace

DungeonNode& DungeonNode::Create(engine::SceneObject& parent, engine::Color colour, engine::Vec3 at)
{
    engine::Image& dot = MapArt::Sheet(parent, "DungeonNode", "pip_dot", {SIZE, SIZE}, colour, at);
    auto& node = dot.Object().AddComponent<DungeonNode>();
    engine::TextLabel& cross =
        MapArt::Label(dot.Object(), "X", {SIZE, SIZE}, CROSS_FONT_SIZE, ArtPalette::BLOOD);
    cross.SetText("X");
    node.X = &cross.Object();
    // A gold band with three points, sitting on the dot.
    engine::Image& band = MapArt::Sheet(dot.Object(), "Crown", "panel", {CROWN_WIDTH, CROWN_BAND},
                                        ArtPalette::GOLD, {0.0f, CROWN_LIFT, 0.0f});
    for (const float x :
         {-CROWN_WIDTH / 2.0f + CROWN_POINT / 2.0f, 0.0f, CROWN_WIDTH / 2.0f - CROWN_POINT / 2.0f})
    {
        MapArt::Sheet(band.Object(), "Point", "panel", {CROWN_POINT, CROWN_POINT}, ArtPalette::GOLD,
                      {x, CROWN_BAND, 0.0f});
    }
    node.Crown = &band.Object();
    node.Sync();
    return node;
}

void DungeonNode::SetDungeon(const SubDungeon& dungeon)
{
    _isCompleted = dungeon.IsCompleted;
    _hasBoss = dungeon.HasBoss();
    Sync();
}

void DungeonNode::Sync()
{
    if (engine::SceneObject* cross = X.Get())
    {
        cross->SetActive(_isCompleted);
    }
    if (engine::SceneObject* crown = Crown.Get())
    {
        crown->SetActive(_hasBoss);
    }
}

} // namespace game
