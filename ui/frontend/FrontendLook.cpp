#include "ui/frontend/FrontendLook.h"

#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextLabel.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Button.h"
#include "text/TextCase.h"
#include "ui/art/ArtPalette.h"

#include <string>

namespace game
{
namespace
{

// A label never shrinks below this share of the size it was asked for.
constexpr float SMALLEST_FONT_SHARE = 1.0f / 3.0f;
constexpr float FONT_STEP = 0.92f;
// Text may touch its box's edge by this much (rounding of glyph extents).
constexpr float FIT_SLACK = 0.5f;

} // namespace

engine::Image& FrontendLook::AddPanel(engine::SceneManager& scenes, engine::SceneObject& parent,
                                      std::string_view name, engine::Vec2 size,
                                      engine::Vec2 position, engine::Color color)
{
    engine::SceneObject& object = scenes.CreateObject(std::string(name), parent);
    auto& image = object.AddComponent<engine::Image>();
    image.GetRectTransform().SetSizeDelta(size);
    image.GetRectTransform().SetAnchoredPosition(position);
    image.SetColor(color);
    return image;
}

engine::TextLabel& FrontendLook::AddLabel(engine::SceneManager& scenes, engine::SceneObject& parent,
                                          std::string_view name, engine::Vec2 size,
                                          engine::Vec2 position, float fontSize,
                                          engine::Color color)
{
    engine::SceneObject& object = scenes.CreateObject(std::string(name), parent);
    auto& label = object.AddComponent<engine::TextLabel>();
    label.GetRectTransform().SetSizeDelta(size);
    label.GetRectTransform().SetAnchoredPosition(position);
    label.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetRaycastTarget(false);
    return label;
}

engine::Button& FrontendLook::AddTextButton(engine::SceneManager& scenes,
                                            engine::SceneObject& parent, std::string_view name,
                                            engine::Vec2 size, engine::Vec2 position,
                                            float fontSize)
{
    engine::Image& face = AddPanel(scenes, parent, name, size, position, ArtPalette::SLATE_LIGHT);
    auto& button = face.Object().AddComponent<engine::Button>();
    AddLabel(scenes, face.Object(), "label", size - engine::Vec2{24.0f, 12.0f}, {}, fontSize,
             ArtPalette::BONE);
    return button;
}

engine::TextLabel* FrontendLook::LabelOf(const engine::Button& button)
{
    return button.Object().GetComponentInChildren<engine::TextLabel>(true);
}

engine::RectTransform& FrontendLook::RectOf(engine::SceneObject& object)
{
    if (auto* rect = object.GetComponent<engine::RectTransform>())
    {
        return *rect;
    }
    return object.AddComponent<engine::RectTransform>();
}

void FrontendLook::FitText(engine::TextLabel& label, std::string_view text, float fontSize)
{
    label.SetText(text);
    label.SetFontSize(fontSize);
    const float smallest = fontSize * SMALLEST_FONT_SHARE;
    for (float size = fontSize; size > smallest && !Fits(label); size *= FONT_STEP)
    {
        label.SetFontSize(size * FONT_STEP);
    }
}

void FrontendLook::Refit(engine::TextLabel* label, float fontSize, bool upperCase)
{
    if (label == nullptr)
    {
        return;
    }
    const std::string text = label->Text();
    FitText(*label, upperCase ? TextCase::ToUpper(text) : text, fontSize);
}

bool FrontendLook::Fits(engine::TextLabel& label)
{
    const engine::Vec2 box = label.GetRectTransform().SizeDelta();
    const engine::Vec2 size = label.Layout().Size();
    return size.x <= box.x + FIT_SLACK && size.y <= box.y + FIT_SLACK;
}

std::string FrontendLook::OneLine(std::string_view text)
{
    const std::u32string points = engine::Utf8::Decode(text);
    // Chinese and Japanese (CJK punctuation, kana, ideographs and their compatibility forms)
    // run on without blanks; Korean sets blanks between its words like the Latin scripts.
    const auto takesNoBlank = [](char32_t c)
    {
        return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) ||
               (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
    };
    std::string line;
    for (std::size_t i = 0; i < points.size(); ++i)
    {
        if (points[i] != U'\n')
        {
            engine::Utf8::Encode(points[i], line);
            continue;
        }
        const bool between = i > 0 && i + 1 < points.size();
        if (between && !(takesNoBlank(points[i - 1]) && takesNoBlank(points[i + 1])) &&
            points[i - 1] != U' ' && points[i + 1] != U' ')
        {
            line += ' ';
        }
    }
    return line;
}

} // namespace game
