#pragma once

#include "core/StackableUi.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "ui/meta/PortraitStreamers.h"

#include <optional>
#include <vector>

namespace engine
{
class AssetCatalog;
class Button;
class Image;
class SceneManager;
class SceneObject;
class TextLabel;
} // namespace engine

namespace game
{

class OkCancelBottomBar;
class ShadeView;

// A padlock drawn over a portrait while it is locked, with the flourish that opens it: it grows
// to three times its size and fades, then goes.
struct PortraitPadlock
{
    static engine::SceneObject& Build(engine::SceneManager& scenes, engine::SceneObject& parent,
                                      float size);
    static void Flourish(engine::SceneObject& padlock);
};

// One portrait of the list, padlocked while the player has not unlocked it.
class StreamerPortraitButton final : public engine::Component
{
public:
    void Sync();

    engine::Handle<engine::Image> Portrait;
    engine::Handle<engine::Button> Button;
    engine::Handle<engine::SceneObject> lockIcon;
    std::optional<Streamer> Record;
};

// The portraits the player may hang behind the main menu: the default portrait and each of the
// table's, one shown large with its name, description, padlock and link. Tapping an unlocked
// portrait selects it; a locked one is only shown. The arrow keys show the next or previous
// entry (stopping at the ends) and a confirm key taps the one shown. The settings open it.
class ChoosePortraitDialog final : public engine::Component, public StackableUi
{
public:
    static ChoosePortraitDialog* Create();
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);
    static engine::SceneObject& BuildButtonTemplate(engine::SceneManager& scenes);
    static void Register(engine::AssetCatalog& catalog);

    ChoosePortraitDialog& Show();
    void PortraitTapped(const Streamer& record);
    void DefaultTapped();
    void Dismiss();

    // The portrait shown large: none for the default portrait.
    const std::optional<Streamer>& Shown() const { return _selectedStreamer; }
    std::vector<StreamerPortraitButton*> PortraitButtons() const;
    engine::Button* DefaultPortraitButton() const;
    engine::Button* LinkButton() const;
    engine::SceneObject* LockIcon() const;
    OkCancelBottomBar* Bar() const;
    bool IsOpen() const { return _isOpen; }

    void OnDismiss() override { Dismiss(); }
    void OnGainFocus() override {}
    void OnLoseFocus() override {}
    bool IsDismissable() override { return true; }
    bool PopAutomaticallyOnDismiss() override { return true; }
    engine::SceneObject* GetGameObject() override { return &Object(); }
    void OnKeyPress(engine::KeyCode keyCode) override;

private:
    void ShowPortrait(const std::optional<Streamer>& record);
    void SyncButtons();
    // The default portrait (none) and then the table's, in the list's order.
    std::vector<std::optional<Streamer>> Entries() const;

    engine::Handle<ShadeView> _shade;
    engine::Handle<OkCancelBottomBar> _okCancelBottomBar;
    engine::Handle<engine::TextLabel> dialogTitle;
    engine::Handle<engine::TextLabel> streamerName;
    engine::Handle<engine::Image> portrait;
    engine::Handle<engine::TextLabel> streamerDescription;
    engine::Handle<engine::SceneObject> lockIcon;
    engine::Handle<engine::Button> linkOutButton;
    engine::Handle<engine::TextLabel> linkOutText;
    engine::Handle<engine::SceneObject> defaultPortraitRoot;
    engine::Handle<engine::Button> defaultPortraitButton;
    engine::Handle<engine::SceneObject> scrollContentRoot;
    std::optional<Streamer> _selectedStreamer;
    bool _isOpen = false;
};

} // namespace game
