#include "ui/between/TraitSelection.h"

#include "audio/Sounds.h"
#include "content/TraitPack.h"
#include "core/DebounceHelper.h"
#include "core/DelayedAction.h"
#include "core/KeyboardManager.h"
#include "core/MiscUtil.h"
#include "core/UiStackManager.h"
#include "core/assets/Assets.h"
#include "effects/items/drafts/ChoosePerk.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/RichTextLabel.h"
#include "engine/text/TextLabel.h"
#include "engine/text/TextLayout.h"
#include "model/Effect.h"
#include "model/Trait.h"
#include "presenters/TitleBannerPresenter.h"
#include "presenters/ToastPresenter.h"
#include "presenters/TopBar.h"
#include "text/Colors.h"
#include "text/TextCase.h"
#include "text/strings/Errors.h"
#include "text/strings/Shop.h"
#include "ui/art/ArtPalette.h"
#include "ui/between/BetweenLayout.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/chrome/ScreenChrome.h"
#include "ui/chrome/ShadeView.h"
#include "ui/common/KeywordHelper.h"
#include "ui/frontend/SettingsBar.h"
#include "ui/hud/PerkViews.h"

#include <algorithm>
#include <string>

namespace game
{
namespace
{

using engine::SceneManager;
using engine::SceneObject;
using engine::Vec2;

constexpr float STICKER_SCALE = 1.2f;
constexpr float DIMMED = 0.5f;
constexpr double NOTICE_SECONDS = 2.0;
constexpr const char* CONTINUE_KEY = "TraitSelectionScreen";
// The name above, the description below, beside the sticker and within the row's height.
// Right of the sticker, keeping clear of the plate's rim on the far side.
constexpr float TEXT_WIDTH = TraitSelectionRow::WIDTH - TraitSelectionRow::HEIGHT - 80.0f;
constexpr float TEXT_X = TraitSelectionRow::HEIGHT / 2.0f - 25.0f;
constexpr float TITLE_FONT_SIZE = 42.0f;
constexpr float TITLE_HEIGHT = 60.0f;
constexpr float DESCRIPTION_FONT_SIZE = 30.0f;
constexpr float SMALLEST_DESCRIPTION_FONT_SIZE = 22.0f;
constexpr float DESCRIPTION_HEIGHT = 100.0f;

using between::Part;

void Mark(TraitSelectionRow& row, bool selected)
{
    const engine::Color text = engine::Color::White().WithAlpha(selected ? 1.0f : DIMMED);
    if (auto* title = row.Title.Get())
    {
        title->SetColor(text);
    }
    if (auto* description = row.Description.Get())
    {
        description->SetColor(text);
    }
}

} // namespace

// ---- the row ----

SceneObject& TraitSelectionRow::BuildTemplate(SceneManager& scenes)
{
    SceneObject& root = scenes.CreateObject(TraitAssets::TraitRow);
    root.AddComponent<engine::RectTransform>().SetSize({WIDTH, HEIGHT});
    // The row's own plate takes the clicks.
    auto& plate = root.AddComponent<engine::Image>();
    plate.SetSprite(ChromeTemplates::CoreSprite("panel"));
    plate.SetColor(ArtPalette::SLATE.WithAlpha(0.9f));
    plate.SetRaycastTarget(true);
    auto& row = root.AddComponent<TraitSelectionRow>();
    row.StickerAnchor =
        Part(scenes, root, "sticker", {HEIGHT, HEIGHT}, {-WIDTH / 2.0f + HEIGHT / 2.0f, 0.0f});
    auto& title = Part(scenes, root, "title", {TEXT_WIDTH, TITLE_HEIGHT}, {TEXT_X, 50.0f})
                      .AddComponent<engine::TextLabel>();
    title.SetFontSize(TITLE_FONT_SIZE);
    title.SetAlignment(engine::HorizontalAlignment::Left, engine::VerticalAlignment::Middle);
    title.SetRaycastTarget(false);
    row.Title = title;
    auto& description =
        Part(scenes, root, "description", {TEXT_WIDTH, DESCRIPTION_HEIGHT}, {TEXT_X, -32.0f})
            .AddComponent<engine::RichTextLabel>();
    description.SetFontSize(DESCRIPTION_FONT_SIZE);
    description.SetWrapping(true);
    description.SetAlignment(engine::HorizontalAlignment::Left, engine::VerticalAlignment::Top);
    description.SetRaycastTarget(false);
    row.Description = description;
    ChromeTemplates::RecycleOnReuse(root, row);
    return root;
}

TraitSelectionRow* TraitSelectionRow::Create(std::shared_ptr<Trait> trait)
{
    auto* row = ChromeTemplates::Take<TraitSelectionRow>(Assets::TraitAssetLoader,
                                                         TraitAssets::TraitRow, "perk choice row");
    if (row == nullptr)
    {
        return nullptr;
    }
    row->Object().SetActive(true);
    row->Clicked = nullptr;
    row->_trait = std::move(trait);
    row->Sync();
    row->UnmarkAsSelected();
    return row;
}

void TraitSelectionRow::Recycle()
{
    if (TraitStickerView* sticker = _sticker.Get())
    {
        sticker->Object().SetActive(false);
        sticker->Object().SetParent(nullptr, false);
    }
    _sticker = {};
    _trait = nullptr;
    Clicked = nullptr;
    _isSelected = false;
}

void TraitSelectionRow::Sync()
{
    if (_trait == nullptr)
    {
        return;
    }
    if (auto* title = Title.Get())
    {
        title->SetText(TextCase::ToUpper(_trait->Name));
    }
    if (auto* description = Description.Get())
    {
        description->SetText(_trait->GetDescription());
        // Two lines at the full size; a longer text, in some languages, takes a third line in a
        // smaller size rather than running out of the row, and so does a line whose closing
        // punctuation would hang past the row's edge.
        const engine::Vec2 room = description->GetRectTransform().SizeDelta();
        const auto fits = [&]
        {
            const engine::Vec2 used = description->Layout().Size();
            return used.x <= room.x && used.y <= room.y;
        };
        float size = DESCRIPTION_FONT_SIZE;
        description->SetFontSize(size);
        while (!fits() && size > SMALLEST_DESCRIPTION_FONT_SIZE)
        {
            size -= 1.0f;
            description->SetFontSize(size);
        }
    }
    TraitStickerView* sticker = _sticker.Get();
    if (sticker == nullptr)
    {
        sticker = TraitStickerView::Create();
        if (sticker == nullptr)
        {
            return;
        }
        _sticker = sticker;
        SceneObject& object = sticker->Object();
        object.SetParent(StickerAnchor.Get(), false);
        if (auto* rect = object.GetComponent<engine::RectTransform>())
        {
            rect->SetAnchoredPosition({0.0f, 0.0f});
        }
        object.GetTransform().SetLocalScale({STICKER_SCALE, STICKER_SCALE, 1.0f});
    }
    sticker->Attach(_trait.get());
    sticker->Sync();
}

void TraitSelectionRow::MarkAsSelected()
{
    _isSelected = true;
    Mark(*this, true);
    if (TraitStickerView* sticker = _sticker.Get(); sticker != nullptr && _trait != nullptr)
    {
        if (auto* background = sticker->TintableBackground.Get())
        {
            background->SetColor(_trait->Color.WithAlpha(1.0f));
        }
        for (auto* part : {sticker->Icon.Get(), sticker->StickerFrame.Get()})
        {
            if (part != nullptr)
            {
                part->SetColor(engine::Color::White());
            }
        }
    }
}

void TraitSelectionRow::UnmarkAsSelected()
{
    _isSelected = false;
    Mark(*this, false);
    if (TraitStickerView* sticker = _sticker.Get(); sticker != nullptr && _trait != nullptr)
    {
        if (auto* background = sticker->TintableBackground.Get())
        {
            const engine::Color colour = _trait->Color;
            background->SetColor({colour.r / 2.0f, colour.g / 2.0f, colour.b / 2.0f, 1.0f});
        }
        for (auto* part : {sticker->Icon.Get(), sticker->StickerFrame.Get()})
        {
            if (part != nullptr)
            {
                part->SetColor(engine::Color::White().WithAlpha(DIMMED));
            }
        }
    }
}

void TraitSelectionRow::OnPointerClick(const engine::PointerEventData& /*event*/)
{
    if (auto clicked = Clicked)
    {
        clicked(*this);
    }
}

// ---- the screen ----

SceneObject& TraitSelectionScreen::BuildTemplate(SceneManager& scenes)
{
    SceneObject& root = scenes.CreateObject(TraitAssets::TraitScreen);
    root.AddComponent<engine::RectTransform>().SetSize({TraitSelectionRow::WIDTH, 800.0f});
    auto& screen = root.AddComponent<TraitSelectionScreen>();
    screen.RowsParent = Part(scenes, root, "rows", {TraitSelectionRow::WIDTH, 0.0f}, {0, 0});
    return root;
}

OkCancelBottomBar* TraitSelectionScreen::Bar() const
{
    return _bar.Get();
}

TraitSelectionScreen* TraitSelectionScreen::Current()
{
    TraitSelectionScreen* screen = _current.Get();
    return screen != nullptr && screen->_isOpen ? screen : nullptr;
}

TraitSelectionScreen* TraitSelectionScreen::Create(std::function<void()> taken,
                                                   std::function<void()> closed)
{
    auto* screen = ChromeTemplates::Take<TraitSelectionScreen>(
        Assets::TraitAssetLoader, TraitAssets::TraitScreen, "perk choice");
    if (screen == nullptr)
    {
        return nullptr;
    }
    screen->Object().SetActive(true);
    screen->_taken = std::move(taken);
    screen->_closed = std::move(closed);
    screen->_pack = TraitPack::GenerateForCurrentRun();
    screen->_selectedIndex = 0;
    screen->_isTaken = false;
    screen->RenderRows();
    return screen;
}

void TraitSelectionScreen::RenderRows()
{
    for (TraitSelectionRow* row : _rows)
    {
        row->Recycle();
        row->Object().SetActive(false);
    }
    _rows.clear();
    const std::size_t count = _pack->Traits.size();
    const float top =
        (static_cast<float>(count) - 1.0f) * (TraitSelectionRow::HEIGHT + ROW_GAP) / 2.0f;
    for (std::size_t i = 0; i < count; ++i)
    {
        TraitSelectionRow* row = TraitSelectionRow::Create(_pack->Traits[i]);
        if (row == nullptr)
        {
            continue;
        }
        row->Object().SetParent(RowsParent.Get(), false);
        row->Object().GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        if (auto* rect = row->Object().GetComponent<engine::RectTransform>())
        {
            rect->SetAnchoredPosition(
                {0.0f, top - static_cast<float>(i) * (TraitSelectionRow::HEIGHT + ROW_GAP)});
        }
        const int index = static_cast<int>(_rows.size());
        row->Clicked = [this, index](TraitSelectionRow&)
        {
            if (!_isOpen)
            {
                return;
            }
            Sounds::PlaySound(Sounds::PERK_TAP);
            SelectIndex(index);
            ShowKeywordTips(index);
        };
        _rows.push_back(row);
    }
    for (std::size_t i = 0; i < _rows.size(); ++i)
    {
        if (static_cast<int>(i) == _selectedIndex)
        {
            _rows[i]->MarkAsSelected();
        }
        else
        {
            _rows[i]->UnmarkAsSelected();
        }
    }
}

TraitSelectionScreen& TraitSelectionScreen::Show()
{
    if (_isOpen)
    {
        return *this;
    }
    if (_rows.empty())
    {
        // Nothing on offer: a notice, and the choice is over.
        ToastPresenter::Get().ShowError(StringResource::Errors::NOTHING_TO_CHOOSE, NOTICE_SECONDS);
        Object().SetActive(false);
        if (auto taken = std::move(_taken))
        {
            _taken = nullptr;
            taken();
        }
        return *this;
    }
    _isOpen = true;
    _current = this;
    if (TopBar* bar = TopBar::Instance())
    {
        bar->Dismiss();
    }
    Sounds::PlaySound(Sounds::PERK_SCREEN_ENTER);
    SceneObject& object = Object();
    between::PlaceOnCanvas(object, 20.0f);
    // On desktops a click on the shade does nothing: the choice is made with the bar.
    _shade = ShadeView::ShowBehind(object, nullptr);
    OkCancelBottomBar* bar = OkCancelBottomBar::Create(
        {}, [this] { Cancel(); }, [this] { Continue(); });
    if (bar != nullptr)
    {
        bar->Show();
    }
    _bar = bar;
    PerkBar::Show();
    TitleBannerPresenter::Get().Show(StringResource::Shop::CHOOSE_ONE,
                                     TitleBannerPresenter::DEFAULT_HEIGHT);
    Effect::NotifyShowPerkSelection();
    SettingsBar::Hide();
    UiStackManager::Push(UiStackManager::MAIN_UI_CHANNEL, this);
    return *this;
}

void TraitSelectionScreen::SelectIndex(int index)
{
    if (!_isOpen || _rows.empty())
    {
        return;
    }
    _selectedIndex = std::clamp(index, 0, static_cast<int>(_rows.size()) - 1);
    for (std::size_t i = 0; i < _rows.size(); ++i)
    {
        if (static_cast<int>(i) == _selectedIndex)
        {
            _rows[i]->MarkAsSelected();
        }
        else
        {
            _rows[i]->UnmarkAsSelected();
        }
    }
}

void TraitSelectionScreen::ShowKeywordTips(int index)
{
    SceneObject& self = Object();
    KeywordHelper::Dismiss(&self, false);
    if (MiscUtil::IsMobile())
    {
        return;
    }
    // The tips of the perk's keywords follow the click after a breath.
    const engine::Handle<TraitSelectionScreen> handle(this);
    DelayedAction(
        [handle, index]
        {
            TraitSelectionScreen* live = handle.Get();
            if (live == nullptr || !live->_isOpen || live->_selectedIndex != index ||
                index >= static_cast<int>(live->_rows.size()))
            {
                return;
            }
            if (engine::RichTextLabel* description =
                    live->_rows[static_cast<std::size_t>(index)]->Description.Get())
            {
                KeywordHelper::Show(*description, &live->Object(), false);
            }
        },
        static_cast<float>(KEYWORD_DELAY_SECONDS))
        .Start(true);
}

void TraitSelectionScreen::Continue()
{
    if (!_isOpen || _isTaken || _selectedIndex < 0 ||
        _selectedIndex >= static_cast<int>(_rows.size()))
    {
        return;
    }
    Trait* chosen = _rows[static_cast<std::size_t>(_selectedIndex)]->GetTrait();
    if (chosen == nullptr)
    {
        return;
    }
    _isTaken = true;
    ChoosePerk::TakePerk(*chosen);
    auto taken = std::move(_taken);
    _taken = nullptr;
    _closed = nullptr;
    Close();
    if (taken)
    {
        taken();
    }
}

void TraitSelectionScreen::Cancel()
{
    if (!_isOpen || _isTaken)
    {
        return;
    }
    Sounds::PlaySound(Sounds::PERK_SCREEN_EXIT);
    CloseWithoutPerk();
}

void TraitSelectionScreen::CloseWithoutPerk()
{
    if (!_isOpen || _isTaken)
    {
        return;
    }
    // The reward stays to be taken later: whoever waits on the choice goes on without a perk.
    _taken = nullptr;
    Close();
}

void TraitSelectionScreen::Close()
{
    // Told once the screen is off the stack, so that what comes back finds the stack settled.
    auto closed = std::move(_closed);
    _closed = nullptr;
    if (UiStackManager::Peek(UiStackManager::MAIN_UI_CHANNEL) == this)
    {
        UiStackManager::Pop(UiStackManager::MAIN_UI_CHANNEL);
    }
    else
    {
        Dismiss();
    }
    if (closed)
    {
        closed();
    }
}

void TraitSelectionScreen::Dismiss()
{
    if (!_isOpen)
    {
        return;
    }
    _isOpen = false;
    ScreenChrome::Dismiss(_shade, _bar);
    TitleBannerPresenter::Get().Dismiss();
    KeywordHelper::Dismiss(&Object(), false);
    for (TraitSelectionRow* row : _rows)
    {
        row->Recycle();
        row->Object().SetActive(false);
    }
    _rows.clear();
    SettingsBar::ShowOutsideDungeon();
    Object().SetActive(false);
    // A stack cleared from outside closes the screen too: whoever waits on the choice hears that
    // it ended (a taken perk and our own closing have told them already).
    if (auto closed = std::move(_closed))
    {
        _closed = nullptr;
        closed();
    }
}

void TraitSelectionScreen::OnGainFocus()
{
    TitleBannerPresenter::Get().Show(StringResource::Shop::CHOOSE_ONE,
                                     TitleBannerPresenter::DEFAULT_HEIGHT);
    between::ShowBar(_bar.Get(), true);
}

void TraitSelectionScreen::OnLoseFocus()
{
    between::ShowBar(_bar.Get(), false);
}

void TraitSelectionScreen::OnKeyPress(engine::KeyCode keyCode)
{
    if (keyCode == engine::KeyCode::UpArrow || keyCode == engine::KeyCode::DownArrow)
    {
        const int step = keyCode == engine::KeyCode::UpArrow ? -1 : 1;
        Sounds::PlaySound(Sounds::BUTTON_CLICK);
        SelectIndex(_selectedIndex + step);
    }
    else if (KeyboardManager::IsConfirmButton(keyCode))
    {
        DebounceHelper::Dedupe(CONTINUE_KEY,
                               [this]
                               {
                                   Continue();
                                   Sounds::PlaySound(Sounds::BUTTON_CLICK);
                               });
    }
    else if (KeyboardManager::IsCancelButton(keyCode))
    {
        // As the cancel button, without its sound.
        CloseWithoutPerk();
    }
}

} // namespace game
