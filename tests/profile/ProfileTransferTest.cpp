/*
 * Drives profile export and import from end to end against a local HTTP server that the fixture
 * runs. Apart from two checks of the code functions, the tests start a transfer, pump until its
 * callback has answered, and then look at the request the server received, the profile held by
 * Storage, and the files in the data and backup folders. Exports go through DataExportApiClient
 * directly or through ProfileExport, which picks the code. Imports go through ProfileImport, which
 * checks the typed code, downloads a record, writes the profile and then makes it the active save.
 * The service address is shared state that two of the tests override.
 */
#include "profile/DataExport.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "tests/profile/OnlineFixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace game::testing
{
namespace
{

constexpr const char* EXPORT = "/exportData";
constexpr const char* IMPORT = "/getExportData";
// One text covers a badly typed code, a failed request and an unusable record. A failed write has
// a message of its own.
constexpr const char* INVALID = "Invalid code or failed to download";
constexpr const char* RESTART = "Restart the game now to reload the data";

// Builds the text another player would have uploaded. The slot can differ from zero so that a test
// can show the import does not keep it.
std::string ExportedProfile(const std::string& name, int slot = 0)
{
    std::unique_ptr<SaveData> profile = SaveData::CreateNewSave();
    profile->PlayerName = name;
    profile->SlotIndex = slot;
    // Stamped with its version, as every saved profile is.
    profile->PreSave();
    return profile->AsJson();
}

// The profile goes in as a string, not as a nested object, so its JSON is escaped inside the outer
// JSON and the import has to parse twice. A test may pass text that is no profile at all, and the
// outer record stays valid, so a refusal then comes from the inner text.
std::string Record(const std::string& saveData)
{
    return nlohmann::json{{"id", "AB12Z"}, {"saveData", saveData}, {"currentRun", ""}}.dump();
}

// Each test starts with a profile named "Here" in use and both transfer paths served. The pointer
// kept in original lets a test tell whether the active save is still the same object, not just an
// equal one.
class ProfileTransferTest : public OnlineFixture
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the calls below use the server and the
        // storage it prepares.
        OnlineFixture::SetUp();
        Serve(EXPORT);
        Serve(IMPORT);
        std::shared_ptr<SaveData> current = SaveData::CreateNewSave();
        current->PlayerName = "Here";
        Storage::Instance().ReplaceActiveSave(current);
        original = current;
    }

    // Runs one import attempt to its end.
    std::optional<TransferOutcome> Import(const std::string& typed)
    {
        // Stays empty if the pumping ends without an answer, which is why callers assert on the
        // returned optional before they read it.
        std::optional<TransferOutcome> outcome;
        importer.Begin(typed, [&](const TransferOutcome& o) { outcome = o; });
        Pump([&] { return outcome.has_value(); });
        return outcome;
    }

    ProfileImport importer;
    std::shared_ptr<SaveData> original;
};

// The bounds leave room for chance. Five characters out of 36 give 60,466,176 codes, so 300 draws
// hold about 44,850 pairs and a repeat is very unlikely, yet up to nine repeats still pass. The
// 300 codes also hold 1,500 characters, about 41 for each one in the alphabet, so a missing
// character points to a biased or shortened choice.
TEST_F(ProfileTransferTest, ExportCodesAreFiveCharactersOfTheAlphabetFromTheSecureSource)
{
    std::set<std::string> seen;
    std::set<char> characters;
    for (int i = 0; i < 300; ++i)
    {
        const std::string code = DataExportApiClient::GenerateToken();
        ASSERT_EQ(code.size(), 5u);
        for (const char c : code)
        {
            ASSERT_NE(DataExportApiClient::CODE_ALPHABET.find(c), std::string_view::npos) << code;
            characters.insert(c);
        }
        seen.insert(code);
    }
    EXPECT_GT(seen.size(), 290u);
    EXPECT_EQ(characters.size(), 36u) << "every character of the alphabet turns up";
}

