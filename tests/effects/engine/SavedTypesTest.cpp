#include "content/TileFactory.h"
#include "core/Stat.h"
#include "core/TypeName.h"
#include "effects/abilities/GlobalStatListener.h"
#include "effects/abilities/prestige/AddCursesAtDungeonStart.h"
#include "effects/base/composites/ApplyNTimes.h"
#include "effects/base/composites/DoMultipleTimes.h"
#include "effects/base/composites/MultiEffect.h"
#include "effects/base/conditions/IfOpponentHasFullHealth.h"
#include "effects/base/conditions/IfTileMatchesFilter.h"
#include "effects/base/filters/CompoundFilter.h"
#include "effects/base/filters/NotTileId.h"
#include "effects/base/providers/ConstantSupplier.h"
#include "effects/base/providers/IProvidesValue.h"
#include "effects/base/providers/Subtraction.h"
#include "effects/base/selectors/EnemiesInLineOfTarget.h"
#include "effects/base/selectors/RefusingSelector.h"
#include "effects/base/selectors/TargetRelativeSelector.h"
#include "effects/base/triggers/WhenDungeonStarts.h"
#include "effects/base/triggers/WhenFirstAttack.h"
#include "effects/base/triggers/WhenParry.h"
#include "effects/base/triggers/WhenTileAcquired.h"
#include "effects/items/recharge/RechargeCounterEffect.h"
#include "engine/json/ObjectMapping.h"
#include "model/Effect.h"
#include "model/Monster.h"
#include "model/Processor.h"
#include "model/TileFilter.h"
#include "tests/effects/engine/ProbeEffect.h"
#include "tests/support/RunFixture.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace game::testing
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

template <class Base> std::shared_ptr<Base> RoundTrip(std::shared_ptr<Base> object)
{
    const std::string text = engine::ToJsonText(object);
    std::shared_ptr<Base> loaded;
    engine::FromJsonText(text, loaded);
    return loaded;
}

// Classes renamed after saves existed keep the tag they were saved under.
const std::map<std::string, std::string> FORMER_TAGS = {
    {"TargetedEffect.TargetTypeTileWithId", "TargetedEffect.TargetTypeSpecificTileType"},
};

// Every class of a registry is built from its tag, saved, loaded and saved again to the same
// text, and is the class its tag names (or named, for a renamed class).
template <class Base> void CheckRegistry()
{
    const auto& registry = SavedTypes(static_cast<const Base*>(nullptr));
    ASSERT_FALSE(registry.Entries().empty());
    for (const auto& entry : registry.Entries())
    {
        SCOPED_TRACE(std::string(entry.tag));
        std::shared_ptr<Base> object = entry.create();
        const std::string tag(entry.tag);
        const auto renamed = FORMER_TAGS.find(tag);
        const std::string named = renamed != FORMER_TAGS.end() ? renamed->second : tag;
        EXPECT_EQ(named.substr(named.rfind('.') + 1), SimpleTypeName(*entry.type));
        const std::string first = engine::ToJsonText(object);
        std::shared_ptr<Base> loaded;
        ASSERT_NO_THROW(engine::FromJsonText(first, loaded));
        ASSERT_NE(loaded, nullptr);
        const Base& held = *loaded;
        EXPECT_EQ(typeid(held), *entry.type);
        EXPECT_EQ(engine::ToJsonText(loaded), first);
    }
}

TEST(SavedTypesTest, EveryRegisteredClassSavesAndLoadsToTheSameText)
{
    CheckRegistry<Effect>();
    CheckRegistry<TileFilter>();
    CheckRegistry<Processor>();
    CheckRegistry<IProvidesValue<int>>();
    CheckRegistry<IProvidesValue<bool>>();
    CheckRegistry<IProvidesValue<std::string>>();
    CheckRegistry<IProvidesValue<std::shared_ptr<Tile>>>();
}

// The name and first base of a class declared on this line ("class X final : public Y"), if
// any.
std::optional<std::pair<std::string, std::string>> Declaration(const std::string& line)
{
    const std::string introducer = "class ";
    const std::string inherits = " : public ";
    const auto colon = line.find(inherits);
    if (line.rfind(introducer, 0) != 0 || colon == std::string::npos)
    {
        return std::nullopt;
    }
    std::string name = line.substr(introducer.size(), colon - introducer.size());
    if (const auto final = name.find(" final"); final != std::string::npos)
    {
        name.erase(final);
    }
    std::string base = line.substr(colon + inherits.size());
    if (const auto end = base.find_first_of(",{ ");
        end != std::string::npos && base.find('<') > end)
    {
        base.erase(end);
    }
    else if (const auto close = base.rfind('>'); close != std::string::npos)
    {
        base.erase(close + 1);
    }
    if (base.rfind("game::", 0) == 0)
    {
        base.erase(0, 6);
    }
    return std::pair{name, base};
}

