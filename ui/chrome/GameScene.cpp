#include "ui/chrome/GameScene.h"

#include "core/MiscUtil.h"
#include "core/ViewLocator.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"

#include <algorithm>
#include <string>

namespace game
{
namespace
{

using engine::SceneManager;
using engine::SceneObject;

// A world-space layer: a canvas as large as anything the camera shows, so that a shade opened
// in it covers the whole view, drawn over the layers of lower orders.
engine::Canvas& WorldLayer(SceneManager& scenes, const char* name, int sortingOrder, float z)
{
    SceneObject& object = scenes.CreateObject(name);
    auto& canvas = object.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::WorldSpace);
    canvas.SetSortingOrder(sortingOrder);
    const float height = 2.0f * MiscUtil::CameraOrthoSize();
    canvas.GetRectTransform().SetSize({height * 2.5f, height});
    object.GetTransform().SetPosition({0.0f, 0.0f, z});
    return canvas;
}

// Keeps the interface whole on a window taller than wide: the canvas is scaled by the window's
// height, so there it takes a taller reference, enough for the design's full width.
class InterfaceCanvasFit final : public engine::Component
{
protected:
    void OnUpdate() override
    {
        auto* canvas = Object().GetComponent<engine::Canvas>();
        const engine::Screen& screen = Scenes().GetEngine().GetScreen();
        if (canvas == nullptr || screen.Width() <= 0)
        {
            return;
        }
        const float fitWidth = MiscUtil::UI_REFERENCE_WIDTH * static_cast<float>(screen.Height()) /
                               static_cast<float>(screen.Width());
        const float height = std::max(MiscUtil::UiReferenceHeight(), fitWidth);
        canvas->SetReferenceResolution({MiscUtil::UI_REFERENCE_WIDTH, height});
    }
};

} // namespace

engine::Vec3 GameScene::CellPosition(int index)
{
    const int column = index % 3;
    const int row = index / 3;
    return BOX_CENTRE + engine::Vec3{static_cast<float>(column - 1) * CELL_PITCH_X,
                                     static_cast<float>(1 - row) * CELL_PITCH_Y, 0.0f};
}

ViewLocator& GameScene::Build(SceneManager& scenes)
{
    SceneObject& directoryObject = scenes.CreateObject("ViewLocator");
    ViewLocator& directory = directoryObject.AddComponent<ViewLocator>();

    SceneObject& cameraObject = scenes.CreateObject("Main Camera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(MiscUtil::CameraOrthoSize());
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, CAMERA_Z});
    directory.MainCamera = &camera;

    SceneObject& dungeon = scenes.CreateObject("DungeonWorldSpace");
    directory.DungeonWorldSpace = &dungeon;
    SceneObject& box = scenes.CreateObject("Box", dungeon);
    box.GetTransform().SetPosition(BOX_CENTRE);
    directory.Box = &box;
    for (std::size_t i = 0; i < ViewLocator::BOX_CELL_COUNT; ++i)
    {
        SceneObject& cell = scenes.CreateObject("cell-" + std::to_string(i), box);
        cell.GetTransform().SetPosition(CellPosition(static_cast<int>(i)));
        cell.GetTransform().SetLocalScale({CELL_SCALE, CELL_SCALE, 1.0f});
        directory.BoxCells[i] = &cell;
    }

    engine::Canvas& above = WorldLayer(scenes, "AboveDungeon", ABOVE_DUNGEON_ORDER, 0.0f);
    directory.AboveDungeon = &above.Object();
    SceneObject& shade = scenes.CreateObject("AboveDungeonShade", above.Object());
    auto& shadeImage = shade.AddComponent<engine::Image>();
    shadeImage.SetRaycastTarget(false);
    shade.SetActive(false);
    directory.AboveDungeonShade = &shadeImage;
    directory.MainUi = &WorldLayer(scenes, "MainUi", MAIN_UI_ORDER, 0.0f).Object();
    directory.SpriteForeground = &scenes.CreateObject("SpriteForeground");
    directory.Foreground = &WorldLayer(scenes, "Foreground", FOREGROUND_ORDER, 0.0f).Object();
    directory.AboveForeground =
        &WorldLayer(scenes, "AboveForeground", ABOVE_FOREGROUND_ORDER, 0.0f).Object();

    SceneObject& canvasObject = scenes.CreateObject("UiSpaceCanvas");
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::ScreenSpace);
    canvas.SetReferenceResolution({MiscUtil::UI_REFERENCE_WIDTH, MiscUtil::UiReferenceHeight()});
    canvasObject.AddComponent<InterfaceCanvasFit>();
    directory.UiSpaceCanvas = &canvas;
    return directory;
}

void GameScene::BuildFlashCover(SceneManager& scenes, ViewLocator& directory)
{
    SceneObject* canvas = directory.UiSpaceCanvasObject();
    if (canvas == nullptr)
    {
        return;
    }
    SceneObject& cover = scenes.CreateObject("MainScreenFlashFix", *canvas);
    auto* existing = cover.GetComponent<engine::RectTransform>();
    auto& rect = existing != nullptr ? *existing : cover.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetOffsetMin({});
    rect.SetOffsetMax({});
    auto& image = cover.AddComponent<engine::Image>();
    // The window's own backdrop colour, so the cover shows as an empty window.
    image.SetColor({18.0f / 255.0f, 20.0f / 255.0f, 28.0f / 255.0f, 1.0f});
    image.SetRaycastTarget(false);
    directory.MainScreenFlashFix = &cover;
}

} // namespace game
