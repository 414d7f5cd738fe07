#pragma once

#include "core/StackableUi.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "text/StaticText.h"

#include <memory>
#include <string>
#include <vector>

namespace engine
{
class Button;
class SceneManager;
class SceneObject;
class TextGraphic;
} // namespace engine

namespace game
{

class CurrentRun;
class SaveData;
class ShadeView;
struct CloudDecision;

// The choice between this device's data and the cloud's when both have progress: each column
// shows the device, the save time, the tiles seen and the run in progress; the kept side
// replaces the other. The game stands still while it is open, and only one is ever on screen.
class CloudConflictDialog final : public engine::Component,
                                  public StackableUi,
                                  public StaticTextOwner
{
public:
    // The labels whose words never change: the title, the text and the two columns' heads.
    std::vector<StaticTextField> StaticTextFields() override;
    static constexpr const char* DEBOUNCE_KEY = "solveCloudConflict";

    // The dialog for the cloud's copy; none while one is on screen, or (with the error logged)
    // when the template cannot give one.
    static CloudConflictDialog* Create(const CloudDecision& decision);
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);
    static bool IsSolvingConflict() { return _isSolvingConflict; }
    // The dialog on screen, if any.
    static CloudConflictDialog* OnScreen() { return _onScreen.Get(); }

    CloudConflictDialog& Show();
    void KeepLocal();
    void KeepCloud();
    void Dismiss();

    void OnDismiss() override {}
    void OnGainFocus() override {}
    void OnLoseFocus() override {}
    // Only a choice closes it.
    bool IsDismissable() override { return false; }
    bool PopAutomaticallyOnDismiss() override { return false; }
    engine::SceneObject* GetGameObject() override { return &Object(); }
    void OnKeyPress(engine::KeyCode /*keyCode*/) override {}

    engine::Handle<engine::TextGraphic> title;
    engine::Handle<engine::TextGraphic> description;
    engine::Handle<engine::TextGraphic> localHeader;
    engine::Handle<engine::TextGraphic> cloudHeader;
    engine::Handle<engine::TextGraphic> localDevice;
    engine::Handle<engine::TextGraphic> localTime;
    engine::Handle<engine::TextGraphic> localProgress;
    engine::Handle<engine::TextGraphic> localCurrentRun;
    engine::Handle<engine::Button> keepLocalButton;
    engine::Handle<engine::TextGraphic> keepLocalLabel;
    engine::Handle<engine::TextGraphic> cloudDevice;
    engine::Handle<engine::TextGraphic> cloudTime;
    engine::Handle<engine::TextGraphic> cloudProgress;
    engine::Handle<engine::TextGraphic> cloudCurrentRun;
    engine::Handle<engine::Button> keepCloudButton;
    engine::Handle<engine::TextGraphic> keepCloudLabel;

private:
    std::shared_ptr<SaveData> _cloudSaveData;
    std::string _cloudCurrentRun;
    std::string _cloudRuns;
    engine::Handle<ShadeView> _shadeView;
    static inline bool _isSolvingConflict = false;
    static inline engine::Handle<CloudConflictDialog> _onScreen;
};

// What the cloud's copy asks of the player once the store is ready: a fresh profile is offered
// the cloud data, a conflict opens the dialog. A decision that comes while a run is being
// played waits for the main menu, so nothing is swapped under a running dungeon. While a
// decision waits, the save files are not mirrored into the store: its copy stays as it was until
// the player has chosen.
struct CloudDecisions
{
    static void Handle(const CloudDecision& decision);
    // The offer to a fresh profile: OK takes the cloud data, cancel turns cloud sync off.
    static void OfferCloudData(const CloudDecision& decision);
    // Makes the cloud's profile, run and history this device's: everything is read first, the
    // profile is written and only then put in use; a failed write is an error toast and changes
    // nothing. A cloud run without a run state removes the run save.
    static void AdoptCloudData(std::shared_ptr<SaveData> profile, const std::string& runText,
                               const std::string& runsText);
    // Shows a decision held back; called as the main menu shows.
    static void ShowHeld();
    static void Forget();
    // Whether a decision waits for the main menu (one that came during a run, or at start-up
    // before the interface could show it).
    static bool IsWaiting();
};

} // namespace game
