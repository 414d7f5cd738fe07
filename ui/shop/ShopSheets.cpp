#include "ui/shop/ShopSheets.h"

#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextLabel.h"
#include "ui/chrome/ChromeTemplates.h"

namespace game::shop
{

engine::Image& AddSheet(engine::SceneManager& scenes, engine::SceneObject& parent, const char* name,
                        const char* sprite, engine::Vec2 size, engine::Color color)
{
    engine::SceneObject& object = scenes.CreateObject(name, parent);
    object.AddComponent<engine::RectTransform>().SetSizeDelta(size);
    auto& image = object.AddComponent<engine::Image>();
    image.SetSprite(ChromeTemplates::CoreSprite(sprite));
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

engine::TextLabel& AddLabel(engine::SceneManager& scenes, engine::SceneObject& parent,
                            const char* name, engine::Vec2 size, float fontSize,
                            engine::Color color)
{
    engine::SceneObject& object = scenes.CreateObject(name, parent);
    auto& label = object.AddComponent<engine::TextLabel>();
    label.GetRectTransform().SetSizeDelta(size);
    label.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetRaycastTarget(false);
    return label;
}

} // namespace game::shop
