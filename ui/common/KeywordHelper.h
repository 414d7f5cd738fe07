#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/tween/Tween.h"
#include "text/KeywordUtil.h"

#include <span>
#include <string>
#include <vector>

namespace engine
{
class Canvas;
class SceneObject;
class TextGraphic;
} // namespace engine

namespace game
{

class KeywordHelperRow;

// The keyword panel beside tooltips and dialogs: a column of rows, each a keyword's title and
// explanation, that slides in from the right edge of the interface. There is one panel for the
// whole game, made on first use and kept (moved under the interface canvas on each opening)
// until its scene goes; the screens reach it through the static operations only. The object
// that opened it last is its creator, and a gentle dismissal from anyone else is ignored, so a
// screen closing does not take away a panel another screen has just opened.
class KeywordHelper final : public engine::Component
{
public:
    // Where the panel rests when shown, and where it hides, in anchored x.
    // Shown a little in from the right edge, where nothing the player reads may sit.
    static constexpr float SHOWN_X = -58.0f;
    // The room kept between the panel and a tutorial's message, or the top and bottom edges.
    static constexpr float CLEARANCE = 24.0f;
    static constexpr float HIDDEN_X = 1000.0f;
    static constexpr double SLIDE_SECONDS = 0.15;

    // The panel; made when there is none or it was destroyed.
    static KeywordHelper& Instance();
    // The panel if one exists, without making one.
    static KeywordHelper* Existing();
    // Makes the panel with its rows, hidden; the panel there is when one exists.
    static KeywordHelper& Create();

    // Opens the panel for creator with the rows it has.
    static KeywordHelper& Show(engine::SceneObject* creator);
    // Fills the rows from the pairs and opens the panel; an empty list does nothing. Pairs
    // beyond the number of rows are not shown.
    static KeywordHelper& Show(std::span<const KeywordInfo> strings, engine::SceneObject* creator);
    // Fills the rows with the explanations of the text's distinct links and opens the panel.
    // Does nothing for a text without links, or on a phone or tablet unless showOnMobile.
    static KeywordHelper& Show(engine::TextGraphic& textInfo, engine::SceneObject* creator,
                               bool showOnMobile);
    // Slides the panel out and hides it; unless hard, only when creator opened it last.
    static void Dismiss(engine::SceneObject* creator, bool hard);

    // The explanations of a text's links in order, one per distinct title: a link whose title
    // an earlier link already gave is left out, so "#poison" twice and "#burn" once give two
    // rows. The panel shows as many of them as it has rows.
    static std::vector<KeywordInfo> RowsForLinks(std::span<const std::string> linkIds);

    // The interface canvas the panel is shown on; when none is set, the game scene directory's,
    // and without a game scene the first screen-space canvas at the root of a loaded scene.
    static void SetUiSpaceCanvas(engine::Canvas* canvas);

    // The rows, in order from the top; the panel's template sets them.
    std::vector<KeywordHelperRow*> Rows() const;
    void SetRows(std::span<KeywordHelperRow* const> rows);
    // The object that opened the panel last, while it exists.
    engine::SceneObject* Creator() const;
    // Active and not on its way out.
    bool IsShown() const;

protected:
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    static engine::Canvas* UiSpaceCanvas();

    void Open(engine::SceneObject* creator);
    void Fill(std::span<const KeywordInfo> strings);
    void Close();
    // Makes the panel's rectangle hold its active rows.
    void FitToRows();
    // Against the right edge, clear of what it explains: its creator (a tooltip on the same
    // canvas) and a tutorial's message. Half way up where that is clear, else below or above
    // them, else left of the creator; where nothing is clear, as KeepClearOfTutorialMessage puts
    // it. Whole on the screen inside its margins in every case that is clear.
    void Place();
    // Half way up the right edge, unless a tutorial's message lies there: then above or below
    // it, whichever stays on the screen, so that the tip never covers the words it explains.
    void KeepClearOfTutorialMessage();
    // Slides the panel to the anchored x, unless it is already on its way there.
    void SlideTo(float x);

    static inline engine::Handle<KeywordHelper> _instance;
    static inline engine::Handle<engine::Canvas> _uiSpaceCanvas;

    std::vector<engine::Handle<KeywordHelperRow>> _rows;
    engine::Handle<engine::SceneObject> _creator;
    engine::TweenHandle _transitionTween;
    float _shownX = SHOWN_X;
    bool _isClosing = false;
};

} // namespace game
