#include "ui/online/BuildInfoView.h"

#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextLabel.h"
#include "profile/BuildInfo.h"
#include "ui/art/ArtPalette.h"
#include "ui/online/OnlineDialogParts.h"

namespace game
{
namespace
{

constexpr engine::Vec2 LABEL_SIZE{700.0f, 30.0f};
// The bottom-left corner of the canvas, its text reading from the left.
constexpr engine::Vec2 CORNER{365.0f, 24.0f};
constexpr float FONT_SIZE = 18.0f;

} // namespace

BuildInfoView& BuildInfoView::Build(engine::SceneManager& scenes, engine::SceneObject& canvas)
{
    engine::SceneObject& root = scenes.CreateObject("build info", canvas);
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({0.0f, 0.0f});
    rect.SetAnchoredPosition(CORNER);
    auto& view = root.AddComponent<BuildInfoView>();
    engine::TextLabel& label = OnlineDialogParts::AddLabel(
        scenes, root, "BuildInfoText", LABEL_SIZE, {}, FONT_SIZE, ArtPalette::STEEL.WithAlpha(0.8f),
        engine::HorizontalAlignment::Left);
    label.SetWrapping(false);
    view.BuildInfoText = label;
    _instance = &view;
    root.SetActive(false);
    return view;
}

void BuildInfoView::OnDestroy()
{
    if (_instance == this)
    {
        _instance = nullptr;
    }
}

void BuildInfoView::Show()
{
    BuildInfoView* view = _instance;
    if (view == nullptr)
    {
        return;
    }
    view->Object().SetActive(true);
    if (engine::TextGraphic* text = view->BuildInfoText.Get())
    {
        text->SetText(BuildInfo::LabelText(ApplicationVersion));
    }
    view->Object().SetAsLastSibling();
}

bool BuildInfoView::IsShown()
{
    return _instance != nullptr && _instance->Object().IsActiveSelf();
}

void BuildInfoView::Hide()
{
    if (_instance != nullptr)
    {
        _instance->Object().SetActive(false);
    }
}

} // namespace game
