#include "ui/frontend/SettingsBar.h"

#include "audio/Sounds.h"
#include "core/DebounceHelper.h"
#include "core/EngineHost.h"
#include "core/MiscUtil.h"
#include "core/Timeline.h"
#include "core/ViewLocator.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Button.h"
#include "model/CurrentRun.h"
#include "rules/DungeonUtil.h"
#include "tasks/ShowDungeonCompleteTask.h"
#include "text/StringResource.h"
#include "text/strings/Settings.h"
#include "ui/art/ArtPalette.h"
#include "ui/dungeon/BoardView.h"
#include "ui/frontend/FrontendLook.h"
#include "ui/frontend/FrontendScreens.h"
#include "ui/frontend/SettingsDialog.h"
#include "ui/hud/InfoBehaviours.h"

namespace game
{
namespace
{

constexpr engine::Vec2 BUTTON_SIZE{110.0f, 110.0f};
// From the canvas's top-right corner to the button's centre.
constexpr engine::Vec2 CORNER_OFFSET{-80.0f, -80.0f};
constexpr engine::Vec2 STRIPE_SIZE{64.0f, 12.0f};
constexpr float STRIPE_STEP = 22.0f;

} // namespace

void SettingsBar::OpenSettings()
{
    Sounds::PlaySound(Sounds::BUTTON_CLICK);
    DebounceHelper::Dedupe(DEBOUNCE_KEY,
                           []
                           {
                               if (SettingsDialog* dialog = SettingsDialog::Create())
                               {
                                   dialog->Show();
                               }
                           });
}

void SettingsBar::PressButton()
{
    // In a dungeon the press waits while the dungeon's end is on its way, and it first settles
    // the board's tiles into their places, so the dialog never freezes a slide half-way.
    if (Timeline::Instance().QueuedEventCount<ShowDungeonCompleteTask>(Timeline::MAIN_CHANNEL) > 0)
    {
        return;
    }
    if (ViewLocator* directory = ViewLocator::Instance();
        directory != nullptr && directory->GetBoardView() != nullptr)
    {
        directory->GetBoardView()->SettleGravity();
    }
    OpenSettings();
}

engine::Button& SettingsBar::DrawButton(engine::SceneManager& scenes, engine::SceneObject& parent,
                                        engine::Vec2 size)
{
    engine::Image& face =
        FrontendLook::AddPanel(scenes, parent, "SettingsButton", size, {}, ArtPalette::SLATE_LIGHT);
    auto& button = face.Object().AddComponent<engine::Button>();
    const float unit = size.y / BUTTON_SIZE.y;
    for (float y : {STRIPE_STEP, 0.0f, -STRIPE_STEP})
    {
        FrontendLook::AddPanel(scenes, face.Object(), "Stripe",
                               {STRIPE_SIZE.x * unit, STRIPE_SIZE.y * unit}, {0.0f, y * unit},
                               ArtPalette::BONE)
            .SetRaycastTarget(false);
    }
    return button;
}

SettingsBar* SettingsBar::Build()
{
    ViewLocator* directory = ViewLocator::Instance();
    engine::SceneObject* canvas = directory != nullptr ? directory->UiSpaceCanvasObject() : nullptr;
    if (canvas == nullptr || !EngineHost::IsInstalled())
    {
        return nullptr;
    }
    engine::SceneManager& scenes = EngineHost::Get().Scenes();
    engine::SceneObject& root = scenes.CreateObject("SettingsBar", *canvas);
    engine::RectTransform& rect = FrontendLook::RectOf(root);
    rect.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta(BUTTON_SIZE);
    engine::Button& button = DrawButton(scenes, root, BUTTON_SIZE);
    auto& bar = root.AddComponent<SettingsBar>();
    bar._button = &button;
    button.OnClick().Clear();
    button.OnClick().Subscribe(&SettingsBar::PressButton);
    _instance = &bar;
    return &bar;
}

void SettingsBar::Show()
{
    SettingsBar* bar = Instance();
    if (bar == nullptr)
    {
        bar = Build();
    }
    if (bar == nullptr)
    {
        return;
    }
    engine::SceneObject& object = bar->Object();
    object.SetActive(true);
    object.SetAsLastSibling();
    if (auto* rect = object.GetComponent<engine::RectTransform>())
    {
        rect->SetAnchoredPosition(
            {CORNER_OFFSET.x, CORNER_OFFSET.y + FrontendScreens::TopMargin()});
    }
}

void SettingsBar::ShowOutsideDungeon()
{
    if (CurrentRun::Dungeon() == nullptr || DungeonUtil::IsCurrentDungeonCompleted())
    {
        Show();
    }
}

void SettingsBar::Hide()
{
    if (SettingsBar* bar = Instance())
    {
        bar->Object().SetActive(false);
    }
}

SettingsButton& SettingsButton::Build(engine::SceneManager& scenes, engine::SceneObject& parent,
                                      engine::Vec2 size)
{
    engine::SceneObject& root = scenes.CreateObject("BoardSettings", parent);
    root.AddComponent<engine::Canvas>().SetRenderMode(engine::RenderMode::WorldSpace);
    FrontendLook::RectOf(root).SetSizeDelta(size);
    auto& component = root.AddComponent<SettingsButton>();
    engine::Button& button = SettingsBar::DrawButton(scenes, root, size);
    component.Bind(button);
    // The box's button has no word on it: pressing or pointing at it says what it opens.
    button.Object().AddComponent<ShowInfoBehavior>().Message =
        StringResource::Settings::SETTINGS_TITLE;
    return component;
}

void SettingsButton::Bind(engine::Button& button)
{
    _button = &button;
    button.OnClick().Clear();
    button.OnClick().Subscribe(&SettingsBar::PressButton);
}

void SettingsBar::OnDestroy()
{
    if (_instance.Get() == this)
    {
        _instance = nullptr;
    }
}

} // namespace game
