#pragma once

#include "engine/Math.h"
#include "engine/Routine.h"
#include "presenters/PresenterSlot.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <utility>

namespace engine
{
class SceneObject;
}

namespace game
{

class DailyChallenge;
class DungeonState;

// The narrator's moves around a dungeon and a run: presenting the board when a dungeon begins,
// putting the board box away when it ends, opening his coat for the hero selection, and
// bringing the camera back to its place. This base is the headless narrator, which presents
// nothing and finishes at once.
class NarratorStage
{
public:
    using Slot = PresenterSlot<NarratorStage>;
    static NarratorStage& Get() { return Slot::Get(); }

    // The coat's lining has one sleeve per place of the hero roster; sleeve i holds the card of
    // roster position i.
    static constexpr std::size_t SLEEVE_COUNT = 6;

    // The hero selection, which lives above this folder, installs how it is opened once the coat
    // is open: it hangs its cards on the sleeves and takes the run modifier (none for a standard
    // run). Until one is installed the coat opens on nothing.
    using HeroSelectionOpener = std::function<void(const DailyChallenge* customMods)>;
    static void SetHeroSelectionOpener(HeroSelectionOpener opener)
    {
        HeroSelection() = std::move(opener);
    }
    static void OpenHeroSelection(const DailyChallenge* customMods)
    {
        if (const HeroSelectionOpener& open = HeroSelection())
        {
            open(customMods);
        }
    }

    // The narrator installs his comments on a dungeon's play; every dungeon start adds them to
    // its dungeon-wide effects, after the rest. Until installed a dungeon gets none.
    using DungeonVoiceLineInstaller = std::function<void(DungeonState&)>;
    static void SetDungeonVoiceLineInstaller(DungeonVoiceLineInstaller installer)
    {
        DungeonVoiceLines() = std::move(installer);
    }
    static void AddDungeonVoiceLines(DungeonState& dungeon)
    {
        if (const DungeonVoiceLineInstaller& install = DungeonVoiceLines())
        {
            install(dungeon);
        }
    }

    virtual ~NarratorStage() = default;

    // presented runs when the narrator has finished presenting the board.
    virtual void PresentBoard(const std::function<void()>& presented) = 0;
    // Puts the box away without waiting for it; HideBox is the same as a routine that ends once
    // the box is gone (the board scaled away, the narrator idle).
    virtual void HideBoardBox(bool showAnimation) = 0;
    virtual engine::Routine HideBox(bool showAnimation) = 0;
    virtual void ResetCameraView() = 0;
    // The camera's zoom back to the standard size, leaving its position.
    virtual void ResetCameraZoom() = 0;
    // The narrator opens his coat, the hero selection opens on its sleeves, and the camera
    // swings onto him; opened runs once all of it has arrived. The headless narrator opens the
    // selection and reports at once.
    virtual void OpenCoatOnHeroSelection(const DailyChallenge* customMods,
                                         const std::function<void()>& opened) = 0;
    // The coat closes and the zoom goes back to the standard size.
    virtual void CloseCoat() = 0;
    // Portrait only: the camera pulls back for the run's start.
    virtual void PullCameraBackForRunStart() = 0;

    // The object a hero card hangs from (parent the card under it at local zero), for sleeves 0
    // to SLEEVE_COUNT - 1; none headless or for any other index.
    virtual engine::SceneObject* SleeveAnchor(std::size_t sleeve) const = 0;
    // Where the sleeve is on the screen, in pixels from the top left; none headless, where the
    // selection lays its cards out in a row of its own.
    virtual std::optional<engine::Vec2> SleeveScreenPosition(std::size_t sleeve) const = 0;

private:
    static DungeonVoiceLineInstaller& DungeonVoiceLines()
    {
        static DungeonVoiceLineInstaller installer;
        return installer;
    }
    static HeroSelectionOpener& HeroSelection()
    {
        static HeroSelectionOpener opener;
        return opener;
    }
};

template <> NarratorStage& PresenterSlot<NarratorStage>::Headless();

} // namespace game
