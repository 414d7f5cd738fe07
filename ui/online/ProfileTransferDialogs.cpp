#include "ui/online/ProfileTransferDialogs.h"

#include "audio/Sounds.h"
#include "core/UiStackManager.h"
#include "core/assets/Assets.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "presenters/ToastPresenter.h"
#include "text/StaticTextBinder.h"
#include "text/TextCase.h"
#include "text/strings/Errors.h"
#include "text/strings/Misc.h"
#include "ui/art/ArtPalette.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/chrome/ErrorMessageView.h"
#include "ui/chrome/ScreenChrome.h"
#include "ui/online/OnlineDialogParts.h"

#include <optional>

namespace game
{
namespace
{

const std::string MAIN = UiStackManager::MAIN_UI_CHANNEL;

// Sizes in the interface canvas's units (1920 by 1080).
constexpr engine::Vec2 PANEL_SIZE{1100.0f, 640.0f};
// Raised above the middle of the canvas, clear of the bottom bar.
constexpr engine::Vec3 DIALOG_POSITION{0.0f, 40.0f, 0.0f};
constexpr float TEXT_WIDTH = 950.0f;
constexpr float TITLE_Y = 260.0f;
constexpr float TITLE_SIZE = 52.0f;
constexpr float BODY_SIZE = 30.0f;
constexpr double TOAST_SECONDS = 2.0;
constexpr engine::Color NOTICE_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
// A typed code is five characters; the field takes a few more so that stray spaces fit.
constexpr std::size_t CODE_FIELD_LIMIT = 12;

engine::SceneObject& NewRoot(engine::SceneManager& scenes, const char* name)
{
    engine::SceneObject& root = scenes.CreateObject(name);
    OnlineDialogParts::AddPanel(root, PANEL_SIZE);
    return root;
}

engine::TextLabel& AddTitle(engine::SceneManager& scenes, engine::SceneObject& root)
{
    return OnlineDialogParts::AddLabel(scenes, root, "title", {TEXT_WIDTH, 80.0f}, {0.0f, TITLE_Y},
                                       TITLE_SIZE, ArtPalette::GOLD);
}

engine::TextLabel& AddBody(engine::SceneManager& scenes, engine::SceneObject& root,
                           const char* name, float y, float height, engine::Color color)
{
    engine::TextLabel& label = OnlineDialogParts::AddLabel(scenes, root, name, {TEXT_WIDTH, height},
                                                           {0.0f, y}, BODY_SIZE, color);
    label.SetWrapping(true);
    return label;
}

void SetText(const engine::Handle<engine::TextGraphic>& text, const std::string& value)
{
    if (engine::TextGraphic* live = text.Get())
    {
        live->SetText(value);
    }
}

} // namespace

void ProfileTransferDialog::Open(std::function<void()> onOk)
{
    OnlineDialogParts::ShowOnCanvas(Object(), DIALOG_POSITION);
    _isOpen = true;
    if (ShadeView* shade = ShadeView::ShowBehind(Object(), [] {}))
    {
        _shadeView = *shade;
    }
    const engine::Handle<ProfileTransferDialog> self(*this);
    if (OkCancelBottomBar* bar = OkCancelBottomBar::Create())
    {
        _bottomBar = *bar;
        bar->LeftAction = [self]
        {
            if (ProfileTransferDialog* live = self.Get(); live != nullptr && live->_isOpen)
            {
                UiStackManager::Pop(MAIN);
            }
        };
        if (onOk)
        {
            bar->RightAction = [self, onOk]
            {
                if (ProfileTransferDialog* live = self.Get(); live != nullptr && live->_isOpen)
                {
                    onOk();
                }
            };
        }
        bar->Show();
        if (engine::Button* ok = bar->OkButton(); ok != nullptr && !onOk)
        {
            ok->Object().SetActive(false);
        }
    }
    UiStackManager::Push(MAIN, this);
}

void ProfileTransferDialog::Dismiss()
{
    if (!_isOpen)
    {
        return;
    }
    _isOpen = false;
    // A reply still on its way is dropped: a closed import never replaces the profile.
    OnClosed();
    ScreenChrome::DismissAndTurnOff(Object(), _shadeView, _bottomBar);
}

void ProfileTransferDialog::OnGainFocus()
{
    Object().GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

void ProfileTransferDialog::OnLoseFocus()
{
    Object().GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
}

ExportDataDialog* ExportDataDialog::Create()
{
    auto* dialog = ChromeTemplates::Take<ExportDataDialog>(
        Assets::PreDungeonAssetsLoader, PreDungeonAssets::ExportDataDialog, "export dialog");
    if (dialog == nullptr)
    {
        return nullptr;
    }
    SetText(dialog->Title, TextCase::ToUpper(StringResource::Misc::ExportData));
    StaticTextBinder::Bind(*dialog);
    return dialog;
}

std::vector<StaticTextField> ExportDataDialog::StaticTextFields()
{
    return {{StaticText("Misc", "ExportDescription"), Description.Get()}};
}

engine::SceneObject& ExportDataDialog::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = NewRoot(scenes, PreDungeonAssets::ExportDataDialog);
    auto& dialog = root.AddComponent<ExportDataDialog>();
    dialog.Title = AddTitle(scenes, root);
    dialog.Code = OnlineDialogParts::AddLabel(scenes, root, "code", {TEXT_WIDTH, 110.0f},
                                              {0.0f, 110.0f}, 90.0f, ArtPalette::GOLD);
    dialog.Description = AddBody(scenes, root, "description", -100.0f, 200.0f, ArtPalette::BONE);
    return root;
}

ExportDataDialog& ExportDataDialog::Show()
{
    Open(nullptr);
    SetText(Code, StringResource::Misc::Loading);
    const engine::Handle<ExportDataDialog> self(*this);
    _token = _export.Begin(
        [self](const TransferOutcome& outcome)
        {
            ExportDataDialog* live = self.Get();
            if (live == nullptr || !live->IsOpen())
            {
                return;
            }
            SetText(live->Code, outcome.succeeded ? live->_token : std::string("-"));
            if (!outcome.succeeded)
            {
                ToastPresenter::Get().ShowError(StringResource::Errors::CHALLENGE_API_ERROR,
                                                TOAST_SECONDS);
            }
        });
    return *this;
}

ImportDataDialog* ImportDataDialog::Create()
{
    auto* dialog = ChromeTemplates::Take<ImportDataDialog>(
        Assets::PreDungeonAssetsLoader, PreDungeonAssets::ImportDataDialog, "import dialog");
    if (dialog == nullptr)
    {
        return nullptr;
    }
    SetText(dialog->Title, TextCase::ToUpper(StringResource::Misc::ImportData));
    StaticTextBinder::Bind(*dialog);
    if (engine::InputField* field = dialog->CodeInput.Get())
    {
        field->SetText("");
    }
    if (engine::TextGraphic* loading = dialog->LoadingInfo.Get())
    {
        loading->Object().SetActive(false);
    }
    return dialog;
}

std::vector<StaticTextField> ImportDataDialog::StaticTextFields()
{
    return {{StaticText("Misc", "ImportDescription"), Instructions.Get()},
            {StaticText("Misc", "ImportWarning"), Warning.Get()}};
}

engine::SceneObject& ImportDataDialog::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = NewRoot(scenes, PreDungeonAssets::ImportDataDialog);
    auto& dialog = root.AddComponent<ImportDataDialog>();
    dialog.Title = AddTitle(scenes, root);
    dialog.Instructions = AddBody(scenes, root, "instructions", 165.0f, 80.0f, ArtPalette::BONE);
    engine::InputField& field =
        OnlineDialogParts::AddCodeField(scenes, root, "codeInput", {420.0f, 96.0f}, {0.0f, 50.0f});
    field.SetCharacterLimit(CODE_FIELD_LIMIT);
    dialog.CodeInput = field;
    dialog.Warning = AddBody(scenes, root, "warning", -80.0f, 100.0f, ArtPalette::ATTACK);
    dialog.LoadingInfo = AddBody(scenes, root, "loadingInfo", -190.0f, 50.0f, ArtPalette::STEEL);
    return root;
}

