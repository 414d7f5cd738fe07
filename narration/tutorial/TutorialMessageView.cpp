#include "narration/tutorial/TutorialMessageView.h"

#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/RichTextLabel.h"
#include "ui/art/ArtPalette.h"
#include "ui/chrome/ChromeTemplates.h"

#include <algorithm>
#include <utility>

namespace game
{

TutorialMessageView* TutorialMessageView::Create(std::shared_ptr<Tutorial> tutorial)
{
    auto* box = ChromeTemplates::Take<TutorialMessageView>(
        Assets::CoreUiAssets, CoreUiAssetsLoader::TUTORIAL_MESSAGE_UI, "tutorial message", true);
    if (box == nullptr)
    {
        return nullptr;
    }
    box->_tutorial = std::move(tutorial);
    if (engine::RichTextLabel* body = box->_body.Get())
    {
        body->SetText(box->_tutorial != nullptr ? box->_tutorial->Text : std::string());
    }
    return box;
}

engine::SceneObject& TutorialMessageView::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(CoreUiAssetsLoader::TUTORIAL_MESSAGE_UI);
    auto& panel = root.AddComponent<engine::Image>();
    panel.SetSprite(ChromeTemplates::CoreSprite("panel_dark"));
    panel.SetRaycastTarget(false);
    engine::RectTransform& rect = panel.GetRectTransform();
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({-2.0f * SIDE_INSET, BOX_HEIGHT});

    engine::SceneObject& text = scenes.CreateObject("Body", root);
    auto& body = text.AddComponent<engine::RichTextLabel>();
    engine::RectTransform& bodyRect = body.GetRectTransform();
    bodyRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    bodyRect.SetOffsetMin({TEXT_INSET_X, TEXT_INSET_Y});
    bodyRect.SetOffsetMax({-TEXT_INSET_X, -TEXT_INSET_Y});
    body.SetFontSize(FONT_SIZE);
    // A long step in a long language is set a little smaller rather than reaching the rim.
    body.SetShrinkFloor(FONT_SIZE * 0.75f);
    body.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
    body.SetColor(engine::Color::White());
    body.SetRaycastTarget(false);

    auto& box = root.AddComponent<TutorialMessageView>();
    box._body = &body;
    return root;
}

engine::RichTextLabel* TutorialMessageView::Body() const
{
    return _body.Get();
}

void TutorialMessageView::OnCreate()
{
    _instance = this;
}

float TutorialMessageView::GetYPositionForSlot(MessageSlot slot)
{
    switch (slot)
    {
    case MessageSlot::MiddleLow:
        return MIDDLE_LOW_Y;
    case MessageSlot::Middle:
        return MIDDLE_Y;
    default:
        return TOP_Y;
    }
}

float TutorialMessageView::ShiftClearOfMessage(engine::RectTransform& panel, float clearance)
{
    const TutorialMessageView* message = Instance();
    engine::SceneObject* parent = panel.Object().Parent();
    auto* area = parent != nullptr ? parent->GetComponent<engine::RectTransform>() : nullptr;
    auto* box = message != nullptr && message->Object().IsActiveInHierarchy() &&
                        message->Object().Parent() == parent
                    ? message->Object().GetComponent<engine::RectTransform>()
                    : nullptr;
    if (box == nullptr || area == nullptr)
    {
        return 0.0f;
    }
    box->Place();
    panel.Place();
    const auto screen = area->WorldCorners();
    const auto words = box->WorldCorners();
    const auto corners = panel.WorldCorners();
    const float screenHeight = screen[2].y - screen[0].y;
    if (!(screenHeight > 0.0f))
    {
        return 0.0f;
    }
    const float toCanvas = area->GetRect().height / screenHeight;
    const float gap = clearance / toCanvas;
    const bool isBeside = corners[2].x <= words[0].x || corners[0].x >= words[2].x;
    if (isBeside || corners[0].y >= words[2].y + gap || corners[2].y <= words[0].y - gap)
    {
        return 0.0f;
    }
    const float up = words[2].y + gap - corners[0].y;
    const float down = words[0].y - gap - corners[2].y;
    const bool upFits = corners[2].y + up <= screen[2].y - gap;
    const bool downFits = corners[0].y + down >= screen[0].y + gap;
    float shift = 0.0f;
    if (upFits && (!downFits || up <= -down))
    {
        shift = up;
    }
    else if (downFits)
    {
        shift = down;
    }
    else
    {
        shift = screen[2].y - words[2].y > words[0].y - screen[0].y
                    ? screen[2].y - gap - corners[2].y
                    : screen[0].y + gap - corners[0].y;
    }
    return shift * toCanvas;
}

void TutorialMessageView::Show()
{
    const float y = GetYPositionForSlot(_tutorial != nullptr ? _tutorial->Slot : MessageSlot::Top);
    engine::SceneObject& object = Object();
    if (const ViewLocator* directory = ViewLocator::Instance())
    {
        if (engine::SceneObject* canvas = directory->UiSpaceCanvasObject())
        {
            object.SetParent(canvas, false);
        }
    }
    object.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    if (auto* rect = object.GetComponent<engine::RectTransform>())
    {
        rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        rect->SetOffsetMin({SIDE_INSET, 0.0f});
        rect->SetOffsetMax({-SIDE_INSET, 0.0f});
        rect->SetSizeDelta({-2.0f * SIDE_INSET, BOX_HEIGHT});
        rect->SetAnchoredPosition({0.0f, y});
        FitHeightToText(*rect);
    }
    object.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    object.SetAsLastSibling();
}

void TutorialMessageView::FitHeightToText(engine::RectTransform& rect)
{
    engine::RichTextLabel* body = _body.Get();
    if (body == nullptr)
    {
        return;
    }
    // Lay the text out at the full height first, then shrink the box around its lines, so a
    // one-line message does not hide the board, the belt or the buttons it talks about.
    rect.Place();
    body->GetRectTransform().Place();
    const float textHeight = body->Text().empty() ? 0.0f : body->Layout().Size().y;
    const float height =
        std::clamp(textHeight + 2.0f * (TEXT_INSET_Y + TEXT_PADDING_Y), MIN_BOX_HEIGHT, BOX_HEIGHT);
    rect.SetSizeDelta({-2.0f * SIDE_INSET, height});
}

void TutorialMessageView::KeepAbove(engine::SceneObject& panel)
{
    TutorialMessageView* box = Instance();
    if (box == nullptr || !box->Object().IsActiveInHierarchy() ||
        box->Object().Parent() != panel.Parent())
    {
        return;
    }
    box->Object().SetAsLastSibling();
}

void TutorialMessageView::Dismiss()
{
    Object().SetActive(false);
}

} // namespace game