// Trimming touches only the ends: "AB 2Z" has five characters but keeps its inner space and is
// refused. A refusal is an empty optional, so it can't be mistaken for a code.
TEST_F(ProfileTransferTest, ATypedCodeIsTrimmedAndUpperCasedAndMustBeFiveLettersOrDigits)
{
    struct Case
    {
        std::string typed;
        std::optional<std::string> code;
    };
    // The case with the bytes C3 80 followed by B12 is exactly five bytes long, so a length check
    // alone would let it through; it must fail on the character check. Its literal is split
    // because a hex escape takes in every hex digit that follows, and B12 would become part of it.
    const Case cases[] = {
        {"AB12Z", "AB12Z"},
        {"ab12z", "AB12Z"},
        {"  aB12z\t\n", "AB12Z"},
        {"AB12", std::nullopt},
        {"AB12ZX", std::nullopt},
        {"AB 2Z", std::nullopt},
        {"AB-2Z", std::nullopt},
        {"AB%2Z", std::nullopt},
        {"\xC3\x80"
         "B12",
         std::nullopt},
        {"", std::nullopt},
        {"     ", std::nullopt},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(DataExportApiClient::NormalizeCode(c.typed), c.code) << "'" << c.typed << "'";
    }
}

// The record is taken from the active save, which is the fixture's "Here" profile. The count of
// two parameters is what proves that no further field is sent along.
TEST_F(ProfileTransferTest, AnExportPostsOnlyTheCodeAndTheReadableProfile)
{
    bool succeeded = false;
    const DataExportFormat record = DataExportFormat::FromCurrentSave("QW3RT");
    DataExportApiClient::Instance().ExportData(
        record, [&] { succeeded = true; }, nullptr);
    ASSERT_TRUE(Pump([&] { return succeeded; }));

    const httplib::Request request = LastRequestTo(EXPORT);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.get_header_value("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(request.params.size(), 2u);
    EXPECT_EQ(request.get_param_value("id"), "QW3RT");
    EXPECT_EQ(request.get_param_value("saveData"), original->AsJson());
    // The line break and the four spaces must survive the form encoding, so the stored text stays
    // readable.
    EXPECT_NE(request.get_param_value("saveData").find("\n    \"PlayerName\": \"Here\""),
              std::string::npos);

    // The same record is sent again, now with a server error, to show that a failure reaches the
    // error callback with a text fit for display.
    SetReply(EXPORT, {500, ""});
    std::optional<std::string> error;
    DataExportApiClient::Instance().ExportData(
        record, [] {}, [&](const std::string& e) { error = e; });
    ASSERT_TRUE(Pump([&] { return error.has_value(); }));
    EXPECT_EQ(*error, "Request failed - check internet connection?");
}

// Status 200 is not enough for success, since a network's sign-in page also answers with 200. An
// empty body or an empty list passes, a null error counts as no error, and an id, when there is
// one, must equal the code that was sent.
TEST_F(ProfileTransferTest, AnExportSucceedsOnlyWhenTheReplySaysTheServiceStoredIt)
{
    struct Case
    {
        const char* name;
        std::string body;
        bool accepted;
    };
    const Case cases[] = {
        {"an empty body", "", true},
        {"the record under its code", R"({"id": "QW3RT"})", true},
        {"an empty list", "[]", true},
        {"a plain acknowledgement", R"({"ok": true, "error": null})", true},
        {"a sign-in page", "<html><body>Log in to the hotel network</body></html>", false},
        {"an error report", R"({"error": "storage full"})", false},
        {"another code", R"({"id": "ZZZZZ"})", false},
        {"a reply nested too deep", std::string(5000, '['), false},
    };
    const DataExportFormat record = DataExportFormat::FromCurrentSave("QW3RT");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetReply(EXPORT, {200, c.body});
        // Three states are needed: empty means no callback has run yet, while true and false
        // record which of the two did. A plain bool could not tell a failure from a missing
        // answer.
        std::optional<bool> succeeded;
        DataExportApiClient::Instance().ExportData(
            record, [&] { succeeded = true; }, [&](const std::string&) { succeeded = false; });
        ASSERT_TRUE(Pump([&] { return succeeded.has_value(); }));
        EXPECT_EQ(*succeeded, c.accepted);
    }
}

