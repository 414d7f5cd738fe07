#pragma once

#include "core/StackableUi.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace engine
{
class Button;
class RectMask;
class SceneManager;
class SceneObject;
class TextGraphic;
} // namespace engine

namespace game
{

class OkCancelBottomBar;
class SaveData;
class ShadeView;
class TemporaryScaler;
class Tile;
class TileView;

// The book of every tile a player can meet, in four tabs (enemies, items, abilities, special
// tiles) of nine tiles to a page. Tiles the profile has seen are drawn as they are and open
// the narrator's notes when tapped; the rest are dark silhouettes that tell nothing. The
// subtitle counts the tab's seen tiles. The arrow keys move a cursor over the page buttons and
// the tabs, and confirm presses what it points at.
class Encyclopedia final : public engine::Component, public StackableUi
{
public:
    static constexpr int TILES_PER_PAGE = 9;
    static constexpr const char* DEBOUNCE_KEY = "Encyclopedia";
    // Where the book starts its fall, above the screen.
    static constexpr float FALL_HEIGHT = 3000.0f;

    enum class Tab
    {
        Enemies,
        Items,
        Abilities,
        SpecialTiles,
    };
    static constexpr int TAB_COUNT = 4;

    // What the cursor can point at, left to right.
    enum class Control
    {
        PreviousPage,
        EnemiesTab,
        ItemsTab,
        AbilitiesTab,
        SpecialTilesTab,
        NextPage,
    };

    // Every monster of the catalogue the book does not leave out, by name.
    static std::vector<std::shared_ptr<Tile>> FindableMonsters();
    // Every curse, blessing and tile that cannot be replaced, of any kind, by name.
    static std::vector<std::shared_ptr<Tile>> FindableSpecialTiles();
    // Items, abilities, monsters and special tiles joined in that order: the measure of what a
    // profile has seen. A tile in two lists is there twice.
    static std::vector<std::shared_ptr<Tile>> AllFindableTiles();
    // How many entries of the list the profile has seen; none for no profile.
    static int CountSeen(const std::vector<std::shared_ptr<Tile>>& tiles, const SaveData* profile);

    // The book, filled and showing the enemies, not yet on screen; none when the template cannot
    // give one (the error is logged).
    static Encyclopedia* Create();
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);
    // The open book, if any.
    static Encyclopedia* Current();

    // Drops the book in and puts it on the "main" stack.
    Encyclopedia& Show();
    void BuildItemAndAbilityList();
    void SelectTab(Tab tab);
    void NextPage();
    void PreviousPage();
    // The page buttons and the subtitle, from the page and the tab's tiles.
    void Sync();
    // The page's tiles, fresh views of the tab's entries.
    void RenderGrid();
    void Dismiss();

    Tab SelectedTab() const { return _tab; }
    int Page() const { return _page; }
    const std::vector<std::shared_ptr<Tile>>& CurrentTiles() const { return currentTiles; }
    // The views on the page, in grid order.
    std::vector<TileView*> PageViews() const;
    Control Cursor() const { return _cursor; }
    engine::TextGraphic* Title() const;
    engine::TextGraphic* Subtitle() const;
    engine::Button* PreviousButton() const;
    engine::Button* NextButton() const;
    engine::Button* TabButton(Tab tab) const;
    OkCancelBottomBar* BottomBar() const;

    void OnDismiss() override { Dismiss(); }
    void OnGainFocus() override;
    void OnLoseFocus() override;
    bool IsDismissable() override { return true; }
    bool PopAutomaticallyOnDismiss() override { return true; }
    engine::SceneObject* GetGameObject() override { return &Object(); }
    void OnKeyPress(engine::KeyCode keyCode) override;

    std::function<void()> onDismiss;

protected:
    void OnCreate() override;

private:
    void Wire();
    void CleanGrid();
    // The monsters' figures on the page twice as large, clipped to their cards, and back.
    static engine::Routine EnlargeMonsterArt(engine::Handle<Encyclopedia> self);
    void ShrinkMonsterArt();
    void ProcessTileView(TileView& view);
    void OpenNotes(TileView& view);
    void TintTabs();
    void MoveCursor(int step);
    void SyncCursor();
    void Press(Control control);
    bool IsShown(Control control) const;
    void ScaleParts(float scale);

    engine::Vec3 originalTitlePosition{};
    engine::Handle<engine::TextGraphic> title;
    engine::Handle<engine::TextGraphic> subtitle;
    engine::Handle<engine::Button> previousButton;
    engine::Handle<engine::Button> nextButton;
    std::array<engine::Handle<engine::Button>, TAB_COUNT> tabs;
    engine::Handle<engine::SceneObject> tileGrid;
    engine::Handle<engine::SceneObject> cursorFrame;
    engine::Handle<ShadeView> shadeView;
    engine::Handle<OkCancelBottomBar> okCancelBottomBar;
    std::vector<std::shared_ptr<Tile>> currentTiles;
    // The fresh tiles drawn on the page, in grid order.
    std::vector<std::shared_ptr<Tile>> _shown;
    struct EnlargedFigure
    {
        engine::Handle<TemporaryScaler> scaler;
        engine::Handle<engine::RectMask> clip;
        engine::Handle<engine::SceneObject> drawn;
        engine::Vec3 drawnAt;
        // The figure's root goes into the picture window while enlarged, and back after.
        engine::Handle<engine::SceneObject> root;
        engine::Handle<engine::SceneObject> holder;
        engine::Vec3 rootAt;
        std::size_t rootIndex = 0;
    };
    std::vector<EnlargedFigure> _monsterArt;
    engine::RoutineHandle _enlarging;
    int _page = 0;
    Tab _tab = Tab::Enemies;
    Control _cursor = Control::EnemiesTab;
    bool _isOpen = false;
    std::vector<std::shared_ptr<Tile>> _items;
    std::vector<std::shared_ptr<Tile>> _abilities;
};

} // namespace game
