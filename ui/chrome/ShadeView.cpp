/*
 * Puts a dark sheet among the siblings of an object, opens it with a size tween and fades it out
 * from a coroutine. ShowBehind picks the parent, takes a shade, fixes its draw order and then
 * starts one of two openings. A tap passes through the debouncer to the stored action. Dismiss
 * ends by turning the object off, and Recycle restores the colour and drops the action for the
 * next use.
 */
#include "ui/chrome/ShadeView.h"

#include "core/CoroutineHandler.h"
#include "core/DebounceHelper.h"
#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "core/assets/ReusableAsset.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "ui/chrome/ChromeTemplates.h"

#include <string>
#include <utility>

namespace game
{
namespace
{

// One value fills all three colour channels, which gives a neutral grey: 22 / 255 is about 0.086,
// and the base opacity of 215 / 255 is about 0.843.
constexpr engine::Color BaseColor(float opacity)
{
    return {ShadeView::BASE_COLOR_VALUE, ShadeView::BASE_COLOR_VALUE, ShadeView::BASE_COLOR_VALUE,
            opacity};
}

engine::Tweens& TweensOf(const engine::Component& component)
{
    return component.Scenes().GetEngine().GetTweens();
}

} // namespace

ShadeView* ShadeView::Create()
{
    return ChromeTemplates::Take<ShadeView>(Assets::CoreUiAssets, CoreUiAssetsLoader::SHADE,
                                            "shade");
}

ShadeView* ShadeView::ShowBehind(engine::SceneObject& someObject,
                                 std::function<void()> onClickAction)
{
    engine::SceneObject* parent = someObject.Parent();
    // A layer of the scene (a canvas at the root, such as the main interface layer) is shaded
    // from inside: the shade is its first child, so it dims the layers drawn before it and the
    // layer's own content draws over it.
    const bool isLayer = parent == nullptr && someObject.GetComponent<engine::Canvas>() != nullptr;
    if (isLayer)
    {
        parent = &someObject;
    }
    // A root object without a canvas ends up here. The test comes before Create, so no shade is
    // taken and then left unplaced.
    if (parent == nullptr)
    {
        engine::Log::Error("shade: \"" + someObject.Name() + "\" has no parent to be shaded in");
        return nullptr;
    }
    ShadeView* shade = Create();
    if (shade == nullptr)
    {
        return nullptr;
    }
    engine::SceneObject& object = shade->Object();
    // The shade keeps this world position when it gets its parent. Off the interface canvas it
    // stays there; on the canvas the local position is reset below.
    object.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    object.SetParent(parent, true);
    if (isLayer)
    {
        object.SetAsFirstSibling();
    }
    else
    {
        // Siblings draw in order: one place before the end lies just behind the object when
        // the object was the last child.
        const std::size_t index = object.SiblingIndex();
        // With children A and B, and B the object, the shade joins at index 2 and moves to 1,
        // giving A, shade, B. The test for 0 matters because the index is unsigned and 0 - 1 would
        // wrap to a huge value.
        object.SetSiblingIndex(index > 0 ? index - 1 : 0);
    }

    // A reused shade may still have an opening under way, and two tweens would then compete for
    // the same size.
    shade->StopSizeTweens();
    engine::RectTransform& rect = object.GetComponent<engine::RectTransform>() != nullptr
                                      ? *object.GetComponent<engine::RectTransform>()
                                      : object.AddComponent<engine::RectTransform>();
    const ViewLocator* directory = ViewLocator::Instance();
    // True only when the parent is the interface canvas itself. A parent deeper inside it, or a
    // missing locator, gets the other opening.
    const bool isOnCanvas = directory != nullptr && directory->UiSpaceCanvasObject() == parent;
    if (isOnCanvas)
    {
        object.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        rect.SetSizeDelta({0.0f, 0.0f});
        engine::SizeDeltaTo(TweensOf(*shade), rect, {CANVAS_WIDTH, CANVAS_HEIGHT},
                            CANVAS_OPEN_SECONDS)
            .SetIgnoreTimeScale();
    }
    else
    {
        // The height is full from the start and only the width grows. At 0.02 seconds this takes
        // little more than one frame at 60 frames per second.
        rect.SetSizeDelta({0.0f, WORLD_HEIGHT});
        engine::SizeDeltaTo(TweensOf(*shade), rect, {WORLD_WIDTH, WORLD_HEIGHT}, WORLD_OPEN_SECONDS)
            .SetIgnoreTimeScale();
    }
    // Keeping the world transform can leave the shade with a scale that cancels its parent's:
    // under a parent scaled to 0.01 it would be 100. Setting 1 makes the sizes above count in the
    // parent's own units.
    object.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    shade->SetClickAction(std::move(onClickAction));
    return shade;
}

engine::SceneObject& ShadeView::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(CoreUiAssetsLoader::SHADE);
    auto& sheet = root.AddComponent<engine::Image>();
    sheet.SetColor(BaseColor(BASE_OPACITY));
    sheet.GetRectTransform().SetSizeDelta({WORLD_WIDTH, WORLD_HEIGHT});
    auto& shade = root.AddComponent<ShadeView>();
    shade._sheet = &sheet;
    ChromeTemplates::RecycleOnReuse(root, shade);
    return root;
}

