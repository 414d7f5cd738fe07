/*
 * Covers how a trait definition is turned into a live trait, which effects the prestige levels
 * add, and how a win raises the unlocked level. The first two groups work on plain objects and
 * return values. The last one needs a run and a saved profile, so its fixture installs a platform
 * on a temporary folder, and the tests read and write the unlocked level through the active save.
 */
#include "core/GlobalProvider.h"
#include "effects/abilities/prestige/AddCursesAtDungeonStart.h"
#include "effects/abilities/prestige/DecreaseMaxHealth.h"
#include "effects/abilities/prestige/MaxDeckSize.h"
#include "model/CurrentRun.h"
#include "model/DailyChallenge.h"
#include "model/GameState.h"
#include "model/Processor.h"
#include "model/Tile.h"
#include "model/Trait.h"
#include "profile/CurrentPlatform.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "rules/Prestige.h"
#include "tests/support/RunFixture.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>
#include <typeinfo>

namespace game::testing
{
namespace
{

class Described final : public Effect
{
public:
    explicit Described(std::string text) : _text(std::move(text)) {}
    std::string Description() const override { return _text; }

private:
    std::string _text;
};

TEST(TraitTest, ACopyMakesItsOwnRuleObjectsAndGivesTheEffectATileOfItsOwn)
{
    Trait definition;
    definition.Id = "Sturdy";
    definition.Description = "Tough as old boots";
    // Generators are called anew for each copy, so two copies share no effect or processor; shared
    // ones would let one copy's state reach the other.
    definition.ProcessorGenerator = [] { return std::make_shared<Processor>(); };
    definition.EffectGenerator = [] { return std::make_shared<Described>(""); };
    const auto first = definition.Copy();
    const auto second = definition.Copy();
    ASSERT_NE(first->Effect, nullptr);
    EXPECT_NE(first->Effect, second->Effect);
    EXPECT_NE(first->Processor, second->Processor);
    // The effect comes back attached to a tile that carries the trait's Id and the global
    // provider, although nothing here gave it one.
    const Tile* tile = first->Effect->GetTile();
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->Id, "Sturdy");
    EXPECT_EQ(tile->Provider, &GlobalProvider::Provider());
    EXPECT_EQ(first->Context, nullptr);
    EXPECT_EQ(first->GetDescription(), "Tough as old boots") << "an empty effect description";
    // A non-empty text from the effect wins over the definition's own Description, which serves as
    // the fallback.
    definition.EffectGenerator = [] { return std::make_shared<Described>("Shrugs off blows"); };
    EXPECT_EQ(definition.Copy()->GetDescription(), "Shrugs off blows");
    definition.EffectGenerator = nullptr;
    EXPECT_EQ(definition.Copy()->Effect, nullptr);
}

// Matches the exact class, not subclasses, and dereferences each entry, so the list must hold no
// null pointers.
template <class T> int CountOf(const std::vector<std::shared_ptr<Effect>>& effects)
{
    int count = 0;
    for (const auto& effect : effects)
    {
        const Effect& held = *effect;
        count += typeid(held) == typeid(T) ? 1 : 0;
    }
    return count;
}

TEST(PrestigeTest, LevelsAddUpAndTwoClassesShrinkTheirDeckInstead)
{
    EXPECT_TRUE(Prestige::CreateEffectsUpTo(HeroClass::warrior, 0).empty());
    EXPECT_EQ(Prestige::GetLevel(HeroClass::warrior, 0).Name(), "NORMAL MODE");
    EXPECT_EQ(Prestige::GetLevel(HeroClass::warrior, 3).Name(), "NEW GAME+ 3");
    struct Case
    {
        HeroClass heroClass;
        int level;
        int curseLevels;
        int deckShrinks;
        int healthDrops;
    };
    // Effects pile up level by level. At level 7 the warrior has two curse effects, while the
    // priest has one and a deck shrink in place of the other; the necromancer's shrink is there
    // from level 1.
    for (const Case& c : {Case{HeroClass::priest, 7, 1, 1, 1}, Case{HeroClass::warrior, 7, 2, 0, 1},
                          Case{HeroClass::necromancer, 1, 0, 1, 0}})
    {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.heroClass)) + " at " +
                     std::to_string(c.level));
        const auto effects = Prestige::CreateEffectsUpTo(c.heroClass, c.level);
        EXPECT_EQ(CountOf<AddCursesAtDungeonStart>(effects), c.curseLevels);
        EXPECT_EQ(CountOf<MaxDeckSize>(effects), c.deckShrinks);
        EXPECT_EQ(CountOf<DecreaseMaxHealth>(effects), c.healthDrops);
    }
    // The constructor takes a change, not a limit: 20 - 1 = 19.
    EXPECT_EQ(MaxDeckSize(-1).ModifyMaxDeckSize(20), 19);
    EXPECT_THROW(Prestige::GetLevel(HeroClass::warrior, 9), std::out_of_range);
}

// A profile saved to a folder of the test's own.
class AscensionTest : public RunFixture
{
protected:
    void SetUp() override
    {
        // The base run comes up first and goes down last. The random suffix keeps test processes
        // running side by side out of each other's folders.
        RunFixture::SetUp();
        _folder = std::filesystem::temp_directory_path() /
                  ("ninecell-prestige-" + std::to_string(std::random_device()()));
        std::filesystem::create_directories(_folder);
        PlatformSettings settings;
        settings.dataPath = _folder.string();
        CurrentPlatform::Install(std::move(settings));
        Storage::Instance().ActiveSave = SaveData::CreateNewSave();
    }
    void TearDown() override
    {
        CurrentPlatform::Shutdown();
        Storage::ClearInstance();
        std::filesystem::remove_all(_folder);
        RunFixture::TearDown();
    }

    int Unlocked()
    {
        return Storage::Instance().ActiveSave->HeroToCurrentPrestigeMap[HeroClass::rogue];
    }
    void SetUnlocked(int level)
    {
        Storage::Instance().ActiveSave->HeroToCurrentPrestigeMap[HeroClass::rogue] = level;
    }

private:
    std::filesystem::path _folder;
};

TEST_F(AscensionTest, AWinUnlocksTheNextLevelOnce)
{
    struct Case
    {
        const char* name;
        int unlocked;
        int completed;
        int expectedUnlocked;
        bool isNews;
    };
    // True does not mean the unlocked level moved: winning level 2 with 5 unlocked is reported yet
    // leaves 5. Winning the highest unlocked level adds one, 5 to 6, until 8, where the value
    // stays and the answer is false.
    for (const Case& c :
         {Case{"first win", 0, 0, 1, true}, Case{"top level", 8, 8, 8, false},
          Case{"an older level", 5, 2, 5, true}, Case{"the highest unlocked", 5, 5, 6, true}})
    {
        SCOPED_TRACE(c.name);
        SetUnlocked(c.unlocked);
        EXPECT_EQ(Prestige::NotifyAscensionCompletion(HeroClass::rogue, c.completed), c.isNews);
        EXPECT_EQ(Unlocked(), c.expectedUnlocked);
    }
}

TEST_F(AscensionTest, AWinWithARunModifierUnlocksNothing)
{
    SetUnlocked(2);
    // A default DailyChallenge is enough; the pointer merely has to be set. Without it, winning
    // level 2 with 2 unlocked would give 3.
    Meta().CustomModifiers = std::make_unique<DailyChallenge>();
    EXPECT_FALSE(Prestige::NotifyAscensionCompletion(HeroClass::rogue, 2));
    EXPECT_EQ(Unlocked(), 2);
}

} // namespace
} // namespace game::testing
