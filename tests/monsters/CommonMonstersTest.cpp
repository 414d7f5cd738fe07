#include "audio/Sounds.h"
#include "content/TileFactory.h"
#include "core/Stat.h"
#include "core/TypeName.h"
#include "core/assets/loaders/SpineMonsterPrefabAssets.h"
#include "model/Attack.h"
#include "model/AttackDetail.h"
#include "model/Effect.h"
#include "model/Monster.h"
#include "tests/support/RunFixture.h"
#include "text/strings/Monsters.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

using Figures = SkeletalMonsterAssets;

// One row of the monster table as the player meets it: English texts, numbers, figure, sounds,
// attacks in cycle order and the rules in the order they were attached.
struct Row
{
    std::string id;
    std::string name;
    std::string power;
    const std::string* flavorField;
    bool hasOwnFlavor;
    int hp;
    int armor;
    std::string figure;
    std::string skin;
    AttackType attackType;
    BodyType bodyType;
    // The attack sound, attack voice, hurt voice and death voice; empty for unset.
    std::vector<std::string> sounds;
    std::vector<std::string> attacks;
    std::vector<std::string> rules;
};

std::vector<std::string> Voices(const std::string& attackSfx, const std::string& attackVo,
                                const std::string& hurtVo, const std::string& deathVo)
{
    return {attackSfx, attackVo, hurtVo, deathVo};
}

std::string Part(const AttackDetail& detail)
{
    using Type = AttackDetail::DetailType;
    switch (detail.Type)
    {
    case Type::Damage:
        return "hit " + std::to_string(detail.Damage);
    case Type::Healing:
        return "heal " + std::to_string(detail.Healing);
    case Type::Armor:
        return "armor " + std::to_string(detail.Armor);
    case Type::SelfDamage:
        return "self " + std::to_string(detail.SelfDamage);
    case Type::Poison:
        return "poison " + std::to_string(detail.Value - 1);
    case Type::Debuff:
        // The icon tells the two debuffs apart.
        return AttackDetail::IconIdForType(detail) == 7 ? "disarm" : "wound";
    case Type::Piercing:
        return "pierce";
    case Type::Quick:
        return "quick";
    case Type::Noop:
        return "rest";
    default:
        return "other";
    }
}

std::string Written(const Attack& attack)
{
    std::string text = attack.Name + ":";
    for (const auto& detail : attack.Details)
    {
        text += " " + Part(*detail);
    }
    if (!attack.PrimarySound.empty())
    {
        text += " sound " + attack.PrimarySound;
    }
    return text;
}

std::string WithSound(std::string attack, const std::string& sound)
{
    return attack + " sound " + sound;
}

std::vector<std::string> Rules(const Monster& monster)
{
    std::vector<std::string> rules;
    for (const auto& special : monster.Specials)
    {
        const Effect& rule = *special;
        const std::string bound = special->GetTile() == &monster ? "special " : "unbound special ";
        rules.push_back(bound + SimpleTypeName(typeid(rule)) +
                        (special->Id.empty() ? "" : " " + special->Id));
    }
    for (const auto& effect : monster.EffectsReadOnly())
    {
        const Effect& rule = *effect;
        rules.push_back("effect " + SimpleTypeName(typeid(rule)));
    }
    return rules;
}

const std::string BASIC = "This enemy doesn't have any special powers or effects";
const std::string STEALTH =
    "This enemy starts with stealth, preventing you from targeting it until you attack in battle";
const std::string QUICK = "This enemy is quick - watch out for his #blitz attacks!";

