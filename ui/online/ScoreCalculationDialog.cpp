#include "ui/online/ScoreCalculationDialog.h"

#include "audio/Sounds.h"
#include "core/DebounceHelper.h"
#include "core/EngineHost.h"
#include "core/MiscUtil.h"
#include "core/UiStackManager.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Button.h"
#include "profile/RunHistory.h"
#include "rules/Numbers.h"
#include "text/StaticTextBinder.h"
#include "text/StringResource.h"
#include "text/strings/Scoring.h"
#include "ui/art/ArtPalette.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/chrome/ScreenChrome.h"
#include "ui/chrome/ShadeView.h"
#include "ui/online/OnlineDialogParts.h"

#include <string>
#include <utility>

namespace game
{
namespace
{

const std::string MAIN = UiStackManager::MAIN_UI_CHANNEL;

// Sizes in the interface canvas's units (1920 by 1080).
constexpr engine::Vec2 PANEL_SIZE{1000.0f, 760.0f};
// Raised above the middle of the canvas, clear of the bottom bar.
constexpr engine::Vec3 DIALOG_POSITION{0.0f, 60.0f, 0.0f};
constexpr float TOP = PANEL_SIZE.y / 2.0f;
constexpr float ROW_HEIGHT = 62.0f;
constexpr float ROW_FONT_SIZE = 34.0f;
constexpr float LABEL_WIDTH = 640.0f;
constexpr float VALUE_WIDTH = 180.0f;
constexpr float LABEL_X = -110.0f;
constexpr float VALUE_X = 330.0f;
constexpr float FIRST_ROW_Y = TOP - 150.0f;

void SetTimeScale(double scale)
{
    if (EngineHost::IsInstalled())
    {
        EngineHost::Get().GetTime().SetTimeScale(scale);
    }
}

} // namespace

ScoreCalculationDialog* ScoreCalculationDialog::Create(const RunDetail& detail)
{
    auto* dialog = ChromeTemplates::Take<ScoreCalculationDialog>(
        Assets::DungeonTemplatesLoader, DungeonPrefabAssets::ScoreCalculationDialog,
        "score breakdown");
    if (dialog == nullptr)
    {
        return nullptr;
    }
    const std::vector<ScoreCalculationRow*> rows = dialog->Rows();
    for (ScoreCalculationRow* row : rows)
    {
        row->Object().SetActive(false);
    }
    using Scoring = StringResource::Scoring;
    using Points = Numbers::Points;
    const auto format = [](const std::string& text, int count, int each)
    { return StringResource::Format(text, count, each); };
    std::vector<std::pair<std::string, std::string>> lines = {
        {format(Scoring::MonstersDefeated, detail.MonstersDefeated, Points::POINTS_PER_ENEMY),
         std::to_string(detail.MonstersDefeated * Points::POINTS_PER_ENEMY)},
        {format(Scoring::TilesAcquired, detail.TilesAcquired, Points::POINTS_PER_TILE_ACQUIRED),
         std::to_string(detail.TilesAcquired * Points::POINTS_PER_TILE_ACQUIRED)},
        {Scoring::GemValueOfDeck, std::to_string(detail.GemDeckValue)},
        {Scoring::LeftoverGems, std::to_string(detail.LeftoverGems)},
        {format(Scoring::LeftoverGold, detail.LeftoverGold, Points::PointsPerGold),
         std::to_string(detail.LeftoverGold * Points::PointsPerGold)},
    };
    if (detail.SpecialScoring > 0)
    {
        lines.emplace_back(Scoring::SpecialMutationScoring, std::to_string(detail.SpecialScoring));
    }
    if (detail.IsVictory)
    {
        lines.emplace_back(Scoring::SpeedBonus, std::to_string(detail.SpeedBonus));
    }
    lines.emplace_back(std::string(), std::string());
    lines.emplace_back(Scoring::Total, std::to_string(detail.Score));
    for (std::size_t i = 0; i < lines.size() && i < rows.size(); ++i)
    {
        ScoreCalculationRow& row = *rows[i];
        row.Object().SetActive(true);
        if (engine::TextGraphic* label = row.label.Get())
        {
            label->SetText(lines[i].first);
        }
        if (engine::TextGraphic* value = row.value.Get())
        {
            value->SetText(lines[i].second);
        }
    }
    StaticTextBinder::Bind(*dialog);
    return dialog;
}

std::vector<StaticTextField> ScoreCalculationDialog::StaticTextFields()
{
    return {{StaticText("Scoring", "ScoreBreakdown"), Title.Get()}};
}

engine::SceneObject& ScoreCalculationDialog::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(DungeonPrefabAssets::ScoreCalculationDialog);
    OnlineDialogParts::AddPanel(root, PANEL_SIZE);
    auto& dialog = root.AddComponent<ScoreCalculationDialog>();
    dialog.Title = OnlineDialogParts::AddLabel(scenes, root, "Title", {PANEL_SIZE.x - 80.0f, 80.0f},
                                               {0.0f, TOP - 60.0f}, 52.0f, ArtPalette::GOLD);
    engine::SceneObject& content = scenes.CreateObject("contentRoot", root);
    content.AddComponent<engine::RectTransform>();
    dialog.contentRoot = &content;
    for (int i = 0; i < ROW_COUNT; ++i)
    {
        engine::SceneObject& rowObject = scenes.CreateObject("ScoreCalculationRow", content);
        rowObject.AddComponent<engine::RectTransform>().SetAnchoredPosition(
            {0.0f, FIRST_ROW_Y - static_cast<float>(i) * ROW_HEIGHT});
        auto& row = rowObject.AddComponent<ScoreCalculationRow>();
        row.label = OnlineDialogParts::AddLabel(
            scenes, rowObject, "label", {LABEL_WIDTH, ROW_HEIGHT}, {LABEL_X, 0.0f}, ROW_FONT_SIZE,
            ArtPalette::BONE, engine::HorizontalAlignment::Left);
        row.value = OnlineDialogParts::AddLabel(
            scenes, rowObject, "value", {VALUE_WIDTH, ROW_HEIGHT}, {VALUE_X, 0.0f}, ROW_FONT_SIZE,
            ArtPalette::GOLD, engine::HorizontalAlignment::Right);
    }
    return root;
}

