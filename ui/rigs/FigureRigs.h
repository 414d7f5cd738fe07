#pragma once

#include "engine/skeleton/SkeletonLibrary.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class SceneObject;
class SkeletonGraphic;
} // namespace engine

namespace game
{

// The clip names the views play, by the kind of figure.
struct FigureAnimations
{
    // Monsters, minions and the companion; "active_end" exists but is never played.
    static const std::vector<std::string>& Monster();
    // Hero cards and hero bubbles.
    static const std::vector<std::string>& Hero();
    // The narrator's body clips (track 0) and face clips (track 1).
    static const std::vector<std::string>& NarratorBody();
    static const std::vector<std::string>& NarratorFace();
};

// A rig the game shows, with the clips and skins its views ask for.
struct RigUse
{
    std::string name;
    std::vector<std::string> animations;
    std::vector<std::string> skins;
    // Slots the views reach by name.
    std::vector<std::string> slots;
    // Animation events the views listen for.
    std::vector<std::string> events;
};

// The game's animated figures: rigs of our own in "skeletons/<name>.json" under the game data
// folder, each a skeleton in the engine's format plus a "parts" list that RigPainter paints
// into the rig's sprites. Rigs load on first use and are kept in one library for the run of
// the program, which the asset packs' figure templates draw from.
class FigureRigs
{
public:
    // Points the library at the game data folder (where "skeletons/" lies) and forgets what
    // was loaded from elsewhere.
    static void Install(const std::string& gameDataFolder);
    static engine::SkeletonLibrary& Library();

    // Reads and paints one rig; none, with the reason logged, when it is missing or broken.
    static std::optional<engine::SkeletonAsset> Load(const std::string& skeletonsFolder,
                                                     std::string_view name);

    // Adds a figure of the named rig to the object, with its initial skin (empty: the rig's
    // default). An unknown rig is logged and the graphic is left empty.
    static engine::SkeletonGraphic& AttachFigure(engine::SceneObject& object, std::string_view rig,
                                                 const std::string& skin = {});

    // Every rig the game shows, with what its views ask of it: the figures of monsters, minions,
    // the companion, heroes and the narrator, and the props of screens and effects (the intro,
    // its logo, the attack bubble, the tile glow, the spider, the victory and defeat props, the
    // mode cards and the journey map's unfold).
    static std::span<const RigUse> Uses();

    static constexpr std::string_view FOLDER = "skeletons";
    // The narrator's rig and the slot of the box lid's label that the box sequence hides.
    static constexpr std::string_view NARRATOR = "velkin";
    static constexpr std::string_view NARRATOR_LID_SLOT = "lid2";
};

} // namespace game
