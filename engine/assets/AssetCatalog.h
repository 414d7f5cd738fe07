#pragma once

#include "engine/Math.h"
#include "engine/assets/AssetPack.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace engine
{

class Painter;

// How to draw one sprite: the size of its picture in pixels, where it is placed from, how many
// pixels make a world unit, and the drawing itself.
struct SpriteRecipe
{
    int width = 64;
    int height = 64;
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 1.0f;
    std::function<void(Painter&)> draw;
};

// The code side of the asset packs: for each pack name, the recipes of its sprites and the
// builders of its templates, each under its asset name. A pack file lists the names it holds;
// loading it takes the recipe or builder of each name from here. The catalog is filled once at
// start-up by whoever knows the content, and only read after that.
class AssetCatalog
{
public:
    void AddSprite(std::string_view pack, std::string name, SpriteRecipe recipe);
    void AddTemplate(std::string_view pack, std::string name, TemplateBuilder builder);

    // None when nothing was registered under the name.
    const SpriteRecipe* FindSprite(std::string_view pack, std::string_view name) const;
    const TemplateBuilder* FindTemplate(std::string_view pack, std::string_view name) const;

private:
    struct PackEntries
    {
        std::map<std::string, SpriteRecipe, std::less<>> sprites;
        std::map<std::string, TemplateBuilder, std::less<>> templates;
    };

    std::map<std::string, PackEntries, std::less<>> _packs;
};

} // namespace engine
