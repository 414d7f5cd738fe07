#pragma once

#include "core/StackableUi.h"
#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Handle.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/chrome/ShadeView.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine
{
class Button;
class RichTextLabel;
class ScrollView;
class SceneManager;
class SceneObject;
class TextGraphic;
} // namespace engine

namespace game
{

class DailyBoard;
struct DailyBoardRow;

// One line of the daily leaderboard: rank, name, score and play time, yellow for the player's own.
class DailyScoreRow final : public engine::Component
{
public:
    static DailyScoreRow* Create(const DailyBoardRow& row);
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    engine::Handle<engine::TextGraphic> Rank;
    engine::Handle<engine::TextGraphic> Name;
    engine::Handle<engine::TextGraphic> Score;
    engine::Handle<engine::TextGraphic> Duration;
};

// The daily challenge of a UTC date: its modifier and description, the date's leaderboard, the
// time left until the next challenge, buttons to look up to four days back and, for today only,
// a play button. Cancel, Escape or a tap outside close it.
class DailyChallengeDialog final : public engine::Component, public StackableUi
{
public:
    // The dialog from its template, showing today; none (with the error logged) when the
    // template cannot give one.
    static DailyChallengeDialog* Create();
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    DailyChallengeDialog& Show();
    void IncrementDate(int delta);
    // Starts today's challenge (whatever date is shown) and closes the dialog.
    void Begin();
    void Dismiss();

    void OnDismiss() override { Dismiss(); }
    void OnGainFocus() override {}
    void OnLoseFocus() override {}
    bool IsDismissable() override { return true; }
    bool PopAutomaticallyOnDismiss() override { return true; }
    engine::SceneObject* GetGameObject() override { return &Object(); }
    void OnKeyPress(engine::KeyCode keyCode) override;

    const DailyBoard* Board() const { return _board.get(); }
    std::vector<DailyScoreRow*> Rows() const;
    OkCancelBottomBar* Bar() const { return _bottomBar.Get(); }
    bool IsOpen() const { return _isOpen; }

    engine::Handle<engine::TextGraphic> Title;
    engine::Handle<engine::SceneObject> Scores;
    engine::Handle<engine::TextGraphic> TimeRemaining;
    engine::Handle<engine::TextGraphic> CurrentDate;
    engine::Handle<engine::TextGraphic> UpdateFrequencyText;
    engine::Handle<engine::Button> PreviousDateButton;
    engine::Handle<engine::Button> NextDateButton;
    engine::Handle<engine::RichTextLabel> Modifiers;
    engine::Handle<engine::TextGraphic> Message;
    engine::Handle<engine::ScrollView> ScoresScroll;

    // What starts today's run; tests put their own. The UTC clock the dialog reads "today" from.
    static inline std::function<void()> StartTodaysChallenge;
    static inline std::function<engine::DateTime()> Clock;

private:
    void SyncForDate();
    void ClearRows();
    void ShowRows(const std::vector<DailyBoardRow>& rows);
    void ShowMessage(const std::string& text);
    engine::DateTime Now() const;

    std::unique_ptr<DailyBoard> _board;
    engine::Handle<OkCancelBottomBar> _bottomBar;
    engine::Handle<ShadeView> _shadeView;
    bool _isOpen = false;
};

} // namespace game
