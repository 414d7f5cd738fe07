#include "ui/online/DailyChallengeDialog.h"

#include "audio/Sounds.h"
#include "core/MiscUtil.h"
#include "core/UiStackManager.h"
#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectMask.h"
#include "engine/render/RectTransform.h"
#include "engine/text/RichTextLabel.h"
#include "engine/text/TextLabel.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "model/DailyChallenge.h"
#include "profile/DailyBoard.h"
#include "profile/DailyChallengeApiClient.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "rules/DailyChallengeUtil.h"
#include "text/StringResource.h"
#include "text/TextCase.h"
#include "text/strings/Challenge.h"
#include "text/strings/Misc.h"
#include "ui/art/ArtPalette.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/chrome/ScreenChrome.h"
#include "ui/chrome/ShadeView.h"
#include "ui/common/KeywordHelper.h"
#include "ui/common/KeywordLinkBehavior.h"
#include "ui/frontend/MainMenuButtons.h"
#include "ui/online/OnlineDialogParts.h"

#include <algorithm>

namespace game
{
namespace
{

const std::string MAIN = UiStackManager::MAIN_UI_CHANNEL;

// Sizes in the interface canvas's units (1920 by 1080).
constexpr engine::Vec2 PANEL_SIZE{1300.0f, 860.0f};
// Raised above the middle of the canvas, clear of the bottom bar.
constexpr engine::Vec3 DIALOG_POSITION{0.0f, 50.0f, 0.0f};
constexpr float TOP = PANEL_SIZE.y / 2.0f;
constexpr float TEXT_WIDTH = 1150.0f;
constexpr float ROW_HEIGHT = 40.0f;
constexpr float ROW_FONT_SIZE = 30.0f;
// The four columns of a leaderboard row: where each sits and how wide it is.
constexpr float RANK_X = -480.0f;
constexpr float RANK_WIDTH = 110.0f;
constexpr float NAME_X = -140.0f;
constexpr float NAME_WIDTH = 520.0f;
constexpr float SCORE_X = 230.0f;
constexpr float SCORE_WIDTH = 160.0f;
constexpr float DURATION_X = 420.0f;
constexpr float DURATION_WIDTH = 190.0f;
constexpr float DATE_Y = TOP - 255.0f;
constexpr float ARROW_X = 320.0f;
// The leaderboard's well, below the date.
constexpr float WELL_Y = -60.0f;
constexpr int SHOWN_ROWS = 9;
// The player's own rows.
constexpr engine::Color OWN_ROW{1.0f, 0.92f, 0.016f, 1.0f};
constexpr double SHRINK_SECONDS = 0.3;

void SetRowColor(DailyScoreRow& row, engine::Color color)
{
    for (engine::TextGraphic* text :
         {row.Rank.Get(), row.Name.Get(), row.Score.Get(), row.Duration.Get()})
    {
        if (text != nullptr)
        {
            text->SetColor(color);
        }
    }
}

std::string PlayerGuid()
{
    const SaveData* profile = Storage::Instance().ActiveSave.get();
    return profile != nullptr ? profile->PlayerGuid : std::string();
}

} // namespace

DailyScoreRow* DailyScoreRow::Create(const DailyBoardRow& row)
{
    auto* view = ChromeTemplates::Take<DailyScoreRow>(
        Assets::PreDungeonAssetsLoader, PreDungeonAssets::DailyScoreRow, "leaderboard row");
    if (view == nullptr)
    {
        return nullptr;
    }
    const std::pair<engine::Handle<engine::TextGraphic>*, const std::string*> fields[] = {
        {&view->Rank, &row.rank},
        {&view->Name, &row.name},
        {&view->Score, &row.score},
        {&view->Duration, &row.duration},
    };
    for (const auto& [text, value] : fields)
    {
        if (engine::TextGraphic* graphic = text->Get())
        {
            graphic->SetText(*value);
        }
    }
    SetRowColor(*view, row.isPlayer ? OWN_ROW : ArtPalette::BONE);
    return view;
}

engine::SceneObject& DailyScoreRow::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(PreDungeonAssets::DailyScoreRow);
    root.AddComponent<engine::RectTransform>().SetSizeDelta({TEXT_WIDTH, ROW_HEIGHT});
    auto& row = root.AddComponent<DailyScoreRow>();
    row.Rank = OnlineDialogParts::AddLabel(scenes, root, "Rank", {RANK_WIDTH, ROW_HEIGHT},
                                           {RANK_X, 0.0f}, ROW_FONT_SIZE, ArtPalette::BONE);
    // Names come from the service: one line, cut where the column ends.
    engine::TextLabel& name = OnlineDialogParts::AddLabel(
        scenes, root, "Name", {NAME_WIDTH, ROW_HEIGHT}, {NAME_X, 0.0f}, ROW_FONT_SIZE,
        ArtPalette::BONE, engine::HorizontalAlignment::Left);
    name.SetWrapping(false);
    row.Name = name;
    row.Score = OnlineDialogParts::AddLabel(scenes, root, "Score", {SCORE_WIDTH, ROW_HEIGHT},
                                            {SCORE_X, 0.0f}, ROW_FONT_SIZE, ArtPalette::BONE,
                                            engine::HorizontalAlignment::Right);
    row.Duration = OnlineDialogParts::AddLabel(
        scenes, root, "Duration", {DURATION_WIDTH, ROW_HEIGHT}, {DURATION_X, 0.0f}, ROW_FONT_SIZE,
        ArtPalette::BONE, engine::HorizontalAlignment::Right);
    return root;
}

