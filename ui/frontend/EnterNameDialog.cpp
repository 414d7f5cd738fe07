#include "ui/frontend/EnterNameDialog.h"

#include "core/UiStackManager.h"
#include "core/assets/Assets.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/InputField.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "text/StringResource.h"
#include "text/TextCase.h"
#include "text/strings/Settings.h"
#include "ui/art/ArtPalette.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/chrome/ScreenChrome.h"
#include "ui/chrome/ShadeView.h"
#include "ui/frontend/FrontendLook.h"

#include <cstdint>

namespace game
{
namespace
{

constexpr engine::Vec2 PANEL_SIZE{1100.0f, 560.0f};
constexpr engine::Vec2 TITLE_SIZE{1000.0f, 100.0f};
constexpr engine::Vec2 TITLE_POSITION{0.0f, 190.0f};
constexpr float TITLE_FONT_SIZE = 60.0f;
constexpr engine::Vec2 DESCRIPTION_SIZE{980.0f, 150.0f};
constexpr engine::Vec2 DESCRIPTION_POSITION{0.0f, 50.0f};
constexpr float DESCRIPTION_FONT_SIZE = 38.0f;
constexpr engine::Vec2 FIELD_SIZE{860.0f, 100.0f};
constexpr engine::Vec2 FIELD_POSITION{0.0f, -130.0f};
constexpr float FIELD_FONT_SIZE = 50.0f;

const std::string MAIN = UiStackManager::MAIN_UI_CHANNEL;

// The length of the UTF-8 character that starts with this byte, or 0 for a byte that cannot
// start one.
std::size_t SequenceLength(std::uint8_t lead)
{
    if (lead < 0x80)
    {
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF)
    {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF)
    {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4)
    {
        return 4;
    }
    return 0;
}

} // namespace

std::string EnterNameDialog::CleanName(std::string_view typed)
{
    // Whole characters, without control characters (C0, DEL and C1).
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < typed.size();)
    {
        const auto lead = static_cast<std::uint8_t>(typed[i]);
        const std::size_t length = SequenceLength(lead);
        bool isWhole = length > 0 && i + length <= typed.size();
        for (std::size_t k = 1; isWhole && k < length; ++k)
        {
            isWhole = (static_cast<std::uint8_t>(typed[i + k]) & 0xC0) == 0x80;
        }
        if (!isWhole)
        {
            ++i;
            continue;
        }
        const bool isControl = lead < 0x20 || lead == 0x7F ||
                               (lead == 0xC2 && static_cast<std::uint8_t>(typed[i + 1]) < 0xA0);
        if (!isControl)
        {
            characters.emplace_back(typed.substr(i, length));
        }
        i += length;
    }
    const auto isBlank = [](const std::string& c) { return c == " " || c == "\xC2\xA0"; };
    std::size_t first = 0;
    std::size_t last = characters.size();
    while (first < last && isBlank(characters[first]))
    {
        ++first;
    }
    while (last > first && isBlank(characters[last - 1]))
    {
        --last;
    }
    last = std::min(last, first + MAX_NAME_LENGTH);
    // A cut may leave a blank at the new end.
    while (last > first && isBlank(characters[last - 1]))
    {
        --last;
    }
    std::string name;
    for (std::size_t k = first; k < last; ++k)
    {
        name += characters[k];
    }
    return name;
}

EnterNameDialog* EnterNameDialog::Create()
{
    EnterNameDialog* dialog = ChromeTemplates::Take<EnterNameDialog>(
        Assets::CoreUiAssets, CoreUiAssetsLoader::EnterNameDialog, "name dialog", true);
    if (dialog == nullptr)
    {
        return nullptr;
    }
    dialog->_confirmed.Clear();
    if (engine::TextLabel* title = dialog->_title.Get())
    {
        FrontendLook::FitText(*title, TextCase::ToUpper(StringResource::Settings::EnterNameTitle),
                              TITLE_FONT_SIZE);
    }
    if (engine::TextLabel* description = dialog->_description.Get())
    {
        FrontendLook::FitText(*description, StringResource::Settings::EnterNameDescription,
                              DESCRIPTION_FONT_SIZE);
    }
    return dialog;
}

