#include "ui/heroes/HeroWidgets.h"

#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Button.h"
#include "ui/art/ArtPalette.h"

#include <string>

namespace game
{
namespace
{

constexpr float RIM = 8.0f;
constexpr const char* NAME_LABEL = "SelectionName";
constexpr engine::Vec2 NAME_SIZE{320.0f, 84.0f};
constexpr engine::Vec3 NAME_AT{0.0f, -178.0f, 0.0f};
constexpr float NAME_FONT_SIZE = 46.0f;
constexpr float NAME_FLOOR = 26.0f;

engine::Color Darker(engine::Color colour)
{
    return {colour.r * 0.55f, colour.g * 0.55f, colour.b * 0.55f, colour.a};
}

} // namespace

engine::SceneObject& HeroWidgets::ScreenRoot(engine::SceneManager& scenes, std::string_view name,
                                             engine::Vec2 size, engine::Color colour)
{
    engine::SceneObject& root = scenes.CreateObject(std::string(name));
    root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::RectTransform>().SetSizeDelta(size);
    Panel(scenes, root, "Panel", size, {}, colour).SetRaycastTarget(true);
    return root;
}

engine::Image& HeroWidgets::Panel(engine::SceneManager& scenes, engine::SceneObject& parent,
                                  std::string_view name, engine::Vec2 size, engine::Vec2 position,
                                  engine::Color colour)
{
    engine::SceneObject& rim = scenes.CreateObject(std::string(name), parent);
    auto& rimImage = rim.AddComponent<engine::Image>();
    rimImage.GetRectTransform().SetSizeDelta({size.x + 2.0f * RIM, size.y + 2.0f * RIM});
    rimImage.GetRectTransform().SetAnchoredPosition(position);
    rimImage.SetColor(Darker(colour));
    engine::SceneObject& face = scenes.CreateObject("Face", rim);
    auto& faceImage = face.AddComponent<engine::Image>();
    faceImage.GetRectTransform().SetSizeDelta(size);
    faceImage.SetColor(colour);
    faceImage.SetRaycastTarget(false);
    return rimImage;
}

engine::TextGraphic& HeroWidgets::Label(engine::SceneManager& scenes, engine::SceneObject& parent,
                                        std::string_view name, engine::Vec2 size,
                                        engine::Vec2 position, float fontSize, engine::Color colour,
                                        bool wraps)
{
    engine::SceneObject& object = scenes.CreateObject(std::string(name), parent);
    auto& label = object.AddComponent<engine::TextLabel>();
    label.GetRectTransform().SetSizeDelta(size);
    label.GetRectTransform().SetAnchoredPosition(position);
    label.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
    label.SetFontSize(fontSize);
    label.SetColor(colour);
    label.SetWrapping(wraps);
    label.SetRaycastTarget(false);
    return label;
}

engine::Button& HeroWidgets::TextButton(engine::SceneManager& scenes, engine::SceneObject& parent,
                                        std::string_view name, engine::Vec2 size,
                                        engine::Vec2 position, float fontSize)
{
    engine::Image& face = Panel(scenes, parent, name, size, position, ArtPalette::WOOD);
    face.SetRaycastTarget(true);
    auto& button = face.Object().AddComponent<engine::Button>();
    Label(scenes, face.Object(), "Caption", {size.x - 24.0f, size.y - 12.0f}, {}, fontSize,
          ArtPalette::BONE);
    return button;
}

engine::TextGraphic* HeroWidgets::CaptionOf(engine::Button& button)
{
    engine::SceneObject* caption = button.Object().FindChild("Caption");
    return caption != nullptr ? caption->GetComponent<engine::TextLabel>() : nullptr;
}

void HeroWidgets::ShowCardName(engine::SceneObject& card, const std::string* name)
{
    engine::SceneObject* object = card.FindChild(NAME_LABEL);
    if (object == nullptr && name == nullptr)
    {
        return;
    }
    if (object == nullptr)
    {
        object = &card.Manager().CreateObject(NAME_LABEL, card);
        auto& label = object->AddComponent<engine::TextLabel>();
        label.GetRectTransform().SetSizeDelta(NAME_SIZE);
        label.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
        label.SetFontSize(NAME_FONT_SIZE);
        label.SetShrinkFloor(NAME_FLOOR);
        label.SetWrapping(false);
        label.SetColor(ArtPalette::INK);
        label.SetRaycastTarget(false);
        object->GetTransform().SetLocalPosition(NAME_AT);
    }
    if (name != nullptr)
    {
        object->GetComponent<engine::TextLabel>()->SetText(*name);
    }
    object->SetAsLastSibling();
    object->SetActive(name != nullptr);
}

} // namespace game
