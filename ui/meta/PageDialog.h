#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/audio/AudioTypes.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/PointerEvents.h"

#include <string>
#include <vector>

namespace engine
{
class AssetCatalog;
class SceneManager;
class SceneObject;
} // namespace engine

namespace game
{

// The narrator's speech panel: a speaker's name over a text the player pages through by
// clicking anywhere on the panel, with one voice line per page. There is one panel, made on
// first use and kept for the next monologue.
class StandaloneDialog final : public engine::Component, public engine::IPointerClickHandler
{
public:
    static constexpr double FADE_SECONDS = 0.5;

    // The one panel, on the interface canvas; none, with the error logged, without its template.
    static StandaloneDialog* Instance();
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);
    static void Register(engine::AssetCatalog& catalog);

    // One page without a voice.
    static void Show(const std::string& speakerName, const std::string& content);
    // The pages and their voices, page 0 up and its line playing. A page without a voice path
    // (an empty one, or none given for it) is read in silence.
    static void Show(const std::string& speakerName, std::vector<std::string> content,
                     std::vector<std::string> velkinVo);
    // Shows the pages and ends in the frame after the last one has been clicked away; at once
    // when there is nothing to show.
    static engine::Routine StartShow(std::string speakerName, std::vector<std::string> content,
                                     std::vector<std::string> velkinVo);

    void Sync();
    void FadeInText();
    // Cuts the page's line and moves one page on; past the last, the panel goes.
    void OnPointerClick(const engine::PointerEventData& event) override;

    engine::Handle<engine::TextLabel> DialogText;
    engine::Handle<engine::TextLabel> SpeakerName;
    int CurrentContentIndex = 0;
    std::vector<std::string> Content;
    std::vector<std::string> velkinVo;
    bool IsBlocking = false;

    // The line of the page shown, the zero handle while none plays.
    engine::EventInstance CurrentVoice() const { return _currentVo; }

private:
    void PlayPageVoice();

    engine::EventInstance _currentVo;
};

// The end of a run on screen tells its monologues on the page dialog; everything else of the
// run's end stays with the screens installed before.
struct PageDialogs
{
    static void Install();
    static void Uninstall();
};

} // namespace game