engine::SceneObject& EnterNameDialog::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(CoreUiAssetsLoader::EnterNameDialog);
    root.AddComponent<engine::Canvas>();
    auto& panel = root.AddComponent<engine::Image>();
    panel.SetSprite(ChromeTemplates::CoreSprite("panel"));
    panel.GetRectTransform().SetSizeDelta(PANEL_SIZE);

    engine::TextLabel& title = FrontendLook::AddLabel(
        scenes, root, "title", TITLE_SIZE, TITLE_POSITION, TITLE_FONT_SIZE, ArtPalette::INK);
    engine::TextLabel& description =
        FrontendLook::AddLabel(scenes, root, "description", DESCRIPTION_SIZE, DESCRIPTION_POSITION,
                               DESCRIPTION_FONT_SIZE, ArtPalette::INK);
    description.SetWrapping(true);
    engine::Image& field = FrontendLook::AddPanel(scenes, root, "nameInput", FIELD_SIZE,
                                                  FIELD_POSITION, ArtPalette::PARCHMENT_DARK);
    auto& input = field.Object().AddComponent<engine::InputField>();
    input.SetCharacterLimit(MAX_NAME_LENGTH * 4);
    engine::TextLabel& shown = FrontendLook::AddLabel(scenes, field.Object(), "text",
                                                      FIELD_SIZE - engine::Vec2{30.0f, 10.0f}, {},
                                                      FIELD_FONT_SIZE, ArtPalette::INK);
    const engine::Handle<engine::TextLabel> shownHandle(shown);
    input.OnValueChanged().Subscribe(
        [shownHandle](const std::string& text)
        {
            if (engine::TextLabel* label = shownHandle.Get())
            {
                label->SetText(text);
            }
        });

    auto& dialog = root.AddComponent<EnterNameDialog>();
    dialog._title = &title;
    dialog._description = &description;
    dialog._nameInput = &input;
    const engine::Handle<EnterNameDialog> self(dialog);
    input.OnSubmit().Subscribe(
        [self](const std::string&)
        {
            if (EnterNameDialog* live = self.Get();
                live != nullptr && UiStackManager::Peek(MAIN) == live)
            {
                live->Confirm();
            }
        });
    return root;
}

EnterNameDialog& EnterNameDialog::Show()
{
    engine::SceneObject& object = Object();
    ChromeTemplates::CentreOnCanvas(object);
    object.SetActive(true);
    _shade = ShadeView::ShowBehind(object, nullptr);
    const engine::Handle<EnterNameDialog> self(this);
    OkCancelBottomBar* bar = OkCancelBottomBar::Create(
        {}, [] { UiStackManager::Pop(MAIN); },
        [self]
        {
            if (EnterNameDialog* live = self.Get())
            {
                live->Confirm();
            }
        });
    _bar = bar;
    if (bar != nullptr)
    {
        bar->Show();
    }
    if (engine::InputField* input = NameInput())
    {
        const SaveData* profile = Storage::Instance().ActiveSave.get();
        input->SetText(profile != nullptr ? profile->PlayerName : std::string());
    }
    UiStackManager::Push(MAIN, this);
    if (engine::InputField* input = NameInput())
    {
        input->ActivateInputField();
    }
    return *this;
}

void EnterNameDialog::Confirm()
{
    const engine::InputField* input = NameInput();
    const std::string name = CleanName(input != nullptr ? input->Text() : std::string());
    if (SaveData* profile = Storage::Instance().ActiveSave.get())
    {
        profile->PlayerName = name;
        profile->SaveImmediately();
    }
    _confirmed.Raise(*this, name);
    UiStackManager::Pop(MAIN);
}

void EnterNameDialog::OnDismiss()
{
    if (engine::InputField* input = NameInput())
    {
        input->DeactivateInputField();
    }
    ScreenChrome::DismissAndTurnOff(Object(), _shade, _bar);
}

void EnterNameDialog::OnGainFocus()
{
    ScreenChrome::ShowBar(_bar.Get(), true);
}

void EnterNameDialog::OnLoseFocus()
{
    ScreenChrome::ShowBar(_bar.Get(), false);
}

void EnterNameDialog::OnKeyPress(engine::KeyCode keyCode)
{
    // The field submits Return itself while it has the focus.
    if (keyCode == engine::KeyCode::Return && !(NameInput() != nullptr && NameInput()->IsFocused()))
    {
        Confirm();
    }
}

} // namespace game