DailyChallengeDialog* DailyChallengeDialog::Create()
{
    auto* dialog = ChromeTemplates::Take<DailyChallengeDialog>(
        Assets::PreDungeonAssetsLoader, PreDungeonAssets::DailyChallengeDialog,
        "daily-challenge dialog");
    if (dialog == nullptr)
    {
        return nullptr;
    }
    if (engine::TextGraphic* frequency = dialog->UpdateFrequencyText.Get())
    {
        frequency->SetText(StringResource::Challenge::LeaderboardUpdateFrequency);
    }
    dialog->_board = std::make_unique<DailyBoard>(dialog->Now());
    const engine::Handle<DailyChallengeDialog> self(*dialog);
    const std::pair<engine::Button*, int> arrows[] = {{dialog->PreviousDateButton.Get(), -1},
                                                      {dialog->NextDateButton.Get(), 1}};
    for (const auto& [button, delta] : arrows)
    {
        if (button == nullptr)
        {
            continue;
        }
        button->OnClick().Clear();
        button->OnClick().Subscribe(
            [self, delta = delta]
            {
                if (DailyChallengeDialog* live = self.Get(); live != nullptr && live->_isOpen)
                {
                    Sounds::PlaySound(Sounds::DAILYCHALLENGE_NAVIGATE);
                    live->IncrementDate(delta);
                }
            });
    }
    return dialog;
}

