#include "engine/render/SceneCollector.h"

#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Dissolve.h"
#include "engine/render/Graphic.h"
#include "engine/render/LayoutGroup.h"
#include "engine/render/RectMask.h"
#include "engine/render/RectTransform.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace engine
{
namespace
{

// The drawing-layer components of one object, the first of each kind.
struct Parts
{
    RectTransform* rect = nullptr;
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Graphic* graphic = nullptr;
    SpriteRenderer* sprite = nullptr;
    LayoutGroup* layout = nullptr;
    RectMask* mask = nullptr;
    Dissolve* dissolve = nullptr;
};

template <class T> void Keep(T*& slot, RenderComponent& component)
{
    if (slot == nullptr)
    {
        slot = static_cast<T*>(&component);
    }
}

Parts FindParts(const SceneObject& object)
{
    Parts parts;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i)
    {
        auto* component = dynamic_cast<RenderComponent*>(&object.ComponentAt(i));
        if (component == nullptr)
        {
            continue;
        }
        switch (component->Role())
        {
        case RenderRole::RectTransform:
            Keep(parts.rect, *component);
            break;
        case RenderRole::Canvas:
            Keep(parts.canvas, *component);
            break;
        case RenderRole::CanvasGroup:
            Keep(parts.group, *component);
            break;
        case RenderRole::Graphic:
            Keep(parts.graphic, *component);
            break;
        case RenderRole::SpriteRenderer:
            Keep(parts.sprite, *component);
            break;
        case RenderRole::LayoutGroup:
            Keep(parts.layout, *component);
            break;
        case RenderRole::RectMask:
            Keep(parts.mask, *component);
            break;
        case RenderRole::Dissolve:
            Keep(parts.dissolve, *component);
            break;
        }
    }
    return parts;
}

Rect BoundsInTarget(const Affine& toTarget, const Rect& rect)
{
    const Vec2 corners[4] = {{rect.x, rect.y},
                             {rect.x + rect.width, rect.y},
                             {rect.x + rect.width, rect.y + rect.height},
                             {rect.x, rect.y + rect.height}};
    Vec2 low{0.0f, 0.0f};
    Vec2 high{0.0f, 0.0f};
    for (int i = 0; i < 4; ++i)
    {
        const Vec3 p = toTarget.TransformPoint({corners[i].x, corners[i].y, 0.0f});
        if (i == 0)
        {
            low = high = {p.x, p.y};
            continue;
        }
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return Rect::FromMinMax(low, high);
}

} // namespace

SceneCollector::SceneCollector(SceneManager& scenes, Screen& screen)
    : _scenes(scenes), _screen(screen)
{
}

void SceneCollector::Collect()
{
    _graphics.clear();
    _canvases.clear();
    _sprites.clear();
    _world.clear();
    _clips.clear();
    _treeOrder = 0;
    const State root;
    const auto visitScene = [&](Scene& scene)
    {
        for (std::size_t i = 0; i < scene.RootCount(); ++i)
        {
            Visit(scene.Root(i), root);
        }
    };
    for (std::size_t i = 0; i < _scenes.SceneCount(); ++i)
    {
        visitScene(_scenes.GetSceneAt(i));
    }
    visitScene(_scenes.Survivors());
}

void SceneCollector::Visit(SceneObject& object, const State& parent)
{
    if (!object.IsActiveSelf())
    {
        return;
    }
    const std::uint32_t treeOrder = _treeOrder++;
    const Parts parts = FindParts(object);
    State state = parent;
    const Rect parentRect = parent.hasRect ? parent.rect : Rect{};

    const bool isCanvasOn = parts.canvas != nullptr && parts.canvas->IsActiveAndEnabled();
    const bool opensCanvas = isCanvasOn && parent.canvas < 0;
    if (opensCanvas && parts.canvas->GetRenderMode() == RenderMode::ScreenSpace)
    {
        parts.canvas->FitScreen(_screen.Width(), _screen.Height());
    }
    if (parts.rect != nullptr)
    {
        parts.rect->Place(parentRect);
        state.rect = parts.rect->RectIn(parentRect);
        state.hasRect = true;
    }
    else
    {
        state.hasRect = false;
    }
    state.toWorld = parent.toWorld * object.GetTransform().LocalMatrix();

    if (parts.layout != nullptr && parts.rect != nullptr && parts.layout->IsActiveAndEnabled())
    {
        parts.layout->Arrange(state.rect);
    }

    int openedCanvas = -1;
    if (parts.canvas != nullptr && !isCanvasOn)
    {
        state.isInterfaceHidden = true;
    }
    else if (opensCanvas)
    {
        openedCanvas = static_cast<int>(_canvases.size());
        CollectedCanvas collected;
        collected.canvas = parts.canvas;
        collected.isScreenSpace = parts.canvas->GetRenderMode() == RenderMode::ScreenSpace;
        collected.firstGraphic = static_cast<std::uint32_t>(_graphics.size());
        collected.treeOrder = treeOrder;
        _canvases.push_back(collected);
        state.canvas = openedCanvas;
        state.isInterfaceHidden = false;
        if (!collected.isScreenSpace)
        {
            _world.push_back({WorldEntry::Kind::Canvas, static_cast<std::uint32_t>(openedCanvas),
                              parts.canvas->SortingOrder(), state.toWorld.t, treeOrder});
        }
    }

    if (parts.group != nullptr && parts.group->IsActiveAndEnabled())
    {
        state.alpha *= parts.group->Alpha();
        state.isRaycastable = state.isRaycastable && parts.group->BlocksRaycasts();
    }

    if (parts.dissolve != nullptr && parts.dissolve->IsActiveAndEnabled())
    {
        state.dissolve = parts.dissolve;
    }

    // A mask clips what is below it; its own graphic has its rectangle's shape anyway.
    const int ownClip = state.clip;
    if (parts.mask != nullptr && parts.rect != nullptr && state.canvas >= 0 &&
        parts.mask->IsActiveAndEnabled())
    {
        _clips.push_back({state.toWorld, state.rect, state.clip});
        state.clip = static_cast<int>(_clips.size()) - 1;
    }

    if (parts.graphic != nullptr && parts.rect != nullptr && state.canvas >= 0 &&
        !state.isInterfaceHidden && parts.graphic->IsActiveAndEnabled())
    {
        _graphics.push_back({parts.graphic, state.rect, state.toWorld, state.alpha, ownClip,
                             state.isRaycastable, state.dissolve});
    }

    if (parts.sprite != nullptr && parts.sprite->IsActiveAndEnabled())
    {
        _world.push_back({WorldEntry::Kind::Sprite, static_cast<std::uint32_t>(_sprites.size()),
                          parts.sprite->SortingOrder(), state.toWorld.t, treeOrder});
        _sprites.push_back({parts.sprite, state.toWorld});
    }

    for (std::size_t i = 0; i < object.ChildCount(); ++i)
    {
        Visit(object.Child(i), state);
    }

    if (openedCanvas >= 0)
    {
        _canvases[openedCanvas].endGraphic = static_cast<std::uint32_t>(_graphics.size());
    }
}

void SceneCollector::SortWorld(const Affine& worldToTarget, std::vector<std::uint32_t>& order)
{
    _keys.clear();
    for (std::uint32_t i = 0; i < _world.size(); ++i)
    {
        const WorldEntry& entry = _world[i];
        _keys.push_back({entry.sortingOrder, worldToTarget.TransformPoint(entry.worldPosition).z,
                         entry.treeOrder, i});
    }
    // Tree order makes every key distinct, so the unstable sort is deterministic.
    std::sort(_keys.begin(), _keys.end(),
              [](const SortKey& a, const SortKey& b)
              {
                  if (a.sortingOrder != b.sortingOrder)
                  {
                      return a.sortingOrder < b.sortingOrder;
                  }
                  if (a.depth != b.depth)
                  {
                      return a.depth > b.depth;
                  }
                  return a.treeOrder < b.treeOrder;
              });
    order.clear();
    for (const SortKey& key : _keys)
    {
        order.push_back(key.entry);
    }
}

void SceneCollector::SortScreenCanvases(std::vector<std::uint32_t>& order) const
{
    order.clear();
    for (std::uint32_t i = 0; i < _canvases.size(); ++i)
    {
        if (_canvases[i].isScreenSpace)
        {
            order.push_back(i);
        }
    }
    std::sort(order.begin(), order.end(),
              [this](std::uint32_t a, std::uint32_t b)
              {
                  const int orderA = _canvases[a].canvas->SortingOrder();
                  const int orderB = _canvases[b].canvas->SortingOrder();
                  return orderA != orderB ? orderA < orderB
                                          : _canvases[a].treeOrder < _canvases[b].treeOrder;
              });
}

Rect SceneCollector::ClipInTarget(int clip, const Affine& worldToTarget) const
{
    Rect result;
    bool isFirst = true;
    for (int at = clip; at >= 0; at = _clips[at].parent)
    {
        const Rect bounds =
            BoundsInTarget(worldToTarget * _clips[at].localToWorld, _clips[at].rect);
        result = isFirst ? bounds : Rect::Intersect(result, bounds);
        isFirst = false;
    }
    return result;
}

} // namespace engine
