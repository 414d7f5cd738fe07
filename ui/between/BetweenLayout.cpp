#include "ui/between/BetweenLayout.h"

#include "core/MiscUtil.h"
#include "core/ViewLocator.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/RectTransform.h"
#include "ui/chrome/UiSpaceBottomBar.h"

#include <utility>

namespace game::between
{

namespace
{
constexpr float PORTRAIT_SCALE = 0.7f;
} // namespace

float SettledScale()
{
    return MiscUtil::IsLandscape() ? 1.0f : PORTRAIT_SCALE;
}

engine::SceneObject& Part(engine::SceneManager& scenes, engine::SceneObject& parent,
                          std::string name, engine::Vec2 size, engine::Vec2 position)
{
    engine::SceneObject& child = scenes.CreateObject(std::move(name), parent);
    auto& rect = child.AddComponent<engine::RectTransform>();
    rect.SetSize(size);
    rect.SetAnchoredPosition(position);
    return child;
}

void PlaceOnCanvas(engine::SceneObject& object, float y)
{
    if (const ViewLocator* directory = ViewLocator::Instance())
    {
        if (engine::SceneObject* canvas = directory->UiSpaceCanvasObject())
        {
            object.SetParent(canvas, false);
        }
    }
    object.SetAsLastSibling();
    const float scale = SettledScale();
    object.GetTransform().SetLocalScale({scale, scale, 1.0f});
    if (auto* rect = object.GetComponent<engine::RectTransform>())
    {
        rect->SetAnchoredPosition({0.0f, y});
    }
}

void ShowBar(UiSpaceBottomBar* bar, bool isShown)
{
    if (bar != nullptr)
    {
        const float scale = isShown ? SettledScale() : 0.0f;
        bar->Object().GetTransform().SetLocalScale({scale, scale, scale});
    }
}

} // namespace game::between
