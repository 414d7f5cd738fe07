#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace engine
{
class Button;
class Dropdown;
class InputField;
class SceneManager;
class SceneObject;
} // namespace engine

namespace game
{

// The debug panel: spawn any tile into a board cell or onto the deck, set the journey's next
// dungeon, give the hero a perk, step the dungeon music, max out the profile, and open the
// screens that nothing else in the game opens. The panel stays on top of everything until its
// close button; its texts are for developers and are not translated.
class DebugDialog final : public engine::Component
{
public:
    static constexpr std::size_t GRID_CELLS = 9;
    static constexpr int MAX_OUT_XP = 9999;

    // The panel's one instance, made on first use and handed out again while it is open (none,
    // logged, without its template).
    static DebugDialog* Create();
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    // The ids in their order that contain the filter, ignoring case; every id without one.
    static std::vector<std::string> Filter(const std::vector<std::string>& ids,
                                           const std::string& filter);

    // Hides the top bar and puts the panel on top of the interface.
    void Show();
    void Close();

    void PopulateDropdown(const std::string& filter);
    void PopulateDungeonDropdown(const std::string& filter);
    void PopulatePerkList(const std::string& filter);

    // The panel's actions, as its buttons run them; each does nothing without what it acts on.
    void AddToTopOfDeck();
    void SpawnInCell(int cell);
    void SetCurrentDungeon();
    void AddPerk();
    static void MaxOutProfile();

    engine::Handle<engine::Button> CloseButton;
    engine::Handle<engine::Dropdown> SpawnDropdown;
    engine::Handle<engine::InputField> SpawnInput;
    engine::Handle<engine::SceneObject> SpawnGrid;
    std::array<engine::Handle<engine::Button>, GRID_CELLS> GridButtons;
    engine::Handle<engine::Button> AddToTopOfDeckButton;
    engine::Handle<engine::Dropdown> DungeonDropdown;
    engine::Handle<engine::InputField> DungeonNameFilter;
    engine::Handle<engine::Button> SetCurrentDungeonButton;
    engine::Handle<engine::Dropdown> PerkDropdown;
    engine::Handle<engine::InputField> PerkFilter;
    engine::Handle<engine::Button> AddPerkButton;
    engine::Handle<engine::Button> NextDungeonTrackButton;
    engine::Handle<engine::Button> EndDungeonTrackButton;
    engine::Handle<engine::Button> MaxOutSave;
    // One button per screen that only this panel opens, in the order of UnopenedScreens.
    std::vector<engine::Handle<engine::Button>> ScreenButtons;

private:
    void SetupGridButtons();
    void Wire();

    bool _isWired = false;
    static inline engine::Handle<DebugDialog> _open;
};

} // namespace game
