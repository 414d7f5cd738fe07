#include "ui/frontend/LoadingScreen.h"

#include "content/TileFactory.h"
#include "core/GlobalProvider.h"
#include "model/Tile.h"
#include "profile/SaveData.h"
#include "text/Colorizer.h"
#include "text/Languages.h"
#include "text/Localizer.h"
#include "text/StringResource.h"

#include <optional>
#include <string>

namespace game
{

std::string LoadingScreen::ApplyLocalization(SaveData* profile, const std::string& gameDataFolder)
{
    const Languages::Language* language = nullptr;
    if (profile != nullptr)
    {
        language = Languages::LanguageById(profile->Language);
        if (profile->NextLanguage.has_value())
        {
            language = Languages::LanguageById(*profile->NextLanguage);
            if (language == nullptr)
            {
                language = &Languages::English();
            }
            profile->Language = language->Id;
            profile->NextLanguage.reset();
            profile->SaveImmediately();
        }
    }
    if (language == nullptr)
    {
        language = &Languages::English();
    }
    Localizer::ApplyLocalization(*language, gameDataFolder);
    // A card link shows the name of the tile the catalogue builds for its id.
    StringResource::Colorizer::SetTileNameResolver(
        [](const std::string& tileId) -> std::optional<std::string>
        {
            const auto tile = TileFactory::TileById(tileId, &GlobalProvider::Provider());
            if (tile == nullptr)
            {
                return std::nullopt;
            }
            return tile->Tile::GetName();
        });
    StringResource::Colorizer::ColorizeStrings(true);
    return language->Id;
}

} // namespace game
