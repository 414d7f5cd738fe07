#pragma once

#include "presenters/PresenterSlot.h"

#include <string>

namespace game
{

class DraftScreen;
class Minion;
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
    virtual void ShowDraft(DraftScreen& /*screen*/) {}
    virtual void HideDraft(DraftScreen& /*screen*/) {}
    virtual void HideTopBar() {}
    virtual void ShowTopBar() {}
    // The perk choice over the dungeon; the views hand the chosen perk to ChoosePerk::TakePerk.
    virtual void ShowPerkChoice() {}

    // Whether the board shows a sticker for the perk.
    virtual bool HasPerkSticker(const std::string& /*perkId*/) { return false; }
    virtual void ShowFxAtPerkSticker(const std::string& /*perkId*/, const std::string& /*fx*/) {}
    // Re-reads the sticker after that many seconds of real time.
    virtual void SyncPerkStickerAfter(const std::string& /*perkId*/, float /*realSeconds*/) {}
    // The new perk's sticker grows from nothing to full size with an out-back ease.
    virtual void GrowPerkSticker(Trait& /*perk*/, float /*seconds*/) {}

    // The belt card of a minion shows the fighting copy's numbers.
    virtual void BindMinionCard(Tile& /*beltTile*/, Minion& /*fighter*/) {}
    virtual void SetSkin(Minion& /*minion*/, const std::string& /*skin*/) {}
    // A word floating up over the unit's view, or over the middle of the screen for none.
    virtual void FloatText(const std::string& /*text*/, int /*size*/, Unit* /*over*/) {}
    // A visual effect at the middle of the screen.
    virtual void ShowFxAtOrigin(const std::string& /*fx*/) {}
};

} // namespace game
