#include "effects/base/providers/IProvidesValue.h"
#include "engine/json/ObjectMapping.h"
#include "model/Buff.h"
#include "model/CurrentRun.h"
#include "model/DailyChallenge.h"
#include "model/Effect.h"
#include "model/GameMode.h"
#include "model/Processor.h"
#include "model/Reward.h"
#include "model/RunSaveFields.h"
#include "model/Tile.h"
#include "model/TileFilter.h"
#include "tests/model/RunSaveTestSupport.h"

#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <sstream>
#include <string>

namespace game::testing
{
namespace
{

// Saves written by an earlier build, with every saved kind of every registry and a run in the
// middle of a dungeon. A class that moves between folders keeps its tag, so these files must
// keep loading, and everything they hold is written back as it was (a later build may add
// members of its own). Setting NINECELL_WRITE_SAVED_KINDS to a path
// writes the file anew from the build under test.
constexpr const char* FIXTURE = NINECELL_SOURCE_ASSETS "/../tests/model/fixtures/saved-kinds.json";

template <class Base> engine::JsonValue WrittenKinds()
{
    engine::JsonValue kinds = engine::JsonValue::object();
    for (const auto& entry : SavedTypes(static_cast<const Base*>(nullptr)).Entries())
    {
        std::shared_ptr<Base> written = entry.create();
        kinds[std::string(entry.tag)] = engine::ToJsonText(written);
    }
    return kinds;
}

engine::JsonValue WrittenRegistries()
{
    engine::JsonValue registries = engine::JsonValue::object();
    registries["Tile"] = WrittenKinds<Tile>();
    registries["Buff"] = WrittenKinds<Buff>();
    registries["Effect"] = WrittenKinds<Effect>();
    registries["Processor"] = WrittenKinds<Processor>();
    registries["Reward"] = WrittenKinds<Reward>();
    registries["DailyChallenge"] = WrittenKinds<DailyChallenge>();
    registries["GameMode"] = WrittenKinds<GameMode>();
    registries["TileFilter"] = WrittenKinds<TileFilter>();
    registries["IntProvider"] = WrittenKinds<IProvidesValue<int>>();
    registries["BoolProvider"] = WrittenKinds<IProvidesValue<bool>>();
    registries["StringProvider"] = WrittenKinds<IProvidesValue<std::string>>();
    registries["TileProvider"] = WrittenKinds<IProvidesValue<std::shared_ptr<Tile>>>();
    return registries;
}

// Members saved under another key before: the former key, then the key written now.
const std::map<std::string, std::string>& RenamedMembers()
{
    static const std::map<std::string, std::string> renamed = {
        {"_buffAppliedToMonsters", "BuffToGuidsMap"},
        {"_hasAdded", "_isCompleted"},
    };
    return renamed;
}

// Members whose stored form changed: the value an earlier build stored, as written now. A perk's
// classes were a list of names and are one text of them joined by ",".
engine::JsonValue AsWrittenNow(const std::string& key, const engine::JsonValue& stored)
{
    if (key == "IncludedClasses" && stored.is_array())
    {
        std::string joined;
        for (const auto& name : stored)
        {
            joined += (joined.empty() ? "" : ",") + name.get<std::string>();
        }
        return joined;
    }
    return stored;
}

// Whether every member the stored JSON holds is written again with the same value, a renamed
// member under its new key only; members a later build added to a class may come on top.
bool WritesBackEverythingStored(const engine::JsonValue& stored, const engine::JsonValue& written)
{
    if (stored.is_object())
    {
        if (!written.is_object())
        {
            return false;
        }
        for (const auto& [storedKey, value] : stored.items())
        {
            std::string key = storedKey;
            if (const auto renamed = RenamedMembers().find(storedKey);
                renamed != RenamedMembers().end())
            {
                if (written.contains(storedKey))
                {
                    ADD_FAILURE() << "the member \"" << storedKey << "\" is still written";
                    return false;
                }
                key = renamed->second;
            }
            if (!written.contains(key) ||
                !WritesBackEverythingStored(AsWrittenNow(storedKey, value), written[key]))
            {
                ADD_FAILURE() << "the member \"" << key << "\" is not written back as stored";
                return false;
            }
        }
        return true;
    }
    if (stored.is_array())
    {
        if (!written.is_array() || written.size() != stored.size())
        {
            return false;
        }
        for (std::size_t i = 0; i < stored.size(); ++i)
        {
            if (!WritesBackEverythingStored(stored[i], written[i]))
            {
                return false;
            }
        }
        return true;
    }
    return stored == written;
}

// Each stored kind, read and written again by today's build, gives back what was stored.
template <class Base> void ExpectKindsReadBack(const engine::JsonValue& stored, const char* name)
{
    ASSERT_TRUE(stored.contains(name)) << name;
    for (const auto& [tag, value] : stored[name].items())
    {
        SCOPED_TRACE(std::string(name) + " " + tag);
        const std::string text = value.template get<std::string>();
        EXPECT_NE(SavedTypes(static_cast<const Base*>(nullptr)).FindTag(tag), nullptr);
        std::shared_ptr<Base> read;
        engine::FromJsonText(text, read);
        ASSERT_NE(read, nullptr);
        EXPECT_TRUE(WritesBackEverythingStored(engine::JsonValue::parse(text),
                                               engine::JsonValue::parse(engine::ToJsonText(read))));
    }
}

class SavedKindsCompatibilityTest : public RunSaveFixture
{
};

TEST_F(SavedKindsCompatibilityTest, SavesWrittenBeforeTheClassesMovedStillLoad)
{
    if (const char* path = std::getenv("NINECELL_WRITE_SAVED_KINDS"))
    {
        InstallMidDungeonRun();
        engine::JsonValue fixture = WrittenRegistries();
        fixture["MidDungeonRun"] = RunText(CurrentRun::Instance());
        std::ofstream(path) << fixture.dump(1) << '\n';
        GTEST_SKIP() << "wrote " << path;
    }
    std::ifstream file(FIXTURE);
    ASSERT_TRUE(file) << FIXTURE;
    std::stringstream text;
    text << file.rdbuf();
    const engine::JsonValue stored = engine::JsonValue::parse(text.str());

    ExpectKindsReadBack<Tile>(stored, "Tile");
    ExpectKindsReadBack<Buff>(stored, "Buff");
    ExpectKindsReadBack<Effect>(stored, "Effect");
    ExpectKindsReadBack<Processor>(stored, "Processor");
    ExpectKindsReadBack<Reward>(stored, "Reward");
    ExpectKindsReadBack<DailyChallenge>(stored, "DailyChallenge");
    ExpectKindsReadBack<GameMode>(stored, "GameMode");
    ExpectKindsReadBack<TileFilter>(stored, "TileFilter");
    ExpectKindsReadBack<IProvidesValue<int>>(stored, "IntProvider");
    ExpectKindsReadBack<IProvidesValue<bool>>(stored, "BoolProvider");
    ExpectKindsReadBack<IProvidesValue<std::string>>(stored, "StringProvider");
    ExpectKindsReadBack<IProvidesValue<std::shared_ptr<Tile>>>(stored, "TileProvider");

    // The stored run loads as the current run and is written back as it was stored.
    const std::string run = stored["MidDungeonRun"].get<std::string>();
    WriteDataFile("current_run.json", run);
    CurrentRun::Load();
    EXPECT_TRUE(WritesBackEverythingStored(
        engine::JsonValue::parse(run), engine::JsonValue::parse(RunText(CurrentRun::Instance()))));
}

} // namespace
} // namespace game::testing
