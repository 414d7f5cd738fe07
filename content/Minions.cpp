// The minions that abilities and items summon by id: the trash golem, the skeleton and the
// ancient skeleton.

#include "audio/Sounds.h"
#include "content/CatalogueTables.h"
#include "core/Stat.h"
#include "core/assets/loaders/SpineMonsterPrefabAssets.h"
#include "effects/base/triggers/WhenTileDiscarded.h"
#include "effects/items/healing/HealTarget.h"
#include "effects/items/minions/BaseMinion.h"
#include "model/Minion.h"
#include "text/StringResource.h"
#include "text/strings/Monsters.h"

#include <array>
#include <memory>
#include <string>

namespace game
{
namespace
{

using Texts = StringResource::Monsters;

constexpr int GOLEM_HP = 8;
constexpr int GOLEM_ATTACK = 3;
constexpr int GOLEM_DISCARD_HEAL = 2;
constexpr int SKELETON_HP = 4;
constexpr int SKELETON_ATTACK = 2;
constexpr int ANCIENT_SKELETON_HP = 6;
constexpr int ANCIENT_SKELETON_ATTACK = 3;

std::shared_ptr<Minion> MinionOf(const char* id, int hp, int attack)
{
    auto minion = std::make_shared<Minion>();
    minion->Id = id;
    minion->Hp = std::make_unique<Stat>(hp);
    minion->Attack = attack;
    minion->AddEffect(std::make_shared<BaseMinion>());
    return minion;
}

// Both skeletons show their current hit points and attack in their text.
std::shared_ptr<Minion> SkeletonOf(const char* id, int hp, int attack, const std::string& skin)
{
    std::shared_ptr<Minion> skeleton = MinionOf(id, hp, attack);
    skeleton->SkeletalAsset = SkeletalMonsterAssets::MinionSkeleton;
    skeleton->Skin = skin;
    skeleton->DescribesLiveStats = true;
    skeleton->AttackSfx = Sounds::SKELETON_SFX_ATK_BASIC;
    skeleton->HurtVo = Sounds::SKELETON_VO_HURT;
    skeleton->DeathVo = Sounds::SKELETON_VO_DEATH;
    skeleton->AttackTypeForSfx = AttackType::Sharp;
    skeleton->BodyTypeForSfx = BodyType::Hard;
    return skeleton;
}

struct MinionBuilders
{
    static std::shared_ptr<Tile> MinionGolem()
    {
        std::shared_ptr<Minion> golem = MinionOf("MinionGolem", GOLEM_HP, GOLEM_ATTACK);
        golem->Name = Texts::MinionTrashGolem;
        golem->Description = StringResource::Format(Texts::MinionTrashGolemDescription,
                                                    GOLEM_ATTACK, GOLEM_HP, GOLEM_DISCARD_HEAL);
        golem->SkeletalAsset = SkeletalMonsterAssets::MinionGolem;
        golem->CustomEquipSound = Sounds::EQUIP_TRASHGOLEM;
        golem->AttackSfx = Sounds::TRASHGOLEM_SFX_ATK_BASIC;
        golem->AttackVo = Sounds::TRASHGOLEM_VO_ATK;
        golem->HurtVo = Sounds::TRASHGOLEM_VO_HURT;
        golem->DeathVo = Sounds::TRASHGOLEM_VO_DEATH;
        golem->AttackTypeForSfx = AttackType::Blunt;
        golem->BodyTypeForSfx = BodyType::Slime;
        golem->AddEffect(std::make_shared<WhenTileDiscarded>(
            std::make_shared<HealTarget>(GOLEM_DISCARD_HEAL, golem.get())));
        return golem;
    }

    static std::shared_ptr<Tile> MinionSkeleton()
    {
        std::shared_ptr<Minion> skeleton =
            SkeletonOf("MinionSkeleton", SKELETON_HP, SKELETON_ATTACK, "skeleton1");
        skeleton->Name = Texts::MINION_SKELETON;
        skeleton->Description = Texts::MINION_SKELETON_DESCRIPTION;
        skeleton->CustomEquipSound = Sounds::EQUIP_SKELETON;
        skeleton->AttackVo = Sounds::SKELETON_VO_ATK;
        return skeleton;
    }

    static std::shared_ptr<Tile> MinionAncientSkeleton()
    {
        std::shared_ptr<Minion> skeleton = SkeletonOf("MinionAncientSkeleton", ANCIENT_SKELETON_HP,
                                                      ANCIENT_SKELETON_ATTACK, "skeleton2");
        skeleton->Name = Texts::MINION_ANCIENT_SKELETON;
        skeleton->Description = Texts::MINION_ANCIENT_SKELETON_DESCRIPTION;
        return skeleton;
    }
};

} // namespace

std::span<const TileBuilderEntry> MinionTable()
{
    using B = MinionBuilders;
    static constexpr std::array<TileBuilderEntry, 3> TABLE{{
        {"MinionGolem", &B::MinionGolem},
        {"MinionSkeleton", &B::MinionSkeleton},
        {"MinionAncientSkeleton", &B::MinionAncientSkeleton},
    }};
    return TABLE;
}

} // namespace game