ScoreCalculationDialog& ScoreCalculationDialog::Show()
{
    SetTimeScale(0.0);
    Sounds::PlaySound(Sounds::SCORE_SCREEN_ENTER);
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
        bar->LeftAction = []
        {
            DebounceHelper::Dedupe(DEBOUNCE_KEY,
                                   []
                                   {
                                       Sounds::PlaySound(Sounds::BUTTON_CLICK);
                                       UiStackManager::Pop(MAIN);
                                   });
        };
        bar->Show();
        if (engine::Button* ok = bar->OkButton())
        {
            ok->Object().SetActive(false);
        }
    }
    UiStackManager::Push(MAIN, this);
    return *this;
}

void ScoreCalculationDialog::Dismiss()
{
    if (!_isOpen)
    {
        return;
    }
    _isOpen = false;
    Sounds::PlaySound(Sounds::SCORE_SCREEN_EXIT);
    SetTimeScale(1.0);
    ScreenChrome::DismissAndTurnOff(Object(), _shadeView, _bottomBar);
}

void ScoreCalculationDialog::OnGainFocus()
{
    Object().GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

void ScoreCalculationDialog::OnLoseFocus()
{
    Object().GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
}

std::vector<ScoreCalculationRow*> ScoreCalculationDialog::Rows() const
{
    std::vector<ScoreCalculationRow*> rows;
    if (engine::SceneObject* content = contentRoot.Get())
    {
        for (engine::SceneObject* child : content->Children())
        {
            if (auto* row = child->GetComponent<ScoreCalculationRow>())
            {
                rows.push_back(row);
            }
        }
    }
    return rows;
}

OkCancelBottomBar* ScoreCalculationDialog::Bar() const
{
    return _bottomBar.Get();
}

} // namespace game
