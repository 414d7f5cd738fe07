#pragma once

#include "profile/CloudProvider.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace game
{

class SaveData;

// What the store's copy asks of the player once the store is ready.
struct CloudDecision
{
    enum class Kind
    {
        // The local profile is fresh: offer the cloud data.
        OfferCloudData,
        // Both have progress, saved by another device at another time: the player chooses.
        Conflict,
    };
    Kind kind = Kind::OfferCloudData;
    // The cloud's profile, already through the profile file's checks.
    std::shared_ptr<SaveData> cloudProfile;
    // The cloud's run and run history as stored (empty when absent).
    std::string cloudCurrentRun;
    std::string cloudRunHistory;
    std::string cloudDeviceId;
};

// Holds the cloud store and the device id, mirrors the save files into the store and compares
// the store's copy with the local profile when the store becomes ready.
class CloudManager
{
public:
    static constexpr const char* KEY_SAVE = "save";
    static constexpr const char* KEY_CURRENT_RUN = "currentRun";
    static constexpr const char* KEY_RUN_HISTORY = "runHistory";
    static constexpr const char* KEY_DEVICE_ID = "deviceId";
    static constexpr const char* KEY_TEST = "test";

    // Sets the device id ("<name>, <model>") and starts the store when cloud sync is on in the
    // active profile.
    static void Init(const std::string& deviceName, const std::string& deviceModel);

    static void WriteSave(SaveData& save);
    static void WriteSave(const std::string& contents);
    static void WriteCurrentRun(const std::string& contents);
    static void WriteRuns(const std::string& contents);
    static void DeleteCurrentRun();
    // Removes the copies of the player's profile, run and history from the store, and which
    // device wrote them: after the player deletes all data, nothing is left to offer back.
    static void DeleteMirroredData();
    static void SynchronizeWithCloud();
    static void Cleanup();

    // The store's ready callback.
    static void CloudServicesOnKeyValueStoreDidInitialiseEvent(bool success);
    // Whether the store's last ready callback put a decision to the player: until it is made,
    // the local files are not copied over the store's.
    static bool IsDecisionRaised() { return _decisionRaised; }

    // The store in use; none brings back the base store, which keeps nothing.
    static void InstallProvider(std::unique_ptr<CloudProvider> provider);
    // Main thread only: the reference lasts until the next InstallProvider.
    static CloudProvider& Provider();
    static std::string DeviceId();
    static const std::string& DeviceName() { return _deviceName; }
    static const std::string& DeviceModel() { return _deviceModel; }

    // Whether the platform client mirrors the save files into the store. Set on the main thread
    // from the profile's cloud setting; read by the background writer, which never reads the
    // profile itself.
    static void SetMirroring(bool on) { _mirroring = on; }
    static bool IsMirroring() { return _mirroring; }

    // Where a decision goes: the screens install the offer and the conflict dialog here.
    // Without one, the decision is logged and nothing changes.
    static void SetDecisionHandler(std::function<void(const CloudDecision&)> handler);

private:
    static void Stamp();

    static inline std::atomic<bool> _mirroring{false};
    static inline bool _decisionRaised = false;
    static inline std::string _deviceId;
    static inline std::string _deviceName;
    static inline std::string _deviceModel;
};

} // namespace game