engine::SceneObject& DailyChallengeDialog::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(PreDungeonAssets::DailyChallengeDialog);
    OnlineDialogParts::AddPanel(root, PANEL_SIZE);
    auto& dialog = root.AddComponent<DailyChallengeDialog>();
    dialog.Title = OnlineDialogParts::AddLabel(scenes, root, "Title", {TEXT_WIDTH, 80.0f},
                                               {0.0f, TOP - 60.0f}, 56.0f, ArtPalette::GOLD);
    engine::SceneObject& modifiersObject = scenes.CreateObject("Modifiers", root);
    auto& modifiers = modifiersObject.AddComponent<engine::RichTextLabel>();
    modifiers.GetRectTransform().SetSizeDelta({TEXT_WIDTH, 110.0f});
    modifiers.GetRectTransform().SetAnchoredPosition({0.0f, TOP - 160.0f});
    modifiers.SetFontSize(30.0f);
    // A long mutation, or a language with long words, sets itself smaller in its box.
    modifiers.SetShrinkFloor(20.0f);
    modifiers.SetColor(ArtPalette::BONE);
    modifiers.SetWrapping(true);
    modifiers.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
    dialog.Modifiers = modifiers;
    dialog.CurrentDate = OnlineDialogParts::AddLabel(scenes, root, "CurrentDate", {500.0f, 60.0f},
                                                     {0.0f, DATE_Y}, 40.0f, ArtPalette::PARCHMENT);
    dialog.PreviousDateButton = OnlineDialogParts::AddSignButton(scenes, root, "PreviousDateButton",
                                                                 "<", {-ARROW_X, DATE_Y});
    dialog.NextDateButton =
        OnlineDialogParts::AddSignButton(scenes, root, "NextDateButton", ">", {ARROW_X, DATE_Y});
    // The leaderboard: rows stacked from the top of a dark well.
    engine::SceneObject& well = scenes.CreateObject("Well", root);
    auto& wellImage = well.AddComponent<engine::Image>();
    wellImage.SetColor(ArtPalette::INK.WithAlpha(0.6f));
    wellImage.SetRaycastTarget(false);
    const float wellHeight = ROW_HEIGHT * SHOWN_ROWS + 20.0f;
    wellImage.GetRectTransform().SetSizeDelta({TEXT_WIDTH + 40.0f, wellHeight});
    wellImage.GetRectTransform().SetAnchoredPosition({0.0f, WELL_Y});
    // A long list scrolls inside the well: the rows sit on a content rectangle as tall as they
    // are, from its top edge down.
    well.AddComponent<engine::RectMask>();
    auto& scroll = well.AddComponent<engine::ScrollView>();
    scroll.SetHorizontal(false);
    engine::SceneObject& content = scenes.CreateObject("ScoresContent", well);
    auto& contentRect = content.AddComponent<engine::RectTransform>();
    contentRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    contentRect.SetPivot({0.5f, 1.0f});
    contentRect.SetSizeDelta({TEXT_WIDTH, wellHeight});
    scroll.SetContent(&contentRect);
    engine::SceneObject& scores = scenes.CreateObject("Scores", content);
    auto& scoresRect = scores.AddComponent<engine::RectTransform>();
    scoresRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    scoresRect.SetSizeDelta({0.0f, 0.0f});
    dialog.Scores = &scores;
    dialog.ScoresScroll = scroll;
    dialog.Message = OnlineDialogParts::AddLabel(scenes, well, "Message", {TEXT_WIDTH, wellHeight},
                                                 {}, 34.0f, ArtPalette::PARCHMENT);
    dialog.Message->SetWrapping(true);
    dialog.TimeRemaining =
        OnlineDialogParts::AddLabel(scenes, root, "TimeRemaining", {TEXT_WIDTH, 50.0f},
                                    {0.0f, -325.0f}, 32.0f, ArtPalette::BRASS);
    dialog.UpdateFrequencyText =
        OnlineDialogParts::AddLabel(scenes, root, "UpdateFrequencyText", {TEXT_WIDTH, 40.0f},
                                    {0.0f, -390.0f}, 24.0f, ArtPalette::STEEL);
    return root;
}

engine::DateTime DailyChallengeDialog::Now() const
{
    return Clock ? Clock() : engine::DateTime::UtcNow();
}