// The classes declared in the game's sources that derive, directly or through one another, from
// one of the bases.
std::set<std::string> DeclaredClasses(const std::vector<std::string>& folders,
                                      std::set<std::string> bases)
{
    const std::filesystem::path root = std::filesystem::path(NINECELL_SOURCE_ASSETS).parent_path();
    std::vector<std::pair<std::string, std::string>> found;
    for (const auto& folder : folders)
    {
        for (const auto& file : std::filesystem::recursive_directory_iterator(root / folder))
        {
            if (file.path().extension() != ".h")
            {
                continue;
            }
            std::ifstream in(file.path());
            std::string line;
            while (std::getline(in, line))
            {
                if (auto declared = Declaration(line))
                {
                    found.push_back(*declared);
                }
            }
        }
    }
    std::set<std::string> classes;
    bool grew = true;
    while (grew)
    {
        grew = false;
        for (const auto& [name, base] : found)
        {
            if (bases.count(base) > 0 && classes.insert(name).second)
            {
                bases.insert(name.substr(name.rfind(':') + 1));
                grew = true;
            }
        }
    }
    return classes;
}

template <class Base> std::set<std::string> RegisteredTags()
{
    std::set<std::string> tags;
    for (const auto& entry : SavedTypes(static_cast<const Base*>(nullptr)).Entries())
    {
        std::string tag(entry.tag);
        if (const auto renamed = FORMER_TAGS.find(tag); renamed != FORMER_TAGS.end())
        {
            tag = renamed->second;
        }
        if (const auto dot = tag.find('.'); dot != std::string::npos)
        {
            tag.replace(dot, 1, "::");
        }
        tags.insert(tag);
    }
    return tags;
}

// The bases that only share code between effect classes. Being abstract, none of them is ever
// the class of a saved object, so none has a tag.
static_assert(std::is_abstract_v<RefusingSelector> && std::is_abstract_v<TargetRelativeSelector> &&
              std::is_abstract_v<EnemiesInLineOfTarget> &&
              std::is_abstract_v<RechargeCounterEffect>);
const std::set<std::string> SHARED_EFFECT_BASES = {
    "RefusingSelector", "TargetRelativeSelector", "EnemiesInLineOfTarget", "RechargeCounterEffect"};

TEST(SavedTypesTest, EveryClassOfTheEngineIsListed)
{
    const auto effects = DeclaredClasses({"effects", "rules"}, {"Effect"});
    ASSERT_GT(effects.size(), 100u) << "the scan of the sources found the effect classes";
    const auto registered = RegisteredTags<Effect>();
    for (const auto& name : effects)
    {
        if (SHARED_EFFECT_BASES.count(name) == 0)
        {
            EXPECT_EQ(registered.count(name), 1u) << name << " is missing from the effect registry";
        }
    }
    for (const auto& base : SHARED_EFFECT_BASES)
    {
        EXPECT_EQ(effects.count(base), 1u) << base << " is no longer declared as an effect base";
        EXPECT_EQ(registered.count(base), 0u) << base << " is abstract and cannot be saved";
    }
    const auto filters = RegisteredTags<TileFilter>();
    for (const auto& name : DeclaredClasses({"effects"}, {"TileFilter"}))
    {
        EXPECT_EQ(filters.count(name), 1u) << name << " is missing from the filter registry";
    }
    const auto processors = RegisteredTags<Processor>();
    for (const auto& name : DeclaredClasses({"rules", "effects"}, {"Processor"}))
    {
        EXPECT_EQ(processors.count(name), 1u) << name << " is missing from the processor registry";
    }
    std::set<std::string> providers;
    for (const auto& tags :
         {RegisteredTags<IProvidesValue<int>>(), RegisteredTags<IProvidesValue<bool>>(),
          RegisteredTags<IProvidesValue<std::string>>(),
          RegisteredTags<IProvidesValue<std::shared_ptr<Tile>>>()})
    {
        providers.insert(tags.begin(), tags.end());
    }
    for (const auto& name : DeclaredClasses(
             {"effects"}, {"IProvidesValue<int>", "IProvidesValue<bool>",
                           "IProvidesValue<std::string>", "IProvidesValue<std::shared_ptr<Tile>>"}))
    {
        EXPECT_EQ(providers.count(name), 1u) << name << " is missing from the provider registries";
    }
}

