#include "engine/render/RenderSystem.h"

#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Dissolve.h"
#include "engine/render/Graphic.h"
#include "engine/render/SceneCollector.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace engine
{

RenderSystem::RenderSystem(SceneManager& scenes, Screen& screen)
    : _screen(screen), _collector(std::make_unique<SceneCollector>(scenes, screen))
{
}

RenderSystem::~RenderSystem() = default;

void RenderSystem::BuildFrame()
{
    _collector->Collect();
    _frame.Clear();

    SortCameras(false, _sortedCameras);
    for (Camera* camera : _sortedCameras)
    {
        const Texture* target = camera->TargetTexture();
        _frame.BeginPass(target, target->Width(), target->Height(), true,
                         camera->BackgroundColor());
        DrawWorld(camera->WorldToTarget());
    }

    _frame.BeginPass(nullptr, _screen.Width(), _screen.Height(), false, Color::Clear());
    SortCameras(true, _sortedCameras);
    for (Camera* camera : _sortedCameras)
    {
        DrawWorld(camera->WorldToTarget());
    }
    _collector->SortScreenCanvases(_order);
    const Affine screenPixels;
    for (std::uint32_t canvas : _order)
    {
        DrawCanvas(canvas, screenPixels);
    }
}

void RenderSystem::UpdateLayout()
{
    _collector->Collect();
}

Camera* RenderSystem::MainCamera()
{
    const auto& cameras = ScreenCameras();
    return cameras.empty() ? nullptr : cameras.front();
}

const std::vector<Camera*>& RenderSystem::ScreenCameras()
{
    SortCameras(true, _sortedCameras);
    return _sortedCameras;
}

void RenderSystem::Register(Camera& camera)
{
    const Handle<Camera> handle(camera);
    if (std::find(_cameras.begin(), _cameras.end(), handle) == _cameras.end())
    {
        _cameras.push_back(handle);
    }
}

void RenderSystem::SortCameras(bool toScreen, std::vector<Camera*>& sorted)
{
    // A camera that is only disabled registers again when it is enabled.
    std::erase_if(_cameras, [](const Handle<Camera>& camera)
                  { return !camera || !camera->IsActiveAndEnabled(); });
    sorted.clear();
    for (const auto& camera : _cameras)
    {
        if ((camera->TargetTexture() == nullptr) == toScreen)
        {
            sorted.push_back(camera.Get());
        }
    }
    // Registration order breaks ties; the insertion sort keeps it and needs no buffer.
    for (std::size_t i = 1; i < sorted.size(); ++i)
    {
        for (std::size_t j = i; j > 0 && sorted[j]->Depth() < sorted[j - 1]->Depth(); --j)
        {
            std::swap(sorted[j], sorted[j - 1]);
        }
    }
}

void RenderSystem::DrawWorld(const Affine& worldToTarget)
{
    _collector->SortWorld(worldToTarget, _order);
    const auto entries = _collector->WorldEntries();
    const auto sprites = _collector->Sprites();
    for (std::uint32_t index : _order)
    {
        const WorldEntry& entry = entries[index];
        if (entry.kind == WorldEntry::Kind::Sprite)
        {
            _frame.SetClip(nullptr);
            _frame.SetDissolve(nullptr);
            const CollectedSprite& sprite = sprites[entry.index];
            sprite.renderer->Populate(_frame, worldToTarget * sprite.localToWorld);
        }
        else
        {
            DrawCanvas(entry.index, worldToTarget);
        }
    }
}

void RenderSystem::DrawCanvas(std::uint32_t canvas, const Affine& worldToTarget)
{
    const CollectedCanvas& collected = _collector->Canvases()[canvas];
    const auto graphics = _collector->Graphics();
    for (std::uint32_t i = collected.firstGraphic; i < collected.endGraphic; ++i)
    {
        const CollectedGraphic& graphic = graphics[i];
        if (graphic.clip >= 0)
        {
            const Rect clip = _collector->ClipInTarget(graphic.clip, worldToTarget);
            if (clip.IsEmpty())
            {
                continue;
            }
            _frame.SetClip(&clip);
        }
        else
        {
            _frame.SetClip(nullptr);
        }
        _frame.SetDissolve(graphic.dissolve != nullptr ? &graphic.dissolve->Look() : nullptr);
        graphic.graphic->Populate(_frame, graphic.rect, worldToTarget * graphic.localToWorld,
                                  graphic.alpha);
    }
    _frame.SetClip(nullptr);
    _frame.SetDissolve(nullptr);
}

} // namespace engine