// On success the message carries the code itself, the same one Begin returned and the server
// received. On failure it carries the error text, which is also logged.
TEST_F(ProfileTransferTest, EachExportUploadsUnderANewCodeAndOnlyTheLatestIsAnswered)
{
    ProfileExport exporter;
    // Collects outcomes across the whole test, so its size shows how many uploads were answered:
    // one after the first, still one after the cancelled one, two after the failing one.
    std::vector<TransferOutcome> outcomes;
    const auto record = [&](const TransferOutcome& o) { outcomes.push_back(o); };

    const std::string first = exporter.Begin(record);
    ASSERT_TRUE(Pump([&] { return outcomes.size() == 1; }));
    EXPECT_TRUE(outcomes[0].succeeded);
    EXPECT_EQ(outcomes[0].message, first);
    EXPECT_EQ(LastRequestTo(EXPORT).get_param_value("id"), first);

    // Closed before the upload ended: nothing is answered.
    SetReply(EXPORT, {200, "", std::chrono::milliseconds(100)});
    exporter.Begin(record);
    exporter.Cancel();
    // Gives the delayed reply time to arrive, so that the unchanged count below shows it was
    // dropped and not merely late.
    Settle();
    EXPECT_EQ(outcomes.size(), 1u);

    SetReply(EXPORT, {500, ""});
    const std::string failing = exporter.Begin(record);
    EXPECT_NE(failing, first);
    ASSERT_TRUE(Pump([&] { return outcomes.size() == 2; }));
    EXPECT_FALSE(outcomes[1].succeeded);
    EXPECT_EQ(outcomes[1].message, "Request failed - check internet connection?");
    EXPECT_TRUE(
        _log->Contains(engine::LogLevel::Error,
                       "Unable to export data! - Request failed - check internet connection?"));
}

// Follows one good import through each of its effects: the normalized code in the request, the new
// active save, the file on disk and the copy of the replaced profile.
TEST_F(ProfileTransferTest, AnImportedProfileIsWrittenAsSlotZeroAndThenPutInUse)
{
    // The uploaded profile claims slot 3. The import must overwrite that with 0, so save0.json
    // appears and save3.json does not.
    SetReply(IMPORT, {200, Record(ExportedProfile("Imported", 3))});

    const std::optional<TransferOutcome> outcome = Import("  ab12z ");

    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->succeeded);
    EXPECT_EQ(outcome->message, RESTART);
    EXPECT_EQ(LastRequestTo(IMPORT).get_param_value("id"), "AB12Z");
    ASSERT_NE(Storage::Instance().ActiveSave, nullptr);
    EXPECT_EQ(Storage::Instance().ActiveSave->PlayerName, "Imported");
    EXPECT_EQ(Storage::Instance().ActiveSave->SlotIndex, 0);
    const std::optional<std::string> onDisk = ReadWholeFile(PathOf("save0.json"));
    ASSERT_TRUE(onDisk);
    EXPECT_NE(onDisk->find("\"PlayerName\": \"Imported\""), std::string::npos);
    EXPECT_FALSE(ReadWholeFile(PathOf("save3.json")));
    // The profile it replaced stays where the next saves do not reach it.
    const std::optional<std::string> kept =
        ReadWholeFile(BackupOf(ProfileImport::KEPT_PROFILE_FILE));
    ASSERT_TRUE(kept);
    std::string problem;
    // Parsing the kept copy shows it is a complete profile that could be loaded again, not just a
    // file that exists.
    const std::unique_ptr<SaveData> before = SaveData::FromJson(*kept);
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->PlayerName, "Here");
}

