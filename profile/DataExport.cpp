/*
 * Moves a profile to another device through a short code. Export sends the active save's JSON
 * under a fresh code and reports that code once the reply is accepted. Import normalizes the typed
 * code, downloads and checks the record, keeps a copy of the current profile, writes the new one
 * and, after the write succeeds, makes it the active save. Each side shares an attempts object
 * with its reply handlers, whose generation counter marks the latest attempt, so an overtaken or
 * cancelled one gives no answer.
 */
#include "profile/DataExport.h"

#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/SecureRandom.h"
#include "engine/json/ObjectMapping.h"
#include "engine/net/HttpClient.h"
#include "profile/CurrentPlatform.h"
#include "profile/DailyChallengeApiClient.h"
#include "profile/OnlineServices.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "text/strings/Errors.h"
#include "text/strings/Misc.h"

#include <chrono>
#include <future>
#include <memory>
#include <nlohmann/json.hpp>

namespace game
{
namespace
{

// For requests that cannot be sent at all. onError runs before the requesting method returns, so
// callers must have their state ready before they ask.
void FailAtOnce(const std::string& why, const std::function<void(const std::string&)>& onError)
{
    engine::Log::Error("Profile transfer request failed: " + why);
    if (onError)
    {
        onError(StringResource::Errors::CHALLENGE_API_ERROR);
    }
}

// Runs then on the main thread once the write has ended, checking once per frame.
void WhenWritten(engine::MainThreadQueue& queue, std::shared_future<FileWriteResult> write,
                 std::function<void(const FileWriteResult&)> then)
{
    // A wait of zero seconds only polls, so the main thread is not held up by a slow disk.
    if (write.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
    {
        // The result is ready here, so get returns without blocking.
        then(write.get());
        return;
    }
    // Posts itself again instead of looping, which lets the frame go on. The queue is captured by
    // reference and has to outlive the write; mutable allows then to be moved onward.
    queue.Post([&queue, write, then = std::move(then)]() mutable
               { WhenWritten(queue, write, std::move(then)); });
}

// Copies the profile about to be replaced into the backup folder, where the next writes of the
// profile do not reach it, so an unwanted import can be undone by hand.
engine::FileStatus KeepReplacedProfile()
{
    std::string text;
    // The save in memory comes before the file, as it may hold progress not written yet.
    if (SaveData* current = Storage::Instance().ActiveSave.get())
    {
        try
        {
            text = current->AsJson();
        }
        catch (const std::exception& error)
        {
            return engine::FileStatus::Failure(error.what());
        }
    }
    else if (CurrentPlatform::FileExists(SaveData::GetFileName(0)))
    {
        try
        {
            // Copied as raw text without parsing, so even a profile that could not be loaded is
            // kept.
            text = CurrentPlatform::ReadFile(SaveData::GetFileName(0));
        }
        catch (const std::exception& error)
        {
            return engine::FileStatus::Failure(error.what());
        }
    }
    else
    {
        // With no profile in memory or on disk there is nothing to lose. This has to count as
        // success, or an import on a fresh install would be refused.
        return engine::FileStatus::Success();
    }
    // The name is fixed, so a later import replaces the copy kept by an earlier one.
    const std::string path = CurrentPlatform::BackupPathOf(ProfileImport::KEPT_PROFILE_FILE);
    engine::FileStatus status = engine::Files::WriteAllTextAtomic(path, text + "\n");
    if (status)
    {
        engine::Log::Info("Kept the profile replaced by the import as " + path);
    }
    return status;
}

} // namespace

DataExportFormat DataExportFormat::FromCurrentSave(const std::string& token)
{
    DataExportFormat record;
    record.id = token;
    // Without an active save only the code is set.
    if (SaveData* profile = Storage::Instance().ActiveSave.get())
    {
        record.saveData = profile->AsJson();
    }
    return record;
}

std::optional<DataExportFormat> DataExportFormat::Parse(std::string_view body, std::string* error)
{
    // Lets each refusal below set the reason and return in one statement; error may be null.
    auto fail = [error](const std::string& why) -> std::optional<DataExportFormat>
    {
        if (error)
        {
            *error = why;
        }
        return std::nullopt;
    };
    nlohmann::json parsed;
    try
    {
        parsed = engine::ParseJson(body, engine::JsonLimits{DataExportApiClient::REPLY_MAX_DEPTH});
    }
    catch (const std::exception& problem)
    {
        return fail(std::string("the reply is not readable JSON: ") + problem.what());
    }
    if (!parsed.is_object())
    {
        return fail("the reply is not a JSON object");
    }
    DataExportFormat record;
    // Pairs each key with the field it fills, so the four share the same checks. The pointers lead
    // into record, which must therefore be declared first.
    const std::pair<const char*, std::string*> fields[] = {{"id", &record.id},
                                                           {"currentRun", &record.currentRun},
                                                           {"saveData", &record.saveData},
                                                           {"allRuns", &record.allRuns}};
    for (const auto& [key, field] : fields)
    {
        // A missing or null key leaves its field as it was; a value of another type, such as a
        // number, refuses the record.
        const auto it = parsed.find(key);
        if (it == parsed.end() || it->is_null())
        {
            continue;
        }
        if (!it->is_string())
        {
            return fail(std::string("\"") + key + "\" is not a text");
        }
        *field = it->get<std::string>();
    }
    // The one field an import cannot do without. The test catches a missing key, a null and an
    // empty text alike, so {"id":"A"} is refused here.
    if (record.saveData.empty())
    {
        return fail("the reply holds no profile");
    }
    return record;
}

// Decides whether a successful HTTP reply really confirms the export. It refuses on evidence
// against it: text that is not JSON, a filled "error", or an "id" other than the code sent. An
// empty body or JSON without these signs is accepted.
bool DataExportApiClient::IsExportAccepted(std::string_view body, const std::string& code,
                                           std::string* error)
{
    auto fail = [error](const std::string& why)
    {
        if (error)
        {
            *error = why;
        }
        return false;
    };
    // A body of nothing but white space counts as empty and must be caught here, since the parser
    // would reject it.
    const std::size_t first = body.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
    {
        return true;
    }
    nlohmann::json parsed;
    try
    {
        parsed = engine::ParseJson(body, engine::JsonLimits{REPLY_MAX_DEPTH});
    }
    catch (const std::exception& problem)
    {
        // A sign-in page of a public network or a proxy's notice answers 200 as well.
        return fail(std::string("the reply is not the service's: ") + problem.what());
    }
    // JSON such as true or [] has no keys to contradict the export.
    if (!parsed.is_object())
    {
        return true;
    }
    // Null, false and an empty text mean that no error occurred. Other values count as one, so
    // {"error":0} refuses the export.
    const auto isNoError = [](const nlohmann::json& value)
    {
        return value.is_null() || (value.is_boolean() && !value.get<bool>()) ||
               (value.is_string() && value.get_ref<const std::string&>().empty());
    };
    if (const auto found = parsed.find("error"); found != parsed.end() && !isNoError(*found))
    {
        return fail("the service refused the export: " + found->dump());
    }
    if (const auto found = parsed.find("id"); found != parsed.end() && !found->is_null())
    {
        // The type is tested before get_ref, which throws on anything but a string. The comparison
        // is exact, including upper and lower case.
        if (!found->is_string() || found->get_ref<const std::string&>() != code)
        {
            return fail("the service stored the export under " + found->dump() + ", not " + code);
        }
    }
    return true;
}

std::string DataExportApiClient::GenerateToken()
{
    std::string token;
    for (std::size_t i = 0; i < CODE_LENGTH; ++i)
    {
        // The code is all that GetData sends to fetch a profile, so it must be hard to guess and
        // is drawn from the secure source. The bound is the alphabet's size, which keeps the index
        // inside it.
        token.push_back(CODE_ALPHABET[engine::SecureRandom::Below(
            static_cast<std::uint32_t>(CODE_ALPHABET.size()))]);
    }
    return token;
}

// Turns typed text into the form used for the request, or nothing if it cannot be a code. With a
// CODE_LENGTH of five, " ab3x9 " becomes "AB3X9", while "ab 3x9" is refused for its length.
std::optional<std::string> DataExportApiClient::NormalizeCode(std::string_view typed)
{
    const auto isSpace = [](char c)
    { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!typed.empty() && isSpace(typed.front()))
    {
        typed.remove_prefix(1);
    }
    while (!typed.empty() && isSpace(typed.back()))
    {
        typed.remove_suffix(1);
    }
    // Measured after trimming, so blanks picked up when pasting do no harm, while blanks inside
    // still count.
    if (typed.size() != CODE_LENGTH)
    {
        return std::nullopt;
    }
    std::string code;
    for (char c : typed)
    {
        // Plain character arithmetic, so the result does not depend on the locale: 'b' - 'a' + 'A'
        // is 'B'.
        if (c >= 'a' && c <= 'z')
        {
            c = static_cast<char>(c - 'a' + 'A');
        }
        // Letters and digits outside CODE_ALPHABET would pass as well; such a code fails later,
        // when the service has no record for it.
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
        {
            return std::nullopt;
        }
        code.push_back(c);
    }
    return code;
}

void DataExportApiClient::ExportData(const DataExportFormat& data, std::function<void()> onSuccess,
                                     std::function<void(const std::string&)> onError)
{
    engine::Log::Info("Beginning data export API call");
    engine::HttpClient* http = OnlineServices::Http();
    const std::string base = DailyChallengeApiClient::BaseUrl();
    if (base.empty() || http == nullptr)
    {
        FailAtOnce(base.empty() ? "no service address is set" : "no web client", onError);
        return;
    }
    // The handler takes its own copy of the code, because data is a reference that may be gone
    // when the reply arrives.
    http->Send(engine::HttpRequest{engine::HttpRequest::Method::PostForm,
                                   base + "/exportData",
                                   {{"id", data.id}, {"saveData", data.saveData}}},
               [onSuccess = std::move(onSuccess), onError = std::move(onError),
                code = data.id](engine::HttpResponse response)
               {
                   // Starts as the transport's error. IsExportAccepted runs only after a
                   // successful response and then replaces it with its own reason, so the log line
                   // fits both cases.
                   std::string error = response.error;
                   if (!response.Succeeded() || !IsExportAccepted(response.body, code, &error))
                   {
                       engine::Log::Error("Profile export failed: " + error);
                       if (onError)
                       {
                           onError(StringResource::Errors::CHALLENGE_API_ERROR);
                       }
                       return;
                   }
                   if (onSuccess)
                   {
                       onSuccess();
                   }
               });
}

void DataExportApiClient::GetData(const std::string& token,
                                  std::function<void(DataExportFormat)> success,
                                  std::function<void(const std::string&)> onError)
{
    engine::HttpClient* http = OnlineServices::Http();
    const std::string base = DailyChallengeApiClient::BaseUrl();
    if (base.empty() || http == nullptr)
    {
        FailAtOnce(base.empty() ? "no service address is set" : "no web client", onError);
        return;
    }
    http->Send(
        engine::HttpRequest{engine::HttpRequest::Method::Get,
                            engine::HttpClient::BuildUrl(base, "/getExportData", {{"id", token}}),
                            {}},
        [success = std::move(success), onError = std::move(onError)](engine::HttpResponse response)
        {
            // A failed request and an unreadable record both end with an empty record, which gives
            // them one failure path. Parse overwrites the text with its own reason.
            std::string error = response.error;
            std::optional<DataExportFormat> record;
            if (response.Succeeded())
            {
                record = DataExportFormat::Parse(response.body, &error);
            }
            if (!record)
            {
                engine::Log::Error("Profile download failed: " + error);
                if (onError)
                {
                    onError(StringResource::Errors::CHALLENGE_API_ERROR);
                }
                return;
            }
            if (success)
            {
                success(std::move(*record));
            }
        });
}

// Returns the code at once, before the service has confirmed it; only done tells whether the
// upload worked. If the request cannot be sent, done runs before Begin returns.
std::string ProfileExport::Begin(std::function<void(const TransferOutcome&)> done)
{
    // The handlers hold the counter themselves, so they can still compare it if this object is
    // destroyed first.
    const std::shared_ptr<TransferAttempts> attempts = _attempts;
    const std::uint64_t generation = ++attempts->generation;
    const std::string token = DataExportApiClient::GenerateToken();
    DataExportApiClient::Instance().ExportData(
        DataExportFormat::FromCurrentSave(token),
        [attempts, generation, done, token]
        {
            // A newer attempt has raised the counter, so the answer to this one is dropped.
            if (generation == attempts->generation)
            {
                done(TransferOutcome{true, token});
            }
        },
        [attempts, generation, done](const std::string& error)
        {
            // Logged before the check, so the failure of an overtaken attempt still leaves a
            // trace.
            engine::Log::Error("Unable to export data! - " + error);
            if (generation == attempts->generation)
            {
                done(TransferOutcome{false, error});
            }
        });
    return token;
}

// Returns false only when an import is already running, and then done is not called. True means
// the attempt was taken on, even if a malformed code has already been answered through done.
bool ProfileImport::Begin(std::string_view typedCode,
                          std::function<void(const TransferOutcome&)> done)
{
    const std::shared_ptr<TransferAttempts> attempts = _attempts;
    if (attempts->running)
    {
        return false;
    }
    const std::uint64_t generation = ++attempts->generation;
    const std::optional<std::string> code = DataExportApiClient::NormalizeCode(typedCode);
    if (!code)
    {
        engine::Log::Error("Failed to download data: the code is not five letters and digits");
        done(TransferOutcome{false, StringResource::Misc::InvalidCodeOrFailToImport});
        return true;
    }
    // Set only once the code has passed, so a mistyped one does not block the next try. It must
    // precede GetData, which may fail and clear it before returning.
    attempts->running = true;
    // Answers the attempt unless a newer one, a cancel or the dialog's end came first.
    auto finish = [attempts, generation, done](TransferOutcome outcome)
    {
        if (generation != attempts->generation)
        {
            return;
        }
        // Cleared before done runs, so done can start another import from inside its own call.
        attempts->running = false;
        done(outcome);
    };
    // A wrong code, a failed download and an unusable record show the same text; the log keeps
    // them apart.
    auto failed = [finish](const std::string& message)
    {
        engine::Log::Error("Failed to download data: " + message);
        finish(TransferOutcome{false, StringResource::Misc::InvalidCodeOrFailToImport});
    };
    DataExportApiClient::Instance().GetData(
        *code,
        [attempts, generation, finish, failed](DataExportFormat data)
        {
            // The last point where a cancel still prevents the import. Once the write below has
            // begun, it runs its course and a cancel only silences the answer.
            if (generation != attempts->generation)
            {
                return;
            }
            // Checked whole before anything is replaced: "{}" maps onto an empty profile, and
            // writing that would wipe the player's progress, its backup and its cloud copy.
            std::string problem;
            std::shared_ptr<SaveData> profile = SaveData::FromOutsideJson(data.saveData, problem);
            if (profile == nullptr)
            {
                failed("the record holds no profile of this game: " + problem);
                return;
            }
            // Has to come before SaveImmediately, which overwrites the profile file. If the copy
            // fails, the import stops with the old profile untouched.
            const engine::FileStatus kept = KeepReplacedProfile();
            if (!kept)
            {
                engine::Log::Error("The profile in use cannot be kept before the import: " +
                                   kept.error);
                finish(TransferOutcome{false, StringResource::Errors::PROFILE_NOT_SAVED});
                return;
            }
            // Outside data never picks the file: the import becomes slot 0's profile.
            profile->SlotIndex = 0;
            std::shared_future<FileWriteResult> write;
            try
            {
                // Starting the write can throw, while a failure of the write itself arrives
                // through the future; both are handled.
                write = profile->SaveImmediately();
            }
            catch (const std::exception& error)
            {
                failed(std::string("the profile cannot be written: ") + error.what());
                return;
            }
            engine::HttpClient* http = OnlineServices::Http();
            // The handler holds the shared profile, which keeps it alive until the write has ended
            // and it can become the active save.
            WhenWritten(
                http->MainThread(), write,
                [finish, profile](const FileWriteResult& result)
                {
                    // After a failed write the active save is not replaced, so the game goes on
                    // with the profile it had.
                    if (!result)
                    {
                        engine::Log::Error("The imported profile cannot be saved: " +
                                           result.file.error);
                        finish(TransferOutcome{false, StringResource::Errors::PROFILE_NOT_SAVED});
                        return;
                    }
                    // Once on disk it is the profile, closed dialog or not: the next
                    // start would load it anyway.
                    Storage::Instance().ReplaceActiveSave(profile);
                    finish(TransferOutcome{true, StringResource::Misc::RestartAfterImport});
                });
        },
        failed);
    return true;
}

void ProfileImport::Cancel()
{
    // Raising the counter makes finish return early, before it clears running. Cancel therefore
    // has to clear the flag itself, or later imports would be turned away.
    ++_attempts->generation;
    _attempts->running = false;
}

} // namespace game
