#include "ui/modes/ExplorerChoice.h"

#include "engine/json/RawJson.h"
#include "model/Effect.h"
#include "rules/RunModifiers.h"
#include "text/StringResource.h"
#include "text/strings/Challenge.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{

using game::ExplorerChoice;

std::vector<std::string> IdsOf(const game::CustomChallenge& challenge)
{
    std::vector<std::string> ids;
    for (const auto& effect : challenge.Mods)
    {
        ids.push_back(effect->Id);
    }
    return ids;
}

TEST(ExplorerChoiceTest, EachSwitchAddsItsEffectUnderItsIdInSwitchOrder)
{
    struct Case
    {
        std::vector<ExplorerChoice::Switch> on;
        std::vector<std::string> ids;
    };
    const std::vector<Case> cases{
        {{}, {}},
        {{ExplorerChoice::MaxDeckSizeIncrease, ExplorerChoice::ExtraAttack},
         {"explorer-attack", "explorer-max-deck-size"}},
        {{ExplorerChoice::ExtraHealth, ExplorerChoice::ExtraGems, ExplorerChoice::StartingGold,
          ExplorerChoice::FewerEnemies, ExplorerChoice::LessBossHp,
          ExplorerChoice::EnemiesDropMoreGold},
         {"explorer-health", "explorer-gems", "explorer-starting-gold", "explorer-fewer-enemies",
          "explorer-less-boss-hp", "explorer-drop-gold"}},
    };
    for (const Case& c : cases)
    {
        ExplorerChoice choice;
        for (ExplorerChoice::Switch which : c.on)
        {
            choice.Set(which, true);
        }
        const std::unique_ptr<game::CustomChallenge> challenge = choice.BuildCustomChallenge();
        EXPECT_EQ(IdsOf(*challenge), c.ids);
        EXPECT_EQ(challenge->Name, "EXPLORER");

        // The remembered choice turns the same switches back on, and only those.
        const ExplorerChoice again(challenge.get());
        for (std::size_t i = 0; i < ExplorerChoice::SWITCH_COUNT; ++i)
        {
            const auto which = static_cast<ExplorerChoice::Switch>(i);
            EXPECT_EQ(again.IsOn(which), choice.IsOn(which)) << ExplorerChoice::IdOf(which);
        }
    }
}

TEST(ExplorerChoiceTest, TheModeIsNamedInTheLanguageOfTheGame)
{
    const std::string english = game::StringResource::Challenge::ModeExplorer;
    const std::string englishDescription = game::StringResource::Challenge::ModeExplorerDescription;
    game::StringResource::Challenge::ModeExplorer = "ИССЛЕДОВАТЕЛЬ";
    game::StringResource::Challenge::ModeExplorerDescription = "Немного помощи";
    const std::unique_ptr<game::CustomChallenge> challenge =
        ExplorerChoice().BuildCustomChallenge();
    game::StringResource::Challenge::ModeExplorer = english;
    game::StringResource::Challenge::ModeExplorerDescription = englishDescription;
    EXPECT_EQ(challenge->Name, "ИССЛЕДОВАТЕЛЬ");
    EXPECT_EQ(challenge->Description, "ИССЛЕДОВАТЕЛЬ - Немного помощи");
}

TEST(ExplorerChoiceTest, TheProfileRemembersTheSwitchesAndSurvivesADamagedChoice)
{
    ExplorerChoice choice;
    choice.Set(ExplorerChoice::ExtraGems, true);
    choice.Set(ExplorerChoice::LessBossHp, true);
    engine::RawJson prefs;
    choice.Remember(prefs);
    const ExplorerChoice recalled = ExplorerChoice::FromProfile(prefs);
    for (std::size_t i = 0; i < ExplorerChoice::SWITCH_COUNT; ++i)
    {
        const auto which = static_cast<ExplorerChoice::Switch>(i);
        EXPECT_EQ(recalled.IsOn(which), choice.IsOn(which)) << ExplorerChoice::IdOf(which);
    }

    for (const char* damaged : {"", "{", "[1,2]", R"({"$type":"Pauper"})", R"({"Mods":7})"})
    {
        engine::RawJson bad;
        bad.text = damaged;
        const ExplorerChoice fresh = ExplorerChoice::FromProfile(bad);
        for (std::size_t i = 0; i < ExplorerChoice::SWITCH_COUNT; ++i)
        {
            EXPECT_FALSE(fresh.IsOn(static_cast<ExplorerChoice::Switch>(i))) << damaged;
        }
    }
}

TEST(ExplorerChoiceTest, LabelsShowTheirNumbers)
{
    EXPECT_EQ(ExplorerChoice::LabelOf(ExplorerChoice::ExtraHealth), "Your hero has +10 max health");
    EXPECT_EQ(ExplorerChoice::LabelOf(ExplorerChoice::FewerEnemies), "30% fewer enemies");
    EXPECT_EQ(ExplorerChoice::LabelOf(ExplorerChoice::LessBossHp), "Bosses have 50% less health");
    EXPECT_EQ(ExplorerChoice::LabelOf(ExplorerChoice::ExtraGems), "+40 gems after each dungeon");
}

} // namespace