// The once-only limits and the remembered states of effects live on in a saved run.
class LatchSaveTest : public RunFixture
{
protected:
    template <class T> std::shared_ptr<T> Loaded(const std::shared_ptr<T>& effect)
    {
        auto loaded = std::dynamic_pointer_cast<T>(RoundTrip<Effect>(effect));
        EXPECT_NE(loaded, nullptr);
        return loaded;
    }
    std::shared_ptr<Tile> Holder(const std::string& id, std::shared_ptr<Effect> effect)
    {
        auto tile = MakeTile(id);
        tile->AddEffect(std::move(effect));
        keep.push_back(tile);
        return tile;
    }

    std::vector<std::shared_ptr<Tile>> keep;
};

TEST_F(LatchSaveTest, ASpentLimitStaysSpent)
{
    auto limited = std::make_shared<ApplyNTimes>(2, std::make_shared<MultiEffect>());
    limited->Apply();
    EXPECT_TRUE(Loaded(limited)->CanThisTileActivate(nullptr)) << "one use left";
    limited->Apply();
    auto loaded = Loaded(limited);
    EXPECT_FALSE(loaded->CanThisTileActivate(nullptr));
    EXPECT_FALSE(loaded->Apply(nullptr));
}

TEST_F(LatchSaveTest, TriggersKeepTheirLatches)
{
    auto starts = std::make_shared<WhenDungeonStarts>(std::make_shared<DoMultipleTimes>());
    starts->OnDungeonStarted();
    EXPECT_TRUE(Loaded(starts)->IsTriggered);

    auto first = std::make_shared<WhenFirstAttack>(std::make_shared<MultiEffect>());
    first->OnHeroFinishedAttack();
    auto loadedFirst = Loaded(first);
    auto childOfFirst = std::make_shared<ProbeEffect>();
    loadedFirst->OnTriggerEffect = childOfFirst;
    loadedFirst->OnHeroFinishedAttack();
    EXPECT_THAT(childOfFirst->applications, IsEmpty()) << "the first attack was already used";

    auto parry = std::make_shared<WhenParry>(std::make_shared<MultiEffect>(), false);
    parry->OnParryAction();
    auto loadedParry = Loaded(parry);
    auto childOfParry = std::make_shared<ProbeEffect>();
    loadedParry->OnTriggerEffect = childOfParry;
    loadedParry->OnParryAction();
    EXPECT_THAT(childOfParry->applications, IsEmpty())
        << "one parry per attack phase, across the load";
    loadedParry->OnAfterAttackPhase();
    loadedParry->OnParryAction();
    EXPECT_THAT(childOfParry->applications, ElementsAre("apply"))
        << "the callback is rebuilt with the effect";

    auto acquired = std::make_shared<WhenTileAcquired>(std::make_shared<MultiEffect>(), false);
    auto sword = MakeTile("Sword");
    acquired->OnTileAcquired(sword.get());
    auto loadedAcquired = Loaded(acquired);
    auto childOfAcquired = std::make_shared<TargetedProbe>();
    loadedAcquired->OnTriggerEffect = childOfAcquired;
    loadedAcquired->OnOtherTileAcquired(sword.get());
    EXPECT_THAT(childOfAcquired->applications, IsEmpty()) << "the same tile in a row";
}

TEST_F(LatchSaveTest, AStateHeldThroughAnAttackAndAOnceOnlyCursingSurvive)
{
    auto monster = Place(MakeTile<Monster>("Ogre"), 4);
    monster->Hp = std::make_unique<Stat>(5);
    BeginBattle(*monster);
    auto fullHealth = std::make_shared<IfOpponentHasFullHealth>(std::make_shared<MultiEffect>());
    Holder("Sword", fullHealth);
    fullHealth->OnHeroBeganAttack(&RunProvider());
    monster->Hp->Update(-2);
    auto loaded = Loaded(fullHealth);
    Holder("Sword", loaded);
    EXPECT_TRUE(loaded->IsConditionMet());

    TileFactory::SetAllTilesLookup(
        []
        {
            auto curse = std::make_shared<Tile>();
            curse->Id = "Doom";
            curse->IsCurse = true;
            return std::vector<std::shared_ptr<Tile>>{curse};
        });
    TileFactory::SetBuilderLookup([](const std::string&) -> TileFactory::Builder
                                  { return [] { return std::make_shared<Tile>(); }; });
    auto curses = std::make_shared<AddCursesAtDungeonStart>(0, 2);
    curses->DungeonStartedAction();
    EXPECT_EQ(Meta().HeroDeck.TotalCount(), 2);
    auto loadedCurses = Loaded(curses);
    loadedCurses->DungeonStartedAction();
    EXPECT_EQ(Meta().HeroDeck.TotalCount(), 2) << "the first dungeon's curses came once";
    TileFactory::SetAllTilesLookup({});
    TileFactory::SetBuilderLookup({});
}