std::vector<Row> Rows()
{
    using T = StringResource::Monsters;
    using S = Sounds;
    return {
        {"Knave",
         "Wasteland Thug",
         "Applies #wound to vulnerable enemies to weaken them, before striking with deadly "
         "poison!",
         &T::WASTELAND_THUG_FLAVOR,
         false,
         9,
         0,
         Figures::ElfGangster,
         "",
         AttackType::Sharp,
         BodyType::Flesh,
         Voices(S::KNAVE_SFX_ATK_BASIC, S::KNAVE_VO_ATK, S::KNAVE_VO_HURT, S::KNAVE_VO_DEATH),
         {"Ravage: wound poison 2", "Stab: hit 2 poison 1", "Stab: hit 2 poison 1"},
         {}},
        {"Treant",
         "Treant",
         "At the end of this enemy's turn, if it has 0 armor, destroy it",
         &T::TREANT_FLAVOR,
         false,
         6,
         12,
         Figures::ELMER,
         "treeant",
         AttackType::Blunt,
         BodyType::Wood,
         Voices(S::TREANT_SFX_ATK_BASIC, S::TREANT_VO_ATK, S::TREANT_VO_HURT, S::TREANT_VO_DEATH),
         {"Bash: hit 2", "Smash: hit 3"},
         {"special DestroyWhenArmorGone Treant"}},
        {"RoyalGuard",
         "Town Guard",
         "No fighting!  Can't equip melee weapons while this enemy is on the board",
         &T::ROYAL_GUARD_FLAVOR,
         false,
         2,
         4,
         Figures::ROYAL_GUARD,
         "guard1",
         AttackType::Sharp,
         BodyType::Metal,
         Voices(S::TOWNGUARD_SFX_ATK_BASIC, S::TOWNGUARD_VO_ATK, S::TOWNGUARD_VO_HURT,
                S::TOWNGUARD_VO_DEATH),
         {"Hack: hit 2"},
         {"effect TownGuard"}},
        {"RoyalGuardElite",
         "Royal Guard",
         "Back off!  This enemy prevents you from attacking enemies in the same row, until "
         "defeated.",
         &T::ROYAL_GUARD_ELITE_FLAVOR,
         false,
         4,
         8,
         Figures::ROYAL_GUARD,
         "guard2",
         AttackType::Sharp,
         BodyType::Metal,
         Voices(S::ROYALGUARD_SFX_ATK_BASIC, S::ROYALGUARD_VO_ATK, S::ROYALGUARD_VO_HURT,
                S::ROYALGUARD_VO_DEATH),
         {"Mighty Swing: hit 5", "Mighty Swing: hit 5", "Stand Down!: disarm hit 3"},
         {"effect Defender"}},
        {"Jackal",
         "Jackal",
         STEALTH,
         &T::JACKAL_FLAVOR,
         false,
         6,
         0,
         Figures::JACKAL,
         "dog1",
         AttackType::Sharp,
         BodyType::Flesh,
         Voices(S::JACKAL_SFX_ATK_BASIC, S::JACKAL_VO_ATK, S::JACKAL_VO_HURT, S::JACKAL_VO_DEATH),
         {"Cheap Shot: hit 2 disarm", "Frenzy: hit 2 hit 2"},
         {"effect Stealth"}},
        {"JackalVagabond",
         "Vagabond",
         BASIC,
         &T::JACKAL_VAGABOND_FLAVOR,
         false,
         10,
         0,
         Figures::JACKAL,
         "dog2",
         AttackType::Sharp,
         BodyType::Flesh,
         Voices(S::JACKAL_SFX_ATK_BASIC, S::JACKAL_VO_ATK, S::JACKAL_VO_HURT, S::JACKAL_VO_DEATH),
         {"Pounce: hit 6 disarm", "Tackle: quick hit 4", "Stab: hit 4", "Stab: hit 4"},
         {}},
        {"JackalAssassin",
         "Assassin",
         STEALTH,
         &T::JACKAL_ASSASSIN_FLAVOR,
         false,
         12,
         0,
         Figures::JACKAL,
         "dog3",
         AttackType::Sharp,
         BodyType::Flesh,
         Voices(S::JACKAL_SFX_ATK_BASIC, S::JACKAL_VO_ATK, S::JACKAL_VO_HURT, S::JACKAL_VO_DEATH),
         {"Slay: hit 5 quick", "Pierce: pierce hit 4", "Ravage: hit 3 hit 3"},
         {"special Stealth"}},
        {"Skeleton",
         "Skeleton",
         BASIC,
         &T::SKELETON_FLAVOR,
         true,
         6,
         0,
         Figures::SKELETAL_MONSTERS_SKELETON,
         "skeleton1",
         AttackType::Sharp,
         BodyType::Hard,
         Voices(S::SKELETON_SFX_ATK_BASIC, S::SKELETON_VO_ATK, S::SKELETON_VO_HURT,
                S::SKELETON_VO_DEATH),
         {"Hack: hit 2", "Slash: hit 1"},
         {}},
        {"AncientSkeleton",
         "Ancient Skeleton",
         "This well-armored and fashionable dude starts battle with 2 armor",
         &T::ANCIENT_SKELETON_FLAVOR,
         false,
         6,
         2,
         Figures::SKELETAL_MONSTERS_SKELETON,
         "skeleton2",
         AttackType::Sharp,
         BodyType::Hard,
         Voices(S::SKELETON_SFX_ATK_BASIC, "", S::SKELETON_VO_HURT, S::SKELETON_VO_DEATH),
         {"Hack: hit 3", "Slash: hit 2"},
         {}},
        {"Cleric",
         "Druid",
         "When added to the dungeon, this enemy buffs a random enemy with in the same column +3 "
         "armor",
         &T::CLERIC_FLAVOR,
         false,
         10,
         0,
         Figures::DRUID,
         "",
         AttackType::Blunt,
         BodyType::Flesh,
         Voices(S::DRUID_SFX_ATK_BASIC, S::DRUID_VO_ATK, S::DRUID_VO_HURT, S::DRUID_VO_DEATH),
         {"Bash: hit 2", "Bash: hit 2", "Bash: hit 2",
          WithSound("Shield: armor 4", S::DRUID_SFX_ATK_SHIELD),
          WithSound("Big Heal: heal 4", S::DRUID_SFX_ATK_HEAL)},
         {"unbound special ClericSpecial"}},
        {"PirateGirl",
         "Scalywag",
         "When you defeat this enemy, shuffle a #card(PirateLockbox) into the deck",
         &T::RASCAL_FLAVOR,
         false,
         14,
         0,
         Figures::PIRATE_GIRL,
         "",
         AttackType::Blunt,
         BodyType::Flesh,
         Voices(S::PIRATEGIRL_SFX_ATK_BASIC, S::PIRATEGIRL_VO_ATK, S::PIRATEGIRL_VO_HURT,
                S::PIRATEGIRL_VO_DEATH),
         {"Constrict: disarm hit 3", "Constrict: disarm hit 4", "Crush: hit 5"},
         {"special Rascal"}},
        {"TrashGolem",
         "Trash Golem",
         "When you defeat this enemy, gain an additional +1 #gold and shuffle 2 random items "
         "into the deck",
         &T::TRASH_GOLEM_FLAVOR,
         false,
         20,
         0,
         Figures::TRASH_GOLEM,
         "",
         AttackType::Blunt,
         BodyType::Slime,
         Voices(S::TRASHGOLEM_SFX_ATK_BASIC, S::TRASHGOLEM_VO_ATK, S::TRASHGOLEM_VO_HURT,
                S::TRASHGOLEM_VO_DEATH),
         {"Filth: poison 1 hit 4", "Filth: poison 1 hit 4", "Filth: poison 1 hit 4",
          "Rampage: hit 2 hit 5"},
         {"special TrashGolem", "effect ModifyGoldFromDefeatingEnemies"}},
        {"Peasant",
         "Peasant",
         BASIC,
         &T::PEASANT_FLAVOR,
         false,
         6,
         0,
         Figures::PEASANT,
         "",
         AttackType::Sharp,
         BodyType::Flesh,
         Voices(S::PEASANT_SFX_ATK_BASIC, S::PEASANT_VO_ATK, S::PEASANT_VO_HURT,
                S::PEASANT_VO_DEATH),
         {"Poke: pierce hit 1", "Pitchfork: hit 2"},
         {}},
        {"Biker",
         "Mutant Biker",
         "You won't like him when he's angry!  After each round, his #attack-icon increases by "
         "1.",
         &T::BIKER_FLAVOR,
         false,
         10,
         0,
         Figures::BIKER,
         "",
         AttackType::Blunt,
         BodyType::Flesh,
         Voices(S::BIKER_SFX_ATK_BASIC, S::BIKER_VO_ATK, S::BIKER_VO_HURT, S::BIKER_VO_DEATH),
         {"Bash: hit 5", "Thrash: rest", "Bash: hit 5"},
         {"special Enrage"}},
        {"Gobloid",
         "Gobloid",
         QUICK,
         &T::GOBLOID_FLAVOR,
         false,
         4,
         0,
         Figures::SKELETAL_MONSTERS_GOBLOID,
         "goblin1",
         AttackType::Blunt,
         BodyType::Flesh,
         Voices(S::GOBLOID_SFX_ATK_BASIC, S::GOBLOID_VO_ATK, S::GOBLOID_VO_HURT,
                S::GOBLOID_VO_DEATH),
         {"Ambush: quick hit 3", "Stab: hit 2", "Stab: hit 2"},
         {}},
        {"GobloidKnucklehead",
         "Buckethead",
         "When this enemy is defeated, put a copy of #card(Stupidity) into your inventory",
         &T::GOBLOID_KNUCKLEHEAD_FLAVOR,
         false,
         8,
         0,
         Figures::SKELETAL_MONSTERS_GOBLOID,
         "goblin2",
         AttackType::Blunt,
         BodyType::Flesh,
         Voices(S::GOBLOID_SFX_ATK_BASIC, S::GOBLOID_VO_ATK, S::GOBLOID_VO_HURT,
                S::GOBLOID_VO_DEATH),
         {"Tackle: hit 3", "Stab: hit 1 hit 1", "Poke: armor 1 hit 1"},
         {"unbound special PutTileInHandOnDeath GobloidKnucklehead"}},
        {"Trickster",
         "Trickster",
         "You'll never see it coming!  This enemy starts with stealth, preventing you from "
         "targeting it until you attack in battle",
         &T::TRICKSTER_FLAVOR,
         false,
         6,
         0,
         Figures::TRICKSTER,
         "",
         AttackType::Sharp,
         BodyType::Flesh,
         Voices(S::TRICKSTER_SFX_ATK_BASIC, S::TRICKSTER_VO_ATK, S::TRICKSTER_VO_HURT,
                S::TRICKSTER_VO_DEATH),
         {"Poison Dart: poison 1 quick", "Blow Dart: hit 3", "Blow Dart: hit 3"},
         {"special Stealth"}},
        {"Automaton",
         "Nukromancer",
         BASIC,
         &T::NUKROMANCER_FLAVOR,
         false,
         4,
         4,
         Figures::AUTOMATON,
         "robot1",
         AttackType::Sharp,
         BodyType::Metal,
         Voices(S::AUTOMATON_SFX_ATK_BASIC, S::AUTOMATON_VO_ATK, S::AUTOMATON_VO_HURT,
                S::AUTOMATON_VO_DEATH),
         {"Crackle: hit 2 hit 2", WithSound("Bolt: hit 4 pierce", S::AUTOMATON_SFX_ATK_BOLT),
          "Crackle: hit 2 hit 2",
          WithSound("Self Destruct: hit 8 self -99", S::AUTOMATON_SFX_ATK_SELFDESTRUCT)},
         {}},
        {"AutomatonV2",
         "Nukromancer v2.0",
         BASIC,
         &T::NUKROMANCER_V2_FLAVOR,
         false,
         6,
         6,
         Figures::AUTOMATON,
         "robot2",
         AttackType::Sharp,
         BodyType::Metal,
         Voices(S::AUTOMATON_SFX_ATK_BASIC, S::AUTOMATON_VO_ATK, S::AUTOMATON_VO_HURT,
                S::AUTOMATON_VO_DEATH),
         {"Shields Up: armor 4",
          WithSound("Laser Cannon: hit 6 armor 1", S::AUTOMATON_SFX_ATK_BOLT),
          "Crackle: hit 3 hit 3", "Shield: armor 4",
          WithSound("Self Destruct: hit 8 self -99", S::AUTOMATON_SFX_ATK_SELFDESTRUCT)},
         {}},
        {"Nukadog",
         "Snotwulf",
         QUICK,
         &T::NUKADOG_FLAVOR,
         false,
         4,
         0,
         Figures::SKELETAL_MONSTERS_NUKADOG,
         "",
         AttackType::Blunt,
         BodyType::Flesh,
         Voices(S::NUKADOG_SFX_ATK_BASIC, S::NUKADOG_VO_ATK, S::NUKADOG_VO_HURT,
                S::NUKADOG_VO_DEATH),
         {"Bite: quick hit 2"},
         {"special PackBonus"}},
        {"Pirate",
         "Swashbuckler",
         BASIC,
         &T::PIRATE_FLAVOR,
         false,
         8,
         0,
         Figures::PIRATE,
         "",
         AttackType::Sharp,
         BodyType::Flesh,
         Voices(S::PIRATE_SFX_ATK_BASIC, S::PIRATE_VO_ATK, S::PIRATE_VO_HURT, S::PIRATE_VO_DEATH),
         {"Thrust: pierce hit 3", "Cheap Shot: disarm hit 2", "Thrust: hit 4"},
         {}},
        {"Harpy",
         "Punk",
         "If this enemy reaches the bottom row, you take 2 damage.",
         &T::HARPY_FLAVOR,
         false,
         8,
         0,
         Figures::SKELETAL_MONSTERS_HARPY,
         "harpy1",
         AttackType::Sharp,
         BodyType::Flesh,
         Voices(S::HARPY_SFX_ATK_BASIC, S::HARPY_VO_ATK, S::HARPY_VO_HURT, S::HARPY_VO_DEATH),
         {"Dive: hit 3 pierce", "Swoop: hit 3 hit 3"},
         {"effect Harpy"}},
        {"WindRunner",
         "Windrunner",
         "This enemy is flying!  You can't equip weapons until after this enemy attacks",
         &T::WINDRUNNER_FLAVOR,
         false,
         12,
         0,
         Figures::SKELETAL_MONSTERS_HARPY,
         "harpy2",
         AttackType::Sharp,
         BodyType::Flesh,
         Voices(S::HARPY_SFX_ATK_BASIC, S::HARPY_VO_ATK, S::HARPY_VO_HURT, S::HARPY_VO_DEATH),
         {"Dive: hit 4 quick", "Ravage: hit 5", "Ravage: hit 1 armor 5"},
         {"special Flying"}},
        {"Cooltist",
         "Kooltist",
         BASIC,
         &T::COOLTIST_FLAVOR,
         false,
         8,
         0,
         Figures::SKELETAL_MONSTERS_COOLTIST,
         "cooltist1",
         AttackType::Sharp,
         BodyType::Flesh,
         Voices(S::KOOLTIST_SFX_ATK_SHADOWBOLT, S::KOOLTIST_VO_ATK, S::KOOLTIST_VO_HURT,
                S::KOOLTIST_VO_DEATH),
         {"Shadowbolt: hit 4 self -2", "Shadowbolt: hit 4 self -2"},
         {}},
        {"Zealnut",
         "Zealnut",
         BASIC,
         &T::ZEALNUT_FLAVOR,
         false,
         14,
         0,
         Figures::SKELETAL_MONSTERS_COOLTIST,
         "cooltist2",
         AttackType::Sharp,
         BodyType::Flesh,
         Voices(S::KOOLTIST_SFX_ATK_SHADOWBOLT, S::KOOLTIST_VO_ATK, S::KOOLTIST_VO_HURT,
                S::KOOLTIST_VO_DEATH),
         {"Shadowbolt: hit 8 self -3", "Life Tap: self -3"},
         {}},
        {"Viking",
         "Nuke Viking",
         "Can't equip armor against this enemy",
         &T::VIKING_FLAVOR,
         false,
         8,
         0,
         Figures::VIKING,
         "",
         AttackType::Blunt,
         BodyType::Flesh,
         Voices(S::VIKING_SFX_ATK_BASIC, S::VIKING_VO_ATK, S::VIKING_VO_HURT, S::VIKING_VO_DEATH),
         {"Thrust: hit 3 quick", "Ravage: hit 2 hit 2", "Rage Strike: hit 3 hit 3"},
         {"special CantEquipOtherItemsOfType"}},
        {"Bear",
         "Barbearian",
         "Watch out - after blocking on the first turn, this guy hits - HARD!",
         &T::BEAR_FLAVOR,
         false,
         8,
         0,
         Figures::SKELETAL_MONSTERS_BEAR,
         "bear1",
         AttackType::Sharp,
         BodyType::Flesh,
         Voices(S::WARBEAR_SFX_ATK_BASIC, S::WARBEAR_VO_ATK, S::WARBEAR_VO_HURT,
                S::WARBEAR_VO_DEATH),
         {WithSound("Armor Up: armor 4", S::WARBEAR_SFX_ATK_ARMORUP), "Clobber: hit 5",
          "Poke: armor 2 hit 2"},
         {}},
        {"Slime",
         "Globber",
         "Well, this is awkward.  This enemy is immune to weapons.",
         &T::SLIME_FLAVOR,
         false,
         6,
         0,
         Figures::SLIME,
         "",
         AttackType::Blunt,
         BodyType::Slime,
         Voices(S::GLOBBER_SFX_ATK_BASIC, S::GLOBBER_VO_ATK, S::GLOBBER_VO_HURT,
                S::GLOBBER_VO_DEATH),
         {"Slime: hit 2", "Sludge: armor 1 poison 1", "Gloop: hit 1", "Regenerate: heal 2"},
         {"unbound special CantEquipOtherItemsOfType"}},
    };
}

