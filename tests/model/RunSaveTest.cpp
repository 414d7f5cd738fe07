#include "model/RunSave.h"

#include "core/Stat.h"
#include "core/Task.h"
#include "core/Timeline.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "model/Attack.h"
#include "model/AttackDetail.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/Buff.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Item.h"
#include "model/Journey.h"
#include "model/Minion.h"
#include "model/Monster.h"
#include "model/Reward.h"
#include "model/ShopViewModel.h"
#include "model/SubDungeon.h"
#include "model/Tile.h"
#include "model/Trait.h"
#include "model/buffs/EnemyAttackOverride.h"
#include "model/buffs/Stunned.h"
#include "profile/CurrentPlatform.h"
#include "rules/RunModifiers.h"
#include "tests/model/RunSaveTestSupport.h"
#include "text/strings/Errors.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace game::testing
{
namespace
{

constexpr const char* FILE_NAME = "current_run.json";

// "yyyy-MM-ddTHH:mm:ss".
bool IsStamp(const std::string& text)
{
    const std::string shape = "dddd-dd-ddTdd:dd:dd";
    if (text.size() != shape.size())
    {
        return false;
    }
    for (std::size_t i = 0; i < shape.size(); ++i)
    {
        const bool isDigit = text[i] >= '0' && text[i] <= '9';
        if (shape[i] == 'd' ? !isDigit : text[i] != shape[i])
        {
            return false;
        }
    }
    return true;
}

// A task that stays queued until the test completes it.
std::shared_ptr<Task> StuckTask()
{
    auto task = std::make_shared<Task>();
    task->SetAction([](Task&) {});
    return task;
}

class RunSaveTest : public RunSaveFixture
{
protected:
    void TearDown() override
    {
        RunSave::ClearLoadMessage();
        RunSaveFixture::TearDown();
    }

    // Saves the installed run and waits until it is on disk; the file's text.
    std::string SaveNow()
    {
        CurrentRun::Instance().SaveToFile(true);
        RunSave::Flush();
        return ReadDataFile(FILE_NAME).value_or("");
    }

    // A run that is not the saved one, to see whether a load replaced it.
    static void InstallOtherRun()
    {
        InstallMidDungeonRun();
        CurrentRun::Dungeon()->Gold = 1;
        CurrentRun::Meta()->Seed = 99;
    }

    Monster& BoardMonster() { return *CurrentRun::Dungeon()->Board->Tiles.at(4)->AsMonster(); }
};

// Every tile of the dungeon and the run that a player could meet, with where it was found.
std::vector<std::pair<std::string, std::shared_ptr<Tile>>> TilesInPlay()
{
    std::vector<std::pair<std::string, std::shared_ptr<Tile>>> tiles;
    const DungeonState& dungeon = *CurrentRun::Dungeon();
    const GameState& meta = *CurrentRun::Meta();
    for (const auto& tile : dungeon.Board->Tiles)
    {
        tiles.emplace_back("board", tile);
    }
    for (const auto& tile : dungeon.Belt->Tiles)
    {
        tiles.emplace_back("belt", tile);
    }
    for (const auto& tile : dungeon.DungeonDeck.Cards())
    {
        tiles.emplace_back("dungeon deck", tile);
    }
    for (const auto& tile : meta.HeroDeck.Cards())
    {
        tiles.emplace_back("hero deck", tile);
    }
    for (const auto& tile : meta.CurrentShopViewModel->Items)
    {
        tiles.emplace_back("shop", tile);
    }
    return tiles;
}

TEST_F(RunSaveTest, AMidDungeonRunReadsBackAsItWasWritten)
{
    InstallMidDungeonRun();
    const std::string file = SaveNow();
    ASSERT_FALSE(file.empty());
    const std::string before = RunText(CurrentRun::Instance());

    InstallOtherRun();
    CurrentRun::Load();

    EXPECT_EQ(RunText(CurrentRun::Instance()), before);
    // The modifier keeps its class, and with it its rules.
    const DailyChallenge* modifier = CurrentRun::Meta()->CustomModifiers.get();
    EXPECT_NE(dynamic_cast<const Baron*>(modifier), nullptr);
    ASSERT_NE(modifier, nullptr);
    EXPECT_EQ(modifier->SecondClass, HeroClass::rogue);
    // The stamps of the save itself.
    EXPECT_TRUE(IsStamp(CurrentRun::Instance().LastUpdated)) << CurrentRun::Instance().LastUpdated;
    EXPECT_NE(file.find(R"("LastUpdated": ")" + CurrentRun::Instance().LastUpdated + "\""),
              std::string::npos);
    EXPECT_NE(file.find(R"("CompatibilityVersion": "2.2")"), std::string::npos);
    EXPECT_NE(file.find(R"("Checksum": null)"), std::string::npos);
    EXPECT_EQ(CurrentRun::Instance().CompatibilityVersion, "2.2");
    // The treasure's draw offset comes back with it.
    const auto& rewards = CurrentRun::Meta()->CurrentJourney->Dungeons.at(0)->Rewards;
    ASSERT_EQ(rewards.size(), 2u);
    const auto* treasure = dynamic_cast<const LocationTreasure*>(rewards[1].get());
    ASSERT_NE(treasure, nullptr);
    EXPECT_EQ(treasure->RngOffset(), 17);
    EXPECT_NE(file.find(R"("_rngOffset": 17)"), std::string::npos);
}

TEST_F(RunSaveTest, TheGeneratorContinuesWhereTheSavedRunStopped)
{
    InstallMidDungeonRun();
    engine::Random neverSaved = CurrentRun::Meta()->Rng;
    const std::string file = SaveNow();

    InstallOtherRun();
    CurrentRun::Load();
    engine::Random& loaded = CurrentRun::Meta()->Rng;
    for (int i = 0; i < 20; ++i)
    {
        ASSERT_EQ(loaded.Next(), neverSaved.Next()) << "draw " << i;
    }

    // Without the bytes, the sequence starts again from the seed.
    engine::JsonValue json = engine::ParseJson(file);
    json["_metaState"].erase("_serializedRng");
    WriteDataFile(FILE_NAME, json.dump());
    CurrentRun::Load();
    engine::Random fromSeed(1234);
    for (int i = 0; i < 5; ++i)
    {
        ASSERT_EQ(CurrentRun::Meta()->Rng.Next(), fromSeed.Next()) << "draw " << i;
    }
}

TEST_F(RunSaveTest, ABoardMonsterKeepsItsFightStateAndTakesItsAttacksFromTheCatalogue)
{
    InstallMidDungeonRun();
    const std::string guid = BoardMonster().Guid;
    SaveNow();
    InstallOtherRun();
    CurrentRun::Load();

    Monster& goblin = BoardMonster();
    EXPECT_EQ(goblin.Guid, guid);
    EXPECT_EQ(goblin.Hp->Current(), 7);
    EXPECT_EQ(goblin.Hp->Max(), 12);
    EXPECT_EQ(goblin.Block, 2);
    EXPECT_EQ(goblin.Armor, 0);
    EXPECT_EQ(goblin.AttackIndex, 1);
    EXPECT_TRUE(goblin.IsIntroduced);
    ASSERT_EQ(goblin.Attacks.size(), 2u);
    EXPECT_EQ(goblin.Attacks[1]->Name, "Slash");
    for (const auto& attack : goblin.Attacks)
    {
        EXPECT_EQ(attack->Owner, &goblin);
    }
    // The buffs in the order the monster got them, each acting on the rebuilt monster.
    EXPECT_EQ(goblin.Buffs().Keys(), (std::vector<std::string>{"Stunned", "Poison"}));
    EXPECT_EQ(goblin.Buffs().Find("Poison")->Level(), 2);
    for (const auto& buff : goblin.SafeBuffList())
    {
        EXPECT_EQ(buff->GetUnit(), &goblin) << buff->Id;
    }
    ASSERT_EQ(goblin.EffectsReadOnly().size(), 1u);
    EXPECT_EQ(goblin.EffectsReadOnly()[0]->Id, "GoblinCunning");
}

// An attack cut down for one exchange (the blows kept, the rest dropped) is saved as the places
// of its parts and comes back built from the rebuilt monster's own attack.
TEST_F(RunSaveTest, AnAttackOverrideIsSavedAsThePartsItKeeps)
{
    InstallMidDungeonRun();
    {
        Monster& goblin = BoardMonster();
        ASSERT_EQ(goblin.AttackIndex, 1);
        auto kept = std::make_shared<Attack>();
        kept->SetName("Slash");
        kept->AddDetail(goblin.Attacks[1]->Details.at(0));
        kept->AddDetail(AttackDetail::Noop());
        goblin.ApplyBuff(std::make_shared<EnemyAttackOverride>(kept));
    }
    const std::string file = SaveNow();
    ASSERT_FALSE(file.empty()) << "a run whose monster is hamstrung can be saved";
    const std::string before = RunText(CurrentRun::Instance());
    InstallOtherRun();
    CurrentRun::Load();

    Monster& goblin = BoardMonster();
    const auto* override =
        dynamic_cast<const EnemyAttackOverride*>(goblin.Buffs().Find("EnemyAttackOverride").get());
    ASSERT_NE(override, nullptr);
    ASSERT_NE(override->MonsterAttack(), nullptr);
    const Attack& attack = *override->MonsterAttack();
    EXPECT_EQ(attack.Name, "Slash");
    EXPECT_EQ(attack.Owner, &goblin);
    ASSERT_EQ(attack.Details.size(), 2u);
    EXPECT_EQ(attack.Details[0], goblin.Attacks[1]->Details[0]);
    EXPECT_EQ(attack.Details[1]->Type, AttackDetail::DetailType::Noop);
    EXPECT_EQ(RunText(CurrentRun::Instance()), before);
}

TEST_F(RunSaveTest, EveryEffectHasItsOwnerAfterALoad)
{
    InstallMidDungeonRun();
    SaveNow();
    InstallOtherRun();
    CurrentRun::Load();

    for (const auto& [where, tile] : TilesInPlay())
    {
        if (tile == nullptr)
        {
            continue;
        }
        SCOPED_TRACE(where + " " + tile->Id);
        EXPECT_NE(tile->Provider, nullptr);
        for (const auto& effect : tile->EffectsReadOnly())
        {
            EXPECT_EQ(effect->GetTile(), tile.get());
        }
    }
    for (const auto& effect : CurrentRun::Meta()->GlobalEffectsReadOnly())
    {
        EXPECT_NE(effect->GetTile(), nullptr);
    }
    const Trait& dungeonPerk = *CurrentRun::Dungeon()->Hero->Perks.at(0);
    ASSERT_NE(dungeonPerk.Effect, nullptr);
    ASSERT_NE(dungeonPerk.Effect->GetTile(), nullptr);
    EXPECT_EQ(dungeonPerk.Effect->GetTile()->Id, "Tough");
}

TEST_F(RunSaveTest, HeroesAndPerksAreReboundToTheCatalogue)
{
    InstallMidDungeonRun();
    SaveNow();
    InstallOtherRun();
    CurrentRun::Load();

    const Hero& runHero = *CurrentRun::Meta()->Hero;
    const Hero& dungeonHero = *CurrentRun::Dungeon()->Hero;
    EXPECT_EQ(dungeonHero.Name, "Warrior");
    EXPECT_EQ(dungeonHero.Hp->Current(), 17);
    ASSERT_TRUE(dungeonHero.Buffs().Contains("TempBlockBuff"));
    EXPECT_EQ(dungeonHero.Buffs().Find("TempBlockBuff")->GetUnit(), &dungeonHero);
    EXPECT_NE(dungeonHero.Provider, nullptr);
    for (const Hero* hero : {&runHero, &dungeonHero})
    {
        ASSERT_EQ(hero->Perks.size(), 1u);
        const Trait& perk = *hero->Perks[0];
        EXPECT_TRUE(perk.EffectGenerator != nullptr);
        EXPECT_TRUE(perk.ProcessorGenerator != nullptr);
    }
    // The minion's source is the rock on the board itself, as before the save.
    const auto* wolf = CurrentRun::Dungeon()->Belt->Tiles[2]->AsMinion();
    ASSERT_NE(wolf, nullptr);
    EXPECT_EQ(wolf->OriginalSource, CurrentRun::Dungeon()->Board->Tiles[7]);
    EXPECT_EQ(wolf->Buffs().Find("Regenerate")->GetUnit(), wolf);
}

TEST_F(RunSaveTest, ARunBetweenDungeonsIsSavedAndLoadsWithoutADungeon)
{
    InstallMidDungeonRun();
    CurrentRun::Instance().SetDungeonState(nullptr);
    CurrentRun::Meta()->DungeonsCompleted = 1;
    ASSERT_FALSE(SaveNow().empty());
    const std::string before = RunText(CurrentRun::Instance());
    InstallOtherRun();
    CurrentRun::Load();

    EXPECT_EQ(CurrentRun::Dungeon(), nullptr);
    ASSERT_NE(CurrentRun::Meta(), nullptr);
    EXPECT_EQ(CurrentRun::Meta()->DungeonsCompleted, 1);
    EXPECT_EQ(RunText(CurrentRun::Instance()), before);
}

struct GateCase
{
    std::string name;
    std::function<void()> arrange;
    bool isSaved;
};

class RunSaveGateTest : public RunSaveTest, public ::testing::WithParamInterface<GateCase>
{
};

TEST_P(RunSaveGateTest, SavesOnlyARunThatMayBeResumed)
{
    InstallMidDungeonRun();
    GetParam().arrange();
    SaveNow();
    EXPECT_EQ(ReadDataFile(FILE_NAME).has_value(), GetParam().isSaved);
}

INSTANTIATE_TEST_SUITE_P(
    Gates, RunSaveGateTest,
    ::testing::Values(
        GateCase{"InADungeon", [] {}, true},
        GateCase{"BetweenDungeons", [] { CurrentRun::Instance().SetDungeonState(nullptr); }, true},
        GateCase{"NoRun", [] { CurrentRun::ClearDungeonState(); }, false},
        GateCase{"NoJourney", [] { CurrentRun::Meta()->CurrentJourney.reset(); }, false},
        GateCase{"Tutorial",
                 [] { CurrentRun::Meta()->CurrentJourney->Dungeons[0]->Id = "VazivTutorial"; },
                 false},
        GateCase{"HeroDead", [] { CurrentRun::Dungeon()->Hero->Hp->Set(0); }, false},
        GateCase{"Victory", [] { CurrentRun::Meta()->IsVictory = true; }, false},
        GateCase{"SaveDeleted", [] { CurrentRun::DeleteSave(); }, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(RunSaveTest, TheMainThreadSaveWaitsForAFrameWithNoTaskQueued)
{
    InstallMidDungeonRun();
    std::vector<std::shared_ptr<Task>> tasks = {StuckTask(), StuckTask(), StuckTask()};
    for (const auto& task : tasks)
    {
        Timeline::Instance().QueueAction(
            task->SetChannel("channel" + task->Id()).shared_from_this());
    }
    CurrentRun::Instance().SaveToFile(false);
    Step();
    RunSave::Flush();
    EXPECT_FALSE(ReadDataFile(FILE_NAME).has_value());
    EXPECT_TRUE(RunSave::IsMainThreadSavePending());

    for (const auto& task : tasks)
    {
        task->NotifyCompletion();
    }
    Step();
    RunSave::Flush();
    EXPECT_TRUE(ReadDataFile(FILE_NAME).has_value());
    EXPECT_FALSE(RunSave::IsMainThreadSavePending());
}

TEST_F(RunSaveTest, AnImmediateSaveDoesNotWaitForTheTimeline)
{
    InstallMidDungeonRun();
    auto task = StuckTask();
    Timeline::Instance().QueueAction(task);
    EXPECT_FALSE(SaveNow().empty());
    task->NotifyCompletion();
}

TEST_F(RunSaveTest, TheNewestSaveIsTheFileThatStays)
{
    InstallMidDungeonRun();
    for (int gold = 1; gold <= 5; ++gold)
    {
        CurrentRun::Dungeon()->Gold = gold;
        CurrentRun::Instance().SaveToFile(true);
    }
    RunSave::Flush();
    CurrentRun::Dungeon()->Gold = 0;
    CurrentRun::Load();
    EXPECT_EQ(CurrentRun::Dungeon()->Gold, 5);
}

TEST_F(RunSaveTest, ALoadRightAfterASaveReadsThatSave)
{
    InstallMidDungeonRun();
    CurrentRun::Dungeon()->Gold = 1;
    SaveNow();
    // The write is still on its way when the load asks for the file.
    client->Hold();
    CurrentRun::Dungeon()->Gold = 7;
    CurrentRun::Instance().SaveToFile(true);
    CurrentRun::Dungeon()->Gold = 0;
    std::thread releaser([this] { client->Release(); });
    CurrentRun::Load();
    releaser.join();
    EXPECT_EQ(CurrentRun::Dungeon()->Gold, 7);
}

TEST_F(RunSaveTest, EverySnapshotHandedOverIsWrittenBeforeThePlatformStops)
{
    InstallMidDungeonRun();
    client->Hold();
    for (int gold = 1; gold <= 5; ++gold)
    {
        CurrentRun::Dungeon()->Gold = gold;
        CurrentRun::Instance().SaveToFile(true);
    }
    // The game quits with the writes still queued.
    std::thread releaser([this] { client->Release(); });
    RunSave::StopBackgroundSaves();
    CurrentPlatform::Shutdown();
    releaser.join();

    InstallPlatform();
    CurrentRun::Dungeon()->Gold = 0;
    CurrentRun::Load();
    EXPECT_EQ(CurrentRun::Dungeon()->Gold, 5);
    const engine::FileText backup = CurrentPlatform::ReadBackupFile(FILE_NAME);
    ASSERT_TRUE(backup) << backup.error;
    EXPECT_EQ(engine::ParseJson(*backup.text)["_dungeonState"]["Gold"], 5);
}

TEST_F(RunSaveTest, ASnapshotThatCannotBePrintedWritesNothingAndTheNextOneIsWritten)
{
    InstallMidDungeonRun();
    CurrentRun::Dungeon()->Gold = 1;
    const std::string good = SaveNow();
    Tile& rock = *CurrentRun::Dungeon()->Board->Tiles.at(7);
    rock.Name = "Rock\xff";
    CurrentRun::Dungeon()->Gold = 2;
    const RunSaveResult result = Await(RunSave::AsyncSave(RunSave::Occasion::QuitToMenu));
    EXPECT_EQ(result.outcome, RunSaveOutcome::MappingFailed);
    EXPECT_FALSE(result.message.empty());
    RunSave::Flush();
    EXPECT_EQ(ReadDataFile(FILE_NAME), good);
    EXPECT_EQ(CurrentPlatform::ReadBackupFile(FILE_NAME).text, good);

    rock.Name = "Rock";
    CurrentRun::Dungeon()->Gold = 3;
    EXPECT_EQ(engine::ParseJson(SaveNow())["_dungeonState"]["Gold"], 3);
}

TEST_F(RunSaveTest, DeletingTheSaveRemovesBothCopiesAndStopsAPendingSave)
{
    InstallMidDungeonRun();
    SaveNow();
    ASSERT_TRUE(std::filesystem::exists(CurrentPlatform::BackupPathOf(FILE_NAME)));
    auto task = StuckTask();
    Timeline::Instance().QueueAction(task);
    CurrentRun::Instance().SaveToFile(false);

    CurrentRun::DeleteSave();
    task->NotifyCompletion();
    Step();
    CurrentRun::Instance().SaveToFile(true);
    RunSave::Flush();

    EXPECT_FALSE(ReadDataFile(FILE_NAME).has_value());
    EXPECT_FALSE(std::filesystem::exists(CurrentPlatform::BackupPathOf(FILE_NAME)));
    EXPECT_FALSE(CurrentRun::Exists());
}

TEST_F(RunSaveTest, AFileHoldingNullClearsTheRun)
{
    InstallMidDungeonRun();
    WriteDataFile(FILE_NAME, "null");
    CurrentRun::Load();
    EXPECT_EQ(CurrentRun::Meta(), nullptr);
}

// Hostile and broken files, each made from a good save.
struct BadFileCase
{
    std::string name;
    std::function<std::string(const std::string& goodText)> make;
};

std::string Edit(const std::string& text, const std::function<void(engine::JsonValue&)>& change)
{
    engine::JsonValue json = engine::ParseJson(text);
    change(json);
    return json.dump();
}

std::function<std::string(const std::string&)>
Changed(std::function<void(engine::JsonValue&)> change)
{
    return [change](const std::string& text) { return Edit(text, change); };
}

std::string DeepNesting(const std::string&)
{
    std::string text = R"({"_metaState": {"Hero": )";
    for (int i = 0; i < 5000; ++i)
    {
        text += "[";
    }
    return text;
}

class RunSaveBadFileTest : public RunSaveTest, public ::testing::WithParamInterface<BadFileCase>
{
};

TEST_P(RunSaveBadFileTest, LeavesTheInstalledRunAndKeepsTheFileAside)
{
    InstallMidDungeonRun();
    const std::string good = SaveNow();
    std::filesystem::remove(CurrentPlatform::BackupPathOf(FILE_NAME));
    InstallOtherRun();
    const std::string installed = RunText(CurrentRun::Instance());
    WriteDataFile(FILE_NAME, GetParam().make(good));
    std::vector<std::string> errors;
    const engine::EventToken token = engine::Log::Received().Subscribe(
        [&](engine::LogLevel level, const std::string& message)
        {
            if (level == engine::LogLevel::Error)
            {
                errors.push_back(message);
            }
        });

    CurrentRun::Load();
    engine::Log::Received().Unsubscribe(token);

    EXPECT_EQ(RunText(CurrentRun::Instance()), installed);
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(),
                            [](const std::string& error)
                            { return error.starts_with("Could not load the saved run"); }));
    EXPECT_FALSE(ReadDataFile(FILE_NAME).has_value());
    bool isKeptAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(DataFile("")))
    {
        isKeptAside |= entry.path().filename().string().starts_with("current_run.json.unreadable");
    }
    EXPECT_TRUE(isKeptAside);
    EXPECT_EQ(RunSave::LoadMessage(), StringResource::Errors::RUN_SAVE_UNREADABLE)
        << "the player is told the run is lost";
    CurrentRun::Load();
    EXPECT_EQ(RunSave::LoadMessage(), StringResource::Errors::RUN_SAVE_UNREADABLE)
        << "a later load, with nothing left to read, keeps the message for the menu";
}

INSTANTIATE_TEST_SUITE_P(
    BadFiles, RunSaveBadFileTest,
    ::testing::Values(
        BadFileCase{"Truncated",
                    [](const std::string& text) { return text.substr(0, text.size() / 2); }},
        BadFileCase{"NotJson", [](const std::string&) { return std::string("current run"); }},
        BadFileCase{"WrongType", Changed([](auto& json) { json["_metaState"]["_gems"] = "many"; })},
        BadFileCase{"DeepNesting", &DeepNesting},
        BadFileCase{"HugeNumber",
                    Changed([](auto& json) { json["_dungeonState"]["Gold"] = 1e300; })},
        BadFileCase{"NumberPastItsType",
                    Changed([](auto& json) { json["_dungeonState"]["Gold"] = 4294967296LL; })},
        BadFileCase{"UnknownType",
                    Changed([](auto& json)
                            { json["_dungeonState"]["Board"]["Tiles"][4]["$type"] = "Dragon"; })},
        BadFileCase{"TypeOfAnotherBase",
                    Changed([](auto& json)
                            { json["_dungeonState"]["Board"]["Tiles"][4]["$type"] = "Poison"; })},
        BadFileCase{"ReferenceCycle", Changed(
                                          [](auto& json)
                                          {
                                              auto& wolf =
                                                  json["_dungeonState"]["Belt"]["Tiles"][2];
                                              wolf["$id"] = "900";
                                              wolf["OriginalSource"] = {{"$ref", "900"}};
                                          })},
        BadFileCase{"ReferenceToNothing",
                    Changed(
                        [](auto& json) {
                            json["_dungeonState"]["Belt"]["Tiles"][0] = {{"$ref", "12345"}};
                        })},
        BadFileCase{
            "UnknownDungeon",
            Changed([](auto& json)
                    { json["_metaState"]["CurrentJourney"]["Dungeons"][1]["Id"] = "Moon"; })},
        BadFileCase{"UnknownMonster",
                    Changed([](auto& json)
                            { json["_dungeonState"]["Board"]["Tiles"][4]["Id"] = "Dragon"; })},
        BadFileCase{"UnknownAbility",
                    Changed([](auto& json)
                            { json["_dungeonState"]["Belt"]["Tiles"][1]["Id"] = "Meteor"; })},
        BadFileCase{"UnknownMinion",
                    Changed([](auto& json)
                            { json["_dungeonState"]["Belt"]["Tiles"][2]["Id"] = "Dragon"; })},
        BadFileCase{"UnknownAbilityInTheHeroDeck",
                    Changed([](auto& json)
                            { json["_metaState"]["HeroDeck"]["_cards"][1]["Id"] = "Meteor"; })},
        BadFileCase{"UnknownEffectClass",
                    Changed(
                        [](auto& json) {
                            json["_dungeonState"]["Belt"]["Tiles"][1]["_effects"][0]["$type"] =
                                "Meteor";
                        })},
        BadFileCase{
            "UnknownPerk",
            Changed([](auto& json) { json["_metaState"]["Hero"]["Perks"][0]["Id"] = "Flight"; })},
        BadFileCase{"GeneratorBytesNotHex",
                    Changed([](auto& json) { json["_metaState"]["_serializedRng"] = "zz"; })},
        BadFileCase{
            "GeneratorBytesOfAnotherLayout",
            Changed([](auto& json) { json["_metaState"]["_serializedRng"] = "4e43524701"; })},
        BadFileCase{"GeneratorAsAnObject",
                    Changed(
                        [](auto& json) {
                            json["_metaState"]["_serializedRng"] = {{"$type", "Random"}};
                        })},
        BadFileCase{"BoardOfThreeCells",
                    Changed(
                        [](auto& json) {
                            json["_dungeonState"]["Board"]["Tiles"] = {nullptr, nullptr, nullptr};
                        })},
        BadFileCase{
            "BeltOfFiveSlots",
            Changed([](auto& json) { json["_dungeonState"]["Belt"]["Tiles"].push_back(nullptr); })},
        BadFileCase{"EmptyPlaceInTheDeck",
                    Changed([](auto& json)
                            { json["_metaState"]["HeroDeck"]["_cards"].push_back(nullptr); })},
        BadFileCase{"EmptyPerk",
                    Changed([](auto& json) { json["_metaState"]["Hero"]["Perks"][0] = nullptr; })},
        BadFileCase{"DungeonWithoutHero",
                    Changed([](auto& json) { json["_dungeonState"]["Hero"] = nullptr; })},
        BadFileCase{"BuffUnderAnotherId",
                    Changed(
                        [](auto& json)
                        {
                            auto& buffs = json["_dungeonState"]["Board"]["Tiles"][4]["Buffs"];
                            buffs["Frozen"] = buffs["Poison"];
                        })},
        BadFileCase{"AttackPastThePattern",
                    Changed([](auto& json)
                            { json["_dungeonState"]["Board"]["Tiles"][4]["AttackIndex"] = 7; })},
        BadFileCase{"PerkClassesAsANumber",
                    Changed([](auto& json)
                            { json["_dungeonState"]["Hero"]["Perks"][0]["IncludedClasses"] = 3; })},
        BadFileCase{"UnknownClassInAnEarlierPerkClassList",
                    Changed(
                        [](auto& json) {
                            json["_dungeonState"]["Hero"]["Perks"][0]["IncludedClasses"] = {
                                "warrior", "wizard"};
                        })},
        BadFileCase{
            "DescriptionArgumentOfUnknownKind",
            Changed(
                [](auto& json) {
                    json["_dungeonState"]["Belt"]["Tiles"][0]["DescriptionArgs"][0]["$type"] =
                        "Process";
                })}),
    [](const auto& info) { return info.param.name; });

TEST_F(RunSaveTest, AnUnreadableFileFallsBackToItsBackupCopy)
{
    InstallMidDungeonRun();
    SaveNow();
    const std::string before = RunText(CurrentRun::Instance());
    InstallOtherRun();
    WriteDataFile(FILE_NAME, "{ broken");

    CurrentRun::Load();

    EXPECT_EQ(RunText(CurrentRun::Instance()), before);
    EXPECT_FALSE(RunSave::LoadMessage()) << "nothing was lost";
    // The file comes back, so that the run is offered again.
    RunSave::Flush();
    EXPECT_TRUE(CurrentRun::Exists());

    // A backup that cannot be read either loses the run, and the player hears of it.
    WriteDataFile(FILE_NAME, "{ broken");
    std::ofstream(CurrentPlatform::BackupPathOf(FILE_NAME)) << "{ broken too";
    CurrentRun::Load();
    EXPECT_EQ(RunSave::LoadMessage(), StringResource::Errors::RUN_SAVE_UNREADABLE);
}

TEST_F(RunSaveTest, DescriptionArgumentsAreTaggedTexts)
{
    InstallMidDungeonRun();
    const engine::JsonValue json = engine::ParseJson(SaveNow());
    const engine::JsonValue& args = json["_dungeonState"]["Belt"]["Tiles"][0]["DescriptionArgs"];
    EXPECT_EQ(args, engine::JsonValue::parse(R"([{"$type": "String", "$content": "3"}])"));
}

// A tile's own equip sound is unset (written as the empty text, as every earlier build wrote
// it), a path, or silence (written as null), and reads back as it was; any other value refuses
// the read instead of playing something.
TEST(RunSaveFieldsTest, AnEquipSoundReadsBackUnsetSetOrSilentAndAnythingElseIsRefused)
{
    const struct
    {
        const char* name;
        std::optional<std::string> sound;
        engine::JsonValue written;
    } cases[] = {
        {"unset", std::nullopt, ""},
        {"a path", std::string("event:/SFX/ui/dungeon/equip_thorns"),
         "event:/SFX/ui/dungeon/equip_thorns"},
        {"silence", std::string(), nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto item = std::make_shared<Item>();
        item->CustomEquipSound = c.sound;
        std::shared_ptr<Tile> written = item;
        const std::string text = engine::ToJsonText(written);
        EXPECT_EQ(engine::ParseJson(text)["CustomEquipSound"], c.written);
        std::shared_ptr<Tile> read;
        engine::FromJsonText(text, read);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->CustomEquipSound, c.sound);
    }

    auto item = std::make_shared<Item>();
    std::shared_ptr<Tile> written = item;
    engine::JsonValue json = engine::ParseJson(engine::ToJsonText(written));
    for (const engine::JsonValue& strange :
         {engine::JsonValue(5), engine::JsonValue(true), engine::JsonValue::array()})
    {
        json["CustomEquipSound"] = strange;
        std::shared_ptr<Tile> read;
        EXPECT_ANY_THROW(engine::FromJsonText(json.dump(), read)) << strange.dump();
    }
}

// A perk's classes are one text of names joined by ","; a save of an earlier build, which kept
// them as a list of names, reads as that text and is written back as the text.
TEST_F(RunSaveTest, APerksClassesAreSavedAsOneTextAndAnEarlierListReadsAsIt)
{
    InstallMidDungeonRun();
    // The dungeon hero's perks come back as saved; the run hero's are taken from the catalogue.
    CurrentRun::Dungeon()->Hero->Perks[0]->IncludedClasses = "warrior,priest";
    engine::JsonValue json = engine::ParseJson(SaveNow());
    engine::JsonValue& classes = json["_dungeonState"]["Hero"]["Perks"][0]["IncludedClasses"];
    EXPECT_EQ(classes, "warrior,priest");

    classes = {"mage", "hunter"};
    WriteDataFile(FILE_NAME, json.dump());
    CurrentRun::Load();
    ASSERT_NE(CurrentRun::Dungeon(), nullptr);
    EXPECT_EQ(CurrentRun::Dungeon()->Hero->Perks[0]->IncludedClasses, "mage,hunter");
    EXPECT_EQ(engine::ParseJson(SaveNow())["_dungeonState"]["Hero"]["Perks"][0]["IncludedClasses"],
              "mage,hunter");
}

// Every registered class of a base, alone in a holder of the base: written, read back and
// written again, the texts agree and the class is the same.
template <class Base> void RoundTripEveryKind()
{
    for (const auto& entry : SavedTypes(static_cast<const Base*>(nullptr)).Entries())
    {
        SCOPED_TRACE(std::string(entry.tag));
        std::shared_ptr<Base> written = entry.create();
        const std::string text = engine::ToJsonText(written);
        std::shared_ptr<Base> read;
        engine::FromJsonText(text, read);
        ASSERT_NE(read, nullptr);
        const Base& object = *read;
        EXPECT_EQ(typeid(object), *entry.type);
        EXPECT_EQ(engine::ToJsonText(read), text);
    }
}

TEST(RunSaveRegistryTest, EveryKindOfTileAndBuffReadsBackAsItself)
{
    RoundTripEveryKind<Tile>();
    RoundTripEveryKind<Buff>();
}

TEST(RunSaveRegistryTest, ListsEveryKindOfTileAndBuff)
{
    const std::vector<std::string> tiles = {"Item", "Ability", "Monster", "Minion", "Companion"};
    const std::vector<std::string> buffs = {"Bleed",         "Burn",
                                            "Corrupted",     "DefensiveStance.BlockBuff",
                                            "Disarm",        "Frenzy.FrenzyBuff",
                                            "Frozen",        "IronSkin.IronSkinBuff",
                                            "Marked",        "ModifyEnemyAttackOneRound",
                                            "ModifyHealing", "Pacifism.Passive",
                                            "Poison",        "RangerMonsterAttackBuff",
                                            "Regenerate",    "StealthBuff",
                                            "Stunned",       "TempBlockBuff",
                                            "Wounded"};
    for (const auto& tag : tiles)
    {
        EXPECT_NE(SavedTypes(static_cast<const Tile*>(nullptr)).FindTag(tag), nullptr) << tag;
    }
    for (const auto& tag : buffs)
    {
        EXPECT_NE(SavedTypes(static_cast<const Buff*>(nullptr)).FindTag(tag), nullptr) << tag;
    }
}

} // namespace
} // namespace game::testing
