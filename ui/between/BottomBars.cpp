#include "ui/between/BottomBars.h"

#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextLabel.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "ui/art/ArtPalette.h"
#include "ui/chrome/ChromeTemplates.h"

#include <string>

namespace game
{
namespace
{

constexpr engine::Vec2 DIALOG_SIZE{1500.0f, 180.0f};
constexpr float DIALOG_FONT_SIZE = 40.0f;
constexpr float DIALOG_SMALLEST_FONT_SIZE = 24.0f;
constexpr float BUTTON_GAP = 320.0f;

engine::Tweens& TweensOf(engine::SceneObject& object)
{
    return object.Manager().GetEngine().GetTweens();
}

// The main camera's position, the origin without one.
engine::Vec3 CameraAt()
{
    const ViewLocator* directory = ViewLocator::Instance();
    const engine::Camera* camera = directory != nullptr ? directory->MainCamera.Get() : nullptr;
    return camera != nullptr ? camera->Object().GetTransform().Position() : engine::Vec3{};
}

float CameraHalfHeight()
{
    const ViewLocator* directory = ViewLocator::Instance();
    const engine::Camera* camera = directory != nullptr ? directory->MainCamera.Get() : nullptr;
    return camera != nullptr ? camera->OrthographicSize() : 0.0f;
}

engine::SceneObject* MainUi()
{
    const ViewLocator* directory = ViewLocator::Instance();
    return directory != nullptr ? directory->MainUi.Get() : nullptr;
}

engine::Button* ButtonIn(engine::SceneObject& parent, std::size_t index)
{
    return index < parent.ChildCount() ? parent.Child(index).GetComponent<engine::Button>()
                                       : nullptr;
}

} // namespace

engine::SceneObject& DialogBottomBar::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(CoreUiAssetsLoader::DIALOG_BOTTOM_BAR);
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    rect.SetSizeDelta(DIALOG_SIZE);
    // The plate is a part of its own: the bar's root takes the slide's size when it is shown.
    // A click on the plate reaches the bar.
    engine::SceneObject& plateObject = scenes.CreateObject("Plate", root);
    auto& plate = plateObject.AddComponent<engine::Image>();
    plate.GetRectTransform().SetSizeDelta(DIALOG_SIZE);
    plate.SetSprite(ChromeTemplates::CoreSprite("panel_dark"));
    plate.SetColor(ArtPalette::SLATE.WithAlpha(0.94f));
    plate.SetRaycastTarget(true);
    engine::SceneObject& line = scenes.CreateObject("Text", root);
    auto& text = line.AddComponent<engine::TextLabel>();
    text.GetRectTransform().SetSizeDelta({DIALOG_SIZE.x - 80.0f, DIALOG_SIZE.y - 40.0f});
    text.SetFontSize(DIALOG_FONT_SIZE);
    // A line of a story runs to three lines in some languages: it wraps, and a longer one is set
    // smaller rather than running off the parchment.
    text.SetWrapping(true);
    text.SetShrinkFloor(DIALOG_SMALLEST_FONT_SIZE);
    text.SetColor(ArtPalette::BONE);
    text.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
    text.SetRaycastTarget(false);
    auto& bar = root.AddComponent<DialogBottomBar>();
    bar.Text = text;
    return root;
}

DialogBottomBar* DialogBottomBar::Create(const Campaign::TravelDialog& travelDialog)
{
    auto* bar = ChromeTemplates::Take<DialogBottomBar>(
        Assets::CoreUiAssets, CoreUiAssetsLoader::DIALOG_BOTTOM_BAR, "travel dialog bar");
    if (bar == nullptr)
    {
        return nullptr;
    }
    bar->SetEndY(END_HEIGHT);
    if (engine::TextLabel* text = bar->Text.Get())
    {
        text->SetText(travelDialog.Lines.empty() ? std::string() : travelDialog.Lines.front());
    }
    return bar;
}

DialogBottomBar& DialogBottomBar::Show()
{
    Object().SetActive(true);
    UiSpaceBottomBar::Show();
    return *this;
}

void DialogBottomBar::OnPointerClick(const engine::PointerEventData& /*event*/)
{
    Dismiss();
}

engine::SceneObject& AcceptCancelButtonGroupView::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(CoreUiAssetsLoader::ACCEPT_CANCEL_BUTTON_GROUP);
    root.AddComponent<engine::RectTransform>();
    auto& group = root.AddComponent<AcceptCancelButtonGroupView>();
    engine::SceneObject& cancelRoot = scenes.CreateObject("CancelButtonRoot", root);
    cancelRoot.AddComponent<engine::RectTransform>();
    cancelRoot.GetTransform().SetLocalPosition({-BUTTON_GAP / 2.0f, 0.0f, 0.0f});
    group.CancelButton =
        ChromeTemplates::AddButton(scenes, cancelRoot, ChromeTemplates::ButtonWord::Cancel, {});
    group.CancelButtonRoot = cancelRoot;
    engine::SceneObject& acceptRoot = scenes.CreateObject("AcceptButtonRoot", root);
    acceptRoot.AddComponent<engine::RectTransform>();
    acceptRoot.GetTransform().SetLocalPosition({BUTTON_GAP / 2.0f, 0.0f, 0.0f});
    group.AcceptButton =
        ChromeTemplates::AddButton(scenes, acceptRoot, ChromeTemplates::ButtonWord::Ok, {});
    group.AcceptButtonRoot = acceptRoot;
    return root;
}