class CommonMonsterRowTest : public RunFixture, public ::testing::WithParamInterface<Row>
{
};

TEST_P(CommonMonsterRowTest, BuildsByIdWithTheNumbersOfItsRow)
{
    const Row& row = GetParam();
    const std::shared_ptr<Monster> monster = TileFactory::MonsterById(row.id, &RunProvider());
    ASSERT_NE(monster, nullptr);

    EXPECT_EQ(monster->Id, row.id);
    EXPECT_EQ(monster->Name, row.name);
    EXPECT_EQ(monster->SpecialDescription, row.power);
    EXPECT_EQ(monster->Description, *row.flavorField);
    EXPECT_EQ(monster->Flavor, row.hasOwnFlavor ? *row.flavorField : std::string());
    EXPECT_FALSE(monster->IsBoss);
    ASSERT_NE(monster->Hp, nullptr);
    EXPECT_EQ(monster->Hp->Max(), row.hp);
    EXPECT_EQ(monster->Hp->Current(), row.hp);
    EXPECT_EQ(monster->Armor, row.armor);
    EXPECT_EQ(monster->SkeletalAsset, row.figure);
    EXPECT_EQ(monster->Skin, row.skin);
    EXPECT_EQ(monster->AttackTypeForSfx, row.attackType);
    EXPECT_EQ(monster->BodyTypeForSfx, row.bodyType);
    EXPECT_EQ(Voices(monster->AttackSfx, monster->AttackVo, monster->HurtVo, monster->DeathVo),
              row.sounds);
    EXPECT_TRUE(monster->AppearanceVo.empty());

    std::vector<std::string> attacks;
    for (const auto& attack : monster->Attacks)
    {
        attacks.push_back(Written(*attack));
        EXPECT_EQ(attack->Owner, monster.get()) << attack->Name;
    }
    EXPECT_EQ(attacks, row.attacks);
    EXPECT_EQ(Rules(*monster), row.rules);
}

INSTANTIATE_TEST_SUITE_P(AllCommonMonsters, CommonMonsterRowTest, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<Row>& info) { return info.param.id; });

TEST(CommonMonsterBuildTest, RepeatedPartsAreEqualButSeparateObjects)
{
    const std::shared_ptr<Monster> knave = TileFactory::MonsterById("Knave", nullptr);
    ASSERT_NE(knave, nullptr);
    ASSERT_EQ(knave->Attacks.size(), 3u);
    // The two stabs of the row are two attacks, each with parts of its own.
    EXPECT_NE(knave->Attacks[1], knave->Attacks[2]);
    EXPECT_NE(knave->Attacks[1]->Details[0], knave->Attacks[2]->Details[0]);
    knave->Attacks[1]->Details[0]->SetIsCurrentAttack(true);
    EXPECT_FALSE(knave->Attacks[2]->Details[0]->IsCurrentAttack());
}

} // namespace
} // namespace game::testing
