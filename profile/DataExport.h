#pragma once

#include "core/Singleton.h"
#include "engine/json/JsonText.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace game
{

// The record exchanged with the web service when a profile moves to another device. An export
// fills only id and saveData; an import reads only saveData.
struct DataExportFormat
{
    std::string id;
    std::string currentRun;
    // The profile as readable JSON text.
    std::string saveData;
    std::string allRuns;

    // The active profile under the code.
    static DataExportFormat FromCurrentSave(const std::string& token);
    // The service's reply: a JSON object whose keys, when present, are texts. None, with the
    // reason in error, for anything else or for a reply without a profile.
    static std::optional<DataExportFormat> Parse(std::string_view body,
                                                 std::string* error = nullptr);
};

// Uploads a profile under a code and downloads one by its code. Main thread only.
class DataExportApiClient : public Singleton<DataExportApiClient>
{
public:
    static constexpr std::size_t CODE_LENGTH = 5;
    static constexpr std::string_view CODE_ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // The service's replies are flat records; one nested deeper is refused before it is built.
    static constexpr std::size_t REPLY_MAX_DEPTH = engine::JsonLimits::REPLY_MAX_DEPTH;

    // Whether a successful HTTP reply to an export says the profile was stored under the code:
    // an empty body, or JSON that neither reports an "error" nor names another "id". Anything
    // else (an HTML page of a sign-in portal, text) is refused, with the reason in error.
    static bool IsExportAccepted(std::string_view body, const std::string& code,
                                 std::string* error = nullptr);

    // A new export code: five characters of the alphabet, drawn from the system's secure
    // random source.
    static std::string GenerateToken();
    // The code as the player typed it, trimmed and upper-cased; none unless that is exactly
    // five characters of A-Z and 0-9.
    static std::optional<std::string> NormalizeCode(std::string_view typed);

    // POSTs the record's "id" and "saveData" as a form to the service's "/exportData".
    void ExportData(const DataExportFormat& data, std::function<void()> onSuccess,
                    std::function<void(const std::string&)> onError);
    // GETs "/getExportData?id=" with the code (already normalised) and reads the reply.
    void GetData(const std::string& token, std::function<void(DataExportFormat)> success,
                 std::function<void(const std::string&)> onError);
};

// The attempts of one dialog, shared with the replies still in flight: a reply compares its
// attempt with the latest, so nothing acts on a dialog that was closed, reused or destroyed.
struct TransferAttempts
{
    std::uint64_t generation = 0;
    bool running = false;
};

// What the player is told when a transfer ends: a notice or an error toast with its text.
struct TransferOutcome
{
    bool succeeded = false;
    std::string message;
};

// The export dialog's work: a new code and a new upload of the active profile under it for
// each opening. done runs once the upload has ended, unless the attempt was cancelled (the
// dialog closed) or replaced by a newer one; on failure its message is the request-failed text.
class ProfileExport
{
public:
    // Answers the new code, which the dialog shows once the upload has succeeded ("-" after a
    // failure).
    std::string Begin(std::function<void(const TransferOutcome&)> done);
    void Cancel() { ++_attempts->generation; }
    ~ProfileExport() { Cancel(); }

private:
    std::shared_ptr<TransferAttempts> _attempts = std::make_shared<TransferAttempts>();
};

// The import dialog's work: check the typed code, download the profile, check that it is one,
// keep the profile it replaces (KEPT_PROFILE_FILE), write it as slot 0's profile and only then
// put it in use. Each attempt has a generation: a reply for an attempt
// that was cancelled (the dialog closed) or replaced is dropped, and a second attempt while
// one runs is ignored.
class ProfileImport
{
public:
    // The profile an import replaced, in the backup folder of the data folder.
    static constexpr const char* KEPT_PROFILE_FILE = "save0.before-import.json";

    // done runs once per attempt, on the main thread; at once for a code that is not valid.
    // Answers false when the attempt was ignored (one is already running).
    bool Begin(std::string_view typedCode, std::function<void(const TransferOutcome&)> done);
    void Cancel();
    bool IsRunning() const { return _attempts->running; }
    ~ProfileImport() { Cancel(); }

private:
    std::shared_ptr<TransferAttempts> _attempts = std::make_shared<TransferAttempts>();
};

} // namespace game
