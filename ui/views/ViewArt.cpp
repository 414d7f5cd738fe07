/*
 * Wraps sprite lookup and the changes to template parts so that callers can pass null for a part
 * the template lacks. Visibility rests on two separate switches: SetSprite sets the graphic's
 * enabled flag, while Show sets the active flag of its object. IsShown for a graphic needs both to
 * be on.
 */
#include "ui/views/ViewArt.h"

#include "core/assets/AssetManager.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/assets/AssetPack.h"
#include "engine/render/Image.h"
#include "engine/text/TextGraphic.h"

#include <string>

namespace game
{

const engine::Sprite* ViewArt::FindSprite(std::string_view pack, std::string_view name)
{
    const engine::Sprite* sprite = nullptr;
    try
    {
        // An unknown pack throws and an absent sprite comes back null; both end in the single log
        // entry below. Other exception types pass through to the caller.
        sprite = AssetManager::Instance().Asset(pack).FindSprite(name);
    }
    catch (const AssetKeyNotFoundError&)
    {
        sprite = nullptr;
    }
    if (sprite == nullptr)
    {
        engine::Log::Error("Missing sprite \"" + std::string(name) + "\" in asset pack \"" +
                           std::string(pack) + "\"");
    }
    return sprite;
}

bool ViewArt::SetSprite(engine::Image* image, std::string_view pack, std::string_view name)
{
    // Returns before the lookup, so a missing image part logs nothing even when the sprite is
    // missing too.
    if (image == nullptr)
    {
        return false;
    }
    // A tile without a picture of its own shows none, and that is no fault.
    const engine::Sprite* sprite = name.empty() ? nullptr : FindSprite(pack, name);
    // Null is assigned as well, which clears the picture a pooled view kept from its previous
    // tile.
    image->SetSprite(sprite);
    image->SetEnabled(sprite != nullptr);
    return sprite != nullptr;
}

void ViewArt::Show(engine::SceneObject* object, bool shouldShow)
{
    if (object != nullptr)
    {
        object->SetActive(shouldShow);
    }
}

void ViewArt::Show(engine::Graphic* graphic, bool shouldShow)
{
    if (graphic != nullptr)
    {
        // The enabled flag stays as it was: after SetSprite finds no picture, Show(image, true)
        // still leaves IsShown(image) false.
        graphic->Object().SetActive(shouldShow);
    }
}

void ViewArt::SetText(engine::TextGraphic* label, std::string_view text)
{
    if (label != nullptr)
    {
        label->SetText(text);
    }
}

void ViewArt::SetColor(engine::Graphic* graphic, engine::Color color)
{
    if (graphic != nullptr)
    {
        graphic->SetColor(color);
    }
}

bool ViewArt::IsShown(const engine::SceneObject* object)
{
    return object != nullptr && object->IsActiveSelf();
}

bool ViewArt::IsShown(const engine::Graphic* graphic)
{
    return graphic != nullptr && graphic->Object().IsActiveSelf() && graphic->IsEnabled();
}

} // namespace game
