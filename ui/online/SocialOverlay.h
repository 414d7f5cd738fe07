#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "text/StaticText.h"

#include <string>
#include <vector>

namespace engine
{
class Button;
class Image;
class SceneManager;
class SceneObject;
class TextGraphic;
} // namespace engine

namespace game
{

// Three buttons in the corner of the main menu and the settings: the patch notes and the
// roadmap, downloaded into the web-text panel, and the players' chat (a QQ group for Chinese)
// opened in the browser. A button whose address is not configured is hidden.
class SocialOverlay final : public engine::Component, public StaticTextOwner
{
public:
    // The captions of the patch notes and the roadmap.
    std::vector<StaticTextField> StaticTextFields() override;
    // The overlay, hidden, on the game scene's interface canvas.
    static SocialOverlay& Build(engine::SceneManager& scenes, engine::SceneObject& canvas);
    static SocialOverlay* Instance() { return _instance; }

    static void Show();
    static void Hide();
    // Whether the overlay is shown (the last Show found landscape, and no Hide came after).
    static bool IsShown();
    // Writes the buttons' fixed captions again from the texts in force.
    static void Rebind();
    // Adapts the chat button to the language in force.
    static void Sync();

    void GoDiscord();
    void GoPatchNotes();
    void GoRoadmap();

    engine::Handle<engine::Button> DiscordButton;
    engine::Handle<engine::TextGraphic> DiscordText;
    engine::Handle<engine::Image> DiscordIcon;
    engine::Handle<engine::Button> PatchNotesButton;
    engine::Handle<engine::TextGraphic> PatchNotesText;
    engine::Handle<engine::Button> RoadmapButton;
    engine::Handle<engine::TextGraphic> RoadmapText;

protected:
    void OnDestroy() override;

private:
    static std::string ChatAddress();

    static inline SocialOverlay* _instance = nullptr;
};

} // namespace game
