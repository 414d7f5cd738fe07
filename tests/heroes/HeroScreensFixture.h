#pragma once

#include "profile/SaveData.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDataFolder.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine
{
class TextGraphic;
}

namespace game
{
class ViewLocator;
}

namespace game::testing
{

// A headless engine with the game scene and the game's own packs loaded, so that the screens
// are made from their real templates; a profile of the test's own and a data folder for the
// run history.
class HeroScreensFixture : public EngineFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Real time in frames of 0.05 s.
    void RunReal(double seconds) { Run(seconds, 0.05); }
    // Texts, then fonts, of the language, for the labels to be laid out as a player sees them.
    void UseLanguage(const std::string& id);
    // The labels whose text does not fit the label's box, each as "name: text".
    static std::vector<std::string> Overflowing(const std::vector<engine::TextGraphic*>& labels);

    std::optional<TempDataFolder> _folder;
    std::shared_ptr<SaveData> _save;
    ViewLocator* _directory = nullptr;
};

} // namespace game::testing
