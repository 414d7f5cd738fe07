#pragma once

#include "presenters/PresenterSlot.h"

#include <string>

namespace engine
{
class SceneObject;
}

namespace game
{

class DraftScreen;
class Minion;
class Processor;
class Tile;
class Trait;
class Unit;

// What the draft, perk, minion and companion effects show beyond the common action views: the
// draft screen and the perk choice, the perk stickers on the board, a minion card bound to its
// fighting copy, companion skins and floating words. The dungeon views install theirs; until
// then (and headless) nothing is drawn, and a draft screen simply waits for a confirmation.
class MinionViews
{
public:
    using Slot = PresenterSlot<MinionViews>;
    static MinionViews& Get() { return Slot::Get(); }

    virtual ~MinionViews() = default;

    // The draft screen is up with its tiles; the views call DraftScreen::Confirm when the
    // player confirms one. The screen outlives the call until it is confirmed.
    virtual void ShowDraft(DraftScreen& screen) = 0;
    virtual void HideDraft(DraftScreen& screen) = 0;
    virtual void HideTopBar() = 0;
    virtual void ShowTopBar() = 0;

    // Whether the board shows a sticker for the perk.
    virtual bool HasPerkSticker(const std::string& perkId) = 0;
    virtual void ShowFxAtPerkSticker(const std::string& perkId, const std::string& fx) = 0;
    // The sticker's object, where the cards the perk brings fly from; none without a sticker.
    virtual engine::SceneObject* PerkStickerObject(const std::string& perkId) = 0;
    // The same for the perk that the processor belongs to.
    virtual engine::SceneObject* ProcessorStickerObject(const Processor* perk) = 0;
    // Re-reads the sticker after that many seconds of real time.
    virtual void SyncPerkStickerAfter(const std::string& perkId, float realSeconds) = 0;
    // The new perk's sticker grows from nothing to full size with an out-back ease.
    virtual void GrowPerkSticker(Trait& perk, float seconds) = 0;

    // The belt card of a minion shows the fighting copy's numbers.
    virtual void BindMinionCard(Tile& beltTile, Minion& fighter) = 0;
    // The fighting copy's card stands where the battle screen's hero card stands, at that scale.
    virtual void ShowFighterAtHeroCard(Minion& fighter, float scale) = 0;
    // A copy that stops fighting leaves the battle screen.
    virtual void HideFighter(Minion& fighter) = 0;
    // The copy gives its own card back (the belt card shows it from now on).
    virtual void ReleaseFighterCard(Minion& fighter) = 0;
    virtual void SetSkin(Minion& minion, const std::string& skin) = 0;
    // A word floating up over the unit's view, or over the middle of the screen for none.
    virtual void FloatText(const std::string& text, int size, Unit* over) = 0;
    // A visual effect at the middle of the screen.
    virtual void ShowFxAtOrigin(const std::string& fx) = 0;
};

template <> MinionViews& PresenterSlot<MinionViews>::Headless();

} // namespace game
