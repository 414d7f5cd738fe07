#include "ui/online/OnlineDialogParts.h"

#include "core/ViewLocator.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "ui/art/ArtPalette.h"

namespace game
{
namespace
{

constexpr engine::Vec2 SIGN_BUTTON_SIZE{80.0f, 64.0f};
constexpr float SIGN_FONT_SIZE = 44.0f;
constexpr float FIELD_FONT_SIZE = 56.0f;

} // namespace

engine::Image& OnlineDialogParts::AddPanel(engine::SceneObject& root, engine::Vec2 size,
                                           engine::Vec2 position)
{
    auto& panel = root.AddComponent<engine::Image>();
    panel.SetColor(ArtPalette::SLATE);
    panel.GetRectTransform().SetSizeDelta(size);
    panel.GetRectTransform().SetAnchoredPosition(position);
    return panel;
}

engine::TextLabel& OnlineDialogParts::AddLabel(engine::SceneManager& scenes,
                                               engine::SceneObject& parent, const char* name,
                                               engine::Vec2 size, engine::Vec2 position,
                                               float fontSize, engine::Color color,
                                               engine::HorizontalAlignment align)
{
    engine::SceneObject& object = scenes.CreateObject(name, parent);
    auto& label = object.AddComponent<engine::TextLabel>();
    label.GetRectTransform().SetSizeDelta(size);
    label.GetRectTransform().SetAnchoredPosition(position);
    label.SetAlignment(align, engine::VerticalAlignment::Middle);
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetRaycastTarget(false);
    return label;
}

engine::Button& OnlineDialogParts::AddSignButton(engine::SceneManager& scenes,
                                                 engine::SceneObject& parent, const char* name,
                                                 const char* sign, engine::Vec2 position)
{
    engine::SceneObject& object = scenes.CreateObject(name, parent);
    auto& face = object.AddComponent<engine::Image>();
    face.SetColor(ArtPalette::BRASS_DARK);
    face.GetRectTransform().SetSizeDelta(SIGN_BUTTON_SIZE);
    face.GetRectTransform().SetAnchoredPosition(position);
    auto& button = object.AddComponent<engine::Button>();
    AddLabel(scenes, object, "sign", SIGN_BUTTON_SIZE, {}, SIGN_FONT_SIZE, ArtPalette::BONE)
        .SetText(sign);
    return button;
}

engine::InputField& OnlineDialogParts::AddCodeField(engine::SceneManager& scenes,
                                                    engine::SceneObject& parent, const char* name,
                                                    engine::Vec2 size, engine::Vec2 position)
{
    engine::SceneObject& object = scenes.CreateObject(name, parent);
    auto& well = object.AddComponent<engine::Image>();
    well.SetColor(ArtPalette::INK);
    well.GetRectTransform().SetSizeDelta(size);
    well.GetRectTransform().SetAnchoredPosition(position);
    auto& field = object.AddComponent<engine::InputField>();
    engine::TextLabel& shown =
        AddLabel(scenes, object, "text", size, {}, FIELD_FONT_SIZE, ArtPalette::GOLD);
    shown.SetWrapping(false);
    const engine::Handle<engine::TextLabel> label(shown);
    field.OnValueChanged().Subscribe(
        [label](const std::string& text)
        {
            if (engine::TextLabel* live = label.Get())
            {
                live->SetText(text);
            }
        });
    return field;
}

void OnlineDialogParts::ShowOnCanvas(engine::SceneObject& dialog, engine::Vec3 position)
{
    if (const ViewLocator* directory = ViewLocator::Instance())
    {
        if (engine::SceneObject* canvas = directory->UiSpaceCanvasObject())
        {
            dialog.SetParent(canvas, false);
        }
    }
    dialog.GetTransform().SetLocalPosition(position);
    dialog.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    dialog.SetActive(true);
    dialog.SetAsLastSibling();
}

} // namespace game
