// The monsters that are not bosses, one builder per monster named after its id, in catalogue
// order, with their table at the end.

#include "audio/AttackImpactSound.h"
#include "audio/Sounds.h"
#include "content/CatalogueTables.h"
#include "content/MonsterBuilder.h"
#include "core/assets/loaders/SpineMonsterPrefabAssets.h"
#include "effects/abilities/modifiers/ModifyGoldFromDefeatingEnemies.h"
#include "effects/abilities/monsters/Cleric.h"
#include "effects/abilities/monsters/Defender.h"
#include "effects/abilities/monsters/DestroyWhenArmorGone.h"
#include "effects/abilities/monsters/Enrage.h"
#include "effects/abilities/monsters/Flying.h"
#include "effects/abilities/monsters/Harpy.h"
#include "effects/abilities/monsters/PackBonus.h"
#include "effects/abilities/monsters/PutTileInHandOnDeath.h"
#include "effects/abilities/monsters/Rascal.h"
#include "effects/abilities/monsters/Stealth.h"
#include "effects/abilities/monsters/TownGuard.h"
#include "effects/abilities/monsters/TrashGolem.h"
#include "effects/items/belt/CantEquipOtherItemsOfType.h"
#include "model/AttackDetail.h"
#include "model/ItemType.h"
#include "model/Tile.h"
#include "text/strings/Errors.h"
#include "text/strings/MonsterAttacks.h"
#include "text/strings/Monsters.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace game
{
namespace
{

using Texts = StringResource::Monsters;
using AttackNames = StringResource::MonsterAttacks;
using Figures = SkeletalMonsterAssets;
using D = AttackDetail;

constexpr int ANCIENT_SKELETON_ARMOR = 2;
constexpr int CLERIC_ARMOR_GIFT = 3;
constexpr int TRASH_GOLEM_EXTRA_GOLD = 1;
constexpr int SELF_DESTRUCT_DAMAGE = -99;

// Named after the ids, so they live apart from the trait classes that share some of the names.
namespace builders
{

std::shared_ptr<Tile> Knave()
{
    return MonsterBuilder("Knave")
        .Texts(Texts::WASTELAND_THUG, Texts::WASTELAND_THUG_FLAVOR, Texts::WASTELAND_THUG_POWER)
        .Hp(9)
        .Figure(Figures::ElfGangster)
        .Impact(AttackType::Sharp, BodyType::Flesh)
        .Sounds(Sounds::KNAVE_SFX_ATK_BASIC, Sounds::KNAVE_VO_ATK, Sounds::KNAVE_VO_HURT,
                Sounds::KNAVE_VO_DEATH)
        .AddAttack(AttackNames::RAVAGE, {D::Wound(), D::Poison(2)})
        .AddAttack(AttackNames::STAB, {D::Attack(2), D::Poison(1)}, {.times = 2})
        .Build();
}

std::shared_ptr<Tile> Treant()
{
    auto fallsWithoutArmor = std::make_shared<DestroyWhenArmorGone>();
    fallsWithoutArmor->SetId("Treant");
    return MonsterBuilder("Treant")
        .Texts(Texts::TREANT, Texts::TREANT_FLAVOR, Texts::TREANT_POWER)
        .Hp(6)
        .Armor(12)
        .Figure(Figures::ELMER, "treeant")
        .Impact(AttackType::Blunt, BodyType::Wood)
        .Sounds(Sounds::TREANT_SFX_ATK_BASIC, Sounds::TREANT_VO_ATK, Sounds::TREANT_VO_HURT,
                Sounds::TREANT_VO_DEATH)
        .AddSpecial(std::move(fallsWithoutArmor))
        .AddAttack(AttackNames::BASH, {D::Attack(2)})
        .AddAttack(AttackNames::SMASH, {D::Attack(3)})
        .Build();
}

std::shared_ptr<Tile> RoyalGuard()
{
    return MonsterBuilder("RoyalGuard")
        .Texts(Texts::ROYAL_GUARD, Texts::ROYAL_GUARD_FLAVOR, Texts::ROYAL_GUARD_POWER)
        .Hp(2)
        .Armor(4)
        .Figure(Figures::ROYAL_GUARD, "guard1")
        .Impact(AttackType::Sharp, BodyType::Metal)
        .Sounds(Sounds::TOWNGUARD_SFX_ATK_BASIC, Sounds::TOWNGUARD_VO_ATK,
                Sounds::TOWNGUARD_VO_HURT, Sounds::TOWNGUARD_VO_DEATH)
        .AddEffect(std::make_shared<TownGuard>())
        .AddAttack(AttackNames::HACK, {D::Attack(2)})
        .Build();
}

std::shared_ptr<Tile> RoyalGuardElite()
{
    return MonsterBuilder("RoyalGuardElite")
        .Texts(Texts::ROYAL_GUARD_ELITE, Texts::ROYAL_GUARD_ELITE_FLAVOR,
               Texts::ROYAL_GUARD_ELITE_POWER)
        .Hp(4)
        .Armor(8)
        .Figure(Figures::ROYAL_GUARD, "guard2")
        .Impact(AttackType::Sharp, BodyType::Metal)
        .Sounds(Sounds::ROYALGUARD_SFX_ATK_BASIC, Sounds::ROYALGUARD_VO_ATK,
                Sounds::ROYALGUARD_VO_HURT, Sounds::ROYALGUARD_VO_DEATH)
        .AddEffect(std::make_shared<Defender>())
        .AddAttack(AttackNames::MIGHTY_SWING, {D::Attack(5)}, {.times = 2})
        .AddAttack(AttackNames::STAND_DOWN, {D::Disarm(), D::Attack(3)})
        .Build();
}

// The three jackals share a figure and its voice.
MonsterBuilder JackalRow(const char* id, const std::string& name, const std::string& flavor,
                         const std::string& power, int hp, const char* skin)
{
    MonsterBuilder builder(id);
    builder.Texts(name, flavor, power)
        .Hp(hp)
        .Figure(Figures::JACKAL, skin)
        .Impact(AttackType::Sharp, BodyType::Flesh)
        .Sounds(Sounds::JACKAL_SFX_ATK_BASIC, Sounds::JACKAL_VO_ATK, Sounds::JACKAL_VO_HURT,
                Sounds::JACKAL_VO_DEATH);
    return builder;
}

std::shared_ptr<Tile> Jackal()
{
    return JackalRow("Jackal", Texts::JACKAL, Texts::JACKAL_FLAVOR, Texts::JACKAL_POWER, 6, "dog1")
        .AddEffect(std::make_shared<Stealth>())
        .AddAttack(AttackNames::CHEAP_SHOT, {D::Attack(2), D::Disarm()})
        .AddAttack(AttackNames::FRENZY, {D::Attack(2), D::Attack(2)})
        .Build();
}

std::shared_ptr<Tile> JackalVagabond()
{
    return JackalRow("JackalVagabond", Texts::JACKAL_VAGABOND, Texts::JACKAL_VAGABOND_FLAVOR,
                     Texts::BASIC_ENEMY_DESCRIPTION, 10, "dog2")
        .AddAttack(AttackNames::POUNCE, {D::Attack(6), D::Disarm()})
        .AddAttack(AttackNames::TACKLE, {D::Quick(), D::Attack(4)})
        .AddAttack(AttackNames::STAB, {D::Attack(4)}, {.times = 2})
        .Build();
}

std::shared_ptr<Tile> JackalAssassin()
{
    return JackalRow("JackalAssassin", Texts::JACKAL_ASSASSIN, Texts::JACKAL_ASSASSIN_FLAVOR,
                     Texts::JACKAL_ASSASSIN_POWER, 12, "dog3")
        .AddSpecial(std::make_shared<Stealth>())
        .AddAttack(AttackNames::SLAY, {D::Attack(5), D::Quick()})
        .AddAttack(AttackNames::PIERCE, {D::Piercing(), D::Attack(4)})
        .AddAttack(AttackNames::RAVAGE, {D::Attack(3), D::Attack(3)})
        .Build();
}

std::shared_ptr<Tile> Skeleton()
{
    return MonsterBuilder("Skeleton")
        .Texts(Texts::SKELETON, Texts::SKELETON_FLAVOR, Texts::BASIC_ENEMY_DESCRIPTION)
        .Flavor(Texts::SKELETON_FLAVOR)
        .Hp(6)
        .Figure(Figures::SKELETAL_MONSTERS_SKELETON, "skeleton1")
        .Impact(AttackType::Sharp, BodyType::Hard)
        .Sounds(Sounds::SKELETON_SFX_ATK_BASIC, Sounds::SKELETON_VO_ATK, Sounds::SKELETON_VO_HURT,
                Sounds::SKELETON_VO_DEATH)
        .AddAttack(AttackNames::HACK, {D::Attack(2)})
        .AddAttack(AttackNames::SLASH, {D::Attack(1)})
        .Build();
}

std::shared_ptr<Tile> AncientSkeleton()
{
    return MonsterBuilder("AncientSkeleton")
        .Texts(Texts::ANCIENT_SKELETON, Texts::ANCIENT_SKELETON_FLAVOR,
               Texts::ANCIENT_SKELETON_POWER, {ANCIENT_SKELETON_ARMOR})
        .Hp(6)
        .Armor(ANCIENT_SKELETON_ARMOR)
        .Figure(Figures::SKELETAL_MONSTERS_SKELETON, "skeleton2")
        .Impact(AttackType::Sharp, BodyType::Hard)
        // The old bones attack in silence.
        .Sounds(Sounds::SKELETON_SFX_ATK_BASIC, {}, Sounds::SKELETON_VO_HURT,
                Sounds::SKELETON_VO_DEATH)
        .AddAttack(AttackNames::HACK, {D::Attack(3)})
        .AddAttack(AttackNames::SLASH, {D::Attack(2)})
        .Build();
}

std::shared_ptr<Tile> Cleric()
{
    return MonsterBuilder("Cleric")
        .Texts(Texts::CLERIC, Texts::CLERIC_FLAVOR, Texts::CLERIC_POWER, {CLERIC_ARMOR_GIFT})
        .Hp(10)
        .Figure(Figures::DRUID)
        .Impact(AttackType::Blunt, BodyType::Flesh)
        .Sounds(Sounds::DRUID_SFX_ATK_BASIC, Sounds::DRUID_VO_ATK, Sounds::DRUID_VO_HURT,
                Sounds::DRUID_VO_DEATH)
        .AddUnboundSpecial(std::make_shared<ClericSpecial>(CLERIC_ARMOR_GIFT))
        .AddAttack(AttackNames::BASH, {D::Attack(2)}, {.times = 3})
        .AddAttack(AttackNames::PROTECTIVE_SHIELD, {D::AddArmor(4)},
                   {.primarySound = Sounds::DRUID_SFX_ATK_SHIELD})
        .AddAttack(AttackNames::BIG_HEAL, {D::Heal(4)},
                   {.primarySound = Sounds::DRUID_SFX_ATK_HEAL})
        .Build();
}

std::shared_ptr<Tile> PirateGirl()
{
    return MonsterBuilder("PirateGirl")
        .Texts(Texts::RASCAL, Texts::RASCAL_FLAVOR, Texts::RASCAL_DESCRIPTION)
        .Hp(14)
        .Figure(Figures::PIRATE_GIRL)
        .Impact(AttackType::Blunt, BodyType::Flesh)
        .Sounds(Sounds::PIRATEGIRL_SFX_ATK_BASIC, Sounds::PIRATEGIRL_VO_ATK,
                Sounds::PIRATEGIRL_VO_HURT, Sounds::PIRATEGIRL_VO_DEATH)
        .AddSpecial(std::make_shared<Rascal>())
        .AddAttack(AttackNames::CONSTRICT, {D::Disarm(), D::Attack(3)})
        .AddAttack(AttackNames::CONSTRICT, {D::Disarm(), D::Attack(4)})
        .AddAttack(AttackNames::CRUSH, {D::Attack(5)})
        .Build();
}

std::shared_ptr<Tile> TrashGolem()
{
    return MonsterBuilder("TrashGolem")
        .Texts(Texts::TRASH_GOLEM, Texts::TRASH_GOLEM_FLAVOR, Texts::TRASH_GOLEM_DESCRIPTION)
        .Hp(20)
        .Figure(Figures::TRASH_GOLEM)
        .Impact(AttackType::Blunt, BodyType::Slime)
        .Sounds(Sounds::TRASHGOLEM_SFX_ATK_BASIC, Sounds::TRASHGOLEM_VO_ATK,
                Sounds::TRASHGOLEM_VO_HURT, Sounds::TRASHGOLEM_VO_DEATH)
        .AddSpecial(std::make_shared<game::TrashGolem>())
        .AddEffect(std::make_shared<ModifyGoldFromDefeatingEnemies>(TRASH_GOLEM_EXTRA_GOLD))
        .AddAttack(AttackNames::FILTH, {D::Poison(1), D::Attack(4)}, {.times = 3})
        .AddAttack(AttackNames::RAMPAGE, {D::Attack(2), D::Attack(5)})
        .Build();
}

std::shared_ptr<Tile> Peasant()
{
    return MonsterBuilder("Peasant")
        .Texts(Texts::PEASANT, Texts::PEASANT_FLAVOR, Texts::BASIC_ENEMY_DESCRIPTION)
        .Hp(6)
        .Figure(Figures::PEASANT)
        .Impact(AttackType::Sharp, BodyType::Flesh)
        .Sounds(Sounds::PEASANT_SFX_ATK_BASIC, Sounds::PEASANT_VO_ATK, Sounds::PEASANT_VO_HURT,
                Sounds::PEASANT_VO_DEATH)
        .AddAttack(AttackNames::POKE, {D::Piercing(), D::Attack(1)})
        .AddAttack(AttackNames::PITCHFORK, {D::Attack(2)})
        .Build();
}

std::shared_ptr<Tile> Biker()
{
    return MonsterBuilder("Biker")
        .Texts(Texts::BIKER, Texts::BIKER_FLAVOR, Texts::BIKER_POWER)
        .Hp(10)
        .Figure(Figures::BIKER)
        .Impact(AttackType::Blunt, BodyType::Flesh)
        .Sounds(Sounds::BIKER_SFX_ATK_BASIC, Sounds::BIKER_VO_ATK, Sounds::BIKER_VO_HURT,
                Sounds::BIKER_VO_DEATH)
        .AddSpecial(std::make_shared<Enrage>())
        .AddAttack(AttackNames::BASH, {D::Attack(5)})
        .AddAttack(AttackNames::THRASH, {D::Noop()})
        .AddAttack(AttackNames::BASH, {D::Attack(5)})
        .Build();
}

// The gobloids share a figure and its voice.
MonsterBuilder GobloidRow(const char* id, const std::string& name, const std::string& flavor,
                          const std::string& power, int hp, const char* skin)
{
    MonsterBuilder builder(id);
    builder.Texts(name, flavor, power)
        .Hp(hp)
        .Figure(Figures::SKELETAL_MONSTERS_GOBLOID, skin)
        .Impact(AttackType::Blunt, BodyType::Flesh)
        .Sounds(Sounds::GOBLOID_SFX_ATK_BASIC, Sounds::GOBLOID_VO_ATK, Sounds::GOBLOID_VO_HURT,
                Sounds::GOBLOID_VO_DEATH);
    return builder;
}

std::shared_ptr<Tile> Gobloid()
{
    return GobloidRow("Gobloid", Texts::GOBLOID, Texts::GOBLOID_FLAVOR, Texts::GOBLOID_POWER, 4,
                      "goblin1")
        .AddAttack(AttackNames::AMBUSH, {D::Quick(), D::Attack(3)})
        .AddAttack(AttackNames::STAB, {D::Attack(2)}, {.times = 2})
        .Build();
}

std::shared_ptr<Tile> GobloidKnucklehead()
{
    auto leavesStupidity = std::make_shared<PutTileInHandOnDeath>("Stupidity");
    leavesStupidity->SetId("GobloidKnucklehead");
    return GobloidRow("GobloidKnucklehead", Texts::GOBLOID_KNUCKLEHEAD,
                      Texts::GOBLOID_KNUCKLEHEAD_FLAVOR, Texts::GOBLOID_KNUCKLEHEAD_SPECIAL, 8,
                      "goblin2")
        .AddUnboundSpecial(std::move(leavesStupidity))
        .AddAttack(AttackNames::TACKLE, {D::Attack(3)})
        .AddAttack(AttackNames::STAB, {D::Attack(1), D::Attack(1)})
        .AddAttack(AttackNames::POKE, {D::AddArmor(1), D::Attack(1)})
        .Build();
}

std::shared_ptr<Tile> Trickster()
{
    return MonsterBuilder("Trickster")
        .Texts(Texts::TRICKSTER, Texts::TRICKSTER_FLAVOR, Texts::TRICKSTER_POWER)
        .Hp(6)
        .Figure(Figures::TRICKSTER)
        .Impact(AttackType::Sharp, BodyType::Flesh)
        .Sounds(Sounds::TRICKSTER_SFX_ATK_BASIC, Sounds::TRICKSTER_VO_ATK,
                Sounds::TRICKSTER_VO_HURT, Sounds::TRICKSTER_VO_DEATH)
        .AddSpecial(std::make_shared<Stealth>())
        .AddAttack(AttackNames::POISON_DART, {D::Poison(1), D::Quick()})
        .AddAttack(AttackNames::BLOW_DART, {D::Attack(3)}, {.times = 2})
        .Build();
}

// Both automatons share a figure, its voice and the sounds of their bolt and self-destruct.
MonsterBuilder AutomatonRow(const char* id, const std::string& name, const std::string& flavor,
                            int hp, int armor, const char* skin)
{
    MonsterBuilder builder(id);
    builder.Texts(name, flavor, Texts::BASIC_ENEMY_DESCRIPTION)
        .Hp(hp)
        .Armor(armor)
        .Figure(Figures::AUTOMATON, skin)
        .Impact(AttackType::Sharp, BodyType::Metal)
        .Sounds(Sounds::AUTOMATON_SFX_ATK_BASIC, Sounds::AUTOMATON_VO_ATK,
                Sounds::AUTOMATON_VO_HURT, Sounds::AUTOMATON_VO_DEATH);
    return builder;
}

std::shared_ptr<Tile> Automaton()
{
    return AutomatonRow("Automaton", Texts::NUKROMANCER, Texts::NUKROMANCER_FLAVOR, 4, 4, "robot1")
        .AddAttack(AttackNames::CRACKLE, {D::Attack(2), D::Attack(2)})
        .AddAttack(AttackNames::BOLT, {D::Attack(4), D::Piercing()},
                   {.primarySound = Sounds::AUTOMATON_SFX_ATK_BOLT})
        .AddAttack(AttackNames::CRACKLE, {D::Attack(2), D::Attack(2)})
        .AddAttack(AttackNames::SELF_DESTRUCT,
                   {D::Attack(8), D::SetSelfDamage(SELF_DESTRUCT_DAMAGE)},
                   {.primarySound = Sounds::AUTOMATON_SFX_ATK_SELFDESTRUCT})
        .Build();
}

std::shared_ptr<Tile> AutomatonV2()
{
    return AutomatonRow("AutomatonV2", Texts::NUKROMANCER_V2, Texts::NUKROMANCER_V2_FLAVOR, 6, 6,
                        "robot2")
        .AddAttack(AttackNames::SHIELDS_UP, {D::AddArmor(4)})
        .AddAttack(AttackNames::LASER_CANNON, {D::Attack(6), D::AddArmor(1)},
                   {.primarySound = Sounds::AUTOMATON_SFX_ATK_BOLT})
        .AddAttack(AttackNames::CRACKLE, {D::Attack(3), D::Attack(3)})
        .AddAttack(AttackNames::PROTECTIVE_SHIELD, {D::AddArmor(4)})
        .AddAttack(AttackNames::SELF_DESTRUCT,
                   {D::Attack(8), D::SetSelfDamage(SELF_DESTRUCT_DAMAGE)},
                   {.primarySound = Sounds::AUTOMATON_SFX_ATK_SELFDESTRUCT})
        .Build();
}

std::shared_ptr<Tile> Nukadog()
{
    return MonsterBuilder("Nukadog")
        .Texts(Texts::NUKADOG, Texts::NUKADOG_FLAVOR, Texts::NUKADOG_POWER)
        .Hp(4)
        .Figure(Figures::SKELETAL_MONSTERS_NUKADOG)
        .Impact(AttackType::Blunt, BodyType::Flesh)
        .Sounds(Sounds::NUKADOG_SFX_ATK_BASIC, Sounds::NUKADOG_VO_ATK, Sounds::NUKADOG_VO_HURT,
                Sounds::NUKADOG_VO_DEATH)
        .AddSpecial(std::make_shared<PackBonus>())
        .AddAttack(AttackNames::BITE, {D::Quick(), D::Attack(2)})
        .Build();
}

std::shared_ptr<Tile> Pirate()
{
    return MonsterBuilder("Pirate")
        .Texts(Texts::PIRATE, Texts::PIRATE_FLAVOR, Texts::BASIC_ENEMY_DESCRIPTION)
        .Hp(8)
        .Figure(Figures::PIRATE)
        .Impact(AttackType::Sharp, BodyType::Flesh)
        .Sounds(Sounds::PIRATE_SFX_ATK_BASIC, Sounds::PIRATE_VO_ATK, Sounds::PIRATE_VO_HURT,
                Sounds::PIRATE_VO_DEATH)
        .AddAttack(AttackNames::THRUST, {D::Piercing(), D::Attack(3)})
        .AddAttack(AttackNames::CHEAP_SHOT, {D::Disarm(), D::Attack(2)})
        .AddAttack(AttackNames::THRUST, {D::Attack(4)})
        .Build();
}

// The punk and the windrunner share a figure and its voice.
MonsterBuilder HarpyRow(const char* id, const std::string& name, const std::string& flavor,
                        const std::string& power, const std::vector<int>& powerArgs, int hp,
                        const char* skin)
{
    MonsterBuilder builder(id);
    builder.Texts(name, flavor, power, powerArgs)
        .Hp(hp)
        .Figure(Figures::SKELETAL_MONSTERS_HARPY, skin)
        .Impact(AttackType::Sharp, BodyType::Flesh)
        .Sounds(Sounds::HARPY_SFX_ATK_BASIC, Sounds::HARPY_VO_ATK, Sounds::HARPY_VO_HURT,
                Sounds::HARPY_VO_DEATH);
    return builder;
}

std::shared_ptr<Tile> Harpy()
{
    return HarpyRow("Harpy", Texts::HARPY, Texts::HARPY_FLAVOR, Texts::HARPY_DESCRIPTION,
                    {game::Harpy::BOTTOM_ROW_DAMAGE}, 8, "harpy1")
        .AddEffect(std::make_shared<game::Harpy>())
        .AddAttack(AttackNames::DIVE, {D::Attack(3), D::Piercing()})
        .AddAttack(AttackNames::SWOOP, {D::Attack(3), D::Attack(3)})
        .Build();
}

std::shared_ptr<Tile> WindRunner()
{
    return HarpyRow("WindRunner", Texts::WINDRUNNER, Texts::WINDRUNNER_FLAVOR,
                    Texts::WINDRUNNER_DESCRIPTION, {}, 12, "harpy2")
        .AddSpecial(std::make_shared<Flying>())
        .AddAttack(AttackNames::DIVE, {D::Attack(4), D::Quick()})
        .AddAttack(AttackNames::RAVAGE, {D::Attack(5)})
        .AddAttack(AttackNames::RAVAGE, {D::Attack(1), D::AddArmor(5)})
        .Build();
}

// The kooltists share a figure and its voice, and strike with a shadowbolt.
MonsterBuilder KooltistRow(const char* id, const std::string& name, const std::string& flavor,
                           int hp, const char* skin)
{
    MonsterBuilder builder(id);
    builder.Texts(name, flavor, Texts::BASIC_ENEMY_DESCRIPTION)
        .Hp(hp)
        .Figure(Figures::SKELETAL_MONSTERS_COOLTIST, skin)
        .Impact(AttackType::Sharp, BodyType::Flesh)
        .Sounds(Sounds::KOOLTIST_SFX_ATK_SHADOWBOLT, Sounds::KOOLTIST_VO_ATK,
                Sounds::KOOLTIST_VO_HURT, Sounds::KOOLTIST_VO_DEATH);
    return builder;
}

std::shared_ptr<Tile> Cooltist()
{
    return KooltistRow("Cooltist", Texts::COOLTIST, Texts::COOLTIST_FLAVOR, 8, "cooltist1")
        .AddAttack(AttackNames::SHADOWBOLT, {D::Attack(4), D::SetSelfDamage(-2)}, {.times = 2})
        .Build();
}

std::shared_ptr<Tile> Zealnut()
{
    return KooltistRow("Zealnut", Texts::ZEALNUT, Texts::ZEALNUT_FLAVOR, 14, "cooltist2")
        .AddAttack(AttackNames::SHADOWBOLT, {D::Attack(8), D::SetSelfDamage(-3)})
        .AddAttack(AttackNames::LIFE_TAP, {D::SetSelfDamage(-3)})
        .Build();
}

std::shared_ptr<Tile> Viking()
{
    auto noArmor = std::make_shared<CantEquipOtherItemsOfType>(ItemType::Armor);
    noArmor->CantActivateReason = StringResource::Errors::ARMOR_CANT_ACTIVATE;
    return MonsterBuilder("Viking")
        .Texts(Texts::VIKING, Texts::VIKING_FLAVOR, Texts::VIKING_POWER)
        .Hp(8)
        .Figure(Figures::VIKING)
        .Impact(AttackType::Blunt, BodyType::Flesh)
        .Sounds(Sounds::VIKING_SFX_ATK_BASIC, Sounds::VIKING_VO_ATK, Sounds::VIKING_VO_HURT,
                Sounds::VIKING_VO_DEATH)
        .AddSpecial(std::move(noArmor))
        .AddAttack(AttackNames::THRUST, {D::Attack(3), D::Quick()})
        .AddAttack(AttackNames::RAVAGE, {D::Attack(2), D::Attack(2)})
        .AddAttack(AttackNames::RAGE_STRIKE, {D::Attack(3), D::Attack(3)})
        .Build();
}

std::shared_ptr<Tile> Bear()
{
    return MonsterBuilder("Bear")
        .Texts(Texts::BEAR, Texts::BEAR_FLAVOR, Texts::BEAR_DESCRIPTION)
        .Hp(8)
        .Figure(Figures::SKELETAL_MONSTERS_BEAR, "bear1")
        .Impact(AttackType::Sharp, BodyType::Flesh)
        .Sounds(Sounds::WARBEAR_SFX_ATK_BASIC, Sounds::WARBEAR_VO_ATK, Sounds::WARBEAR_VO_HURT,
                Sounds::WARBEAR_VO_DEATH)
        .AddAttack(AttackNames::ARMOR_UP, {D::AddArmor(4)},
                   {.primarySound = Sounds::WARBEAR_SFX_ATK_ARMORUP})
        .AddAttack(AttackNames::CLOBBER, {D::Attack(5)})
        .AddAttack(AttackNames::POKE, {D::AddArmor(2), D::Attack(2)})
        .Build();
}

std::shared_ptr<Tile> Slime()
{
    return MonsterBuilder("Slime")
        .Texts(Texts::SLIME, Texts::SLIME_FLAVOR, Texts::SLIME_POWER)
        .Hp(6)
        .Figure(Figures::SLIME)
        .Impact(AttackType::Blunt, BodyType::Slime)
        .Sounds(Sounds::GLOBBER_SFX_ATK_BASIC, Sounds::GLOBBER_VO_ATK, Sounds::GLOBBER_VO_HURT,
                Sounds::GLOBBER_VO_DEATH)
        .AddUnboundSpecial(std::make_shared<CantEquipOtherItemsOfType>(ItemType::Attack))
        .AddAttack(AttackNames::SLIME, {D::Attack(2)})
        .AddAttack(AttackNames::SLUDGE, {D::AddArmor(1), D::Poison(1)})
        .AddAttack(AttackNames::GLOOP, {D::Attack(1)})
        .AddAttack(AttackNames::REGENERATE, {D::Heal(2)})
        .Build();
}

} // namespace builders
} // namespace

std::span<const TileBuilderEntry> CommonMonsterTable()
{
    static constexpr std::array<TileBuilderEntry, 28> TABLE{{
        {"Knave", &builders::Knave},
        {"Treant", &builders::Treant},
        {"RoyalGuard", &builders::RoyalGuard},
        {"RoyalGuardElite", &builders::RoyalGuardElite},
        {"Jackal", &builders::Jackal},
        {"JackalVagabond", &builders::JackalVagabond},
        {"JackalAssassin", &builders::JackalAssassin},
        {"Skeleton", &builders::Skeleton},
        {"AncientSkeleton", &builders::AncientSkeleton},
        {"Cleric", &builders::Cleric},
        {"PirateGirl", &builders::PirateGirl},
        {"TrashGolem", &builders::TrashGolem},
        {"Peasant", &builders::Peasant},
        {"Biker", &builders::Biker},
        {"Gobloid", &builders::Gobloid},
        {"GobloidKnucklehead", &builders::GobloidKnucklehead},
        {"Trickster", &builders::Trickster},
        {"Automaton", &builders::Automaton},
        {"AutomatonV2", &builders::AutomatonV2},
        {"Nukadog", &builders::Nukadog},
        {"Pirate", &builders::Pirate},
        {"Harpy", &builders::Harpy},
        {"WindRunner", &builders::WindRunner},
        {"Cooltist", &builders::Cooltist},
        {"Zealnut", &builders::Zealnut},
        {"Viking", &builders::Viking},
        {"Bear", &builders::Bear},
        {"Slime", &builders::Slime},
    }};
    return TABLE;
}

} // namespace game