// Runs each way an import can fail and checks the same list every time: the message, the active
// save, the file on disk, the kept copy, and whether a request went out at all.
TEST_F(ProfileTransferTest, EveryFailedImportShowsItsMessageAndChangesNothing)
{
    // An address on this machine where nothing listens, so the connection is refused without using
    // the network.
    const std::string closed = ClosedLoopbackUrl();
    // In baseUrl an empty text selects the fixture's server, "-" selects no address at all, and
    // anything else is used as it stands. The field sent says whether the server should see a
    // request; it is false when the code or the address stops the import first.
    struct Case
    {
        const char* name;
        std::string typed;
        ScriptedReply reply;
        std::string baseUrl;
        bool sent;
    };
    // Several cases differ from a good import in one point only. The HTTP 500 reply carries a
    // record that would import, so the status alone must refuse it, and the time-out case carries
    // the same record three seconds late. The oversized reply holds 71,680 spaces as its profile.
    const Case cases[] = {
        {"a code too short", "AB12", {}, "", false},
        {"a code with a symbol", "AB&1Z", {}, "", false},
        {"no service address", "AB12Z", {}, "-", false},
        {"refused connection", "AB12Z", {}, closed, false},
        {"HTTP 500", "AB12Z", {500, Record(ExportedProfile("Imported"))}, "", true},
        {"an unknown code", "AB12Z", {404, "not found"}, "", true},
        {"an empty body", "AB12Z", {200, ""}, "", true},
        {"a malformed body", "AB12Z", {200, "{\"saveData\": "}, "", true},
        {"a record without a profile", "AB12Z", {200, R"({"id": "AB12Z"})"}, "", true},
        {"a profile that is not text",
         "AB12Z",
         {200, R"({"saveData": {"PlayerName": "x"}})"},
         "",
         true},
        {"a profile that is not a profile", "AB12Z", {200, Record("[1, 2, 3]")}, "", true},
        {"a profile of JSON null", "AB12Z", {200, Record("null")}, "", true},
        {"a profile with a wrong type",
         "AB12Z",
         {200, Record(R"({"MusicVolume": "loud"})")},
         "",
         true},
        // Each of these maps onto a profile without progress; taking one would wipe the player's.
        {"an empty object", "AB12Z", {200, Record("{}")}, "", true},
        {"another program's JSON",
         "AB12Z",
         {200, Record(R"({"PlayerName": "x", "score": 3})")},
         "",
         true},
        {"a profile of an unknown version",
         "AB12Z",
         {200, Record(R"({"CompatibilityVersion": "9.0", "SlotIndex": 0, "MusicVolume": 1,
                          "SoundVolume": 1, "VazivXp": 0, "VadiXp": 0})")},
         "",
         true},
        {"a profile without its version",
         "AB12Z",
         {200, Record(R"({"SlotIndex": 0, "MusicVolume": 1, "SoundVolume": 1, "VazivXp": 0,
                          "VadiXp": 0})")},
         "",
         true},
        {"a reply nested too deep", "AB12Z", {200, std::string(20000, '[')}, "", true},
        {"time-out",
         "AB12Z",
         {200, Record(ExportedProfile("Imported")), std::chrono::milliseconds(3000)},
         "",
         true},
        {"oversized reply", "AB12Z", {200, Record(std::string(70 * 1024, ' '))}, "", true},
    };
    // Compared as an optional, so a file that is absent before must also be absent afterwards.
    const std::optional<std::string> before = ReadWholeFile(PathOf("save0.json"));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Set anew for every case, because an override left by the previous one would otherwise
        // decide where this request goes.
        DailyChallengeApiClient::Instance().BaseUrlOverride = c.baseUrl == "-"    ? ""
                                                              : c.baseUrl.empty() ? server.BaseUrl()
                                                                                  : c.baseUrl;
        SetReply(IMPORT, c.reply);
        // The server's count runs on over all cases, so only the change during this case tells
        // whether it sent something.
        const int requestsBefore = RequestsTo(IMPORT);

        const std::optional<TransferOutcome> outcome = Import(c.typed);

        ASSERT_TRUE(outcome);
        EXPECT_FALSE(outcome->succeeded);
        EXPECT_EQ(outcome->message, INVALID);
        EXPECT_EQ(Storage::Instance().ActiveSave, original);
        EXPECT_EQ(original->PlayerName, "Here");
        EXPECT_EQ(ReadWholeFile(PathOf("save0.json")), before);
        EXPECT_FALSE(ReadWholeFile(BackupOf(ProfileImport::KEPT_PROFILE_FILE)));
        EXPECT_EQ(RequestsTo(IMPORT) > requestsBefore, c.sent);
        EXPECT_FALSE(importer.IsRunning());
        // Lets a late reply, such as the one from the time-out case, finish before the next case
        // changes the script and the counts.
        Settle();
    }
}

// The download is good here and only the write fails. The active save must therefore be replaced
// after the write has succeeded, or memory and disk would hold different profiles.
TEST_F(ProfileTransferTest, AFailedWriteIsAnErrorAndTheProfileInUseStays)
{
    SetReply(IMPORT, {200, Record(ExportedProfile("Imported"))});
    _script->failWrites = true;

    const std::optional<TransferOutcome> outcome = Import("AB12Z");

    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->succeeded);
    EXPECT_EQ(outcome->message, "The profile could not be saved, so nothing was changed.");
    EXPECT_EQ(Storage::Instance().ActiveSave, original);
}

