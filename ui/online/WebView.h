#pragma once

#include "core/StackableUi.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "profile/WebLinks.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/chrome/ShadeView.h"

#include <string>

namespace engine
{
class SceneManager;
class SceneObject;
class ScrollView;
class TextGraphic;
} // namespace engine

namespace game
{

// A scrolling panel of downloaded plain text under a title (the patch notes, the roadmap). It
// opens at the top of its text; cancel, Escape or a tap outside close it.
class WebView final : public engine::Component, public StackableUi
{
public:
    static constexpr int TRAILING_NEWLINES = 12;
    static constexpr double SETTLE_SECONDS = 0.1;

    // The panel, shown with the title and content; none (with the error logged) when the
    // template cannot give one.
    static WebView* Show(const std::string& title, const std::string& content);
    // Opens the panel with no text and fills it from the address once downloaded; a failed
    // download shows the request-failed text. A reply for a panel closed since is dropped.
    static WebView* ShowDownloaded(const std::string& title, const std::string& url);
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    void SetContent(const std::string& content);

    void OnDismiss() override;
    void OnGainFocus() override;
    void OnLoseFocus() override;
    bool IsDismissable() override { return true; }
    bool PopAutomaticallyOnDismiss() override { return true; }
    engine::SceneObject* GetGameObject() override { return &Object(); }
    void OnKeyPress(engine::KeyCode /*keyCode*/) override {}

    bool IsOpen() const { return _isOpen; }

    engine::Handle<engine::TextGraphic> Title;
    engine::Handle<engine::TextGraphic> Content;
    engine::Handle<engine::ScrollView> ScrollRect;
    engine::Handle<OkCancelBottomBar> BottomBar;
    engine::Handle<ShadeView> Shade;

private:
    WebText _download;
    bool _isOpen = false;
};

} // namespace game
