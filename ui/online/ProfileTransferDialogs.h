#pragma once

#include "core/StackableUi.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "profile/DataExport.h"
#include "text/StaticText.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/chrome/ShadeView.h"

#include <string>
#include <vector>

namespace engine
{
class InputField;
class SceneManager;
class SceneObject;
class TextGraphic;
} // namespace engine

namespace game
{

// What the export and import dialogs share: a panel on the interface canvas over a shade that
// ignores taps, a bottom bar whose cancel closes it, and the scale it takes with the focus.
class ProfileTransferDialog : public engine::Component, public StackableUi
{
public:
    void Dismiss();

    void OnDismiss() override { Dismiss(); }
    void OnGainFocus() override;
    void OnLoseFocus() override;
    bool IsDismissable() override { return true; }
    bool PopAutomaticallyOnDismiss() override { return true; }
    engine::SceneObject* GetGameObject() override { return &Object(); }
    void OnKeyPress(engine::KeyCode /*keyCode*/) override {}

    bool IsOpen() const { return _isOpen; }
    OkCancelBottomBar* Bar() const { return _bottomBar.Get(); }

    engine::Handle<engine::TextGraphic> Title;

protected:
    // Opens the dialog; the bar's OK runs onOk, or is hidden without one.
    void Open(std::function<void()> onOk);
    virtual void OnClosed() {}

private:
    engine::Handle<OkCancelBottomBar> _bottomBar;
    engine::Handle<ShadeView> _shadeView;
    bool _isOpen = false;
};

// Makes a five-character code, uploads the profile under it and shows the code once the upload
// has gone through ("-" and a toast when it failed). Each opening makes a new code.
class ExportDataDialog final : public ProfileTransferDialog, public StaticTextOwner
{
public:
    // Its text; the title is shown upper-cased, so it is set on its own.
    std::vector<StaticTextField> StaticTextFields() override;
    static ExportDataDialog* Create();
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    ExportDataDialog& Show();
    const std::string& Token() const { return _token; }

    engine::Handle<engine::TextGraphic> Code;
    engine::Handle<engine::TextGraphic> Description;

protected:
    void OnClosed() override { _export.Cancel(); }

private:
    ProfileExport _export;
    std::string _token;
};

// Takes a typed code, downloads the profile stored under it and puts it in use once written,
// asking the player to restart; a bad code or a failed download changes nothing.
class ImportDataDialog final : public ProfileTransferDialog, public StaticTextOwner
{
public:
    // Its instructions and warning; the title is shown upper-cased, so it is set on its own.
    std::vector<StaticTextField> StaticTextFields() override;
    static ImportDataDialog* Create();
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    ImportDataDialog& Show();
    void BeginImport();

    engine::Handle<engine::TextGraphic> Instructions;
    engine::Handle<engine::TextGraphic> Warning;
    engine::Handle<engine::TextGraphic> LoadingInfo;
    engine::Handle<engine::InputField> CodeInput;

protected:
    void OnClosed() override { _import.Cancel(); }

private:
    void Finished(const TransferOutcome& outcome);

    ProfileImport _import;
};

} // namespace game
