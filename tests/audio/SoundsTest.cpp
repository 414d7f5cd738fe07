#include "audio/Sounds.h"

#include "audio/GameBanks.h"
#include "audio/LoopingSoundManager.h"
#include "engine/Event.h"
#include "engine/audio/BankDefinition.h"
#include "engine/audio/Synthesiser.h"
#include "tests/audio/AudioTestSupport.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace game
{
namespace
{

using engine::PlaybackState;
using testing::AudioScope;
using testing::ProfileScope;

bool StartsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

std::vector<Sounds::Field> AllFields()
{
    std::vector<Sounds::Field> fields(Sounds::Fields().begin(), Sounds::Fields().end());
    fields.insert(fields.end(), Sounds::Velkin::Fields().begin(), Sounds::Velkin::Fields().end());
    return fields;
}

TEST(SoundsTableTest, OnlyTheThreeKnownPairsShareAPath)
{
    std::map<std::string, std::vector<std::string>> byPath;
    for (const Sounds::Field& field : AllFields())
    {
        EXPECT_EQ(*field.path, field.declaredPath) << field.name;
        byPath[field.declaredPath].push_back(field.name);
    }
    std::set<std::vector<std::string>> shared;
    for (const auto& [path, names] : byPath)
    {
        if (names.size() > 1)
        {
            shared.insert(names);
        }
    }
    const std::set<std::vector<std::string>> expected = {
        {"INTRO_EYE_DISAPPEARS", "INTRO_PEEPHOLE_CLOSES"},
        {"BUTTON_CLICK", "MAP_NODE_TAPPED"},
        {"DUNGEON_COMPLETE", "DUNGEON_VICTORY"},
    };
    EXPECT_EQ(shared, expected);
    EXPECT_EQ(Sounds::BUTTON_CLICK, Sounds::MAP_NODE_TAPPED);
}

TEST(SoundsTableTest, EveryNarratorLineHasItsChineseTwin)
{
    std::map<std::string, std::string> paths;
    for (const Sounds::Field& field : Sounds::Velkin::Fields())
    {
        paths[field.name] = field.declaredPath;
    }
    int english = 0;
    for (const auto& [name, path] : paths)
    {
        if (StartsWith(name, "ZH_CN_"))
        {
            continue;
        }
        ++english;
        SCOPED_TRACE(name);
        ASSERT_TRUE(StartsWith(path, "event:/vo/en/velkin/"));
        std::string twin = path;
        twin.replace(twin.find("/vo/en/"), 7, "/vo/zh_cn/");
        EXPECT_EQ(paths["ZH_CN_" + name], twin);
    }
    EXPECT_EQ(english * 2, static_cast<int>(paths.size()));
    EXPECT_EQ(Sounds::Velkin::ZH_CN_VO_PARRY, "event:/vo/zh_cn/velkin/combat/parry");
}

// Every path of the table is an event of one of our banks, made of a sound that is not silent
// (or of music, or of a snapshot over buses that exist), and the banks hold nothing else.
TEST(SoundsTableTest, EveryPathResolvesToSomethingOfOurs)
{
    std::set<std::string> inBanks;
    std::set<std::string> buses = {engine::AudioSystem::MASTER_BUS};
    for (const engine::BankDefinition* bank :
         {&GameBanks::MasterBank(), &GameBanks::ChineseVoBank()})
    {
        for (const engine::BusDefinition& bus : bank->buses)
        {
            buses.insert(bus.path);
        }
        for (const engine::EventDefinition& event : bank->events)
        {
            SCOPED_TRACE(event.path);
            EXPECT_TRUE(inBanks.insert(event.path).second) << "in two banks";
            EXPECT_TRUE(buses.contains(event.bus));
            if (const auto* sound = std::get_if<engine::SoundRecipe>(&event.content))
            {
                EXPECT_FALSE(engine::Synthesiser::Render(*sound, 4000).empty());
            }
            else if (const auto* music = std::get_if<engine::MusicRecipe>(&event.content))
            {
                EXPECT_FALSE(music->layers.empty());
            }
            else
            {
                const auto& snapshot = std::get<engine::SnapshotRecipe>(event.content);
                EXPECT_FALSE(snapshot.levels.empty());
                for (const auto& level : snapshot.levels)
                {
                    EXPECT_TRUE(buses.contains(level.bus)) << level.bus;
                }
            }
        }
    }

    std::set<std::string> inTable;
    for (const Sounds::Field& field : AllFields())
    {
        const std::string path = field.declaredPath;
        if (StartsWith(path, "vca:/") || StartsWith(path, "bus:/"))
        {
            continue;
        }
        inTable.insert(path);
    }
    EXPECT_EQ(inBanks, inTable);
    EXPECT_TRUE(buses.contains(Sounds::VO_BUS));
}

TEST(SoundsTableTest, TheVolumeGroupsAreThoseTheSettingsDrive)
{
    AudioScope scope;
    for (const std::string* vca : {&Sounds::MUSIC_VCA, &Sounds::SFX_VCA, &Sounds::VO_VCA})
    {
        SCOPED_TRACE(*vca);
        EXPECT_TRUE(scope.Audio().SetVcaVolume(*vca, 0.5f));
    }
}

class SoundsTest : public ::testing::Test
{
protected:
    AudioScope scope;
};

TEST_F(SoundsTest, PlaySoundFiresAOneShotThatFreesItself)
{
    Sounds::PlaySound("");
    EXPECT_EQ(scope.Audio().InstanceCount(), 0u);
    Sounds().Play(Sounds::BUTTON_CLICK);
    EXPECT_EQ(scope.Audio().InstanceCount(), 1u);
    EXPECT_TRUE(scope.Audio().IsBusPlaying("bus:/sfx"));
    scope.Mix(1.0);
    EXPECT_EQ(scope.Audio().InstanceCount(), 0u);
}

TEST_F(SoundsTest, LoopSoundHandsBackARegisteredInstanceForTheCallerToStart)
{
    EXPECT_FALSE(Sounds::LoopSound(""));
    EXPECT_EQ(LoopingSoundManager::Instance().Count(), 0u);

    const engine::EventInstance fire = Sounds().Loop(Sounds::AMB_FIRE);
    ASSERT_TRUE(fire);
    EXPECT_EQ(scope.State(fire), PlaybackState::Stopped);
    EXPECT_EQ(LoopingSoundManager::Instance().Registered(Sounds::AMB_FIRE), fire);
    scope.Audio().Start(fire);
    scope.Mix(5.0);
    EXPECT_EQ(scope.State(fire), PlaybackState::Playing) << "the fire loops";
}

TEST_F(SoundsTest, TheNarratorSpeaksAtHisTriggerRateAndHisFaceHearsTheLine)
{
    struct Case
    {
        const char* name;
        bool hasProfile;
        bool isChatty;
        float rate;
    };
    const Case cases[] = {
        {"chatty", true, true, 1.0f},
        {"quiet", true, false, 0.3f},
        {"no profile", false, false, 0.3f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ProfileScope profile(c.hasProfile ? ProfileScope::Profile(1.3f, c.isChatty) : nullptr);
        std::vector<engine::EventInstance> heard;
        const engine::EventToken token = Sounds::VelkinVoStarted().Subscribe(
            [&](engine::EventInstance instance) { heard.push_back(instance); });

        const engine::EventInstance line = Sounds::PlayVelkinVo(Sounds::Velkin::VO_HEAL);
        Sounds::VelkinVoStarted().Unsubscribe(token);

        ASSERT_TRUE(line);
        EXPECT_EQ(heard, std::vector<engine::EventInstance>{line});
        EXPECT_EQ(scope.Parameter(line, GameBanks::VO_TRIGGER_PARAMETER), c.rate);
        EXPECT_EQ(scope.State(line), PlaybackState::Starting);
        scope.Mix(4.0);
        EXPECT_FALSE(scope.Audio().IsValid(line)) << "released, so freed once it has ended";
    }
}

TEST_F(SoundsTest, AChattyNarratorAlwaysSpeaksAndAQuietOneOnlyNowAndThen)
{
    const auto spoken = [&](bool isChatty)
    {
        ProfileScope profile(ProfileScope::Profile(1.3f, isChatty));
        int count = 0;
        for (int i = 0; i < 100; ++i)
        {
            const engine::EventInstance line = Sounds::PlayVelkinVo(Sounds::Velkin::VO_PARRY);
            scope.Mix(1.0 / 60.0);
            count += scope.Audio().IsBusPlaying(Sounds::VO_BUS) ? 1 : 0;
            scope.Audio().Stop(line, engine::StopMode::Immediate);
            scope.Mix(1.0 / 60.0);
        }
        return count;
    };
    EXPECT_EQ(spoken(true), 100);
    const int quiet = spoken(false);
    EXPECT_GT(quiet, 10);
    EXPECT_LT(quiet, 50);
}

} // namespace
} // namespace game