TEST_F(LatchSaveTest, NestedChildrenFiltersAndProvidersComeBack)
{
    auto filtered = std::make_shared<IfTileMatchesFilter>(
        std::vector<std::shared_ptr<TileFilter>>{std::make_shared<NotTileId>("Rat")},
        std::make_shared<MultiEffect>(
            std::vector<std::shared_ptr<Effect>>{std::make_shared<DoMultipleTimes>(
                std::make_shared<Subtraction>(5,
                                              std::make_shared<ValueProvider::ConstantSupplier>(3)),
                std::make_shared<MultiEffect>())}));
    std::shared_ptr<Effect> saved = filtered;
    const std::string text = engine::ToJsonText(saved);
    std::shared_ptr<Effect> loaded;
    engine::FromJsonText(text, loaded);
    EXPECT_EQ(engine::ToJsonText(loaded), text);
    EXPECT_NE(text.find("\"Rat\""), std::string::npos);
    EXPECT_NE(text.find("\"DoMultipleTimes\""), std::string::npos);
    EXPECT_NE(text.find("\"Subtraction\""), std::string::npos);
}

// Effects as the build before the renames wrote them, with state in the renamed members: they
// load with that state and are written back under the new keys only.
TEST_F(LatchSaveTest, MembersSavedUnderTheirFormerKeysLoadAndAreWrittenUnderTheNewOnes)
{
    // A curse to add, should the loaded latch be lost.
    TileFactory::SetAllTilesLookup(
        []
        {
            auto curse = std::make_shared<Tile>();
            curse->Id = "Doom";
            curse->IsCurse = true;
            return std::vector<std::shared_ptr<Tile>>{curse};
        });
    TileFactory::SetBuilderLookup([](const std::string&) -> TileFactory::Builder
                                  { return [] { return std::make_shared<Tile>(); }; });
    struct Case
    {
        const char* formerKey;
        const char* key;
        const char* saved;
        std::function<void(Effect&)> expectState;
    };
    const std::vector<Case> cases = {
        {"_hasAdded", "_isCompleted",
         R"({"$type": "AddCursesAtDungeonStart", "Id": "", "CantActivateReason": "",
             "IsNotSelectableReason": "", "_dungeonIndex": 0, "_quantity": 2,
             "_hasAdded": true})",
         [this](Effect& curses)
         {
             curses.DungeonStartedAction();
             EXPECT_EQ(Meta().HeroDeck.TotalCount(), 0) << "the curses came before the save";
         }},
        {"_buffAppliedToMonsters", "BuffToGuidsMap",
         R"({"$type": "GlobalStatListener", "Id": "", "CantActivateReason": "",
             "IsNotSelectableReason": "", "HealthLost": 3, "TilesDiscarded": 1,
             "DiscardedTileList": [], "AcquiredTileList": [],
             "_buffAppliedToMonsters": {"Poison": ["ogre", "ogre"], "Frozen": ["rat"]}})",
         [](Effect& stats)
         {
             auto& listener = dynamic_cast<GlobalStatListener&>(stats);
             EXPECT_EQ(listener.BuffAppliedToMonsters("Poison"),
                       (std::vector<std::string>{"ogre", "ogre"}));
             EXPECT_EQ(listener.BuffAppliedToMonsters("Frozen"), std::vector<std::string>{"rat"});
             EXPECT_EQ(listener.HealthLost, 3);
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.formerKey);
        std::shared_ptr<Effect> loaded;
        engine::FromJsonText(c.saved, loaded);
        ASSERT_NE(loaded, nullptr);
        const engine::JsonValue written = engine::JsonValue::parse(engine::ToJsonText(loaded));
        EXPECT_FALSE(written.contains(c.formerKey));
        ASSERT_TRUE(written.contains(c.key));
        EXPECT_EQ(written[c.key], engine::JsonValue::parse(c.saved)[c.formerKey]);
        c.expectState(*loaded);
    }
    TileFactory::SetAllTilesLookup({});
    TileFactory::SetBuilderLookup({});
}

TEST(SavedTypesTest, AnUnknownEffectTagFailsTheLoad)
{
    std::shared_ptr<Effect> loaded;
    EXPECT_THROW(engine::FromJsonText(R"({"$type": "NoSuchEffect"})", loaded),
                 engine::JsonMappingError);
}

} // namespace
} // namespace game::testing
