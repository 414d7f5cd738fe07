/*
 * Turns an inline icon's number into a sprite: the number gives a name in IconArt's sheet, and the
 * core interface pack gives the sprite of that name.
 */
#include "ui/art/InlineSpriteSheet.h"

#include "core/assets/AssetManager.h"
#include "core/assets/Assets.h"
#include "engine/assets/AssetPack.h"
#include "engine/text/FontLibrary.h"
#include "ui/art/IconArt.h"

namespace game
{

const engine::Sprite* InlineSpriteSheet::Find(int index)
{
    for (const IconArt::InlineIcon& icon : IconArt::InlineSheet())
    {
        if (icon.index != index)
        {
            continue;
        }
        // Only a missing key becomes null; another kind of exception would pass on to the caller.
        try
        {
            return AssetManager::Instance()
                .Asset(Assets::ASSET_BUNDLE_CORE_UI)
                .FindSprite(icon.sprite);
        }
        catch (const AssetKeyNotFoundError&)
        {
            return nullptr;
        }
    }
    return nullptr;
}

void InlineSpriteSheet::Install(engine::FontLibrary& fonts)
{
    fonts.SetInlineSprites(&Find);
}

} // namespace game