// A data folder that refuses the profile (here a folder where the file goes, which stops even
// root) while the backup folder still takes writes: the import fails, and the backup keeps the
// profile the player still has, so a later damaged file cannot bring back an import that was
// reported as not saved.
TEST_F(ProfileTransferTest, AnImportTheDataFolderRefusesLeavesTheBackupAsItWas)
{
    // Waiting on the returned future makes sure both the file and its backup exist before the test
    // reads and replaces them.
    ASSERT_TRUE(original->SaveImmediately().get());
    const std::optional<std::string> backedUp = ReadWholeFile(BackupOf("save0.json"));
    ASSERT_TRUE(backedUp);
    // The file has to go first, since a directory cannot be created under a name that is already
    // taken.
    std::filesystem::remove(PathOf("save0.json"));
    std::filesystem::create_directory(PathOf("save0.json"));
    SetReply(IMPORT, {200, Record(ExportedProfile("Imported"))});

    const std::optional<TransferOutcome> outcome = Import("AB12Z");

    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->succeeded);
    EXPECT_EQ(outcome->message, "The profile could not be saved, so nothing was changed.");
    EXPECT_EQ(Storage::Instance().ActiveSave, original);
    EXPECT_EQ(ReadWholeFile(BackupOf("save0.json")), backedUp);
}

// The service redirects both transfers to another host (the fixture's server, on another port):
// the export's profile is not re-posted there, and the import does not install that host's
// profile.
TEST_F(ProfileTransferTest, TransfersAreNotRedirectedToAnotherHost)
{
    LocalServer service;
    for (const char* path : {EXPORT, IMPORT})
    {
        const std::string elsewhere = server.BaseUrl() + path;
        // The address is captured by value because the handlers run later, on a request, when the
        // loop's string is gone. Status 307 keeps the method and the body, so a client that
        // followed it would send the profile again.
        auto redirect = [elsewhere](const httplib::Request&, httplib::Response& reply)
        { reply.set_redirect(elsewhere, 307); };
        service.Server().Get(path, redirect);
        service.Server().Post(path, redirect);
    }
    DailyChallengeApiClient::Instance().BaseUrlOverride = service.BaseUrl();
    // The second host offers a record that would import, so only declining the redirect can make
    // the import fail.
    SetReply(IMPORT, {200, Record(ExportedProfile("Elsewhere"))});

    std::optional<bool> exported;
    DataExportApiClient::Instance().ExportData(
        DataExportFormat::FromCurrentSave("QW3RT"), [&] { exported = true; },
        [&](const std::string&) { exported = false; });
    ASSERT_TRUE(Pump([&] { return exported.has_value(); }));
    EXPECT_FALSE(*exported);
    // RequestsTo counts what reached the fixture's server, not the redirecting one, so zero means
    // the redirect was not followed.
    EXPECT_EQ(RequestsTo(EXPORT), 0) << "the profile reached the other host";

    const std::optional<TransferOutcome> outcome = Import("AB12Z");
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->succeeded);
    EXPECT_EQ(outcome->message, INVALID);
    EXPECT_EQ(RequestsTo(IMPORT), 0);
    EXPECT_EQ(Storage::Instance().ActiveSave, original);
    EXPECT_FALSE(ReadWholeFile(PathOf("save0.json")));
}

