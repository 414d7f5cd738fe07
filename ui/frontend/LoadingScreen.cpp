#include "ui/frontend/LoadingScreen.h"

#include "profile/SaveData.h"
#include "text/Colorizer.h"
#include "text/Languages.h"
#include "text/Localizer.h"
#include "text/StringResource.h"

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
    // TODO: card links resolve to tile names once the content catalogue has its builders; with
    // an empty catalogue every link would be reported as unknown, so links stay unexpanded.
    StringResource::Colorizer::ColorizeStrings(false);
    return language->Id;
}

} // namespace game
