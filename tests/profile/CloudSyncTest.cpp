/*
 * Exercises cloud saving beneath the dialogs: the folder store, the manager that compares its copy
 * with the local profile, the holding of decisions that cannot be shown, and the client that
 * mirrors written files. The fixture's decision handler merely records, so a raised decision
 * changes nothing by itself. Tests seed and inspect the store through a second provider on the
 * same folder, since the files on disk are the state both share. The stored copy is examined when
 * the manager is initialised, so seeding has to come before that call.
 */
#include "engine/Files.h"
#include "profile/CloudManager.h"
#include "profile/CloudMirroringClient.h"
#include "profile/CurrentPlatform.h"
#include "profile/FileCloudProvider.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "tests/profile/ProfileTestSupport.h"
#include "ui/online/CloudConflictDialog.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace game::testing
{
namespace
{

// Gives a profile in the text form the store holds; the slot matters only to the test that checks
// a foreign slot is not taken over.
std::string ProfileText(int warriorXp, const std::string& savedAt, int slot = 0)
{
    std::unique_ptr<SaveData> profile = SaveData::CreateNewSave();
    profile->VazivXp = warriorXp;
    profile->SlotIndex = slot;
    profile->LastUpdated = savedAt;
    return profile->AsJson();
}

class CloudSyncTest : public ProfileFixture
{
protected:
    void SetUp() override
    {
        ProfileFixture::SetUp();
        folder = (_folder.Path() / "cloud").string();
        auto store = std::make_unique<FileCloudProvider>(folder);
        CloudManager::InstallProvider(std::move(store));
        CloudManager::SetDecisionHandler([this](const CloudDecision& d)
                                         { decisions.push_back(d); });
        // The same object becomes the active profile, so later changes through local change what
        // the manager compares, without replacing the save again.
        local = SaveData::CreateNewSave();
        Storage::Instance().ReplaceActiveSave(local);
    }
    void TearDown() override
    {
        CloudManager::SetMirroring(false);
        // The handler captures the fixture, so it must be removed before the fixture is destroyed.
        CloudManager::SetDecisionHandler(nullptr);
        CloudManager::InstallProvider(nullptr);
        ProfileFixture::TearDown();
    }

    std::string folder;
    std::shared_ptr<SaveData> local;
    std::vector<CloudDecision> decisions;
};

TEST_F(CloudSyncTest, TheFolderStoreKeepsOneFilePerKnownKeyAndRefusesOthers)
{
    FileCloudProvider store(folder);
    EXPECT_EQ(store.GetString("save"), std::nullopt);
    store.SetString("save", "{\"a\": 1}");
    store.SetString("currentRun", "run");
    store.SetString("runHistory", "runs");
    store.SetString("deviceId", "box, PC");
    // Neither this key nor the next is among the known ones: both calls return normally, yet no
    // file may appear, inside the folder or beside it.
    store.SetString("../escape", "nope");
    store.SetString("other", "nope");

    EXPECT_EQ(store.GetString("save"), "{\"a\": 1}");
    EXPECT_EQ(store.GetString("other"), std::nullopt);
    EXPECT_EQ(FileNamesIn(folder), (std::vector<std::string>{"currentRun.json", "deviceId.txt",
                                                             "runHistory.json", "save.json"}));
    EXPECT_FALSE(std::filesystem::exists(_folder.Path() / "escape"));

    store.RemoveKey("currentRun");
    // Removing a key that is already gone must do nothing.
    store.RemoveKey("currentRun");
    EXPECT_EQ(store.GetString("currentRun"), std::nullopt);

    // A file grown past the limit (a sync tool's mistake, or a planted one) reads as no value.
    WriteWholeFile(engine::Files::Combine(folder, "save.json"),
                   std::string(FileCloudProvider::MAX_VALUE_BYTES + 1, ' '));
    EXPECT_EQ(store.GetString("save"), std::nullopt);
}

TEST_F(CloudSyncTest, WritesFromTwoThreadsNeverLeaveATornFile)
{
    FileCloudProvider store(folder);
    // Each text repeats a single letter and both have the same length, so a mixture of two writes
    // would equal neither, even if its size were right.
    const std::string a(200'000, 'a');
    const std::string b(200'000, 'b');
    std::thread writer(
        [&]
        {
            for (int i = 0; i < 20; ++i)
            {
                store.SetString("save", a);
            }
        });
    for (int i = 0; i < 20; ++i)
    {
        store.SetString("save", b);
        const std::optional<std::string> read = store.GetString("save");
        ASSERT_TRUE(read);
        // The other thread may already have replaced the value just written, so either text is
        // right; a missing or blended one is not.
        EXPECT_TRUE(*read == a || *read == b);
    }
    writer.join();
    // Checked after the join, when no write is under way: a temporary file left over from the race
    // would show up here.
    EXPECT_EQ(FileNamesIn(folder), std::vector<std::string>{"save.json"});
}

TEST_F(CloudSyncTest, MirroredFilesCarryThisDevicesId)
{
    CloudManager::Init("box", "PC");
    CloudManager::WriteSave(*local);
    CloudManager::WriteCurrentRun("run");
    CloudManager::DeleteCurrentRun();

    EXPECT_EQ(CloudManager::Provider().GetString("save"), local->AsJson());
    EXPECT_EQ(CloudManager::Provider().GetString("currentRun"), std::nullopt);
    // The test never writes this key itself: it arrives with the mirrored saves, joined from the
    // two parts given to Init, and deleting the run leaves it in place.
    EXPECT_EQ(CloudManager::Provider().GetString("deviceId"), "box, PC");
}

TEST_F(CloudSyncTest, TheStoresCopyIsOfferedOrDisputedOnlyWhenItComesFromElsewhere)
{
    struct Case
    {
        const char* name;
        int localXp;
        std::optional<std::string> cloudSave;
        std::string cloudDevice;
        // Empty when the row must raise no decision.
        std::optional<CloudDecision::Kind> expected;
    };
    const std::string localTime = "2026-03-14T10:00:00";
    // With progress, a conflict needs both another device and another save time: at 120
    // experience, an equal time or the id \"box, PC\" is each enough to raise nothing. The last
    // rows cover a copy that is missing or cannot be read as a profile, which counts as no copy at
    // all, even for a fresh profile.
    const Case cases[] = {
        {"a fresh profile is offered the cloud data", 0, ProfileText(500, "2026-03-01T09:00:00"),
         "laptop, Mac", CloudDecision::Kind::OfferCloudData},
        {"a fresh profile finds its own copy", 0, ProfileText(500, localTime), "box, PC",
         std::nullopt},
        {"progress, another device and another time", 120, ProfileText(500, "2026-03-01T09:00:00"),
         "laptop, Mac", CloudDecision::Kind::Conflict},
        {"progress and the same save time", 120, ProfileText(500, localTime), "laptop, Mac",
         std::nullopt},
        {"progress and this device", 120, ProfileText(500, "2026-03-01T09:00:00"), "box, PC",
         std::nullopt},
        {"no cloud profile", 0, std::nullopt, "laptop, Mac", std::nullopt},
        {"an empty cloud profile", 0, "", "laptop, Mac", std::nullopt},
        {"a cloud profile that is not JSON", 0, "{\"VazivXp\": ", "laptop, Mac", std::nullopt},
        {"a cloud profile of the wrong shape", 0, "[1, 2]", "laptop, Mac", std::nullopt},
        {"a cloud profile of null", 0, "null", "laptop, Mac", std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Rows share one folder, so it is emptied first; otherwise the row without a cloud profile
        // would find the one left by the row before.
        std::filesystem::remove_all(folder);
        decisions.clear();
        local->VazivXp = c.localXp;
        local->LastUpdated = localTime;
        FileCloudProvider seed(folder);
        if (c.cloudSave)
        {
            seed.SetString("save", *c.cloudSave);
        }
        seed.SetString("deviceId", c.cloudDevice);

        CloudManager::Init("box", "PC");

        // Stops here on a wrong count, because the checks below index the first decision.
        ASSERT_EQ(decisions.size(), c.expected ? 1u : 0u);
        // Until the player decides, start-up does not copy the local files over the store's.
        EXPECT_EQ(CloudManager::IsDecisionRaised(), c.expected.has_value());
        if (c.expected)
        {
            EXPECT_EQ(decisions[0].kind, *c.expected);
            EXPECT_EQ(decisions[0].cloudProfile->VazivXp, 500);
            EXPECT_EQ(decisions[0].cloudDeviceId, c.cloudDevice);
        }
        EXPECT_EQ(Storage::Instance().ActiveSave, local) << "nothing is adopted unasked";
        // Starting the store leaves this value behind whatever the decision was, which makes the
        // key a sign that the store was started.
        EXPECT_EQ(seed.GetString("test"), "sample string");
    }
}

TEST_F(CloudSyncTest, ACloudProfileNeverPicksItsSlotAndCloudSyncOffStartsNothing)
{
    FileCloudProvider seed(folder);
    seed.SetString("save", ProfileText(500, "2026-03-01T09:00:00", 4));
    CloudManager::Init("box", "PC");
    ASSERT_EQ(decisions.size(), 1u);
    // The stored text says slot 4 but the profile handed on says 0, so adopting it cannot move it
    // to another slot.
    EXPECT_EQ(decisions[0].cloudProfile->SlotIndex, 0);

    decisions.clear();
    // The first start left this key; without removing it, finding it absent after the second start
    // could not work as proof.
    seed.RemoveKey("test");
    local->shouldUseCloudSave = false;
    CloudManager::Init("box", "PC");
    EXPECT_TRUE(decisions.empty());
    EXPECT_EQ(seed.GetString("test"), std::nullopt) << "the store was not started";
}

// At start-up the store is read before the interface pack, so no question can show yet: it waits
// for the main menu instead of being dropped, and the store keeps its copy meanwhile.
TEST_F(CloudSyncTest, AQuestionThatCannotShowYetWaitsForTheMenu)
{
    for (const CloudDecision::Kind kind :
         {CloudDecision::Kind::OfferCloudData, CloudDecision::Kind::Conflict})
    {
        CloudDecision decision;
        decision.kind = kind;
        decision.cloudProfile = std::make_shared<SaveData>();
        CloudManager::SetMirroring(true);
        // Called directly, because the fixture's own handler would merely record the decision.
        CloudDecisions::Handle(decision);
        EXPECT_TRUE(CloudDecisions::IsWaiting());
        EXPECT_FALSE(CloudManager::IsMirroring());
        // The waiting decision outlives the loop's own variables; left in place, it could satisfy
        // the next kind's check and reach later tests.
        CloudDecisions::Forget();
    }
}

TEST_F(CloudSyncTest, WithCloudSyncOnTheDesktopClientMirrorsTheThreeSaveFiles)
{
    PlatformSettings settings;
    // The local files lie in this folder and the store in its cloud subfolder, so the two sets of
    // files stay apart.
    settings.dataPath = _folder.Path().string();
    settings.preferredClient = [](const std::string& dataPath)
    { return std::make_unique<CloudMirroringClient>(dataPath); };
    CurrentPlatform::Install(std::move(settings));
    // Supplies the device id that mirrored writes carry, and leaves the test.txt that the last
    // listing expects.
    CloudManager::Init("box", "PC");
    FileCloudProvider cloud(folder);
    // Throws away names gathered by earlier writes, so that the checks below see this test's
    // writes alone.
    CloudMirroringClient::TakeUnmirrored();

    CloudManager::SetMirroring(false);
    ASSERT_TRUE(CurrentPlatform::WriteFile("save0.json", "{\"off\": 1}").get());
    // A second write to the same file must not add a second entry; other.json, written next, is
    // not one of the mirrored files and must not be named at all.
    ASSERT_TRUE(CurrentPlatform::WriteFile("save0.json", "{\"off\": 2}").get());
    ASSERT_TRUE(CurrentPlatform::WriteFile("other.json", "{}").get());
    EXPECT_EQ(cloud.GetString("save"), std::nullopt) << "cloud sync off mirrors nothing";
    // What start-up wrote before mirroring began (the profile's upgrade) is named, once, so it
    // can be mirrored once the cloud decision is made.
    EXPECT_EQ(CloudMirroringClient::TakeUnmirrored(), std::set<std::string>{"save0.json"});
    EXPECT_EQ(CloudMirroringClient::TakeUnmirrored(), std::set<std::string>{});
    // Written while mirroring is still off and after the names were taken, so this is the one file
    // left for the catch-up below.
    ASSERT_TRUE(CurrentPlatform::WriteFile("runs.json", "[{\"Score\": 3}]").get());
    CloudManager::SetMirroring(true);
    CloudMirroringClient::MirrorUnmirrored();
    // The text was written without a line end and the cloud's value has one: the catch-up copies
    // the file's content, not the text once passed to WriteFile.
    EXPECT_EQ(cloud.GetString("runHistory"), "[{\"Score\": 3}]\n") << "as it is on disk";
    EXPECT_EQ(cloud.GetString("save"), std::nullopt) << "already named and taken";

    CloudManager::SetMirroring(true);
    struct Case
    {
        const char* file;
        const char* key;
    };
    const Case cases[] = {
        {"save0.json", "save"}, {"current_run.json", "currentRun"}, {"runs.json", "runHistory"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.file);
        const std::string text = std::string("{\"file\": \"") + c.file + "\"}";
        ASSERT_TRUE(CurrentPlatform::WriteFile(c.file, text).get());
        // Mirrored at the time of writing, the value is exactly the text passed in, with no line
        // end added, unlike the catch-up above.
        EXPECT_EQ(cloud.GetString(c.key), text);
    }
    ASSERT_TRUE(CurrentPlatform::WriteFile("other.json", "{}").get());
    EXPECT_EQ(cloud.GetString("deviceId"), "box, PC");

    // Deleting goes through the client as well, so the store's copy of the run disappears together
    // with the local file.
    EXPECT_TRUE(CurrentPlatform::DeleteFile("current_run.json"));
    EXPECT_EQ(cloud.GetString("currentRun"), std::nullopt);
    // The listing also proves that other.json was not mirrored, even with mirroring on.
    EXPECT_EQ(FileNamesIn(folder), (std::vector<std::string>{"deviceId.txt", "runHistory.json",
                                                             "save.json", "test.txt"}));
    // With mirroring on, neither the writes nor the deletion may be noted as still to be mirrored.
    EXPECT_EQ(CloudMirroringClient::TakeUnmirrored(), std::set<std::string>{});
}

} // namespace
} // namespace game::testing
