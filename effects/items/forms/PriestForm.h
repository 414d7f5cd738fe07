#pragma once

#include <memory>
#include <string>
#include <vector>

namespace game
{

class Effect;
class Tile;

// One of the priest's two forms, and what her changes of form share: unless the dungeon's hero
// already holds the form's perk, the narrator is hushed, the hero takes the form's card and
// bubble looks, the views show the change, and the steps run in order with the changing
// effect's tile (the broadcast before, the perk swap, the sound, the broadcast after).
struct PriestForm
{
    static constexpr float NARRATOR_SILENCE_SECONDS = 1.0f;

    // The form's perk, which the hero holds while in it, and the other form's, swapped out.
    std::string perkId;
    std::string otherPerkId;
    std::string sound;
    std::string cardLook;
    std::string bubbleLook;
    std::string effectsAsset;

    // The four steps of a change into this form.
    std::vector<std::shared_ptr<Effect>> MakeSteps() const;
    void ChangeInto(Tile* tile, const std::vector<std::shared_ptr<Effect>>& steps) const;
    // The narrator's line for taking a tile would clash with the change: he is hushed when the
    // tile about to be taken is the changing effect's own.
    static void HushForOwnTile(const Tile* ownTile, const Tile* acquiredTile);
};

} // namespace game