DailyChallengeDialog& DailyChallengeDialog::Show()
{
    ClearRows();
    engine::SceneObject& object = Object();
    OnlineDialogParts::ShowOnCanvas(object, DIALOG_POSITION);
    _isOpen = true;
    if (ShadeView* shade = ShadeView::ShowBehind(object, MiscUtil::DismissUi(this)))
    {
        _shadeView = *shade;
    }
    if (OkCancelBottomBar* bar = OkCancelBottomBar::Create())
    {
        _bottomBar = *bar;
        // A second click on a button of a bar that is sliding away does nothing.
        const engine::Handle<DailyChallengeDialog> self(*this);
        bar->LeftAction = [self]
        {
            if (DailyChallengeDialog* live = self.Get(); live != nullptr && live->_isOpen)
            {
                Sounds::PlaySound(Sounds::DAILYCHALLENGE_EXIT);
                UiStackManager::Pop(MAIN);
            }
        };
        bar->RightAction = [self]
        {
            DailyChallengeDialog* live = self.Get();
            if (live == nullptr || !live->_isOpen)
            {
                return;
            }
            Sounds::PlaySound(Sounds::MUTATIONMODE_GAME_START);
            UiStackManager::Pop(MAIN);
            live->Begin();
        };
        bar->Show();
    }
    SyncForDate();
    UiStackManager::Push(MAIN, this);
    Sounds::PlaySound(Sounds::DAILYCHALLENGE_ENTER);
    return *this;
}

void DailyChallengeDialog::IncrementDate(int delta)
{
    if (_board == nullptr)
    {
        return;
    }
    _board->Move(delta);
    SyncForDate();
}

void DailyChallengeDialog::SyncForDate()
{
    if (_board == nullptr)
    {
        return;
    }
    const engine::DateTime shown = _board->ShownDate();
    auto challenge = DailyChallengeUtil::GetChallengeForSeed(
        DailyChallengeUtil::DateToSeed(shown) + DailyChallengeApiClient::SeedOverride());
    KeywordHelper::Dismiss(&Object(), false);
    ClearRows();
    const engine::Handle<DailyChallengeDialog> self(*this);
    _board->Request(
        PlayerGuid(),
        [self](const std::vector<DailyBoardRow>& rows)
        {
            if (DailyChallengeDialog* live = self.Get(); live != nullptr && live->_isOpen)
            {
                live->ShowRows(rows);
            }
        },
        [self](const std::string& text)
        {
            if (DailyChallengeDialog* live = self.Get(); live != nullptr && live->_isOpen)
            {
                live->ShowMessage(text);
            }
        });
    if (engine::TextGraphic* title = Title.Get())
    {
        std::string text = TextCase::ToUpper(challenge != nullptr ? challenge->Name : "");
        if (challenge != nullptr && challenge->UseBossMode && challenge->SupportsBossMode)
        {
            text += " (" + StringResource::Challenge::BossRush + ")";
        }
        title->SetText(text);
    }
    if (engine::RichTextLabel* modifiers = Modifiers.Get())
    {
        modifiers->SetText(challenge != nullptr ? challenge->Description : "");
    }
    if (engine::Button* previous = PreviousDateButton.Get())
    {
        previous->Object().SetActive(_board->CanGoBack());
    }
    if (engine::Button* next = NextDateButton.Get())
    {
        next->Object().SetActive(_board->CanGoForward());
    }
    const bool today = _board->IsToday();
    if (engine::TextGraphic* remaining = TimeRemaining.Get())
    {
        remaining->Object().SetActive(today);
        remaining->SetText(StringResource::Format(StringResource::Challenge::TimeRemaining,
                                                  DailyBoard::TimeLeftToday(Now())));
    }
    if (OkCancelBottomBar* bar = _bottomBar.Get())
    {
        if (engine::Button* play = bar->OkButton())
        {
            play->Object().SetActive(today);
        }
    }
    if (engine::TextGraphic* date = CurrentDate.Get())
    {
        date->SetText(_board->DateText());
    }
    // The modifiers' keywords explain themselves under the pointer and go when it leaves; a
    // panel opening by itself would stand over the day's text.
    if (!MiscUtil::IsMobile() && Modifiers.Get() != nullptr)
    {
        KeywordLinkBehavior::AddTo(*Modifiers, false);
    }
}