engine::Image* ShadeView::Sheet() const
{
    return _sheet.Get();
}

void ShadeView::SetClickAction(std::function<void()> onClickAction)
{
    _onClickAction = std::move(onClickAction);
}

ShadeView& ShadeView::AnimateOpen()
{
    // Replaces an opening that is already running, such as the one from ShowBehind, with one that
    // stops at a width of 4000.
    StopSizeTweens();
    if (auto* rect = Object().GetComponent<engine::RectTransform>())
    {
        rect->SetSizeDelta({0.0f, WORLD_HEIGHT});
        engine::SizeDeltaTo(TweensOf(*this), *rect, {ANIMATED_OPEN_WIDTH, WORLD_HEIGHT},
                            WORLD_OPEN_SECONDS)
            .SetIgnoreTimeScale();
    }
    return *this;
}

ShadeView& ShadeView::SetOpacity(float opacity)
{
    if (engine::Image* sheet = _sheet.Get())
    {
        sheet->SetColor(BaseColor(opacity));
    }
    return *this;
}

engine::RoutineHandle ShadeView::Dismiss()
{
    return CoroutineHandler::Instance().StartRoutine(StartDismiss(engine::Handle<ShadeView>(this)));
}

engine::Routine ShadeView::StartDismiss(engine::Handle<ShadeView> shade)
{
    if (!shade)
    {
        co_return;
    }
    // Stops an unfinished opening, so the sheet fades at the size it has reached.
    shade->StopSizeTweens();
    engine::Image* sheet = shade->_sheet.Get();
    if (sheet == nullptr)
    {
        // Without a sheet there is nothing to fade, so the shade turns off at once and the routine
        // ends.
        shade->Object().SetActive(false);
        co_return;
    }
    const engine::TweenHandle fade = engine::FadeTo(TweensOf(*shade), *sheet, 0.0f, FADE_SECONDS)
                                         .SetIgnoreTimeScale()
                                         .GetHandle();
    co_await fade;
    // The shade may have been destroyed during the 0.4 second fade, so the handle is tested again
    // after the wait.
    if (shade)
    {
        shade->Object().SetActive(false);
    }
}

// Size and position are left alone because ShowBehind sets both. A caller that uses Create
// directly has to place the shade itself.
void ShadeView::Recycle()
{
    _onClickAction = nullptr;
    SetOpacity(BASE_OPACITY);
}

void ShadeView::OnPointerClick(const engine::PointerEventData&)
{
    // Returning before the debouncer also keeps a shade without an action from using the key that
    // all shades share.
    if (!_onClickAction)
    {
        return;
    }
    // The action may close the popup and, with it, this shade: run a copy.
    const std::function<void()> action = _onClickAction;
    DebounceHelper::Instance().Debounce(DEBOUNCE_KEY, action);
}

void ShadeView::StopSizeTweens()
{
    // Tweens are matched by object, so others aimed at this object stop too, not just those on its
    // size.
    TweensOf(*this).Kill(Object(), false);
}

} // namespace game
