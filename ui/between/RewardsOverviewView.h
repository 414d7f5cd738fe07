#pragma once

#include "core/StackableUi.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace engine
{
class SceneManager;
class RectMask;
class SceneObject;
class TextLabel;
} // namespace engine

namespace game
{

class NextDungeonPreviewView;
class OkCancelBottomBar;
class RewardsOverviewModel;
class ShadeView;
class TemporaryScaler;
class Tile;
class Trait;

// The rewards of the dungeon just cleared: a treasure widget previewing the cards of the next
// pending treasure and a perk widget previewing the perks of the next pending perk choice, each
// shown while its kind has something pending and titled with the count when more than one is.
// A click on a widget opens that reward; the overview hides under the reward's screen, comes
// back with fresh previews and closes itself when nothing is pending. It never closes on the
// player's request.
class RewardsOverviewView final : public engine::Component, public StackableUi
{
public:
    static constexpr float PREVIEW_CARD_SCALE = 0.5f;
    static constexpr float PREVIEW_STICKER_SCALE = 1.0f;

    static RewardsOverviewView* Create();
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);
    static RewardsOverviewView* Current();

    RewardsOverviewView& Show(RewardsOverviewModel& model);
    void Sync();
    // The hero deck in the deck box over the overview; a second press within a second is
    // dropped.
    void ShowDeck();
    OkCancelBottomBar* Bar() const;
    // The next dungeon's monsters inside the overview.
    NextDungeonPreviewView* Preview() const;
    void Dismiss();

    void OnDismiss() override { Dismiss(); }
    void OnGainFocus() override;
    void OnLoseFocus() override;
    bool IsDismissable() override { return false; }
    bool PopAutomaticallyOnDismiss() override { return false; }
    engine::SceneObject* GetGameObject() override { return &Object(); }
    void OnKeyPress(engine::KeyCode /*keyCode*/) override {}

    engine::Handle<engine::SceneObject> TreasureWidget;
    engine::Handle<engine::SceneObject> PerkWidget;
    engine::Handle<engine::TextLabel> TreasureTitle;
    engine::Handle<engine::TextLabel> PerkTitle;
    engine::Handle<engine::SceneObject> TileContainer;
    engine::Handle<engine::SceneObject> PerkContainer;
    engine::Handle<engine::SceneObject> PreviewAnchor;

    // How much larger the preview's monster figures are drawn on their cards.
    static constexpr float MONSTER_ART_SCALE = 2.0f;
    // The scalers on the preview's monster figures while the overview shows them.
    std::size_t MonsterScalerCount() const { return _monsterArt.size(); }

private:
    // One figure of the preview drawn larger: where it stood before, to be put back.
    struct EnlargedFigure
    {
        engine::Handle<TemporaryScaler> scaler;
        engine::Handle<engine::RectMask> clip;
        engine::Handle<engine::SceneObject> drawn;
        engine::Vec3 drawnAt;
    };

    void ClearPreviews();
    void Close();
    // A frame after the preview is built, every monster figure in it is drawn twice as large,
    // centred on its card's picture window and clipped to its card; Shrink puts each back.
    engine::Routine EnlargePreviewMonsters();
    void ShrinkPreviewMonsters();

    static inline engine::Handle<RewardsOverviewView> _current;
    RewardsOverviewModel* _model = nullptr;
    std::vector<std::shared_ptr<Tile>> _previewTiles;
    std::vector<std::shared_ptr<Trait>> _previewPerks;
    std::vector<engine::Handle<engine::SceneObject>> _stickers;
    engine::Handle<ShadeView> _shade;
    engine::Handle<OkCancelBottomBar> _okOrDeckBar;
    engine::Handle<NextDungeonPreviewView> _preview;
    std::vector<EnlargedFigure> _monsterArt;
    engine::RoutineHandle _enlarging;
    bool _isOpen = false;
};

} // namespace game
