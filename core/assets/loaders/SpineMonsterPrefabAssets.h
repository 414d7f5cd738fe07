#pragma once

#include "core/assets/AssetName.h"
#include "core/assets/BaseAssetLoader.h"

#include <span>
#include <string_view>

namespace game
{

// The names in the "spinemonsters" pack: the animated figures of monsters, bosses and minions. A
// name is read through this class's constants and made or read through its loader in Assets.
class SkeletalMonsterAssets final : public BaseAssetLoader
{
public:
    std::string_view BUNDLE_KEY() const override { return "spinemonsters"; }

    static constexpr const char* SKELETAL_MONSTERS_GOBLOID = "gobloid-prefab";
    static constexpr const char* SKELETAL_MONSTERS_SKELETON = "skeleton-prefab";
    static constexpr const char* MinionSkeleton = "minion-skeleton";
    static constexpr const char* MinionAncientSkeleton = "minion-ancient-skeleton";
    static constexpr const char* MinionGolem = "minion-trashgolem";
    static constexpr const char* MinionTreant = "minion-treant";
    static constexpr const char* SKELETAL_MONSTERS_NUKADOG = "nukedog-prefab";
    static constexpr const char* SKELETAL_MONSTERS_BEAR = "bear-prefab";
    static constexpr const char* SKELETAL_MONSTERS_COOLTIST = "cooltist-prefab";
    static constexpr const char* SKELETAL_MONSTERS_HARPY = "harpy-prefab";
    static constexpr const char* SKELETAL_MONSTERS_GHOSTKING = "ghostking-prefab";
    static constexpr const char* PIRATE = "pirate-prefab";
    static constexpr const char* SLIME = "slime-prefab";
    static constexpr const char* VIKING = "viking-prefab";
    static constexpr const char* ROYAL_GUARD = "royalguard-prefab";
    static constexpr const char* TRICKSTER = "trickster-prefab";
    static constexpr const char* PEASANT = "peasant-prefab";
    static constexpr const char* JACKAL = "jackal-prefab";
    static constexpr const char* BIKER = "biker-prefab";
    static constexpr const char* ELMER = "elmer-prefab";
    static constexpr const char* PIRATE_GIRL = "bullgur-prefab";
    static constexpr const char* COLLECTOR = "collector-prefab";
    static constexpr const char* SWAMPALINA = "swampalina-prefab";
    static constexpr const char* ITCHITAH = "itchitah-prefab";
    static constexpr const char* VODUVAVO = "voduvavo-prefab";
    static constexpr const char* AUTOMATON = "automaton-prefab";
    static constexpr const char* DRUID = "druid-prefab";
    static constexpr const char* TRASH_GOLEM = "trashgolem-prefab";
    static constexpr const char* Dragon = "dragon-prefab";
    static constexpr const char* ElfGangster = "elf-gangster";
    static constexpr const char* Zevevuz = "zevevuz";
    static constexpr const char* ZevevuzMinion = "zevevuz-minion";
    static constexpr const char* CardosoFigure = "cardoso-prefab";
    static constexpr const char* Vido = "vido-prefab";

    // Every name above with its field and kind, in field order.
    static std::span<const AssetName> Names();
};

} // namespace game