void DailyChallengeDialog::ShowRows(const std::vector<DailyBoardRow>& rows)
{
    ClearRows();
    engine::SceneObject* scores = Scores.Get();
    if (engine::ScrollView* scroll = ScoresScroll.Get())
    {
        if (engine::RectTransform* content = scroll->Content())
        {
            const float wellHeight = ROW_HEIGHT * SHOWN_ROWS + 20.0f;
            content->SetSizeDelta(
                {TEXT_WIDTH,
                 std::max(wellHeight, ROW_HEIGHT * static_cast<float>(rows.size()) + 20.0f)});
            content->SetAnchoredPosition({0.0f, 0.0f});
        }
        scroll->SetVerticalNormalizedPosition(1.0f);
    }
    float y = -10.0f - ROW_HEIGHT / 2.0f;
    for (const DailyBoardRow& row : rows)
    {
        DailyScoreRow* view = DailyScoreRow::Create(row);
        if (view == nullptr || scores == nullptr)
        {
            break;
        }
        view->Object().SetParent(scores, false);
        view->Object().SetAsLastSibling();
        view->Object().GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        view->Object().GetTransform().SetLocalPosition({0.0f, y, 0.0f});
        y -= ROW_HEIGHT;
    }
    if (engine::TextGraphic* message = Message.Get())
    {
        message->Object().SetActive(false);
    }
}

void DailyChallengeDialog::ShowMessage(const std::string& text)
{
    if (engine::TextGraphic* message = Message.Get())
    {
        message->Object().SetActive(true);
        message->SetText(text);
    }
}

void DailyChallengeDialog::ClearRows()
{
    engine::SceneObject* scores = Scores.Get();
    if (scores == nullptr)
    {
        return;
    }
    // Detached and turned off, so that the template's pool hands them out again.
    for (engine::SceneObject* row : scores->Children())
    {
        row->SetActive(false);
        row->SetParent(nullptr, false);
    }
}

std::vector<DailyScoreRow*> DailyChallengeDialog::Rows() const
{
    std::vector<DailyScoreRow*> rows;
    if (engine::SceneObject* scores = Scores.Get())
    {
        for (engine::SceneObject* child : scores->Children())
        {
            if (auto* row = child->GetComponent<DailyScoreRow>())
            {
                rows.push_back(row);
            }
        }
    }
    return rows;
}

void DailyChallengeDialog::Begin()
{
    // The day's run takes over from the menu, whose column goes as for any other run.
    if (MainMenuButtons* column = MainMenuButtons::Instance())
    {
        column->Dismiss();
    }
    if (StartTodaysChallenge)
    {
        StartTodaysChallenge();
    }
    else
    {
        const engine::DateTime today = Now();
        DailyChallengeUtil::BeginTodaysChallenge(DailyChallengeUtil::TodaysSeed(), today.Day());
    }
    Dismiss();
}

void DailyChallengeDialog::OnKeyPress(engine::KeyCode keyCode)
{
    if (keyCode == engine::KeyCode::Escape)
    {
        Sounds::PlaySound(Sounds::DAILYCHALLENGE_EXIT);
    }
}

void DailyChallengeDialog::Dismiss()
{
    if (!_isOpen)
    {
        return;
    }
    _isOpen = false;
    // A reply still on its way finds the board gone and is dropped.
    _board.reset();
    ScreenChrome::Dismiss(_shadeView, _bottomBar);
    KeywordHelper::Dismiss(&Object(), false);
    engine::Tweens& tweens = Scenes().GetEngine().GetTweens();
    tweens.Kill(Object());
    const engine::Handle<engine::SceneObject> object(Object());
    engine::ScaleTo(tweens, Object(), {0.0f, 0.0f, 0.0f}, SHRINK_SECONDS)
        .SetIgnoreTimeScale()
        .OnComplete(
            [object]
            {
                if (engine::SceneObject* live = object.Get())
                {
                    live->SetActive(false);
                }
            });
}

} // namespace game