ImportDataDialog& ImportDataDialog::Show()
{
    const engine::Handle<ImportDataDialog> self(*this);
    Open(
        [self]
        {
            if (ImportDataDialog* live = self.Get())
            {
                live->BeginImport();
            }
        });
    if (engine::InputField* field = CodeInput.Get())
    {
        field->ActivateInputField();
    }
    return *this;
}

void ImportDataDialog::BeginImport()
{
    if (!IsOpen() || _import.IsRunning())
    {
        return;
    }
    const std::string typed = CodeInput.Get() != nullptr ? CodeInput->Text() : std::string();
    if (engine::TextGraphic* loading = LoadingInfo.Get())
    {
        loading->Object().SetActive(true);
        loading->SetText(StringResource::Misc::Loading);
    }
    const engine::Handle<ImportDataDialog> self(*this);
    _import.Begin(typed,
                  [self](const TransferOutcome& outcome)
                  {
                      if (ImportDataDialog* live = self.Get(); live != nullptr && live->IsOpen())
                      {
                          live->Finished(outcome);
                      }
                  });
}

void ImportDataDialog::Finished(const TransferOutcome& outcome)
{
    // The attempt is over either way; "Loading..." left on screen would say it still runs.
    if (engine::TextGraphic* loading = LoadingInfo.Get())
    {
        loading->Object().SetActive(false);
    }
    if (!outcome.succeeded)
    {
        ToastPresenter::Get().ShowError(outcome.message, TOAST_SECONDS);
        return;
    }
    if (ErrorMessageView* toast = ErrorMessageView::Create())
    {
        toast->Color(NOTICE_COLOR).Show(outcome.message, Sounds::LEVEL_UP, TOAST_SECONDS, false);
    }
}

} // namespace game
