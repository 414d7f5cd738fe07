#include "ui/map/MapArt.h"

#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextLabel.h"
#include "ui/chrome/ChromeTemplates.h"

namespace game
{

engine::Image& MapArt::Sheet(engine::SceneObject& parent, const char* name, const char* sprite,
                             engine::Vec2 size, engine::Color color, engine::Vec3 at)
{
    engine::SceneObject& object = parent.Manager().CreateObject(name, parent);
    object.AddComponent<engine::RectTransform>().SetSizeDelta(size);
    object.GetTransform().SetLocalPosition(at);
    auto& image = object.AddComponent<engine::Image>();
    image.SetSprite(ChromeTemplates::CoreSprite(sprite));
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

engine::TextLabel& MapArt::Label(engine::SceneObject& parent, const char* name, engine::Vec2 size,
                                 float fontSize, engine::Color color, engine::Vec3 at)
{
    engine::SceneObject& object = parent.Manager().CreateObject(name, parent);
    auto& label = object.AddComponent<engine::TextLabel>();
    label.GetRectTransform().SetSizeDelta(size);
    object.GetTransform().SetLocalPosition(at);
    label.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
    label.SetFontSize(fontSize);
    // A language whose letters stand taller sets its words a little smaller in the same box.
    label.SetShrinkFloor(fontSize * 0.6f);
    label.SetColor(color);
    label.SetRaycastTarget(false);
    return label;
}

} // namespace game
