/*
 * Copies the profile, the run and the run history into a cloud key-value store and, when that
 * store reports ready, decides whether its copy should be put to the player. Each write sets one
 * key and then stamps the store with this device's id; the ready callback reads the stamp and the
 * save times back to judge the copy. Init sets the device names before it starts the store,
 * because the callback compares against them. One mutex guards the store pointer and the device
 * id, and it is released before the store is called.
 */
#include "profile/CloudManager.h"

#include "engine/Log.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"

#include <mutex>

namespace game
{
namespace
{

// The store is reached from the main thread and from the background writer.
std::mutex _providerMutex;
std::shared_ptr<CloudProvider> _provider = std::make_shared<CloudProvider>();
std::function<void(const CloudDecision&)> _decisionHandler;

// Hands out a shared copy, so a store swapped out by InstallProvider lives until the call on it
// ends. The lock is gone by then, which lets a store call back into this class without deadlocking
// on the non-recursive mutex.
std::shared_ptr<CloudProvider> Current()
{
    std::lock_guard lock(_providerMutex);
    return _provider;
}

} // namespace

void CloudManager::InstallProvider(std::unique_ptr<CloudProvider> provider)
{
    std::lock_guard lock(_providerMutex);
    // Null becomes the base store, so the pointer can be dereferenced everywhere without a check.
    _provider = provider ? std::shared_ptr<CloudProvider>(std::move(provider))
                         : std::make_shared<CloudProvider>();
}

CloudProvider& CloudManager::Provider()
{
    std::lock_guard lock(_providerMutex);
    return *_provider;
}

void CloudManager::SetDecisionHandler(std::function<void(const CloudDecision&)> handler)
{
    // A decision is handed over once and not kept: a handler set after the ready callback does not
    // get the earlier one.
    _decisionHandler = std::move(handler);
}

void CloudManager::Init(const std::string& deviceName, const std::string& deviceModel)
{
    _deviceName = deviceName;
    _deviceModel = deviceModel;
    {
        std::lock_guard lock(_providerMutex);
        // Locked because Stamp reads the id on the background writer. It is set even when cloud
        // sync turns out to be off.
        _deviceId = deviceName + ", " + deviceModel;
    }
    engine::Log::Info("inside init method");
    const SaveData* profile = Storage::Instance().ActiveSave.get();
    if (profile == nullptr || !profile->shouldUseCloudSave)
    {
        engine::Log::Info("aborting - don't use cloud save!");
        return;
    }
    Current()->Init();
}

std::string CloudManager::DeviceId()
{
    std::lock_guard lock(_providerMutex);
    return _deviceId;
}

void CloudManager::Stamp()
{
    Current()->SetString(KEY_DEVICE_ID, DeviceId());
}

void CloudManager::WriteSave(SaveData& save)
{
    WriteSave(save.AsJson());
}

void CloudManager::WriteSave(const std::string& contents)
{
    Current()->SetString(KEY_SAVE, contents);
    Stamp();
}

void CloudManager::WriteCurrentRun(const std::string& contents)
{
    Current()->SetString(KEY_CURRENT_RUN, contents);
    Stamp();
}

void CloudManager::WriteRuns(const std::string& contents)
{
    Current()->SetString(KEY_RUN_HISTORY, contents);
    Stamp();
}

void CloudManager::DeleteCurrentRun()
{
    Current()->RemoveKey(KEY_CURRENT_RUN);
    Stamp();
}

void CloudManager::DeleteMirroredData()
{
    engine::Log::Info("Deleting the cloud copies");
    // One store is held for the whole loop, so the four keys leave the same store even if another
    // is installed meanwhile. No Stamp follows, as it would put the device id back.
    const std::shared_ptr<CloudProvider> store = Current();
    for (const char* key : {KEY_SAVE, KEY_CURRENT_RUN, KEY_RUN_HISTORY, KEY_DEVICE_ID})
    {
        store->RemoveKey(key);
    }
}

void CloudManager::SynchronizeWithCloud()
{
    Current()->Synchronize();
}

void CloudManager::Cleanup()
{
    Current()->Cleanup();
}

void CloudManager::CloudServicesOnKeyValueStoreDidInitialiseEvent(bool success)
{
    const std::shared_ptr<CloudProvider> store = Current();
    // Cleared first, so that the early returns below leave no decision standing from an earlier
    // callback.
    _decisionRaised = false;
    engine::Log::Info(std::string("cloud did init ") + (success ? "True" : "False"));
    store->SetString(KEY_TEST, "sample string");
    if (!success)
    {
        engine::Log::Error("Cloud init failed");
        return;
    }
    const std::optional<std::string> saveText = store->GetString(KEY_SAVE);
    engine::Log::Info(std::string("save data was found? ") + (saveText ? "True" : "False"));
    if (!saveText || saveText->empty())
    {
        return;
    }
    CloudDecision decision;
    try
    {
        decision.cloudProfile = SaveData::FromJson(*saveText);
    }
    catch (const std::exception& error)
    {
        engine::Log::Error(std::string("The cloud profile cannot be read: ") + error.what());
        return;
    }
    if (decision.cloudProfile == nullptr)
    {
        return;
    }
    // Outside data never picks the file it is saved to.
    decision.cloudProfile->SlotIndex = 0;
    decision.cloudCurrentRun = store->GetString(KEY_CURRENT_RUN).value_or("");
    decision.cloudRunHistory = store->GetString(KEY_RUN_HISTORY).value_or("");
    decision.cloudDeviceId = store->GetString(KEY_DEVICE_ID).value_or("");

    const SaveData* local = Storage::Instance().ActiveSave.get();
    // A missing profile counts as fresh, as does one with zero VazivXp and the main tutorial not
    // completed.
    const bool localHasProgress =
        local != nullptr && (local->VazivXp != 0 || local->HasCompletedMainTutorial);
    if (localHasProgress)
    {
        const auto cloudTime = decision.cloudProfile->LastUpdatedDateTime();
        const auto localTime = local->LastUpdatedDateTime();
        engine::Log::Info("deciding if there's a conflict " +
                          std::to_string(cloudTime ? cloudTime->Ticks() : 0) + " vs " +
                          std::to_string(localTime ? localTime->Ticks() : 0));
        // These are optionals: two missing times are equal and end here, while one missing time
        // differs from any real one.
        if (cloudTime == localTime)
        {
            return;
        }
        // With name "desk" and model "Linux", a stored "desk, Linux" is this device, while
        // "laptop, Linux" lacks the name and leads to a conflict. A missing id was read as empty
        // text.
        const bool sameDevice = decision.cloudDeviceId.find(_deviceName) != std::string::npos &&
                                decision.cloudDeviceId.find(_deviceModel) != std::string::npos;
        if (sameDevice)
        {
            return;
        }
        decision.kind = CloudDecision::Kind::Conflict;
    }
    else
    {
        // The store mirrors every save of this profile, so a fresh profile finds its own copy
        // there from its second start on: the same save, nothing to offer.
        if (local != nullptr && local->LastUpdatedDateTime().has_value() &&
            decision.cloudProfile->LastUpdatedDateTime() == local->LastUpdatedDateTime())
        {
            return;
        }
        decision.kind = CloudDecision::Kind::OfferCloudData;
    }
    // Set before the handler runs, so the handler already sees IsDecisionRaised as true; it stays
    // true until the next ready callback.
    _decisionRaised = true;
    if (_decisionHandler)
    {
        _decisionHandler(decision);
    }
    else
    {
        engine::Log::Info("The cloud copy waits for the player; no screen takes it yet");
    }
}

} // namespace game
