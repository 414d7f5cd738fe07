#pragma once

#include "core/StackableUi.h"
#include "core/View.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/audio/AudioTypes.h"
#include "engine/ui/PointerEvents.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class CanvasGroup;
class Image;
class RichTextLabel;
class SceneManager;
class SceneObject;
class TextGraphic;
} // namespace engine

namespace game
{

class Effect;
class OkCancelBottomBar;
class Processor;
class ShadeView;
class Trait;

// A perk's sticker: its icon on its colour, gone black while the perk cannot act. It stays
// upright whatever its layout does.
class TraitStickerView final : public View
{
public:
    static constexpr float SIZE = 100.0f;

    // A sticker from the traits pack's "trait-sticker", reused when one is free.
    static TraitStickerView* Create();
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    Trait* GetTrait() const;
    void Attach(ViewModel* data) override;
    void Sync() override;

    engine::Handle<engine::Image> TintableBackground;
    engine::Handle<engine::Image> Icon;
    engine::Handle<engine::Image> StickerFrame;

protected:
    void OnStart() override;
    void OnLateUpdate() override;
};

// One perk in the detail list: its sticker, fresh, its name and its description.
class PerkDetailRow final : public engine::Component
{
public:
    static constexpr float HEIGHT = 160.0f;
    static constexpr float STICKER_SCALE = 0.35f;
    // How much of the row's height the sticker's stamp fills.
    static constexpr float STAMP_FILL = 0.7f;

    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);
    void Sync(const Trait& trait);
    void Recycle();

    engine::Handle<engine::TextGraphic> Name;
    engine::Handle<engine::RichTextLabel> Description;
    engine::Handle<engine::SceneObject> StampAnchor;

private:
    // The fresh perk the sticker shows, kept while it shows it.
    std::shared_ptr<Trait> _shown;
};

// The list of every perk of the hero, over a shade, closed by its bar or the cancel key.
class PerkDetailScreen final : public engine::Component, public StackableUi
{
public:
    static constexpr double FADE_SECONDS = 0.1;
    static constexpr float CONTENT_FACTOR = 0.8f;
    static constexpr const char* DISMISS_KEY = "dismissPerkDetail";

    static PerkDetailScreen* Create();
    static PerkDetailScreen* Instance();
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    PerkDetailScreen& Show();
    void Dismiss();
    void Recycle();

    void OnDismiss() override { Dismiss(); }
    void OnGainFocus() override;
    void OnLoseFocus() override;
    bool IsDismissable() override { return true; }
    bool PopAutomaticallyOnDismiss() override { return true; }
    engine::SceneObject* GetGameObject() override { return &Object(); }
    void OnKeyPress(engine::KeyCode /*keyCode*/) override {}

    std::vector<PerkDetailRow*> ShownRows() const;
    bool IsOpen() const { return _isOpen; }

    engine::Handle<engine::CanvasGroup> Group;
    engine::Handle<engine::SceneObject> Rows;
    engine::Handle<engine::SceneObject> Content;

protected:
    void OnDestroy() override;

private:
    static inline engine::Handle<PerkDetailScreen> _instance;
    engine::Handle<ShadeView> _shade;
    engine::Handle<OkCancelBottomBar> _okCancelBottomBar;
    bool _restorePerkBar = false;
    bool _restoreTopBar = false;
    // The dungeon's ambience held down while the screen is open.
    engine::EventInstance _duckAmbience{};
    bool _isOpen = false;
};

// The strip of the hero's perks shown during battles; a tap opens the perk details.
class PerkBar final : public engine::Component, public engine::IPointerClickHandler
{
public:
    static constexpr float X = 33.0f;
    static constexpr float BELOW_TOP_MARGIN = 234.0f;
    static constexpr float STICKER_GAP = 12.0f;

    static PerkBar* Instance();
    static engine::SceneObject& Build(engine::SceneManager& scenes);
    // Shown only while the run's hero has a perk.
    static void Show();
    static void Hide();
    static bool IsVisible();

    void OnPointerClick(const engine::PointerEventData& event) override;
    std::size_t StickerCount() const { return _stickers.size(); }

protected:
    void OnDestroy() override;

private:
    void FillStickers(const std::vector<std::shared_ptr<Trait>>& perks);

    static inline engine::Handle<PerkBar> _instance;
    std::vector<engine::Handle<TraitStickerView>> _stickers;
};

// On a board sticker: a tap opens the perk details, unless the dungeon is over.
class ShowPerkListWhenTapped final : public engine::Component, public engine::IPointerClickHandler
{
public:
    void OnPointerClick(const engine::PointerEventData& event) override;
};

// On a board sticker, with a mouse: pointing at it shows its perk in the tooltip.
class PerkTooltipBehavior final : public engine::Component,
                                  public engine::IPointerEnterHandler,
                                  public engine::IPointerExitHandler
{
public:
    static constexpr double HOVER_SECONDS = 99.0;

    void OnPointerEnter(const engine::PointerEventData& event) override;
    void OnPointerExit(const engine::PointerEventData& event) override;
};

// The board's row of perk stickers, one per perk of the dungeon's hero, lined up above the box:
// a tap opens the perk list, pointing at one shows its perk in the tooltip. The row is rebuilt
// on every board sync; the perk effects find their sticker here to flash it.
struct BoardPerkStickers
{
    // A board sticker beside the tiles, in world units.
    static constexpr float SCALE = 1.5f;
    static constexpr float SPACING = 24.0f;
    static constexpr float GROW_OVERSHOOT = 1.7f;

    static void Fill(engine::SceneObject& root, const std::vector<std::shared_ptr<Trait>>& perks);
    // The first sticker, in row order, whose perk has an effect and the id; none if no perk has.
    static TraitStickerView* ById(const engine::SceneObject& root, std::string_view id);
    static TraitStickerView* ByEffect(const engine::SceneObject& root, const Effect* effect);
    static TraitStickerView* ByProcessor(const engine::SceneObject& root,
                                         const Processor* processor);

    // What the perk effects ask of the board's row; nothing happens without a board.
    static bool Has(std::string_view id);
    // The sticker's object for the perk's id; none without a board or a sticker.
    static engine::SceneObject* ObjectOf(std::string_view id);
    // The sticker's object of the perk with that effect, or that processor; none without.
    static engine::SceneObject* ObjectOf(const Effect* effect);
    static engine::SceneObject* ObjectOf(const Processor* processor);
    static void ShowFxAt(std::string_view id, const std::string& fx);
    static void SyncAfter(const std::string& id, float realSeconds);
    static void Grow(const Trait& perk, float seconds);
};

} // namespace game