// An imported profile of an older version takes the version steps a profile on disk takes at
// start-up, not only today's version number; one that lacks a member its version has is
// refused, naming the member.
TEST_F(ProfileTransferTest, AnOldImportTakesTheVersionStepsAndAnIncompleteOneIsRefused)
{
    const std::string fixtures =
        std::string(NINECELL_SOURCE_ASSETS) + "/../tests/profile/fixtures/";
    // The members the steps fill with a new id or the time of the step.
    const auto comparable = [](SaveData& profile)
    {
        profile.PlayerGuid.clear();
        profile.lastModified = 0;
        profile.PlayerName.clear();
        profile.LastUpdated.reset();
        profile.VersionInfo.reset();
        return profile.AsJson();
    };
    for (const char* version : {"1", "1.24", "1.5"})
    {
        SCOPED_TRACE(version);
        const std::optional<std::string> text =
            ReadWholeFile(fixtures + "profile-" + version + ".json");
        ASSERT_TRUE(text);
        // The expected result is made by the start-up route itself, parsing and then
        // ApplyVersionSteps, so the test need not repeat what the steps do. The slot is set to 0
        // because the import does that too.
        std::unique_ptr<SaveData> started = SaveData::FromJson(*text);
        ASSERT_NE(started, nullptr);
        ASSERT_TRUE(SaveData::ApplyVersionSteps(*started));
        started->SlotIndex = 0;
        SetReply(IMPORT, {200, Record(*text)});

        const std::optional<TransferOutcome> outcome = Import("AB12Z");

        ASSERT_TRUE(outcome);
        ASSERT_TRUE(outcome->succeeded);
        const std::optional<std::string> onDisk = ReadWholeFile(PathOf("save0.json"));
        ASSERT_TRUE(onDisk);
        std::unique_ptr<SaveData> imported = SaveData::FromJson(*onDisk);
        ASSERT_NE(imported, nullptr);
        EXPECT_EQ(imported->CompatibilityVersion, std::optional<std::string>("2.2"));
        EXPECT_EQ(comparable(*imported), comparable(*started));
        // Puts the first profile back, since each successful import replaces it and the refusals
        // below expect it to be in use.
        Storage::Instance().ReplaceActiveSave(original);
    }

    // Pairs a fixture with a member that its version requires. Removing just that member must be
    // enough for a refusal.
    struct Case
    {
        const char* file;
        const char* member;
    };
    const Case cases[] = {
        {"profile-1.5.json", "PlayerGuid"},
        {"profile-1.6.json", "IsAutoSaveEnabled"},
        {"profile-2.2.json", "VavivoviXp"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.file);
        const std::optional<std::string> text = ReadWholeFile(fixtures + c.file);
        ASSERT_TRUE(text);
        nlohmann::json document = nlohmann::json::parse(*text);
        // Without this check a misspelled name would erase nothing, and the import would be given
        // a complete profile.
        ASSERT_TRUE(document.contains(c.member));
        document.erase(c.member);
        SetReply(IMPORT, {200, Record(document.dump(4))});
        // The successful imports above have already written save0.json, so this compares real text
        // and not two missing files.
        const std::optional<std::string> before = ReadWholeFile(PathOf("save0.json"));

        const std::optional<TransferOutcome> outcome = Import("AB12Z");

        ASSERT_TRUE(outcome);
        EXPECT_FALSE(outcome->succeeded);
        EXPECT_EQ(outcome->message, INVALID);
        EXPECT_EQ(Storage::Instance().ActiveSave, original);
        EXPECT_EQ(ReadWholeFile(PathOf("save0.json")), before);
        // The log names the member by its path, for example $.PlayerGuid, while the player sees
        // only the general message.
        EXPECT_TRUE(_log->Contains(engine::LogLevel::Error, std::string("$.") + c.member));
    }
}

// Covers three ways a reply can lose its receiver: Begin called again during a download, Cancel,
// and destruction of the importer. The callbacks share one counter, so zero at the end rules out
// each of them.
TEST_F(ProfileTransferTest, AClosedOrRepeatedImportNeverActsOnALateReply)
{
    // The delay keeps the download running while the calls below are made.
    SetReply(IMPORT, {200, Record(ExportedProfile("Imported")), std::chrono::milliseconds(150)});
    int calls = 0;
    EXPECT_TRUE(importer.Begin("AB12Z", [&](const TransferOutcome&) { ++calls; }));
    EXPECT_FALSE(importer.Begin("AB12Z", [&](const TransferOutcome&) { ++calls; }))
        << "a second OK press while the download runs";
    importer.Cancel();
    Settle();

    // A dialog destroyed while its download runs.
    {
        auto gone = std::make_unique<ProfileImport>();
        gone->Begin("AB12Z", [&](const TransferOutcome&) { ++calls; });
    }
    Settle();

    EXPECT_EQ(calls, 0);
    // Two requests come from the first Begin and from the destroyed importer. The repeated Begin
    // returned false and sent none.
    EXPECT_EQ(RequestsTo(IMPORT), 2);
    EXPECT_EQ(Storage::Instance().ActiveSave, original);
    EXPECT_FALSE(ReadWholeFile(PathOf("save0.json")));
}

} // namespace
} // namespace game::testing