AcceptCancelButtonGroupView* AcceptCancelButtonGroupView::Show(float y)
{
    const engine::Vec3 camera = CameraAt();
    auto* group = ChromeTemplates::Take<AcceptCancelButtonGroupView>(
        Assets::CoreUiAssets, CoreUiAssetsLoader::ACCEPT_CANCEL_BUTTON_GROUP,
        "accept and cancel buttons", true,
        engine::Vec3{camera.x, camera.y + CAMERA_Y_OFFSET + y, 0.0f});
    if (group == nullptr)
    {
        return nullptr;
    }
    engine::SceneObject& object = group->Object();
    object.SetActive(true);
    for (engine::Handle<engine::Button>* button : {&group->AcceptButton, &group->CancelButton})
    {
        if (engine::Button* live = button->Get())
        {
            live->OnClick().Clear();
        }
    }
    if (engine::SceneObject* mainUi = MainUi())
    {
        object.SetParent(mainUi, true);
    }
    object.GetTransform().SetPosition({camera.x, camera.y + CAMERA_Y_OFFSET + y, 0.0f});
    engine::Tweens& tweens = TweensOf(object);
    tweens.Kill(object);
    engine::MoveYTo(tweens, object, camera.y + y, SLIDE_SECONDS).SetEase(engine::Ease::OutBack);
    return group;
}

engine::TweenHandle AcceptCancelButtonGroupView::Dismiss()
{
    engine::SceneObject& object = Object();
    engine::Tweens& tweens = TweensOf(object);
    tweens.Kill(object);
    return engine::MoveYTo(tweens, object, CameraAt().y + CAMERA_Y_OFFSET, SLIDE_SECONDS)
        .SetEase(engine::Ease::OutBack);
}

void BottomBarView::Init()
{
    engine::SceneObject& object = Object();
    if (engine::SceneObject* mainUi = MainUi())
    {
        object.SetParent(mainUi, true);
    }
    const engine::Vec3 camera = CameraAt();
    object.GetTransform().SetPosition({camera.x, camera.y + OFF_SCREEN_Y, 0.0f});
}

BottomBarView& BottomBarView::Show()
{
    engine::SceneObject& object = Object();
    object.SetActive(true);
    engine::Tweens& tweens = TweensOf(object);
    tweens.Kill(object);
    engine::MoveYTo(tweens, object, CameraAt().y - (CameraHalfHeight() - 100.0f), SLIDE_SECONDS);
    return *this;
}

void BottomBarView::Dismiss()
{
    engine::SceneObject& object = Object();
    engine::Tweens& tweens = TweensOf(object);
    tweens.Kill(object);
    const engine::Handle<engine::SceneObject> handle(&object);
    engine::MoveBy(tweens, object, {0.0f, CameraAt().y + OFF_SCREEN_Y, 0.0f}, SLIDE_SECONDS)
        .SetEase(engine::Ease::InBack)
        .OnComplete(
            [handle]
            {
                if (engine::SceneObject* live = handle.Get())
                {
                    live->SetActive(false);
                }
            });
}

engine::SceneObject& OkBottomBarView::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(CoreUiAssetsLoader::OK_BOTTOM_BAR);
    root.AddComponent<engine::RectTransform>();
    ChromeTemplates::AddButton(scenes, root, ChromeTemplates::ButtonWord::Ok, {});
    auto& bar = root.AddComponent<OkBottomBarView>();
    bar.OkButton = ButtonIn(root, 0);
    return root;
}

OkBottomBarView* OkBottomBarView::Create()
{
    auto* bar = ChromeTemplates::Take<OkBottomBarView>(
        Assets::CoreUiAssets, CoreUiAssetsLoader::OK_BOTTOM_BAR, "world OK bar");
    if (bar != nullptr)
    {
        bar->Init();
    }
    return bar;
}

engine::SceneObject& ContinueBottomBarView::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(MapAssets::ContinueBottomBarView);
    root.AddComponent<engine::RectTransform>();
    ChromeTemplates::AddButton(scenes, root, ChromeTemplates::ButtonWord::Cancel,
                               {-BUTTON_GAP / 2.0f, 0.0f});
    ChromeTemplates::AddButton(scenes, root, ChromeTemplates::ButtonWord::Ok,
                               {BUTTON_GAP / 2.0f, 0.0f});
    auto& bar = root.AddComponent<ContinueBottomBarView>();
    bar.CancelButton = ButtonIn(root, 0);
    bar.ContinueButton = ButtonIn(root, 1);
    return root;
}

ContinueBottomBarView* ContinueBottomBarView::Create()
{
    auto* bar = ChromeTemplates::Take<ContinueBottomBarView>(
        Assets::MapAssetLoader, MapAssets::ContinueBottomBarView, "world continue bar");
    if (bar != nullptr)
    {
        bar->Init();
    }
    return bar;
}

} // namespace game
