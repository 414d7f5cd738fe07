#pragma once

#include "engine/Math.h"
#include "engine/render/Rect.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine
{

class Canvas;
class Graphic;
class SceneManager;
class SceneObject;
class Dissolve;
class Screen;
class SpriteRenderer;

// A graphic found on a canvas, with everything inherited down the tree.
struct CollectedGraphic
{
    Graphic* graphic = nullptr;
    // The graphic's rectangle in its object's space.
    Rect rect;
    Affine localToWorld;
    // The product of the canvas groups' alphas above it.
    float alpha = 1.0f;
    // The innermost mask above it (an index into the clips), or -1.
    int clip = -1;
    // False under a canvas group that lets pointer hits through.
    bool isRaycastable = true;
    // The innermost dissolve above it (or on its own object), or none.
    const Dissolve* dissolve = nullptr;
};

// A root canvas and the run of graphics drawn on it, in tree order.
struct CollectedCanvas
{
    Canvas* canvas = nullptr;
    bool isScreenSpace = true;
    std::uint32_t firstGraphic = 0;
    std::uint32_t endGraphic = 0;
    // The canvas object's place in the walk, which breaks ties between equal sorting orders.
    std::uint32_t treeOrder = 0;
};

struct CollectedSprite
{
    SpriteRenderer* renderer = nullptr;
    Affine localToWorld;
};

// Something the cameras sort among the others: a sprite or a world-space canvas.
struct WorldEntry
{
    enum class Kind : std::uint8_t
    {
        Sprite,
        Canvas,
    };
    Kind kind = Kind::Sprite;
    // Into the collected sprites or canvases.
    std::uint32_t index = 0;
    int sortingOrder = 0;
    Vec3 worldPosition;
    std::uint32_t treeOrder = 0;
};

// A mask's rectangle and the mask it sits inside (-1 for none).
struct CollectedClip
{
    Affine localToWorld;
    Rect rect;
    int parent = -1;
};

// Walks the loaded scenes (and the survivors) once, depth first in sibling order, and does the
// layout on the way: screen-space canvases are fitted to the screen, rectangles placed against
// their parents and layout groups arranged before their children are visited. What is to be
// drawn is recorded in drawing order. The records hold plain pointers, good until the scene
// changes; the render system and the raycaster use them at once. Storage is kept between walks,
// so a steady scene is walked without allocating.
class SceneCollector
{
public:
    SceneCollector(SceneManager& scenes, Screen& screen);

    void Collect();

    std::span<const CollectedGraphic> Graphics() const { return _graphics; }
    std::span<const CollectedCanvas> Canvases() const { return _canvases; }
    std::span<const CollectedSprite> Sprites() const { return _sprites; }
    std::span<const WorldEntry> WorldEntries() const { return _world; }

    // The world entries' indices in the order a camera with this mapping draws them: sorting
    // order, then farther before nearer, then tree order.
    void SortWorld(const Affine& worldToTarget, std::vector<std::uint32_t>& order);
    // The screen-space canvases' indices in drawing order: sorting order, then tree order.
    void SortScreenCanvases(std::vector<std::uint32_t>& order) const;
    // A clip's rectangle in target pixels (the upright box around each mask, overlapped with
    // the masks outside it).
    Rect ClipInTarget(int clip, const Affine& worldToTarget) const;

private:
    struct State
    {
        Affine toWorld;
        Rect rect;
        bool hasRect = false;
        float alpha = 1.0f;
        int clip = -1;
        bool isRaycastable = true;
        const Dissolve* dissolve = nullptr;
        int canvas = -1;
        // Below a disabled canvas nothing of the interface is drawn.
        bool isInterfaceHidden = false;
    };
    struct SortKey
    {
        int sortingOrder;
        float depth;
        std::uint32_t treeOrder;
        std::uint32_t entry;
    };

    void Visit(SceneObject& object, const State& parent);

    SceneManager& _scenes;
    Screen& _screen;
    std::uint32_t _treeOrder = 0;
    std::vector<CollectedGraphic> _graphics;
    std::vector<CollectedCanvas> _canvases;
    std::vector<CollectedSprite> _sprites;
    std::vector<WorldEntry> _world;
    std::vector<CollectedClip> _clips;
    std::vector<SortKey> _keys;
};

} // namespace engine
