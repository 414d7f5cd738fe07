#include "audio/Sounds.h"
#include "content/TileFactory.h"
#include "core/Stat.h"
#include "core/assets/loaders/CoreUiAssetsLoader.h"
#include "core/assets/loaders/SpineMonsterPrefabAssets.h"
#include "effects/abilities/bosses/Cardoso.h"
#include "effects/abilities/bosses/Collector.h"
#include "effects/abilities/bosses/Doom.h"
#include "effects/abilities/bosses/Dragon.h"
#include "effects/abilities/bosses/Elmer.h"
#include "effects/abilities/bosses/Megaton.h"
#include "effects/abilities/bosses/SkeletonKing.h"
#include "effects/abilities/bosses/Voduvavo.h"
#include "effects/items/confirmation/RequireConfirmationWithHealthCost.h"
#include "effects/items/usage/Untargetable.h"
#include "model/Ability.h"
#include "model/Attack.h"
#include "model/AttackDetail.h"
#include "model/Buff.h"
#include "model/Monster.h"
#include "model/buffs/Disarm.h"
#include "tests/bosses/BossFixture.h"
#include "text/strings/Monsters.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game
{
namespace
{

using Texts = StringResource::Monsters;
using Figures = SkeletalMonsterAssets;

// One part in the notation of the boss rows.
std::string PartSignature(const AttackDetail& detail)
{
    using Type = AttackDetail::DetailType;
    switch (detail.Type)
    {
    case Type::Damage:
        return "Attack(" + std::to_string(detail.Damage) + ")";
    case Type::Healing:
        return "Heal(" + std::to_string(detail.Healing) + ")";
    case Type::Armor:
        return "AddArmor(" + std::to_string(detail.Armor) + ")";
    case Type::SelfDamage:
        return "SetSelfDamage(" + std::to_string(detail.SelfDamage) + ")";
    case Type::Poison:
        return "Poison(" + std::to_string(detail.BuffGenerator()->Level()) + ")";
    case Type::Debuff:
        return detail.Buff != nullptr && detail.Buff->Id == Disarm().Id ? "Disarm()" : "Wound()";
    case Type::Piercing:
        return "Piercing()";
    case Type::Quick:
        return "Quick()";
    case Type::Noop:
        return "Noop()";
    case Type::Special:
        return "R";
    default:
        return "?";
    }
}

// "Name [part, part]", then the attack's own sound and combat-text sound when it has them.
std::string AttackSignature(const Attack& attack)
{
    std::string text = attack.Name + " [";
    for (std::size_t i = 0; i < attack.Details.size(); ++i)
    {
        text += (i > 0 ? ", " : "") + PartSignature(*attack.Details[i]);
    }
    text += "]";
    if (!attack.PrimarySound.empty())
    {
        text += " sound " + attack.PrimarySound;
    }
    if (!attack.CombatTextSound.empty())
    {
        text += " text " + attack.CombatTextSound;
    }
    return text;
}

std::string RuleName(const Effect& effect)
{
    if (dynamic_cast<const Cardoso*>(&effect) != nullptr)
    {
        return "Cardoso";
    }
    if (dynamic_cast<const Elmer*>(&effect) != nullptr)
    {
        return "Elmer";
    }
    if (dynamic_cast<const SkeletonKing*>(&effect) != nullptr)
    {
        return "SkeletonKing";
    }
    if (dynamic_cast<const Dragon*>(&effect) != nullptr)
    {
        return "Dragon";
    }
    if (dynamic_cast<const Collector*>(&effect) != nullptr)
    {
        return "Collector";
    }
    return "plain";
}

std::vector<std::string> RuleNames(const std::vector<std::shared_ptr<Effect>>& effects)
{
    std::vector<std::string> names;
    for (const auto& effect : effects)
    {
        names.push_back(RuleName(*effect));
    }
    return names;
}

struct BossRow
{
    std::string id;
    const std::string& name;
    const std::string& power;
    const std::string& fancy;
    const std::string& quote;
    int hp;
    std::string figure;
    std::string skin;
    AttackType attackType;
    BodyType bodyType;
    const std::string& attackSfx;
    const std::string& appearanceVo;
    const std::string& arrivalLine;
    std::vector<std::string> specials;
    std::vector<std::string> effects;
    std::vector<std::string> attacks;
};

class BossCatalogueTest : public testing::BossFixture
{
};

TEST_F(BossCatalogueTest, EveryBossBuildsByIdWithTheNumbersOfItsRow)
{
    const std::string doomSound = " sound " + Sounds::VODUVAVO_SFX_ATK_DOOM;
    const BossRow rows[] = {
        {"Cardoso",
         Texts::CARDOSO,
         Texts::CARDOSO_POWER,
         Texts::CARDOSO_FANCY,
         Texts::CARDOSO_QUOTE,
         40,
         Figures::CardosoFigure,
         "",
         AttackType::Blunt,
         BodyType::Flesh,
         Sounds::CARDOSO_SFX_ATK_BASIC,
         Sounds::CARDOSO_VO_APPEAR,
         Sounds::Velkin::VO_BOSS_CARDOSO,
         {"Cardoso"},
         {},
         {"Drain [Heal(3), Attack(4)]", "Drain [Heal(3), Attack(4)]", "Slumber [Heal(6)]"}},
        {"Itchitah",
         Texts::ITCHITAH,
         Texts::ITCHITAH_POWER,
         Texts::ITCHITAH_FANCY,
         Texts::ITCHITAH_QUOTE,
         60,
         Figures::ITCHITAH,
         "",
         AttackType::Electric,
         BodyType::Flesh,
         Sounds::ITCHITA_SFX_ATK_BASIC,
         Sounds::ITCHITA_VO_APPEAR,
         Sounds::Velkin::VO_BOSS_ITCHITA,
         {},
         {},
         {"Power Surge [Attack(6), SetSelfDamage(-4)]",
          "Power Surge [Attack(6), SetSelfDamage(-4)]", "Electrify [Attack(4), Disarm()]",
          "Jolt [Attack(4), Quick()]"}},
        {"Elmer",
         Texts::ELMER,
         Texts::ELMER_POWER,
         Texts::ELMER_FANCY,
         Texts::ELMER_QUOTE,
         90,
         Figures::ELMER,
         "elmer",
         AttackType::Blunt,
         BodyType::Wood,
         Sounds::ELMER_SFX_ATK_BASIC,
         Sounds::ELMER_VO_APPEAR,
         Sounds::Velkin::VO_BOSS_ELMER,
         {"Elmer"},
         {},
         {"Bash [Attack(3)]", "Bash [Attack(3)]",
          "Regenerate [Heal(4)] sound " + Sounds::ELMER_SFX_ATK_HEAL,
          "Flail [Attack(4), Attack(4)]", "Bash [Attack(3)]"}},
        {"SkeletonKing",
         Texts::SKELETON_KING,
         Texts::SKELETON_KING_POWER,
         Texts::SKELETON_KING_FANCY,
         Texts::SKELETON_KING_QUOTE,
         20,
         Figures::SKELETAL_MONSTERS_SKELETON,
         "skeleton3",
         AttackType::Sharp,
         BodyType::Hard,
         Sounds::CALACAS_SFX_ATK_BASIC,
         Sounds::CALACAS_VO_APPEAR,
         Sounds::Velkin::VO_BOSS_SKELETON_KING,
         {"SkeletonKing"},
         {},
         {"Slumber [Noop()]", "Hack [Attack(4)]", "Slash [Attack(5)]", "Hack [Attack(4)]",
          "Slash [Attack(5)]"}},
        {"GobloidKing",
         Texts::GOBLOID_KING,
         Texts::GOBLOID_KING_SPECIAL,
         Texts::GOBLOID_KING_FANCY,
         Texts::GOBLOID_KING_QUOTE,
         18,
         Figures::SKELETAL_MONSTERS_GOBLOID,
         "goblin3",
         AttackType::Blunt,
         BodyType::Flesh,
         Sounds::WAGGU_SFX_ATK_BASIC,
         Sounds::WAGGU_VO_APPEAR,
         Sounds::Velkin::VO_BOSS_WAGGU,
         {},
         {},
         {"Rampage [Attack(2), Attack(2)]", "Razor [Attack(3), SetSelfDamage(-3)]",
          "Bite [Quick(), Attack(4)]"}},
        {"Swampalina",
         Texts::SWAMPALINA,
         Texts::SWAMPALINA_POWER,
         Texts::SWAMPALINA_FANCY,
         Texts::SWAMPALINA_QUOTE,
         40,
         Figures::SWAMPALINA,
         "",
         AttackType::Sharp,
         BodyType::Flesh,
         Sounds::SWAMPALINA_SFX_ATK_BASIC,
         Sounds::SWAMPALINA_VO_APPEAR,
         Sounds::Velkin::VO_BOSS_SWAMPALINA,
         {},
         {},
         {"Witch's Brew [Attack(3), Poison(1)]", "Corrode [Attack(3), Piercing()]",
          "Haunt [Poison(1), Disarm()]", "Cackle [AddArmor(5)]", "Cackle [AddArmor(5)]"}},
        {"Voduvavo",
         Texts::VODUVAVO,
         Texts::VODUVAVO_POWER,
         Texts::VODUVAVO_FANCY,
         Texts::VODUVAVO_QUOTE,
         70,
         Figures::VODUVAVO,
         "",
         AttackType::Ethereal,
         BodyType::Ethereal,
         Sounds::VODUVAVO_SFX_ATK_BASIC,
         Sounds::VODUVAVO_VO_APPEAR,
         Sounds::Velkin::VO_BOSS_VODUVAVO,
         {},
         {"plain"},
         {"Doom! [Attack(4), R]" + doomSound, "Doom! [Attack(4), R]" + doomSound,
          "Starwreath [Attack(5), Attack(5)]", "Shadowstorm [Attack(8), R]" + doomSound,
          "Recharge [Noop()] text " + Sounds::COMBAT_TEXT_RECHARGE}},
        {"Dragon",
         Texts::DRAGON,
         Texts::DRAGON_POWER,
         Texts::DRAGON_FANCY,
         Texts::DRAGON_QUOTE,
         70,
         Figures::Dragon,
         "",
         AttackType::Fire,
         BodyType::Flesh,
         Sounds::BARTHOLOMEW_SFX_ATK_BASIC,
         Sounds::BARTHOLOMEW_VO_APPEAR,
         Sounds::Velkin::VO_BOSS_BARTHOLOMEW,
         {},
         {"Dragon"},
         {"Tail Whip [Attack(3)]", "Claw [Attack(2), Attack(2)]",
          "Dragonbreath [Attack(5), Piercing()]"}},
        {"GhostKing",
         Texts::GHOST_KING,
         Texts::GHOST_KING_POWER,
         Texts::GHOST_KING_FANCY,
         Texts::GHOST_KING_QUOTE,
         45,
         Figures::SKELETAL_MONSTERS_GHOSTKING,
         "",
         AttackType::Ethereal,
         BodyType::Ethereal,
         Sounds::GHOSTKING_SFX_ATK_BASIC,
         Sounds::GHOSTKING_VO_APPEAR,
         Sounds::Velkin::VO_BOSS_GHOST_KING,
         {},
         {},
         {"Reap [Attack(3), Heal(1)]", "Reap [Attack(3), Heal(1)]", "Execute [Attack(6)]"}},
        {"Bramble",
         Texts::BRAMBLE,
         Texts::BRAMBLE_POWER,
         Texts::BRAMBLE_FANCY,
         Texts::BRAMBLE_QUOTE,
         25,
         Figures::SKELETAL_MONSTERS_BEAR,
         "bear2",
         AttackType::Sharp,
         BodyType::Flesh,
         Sounds::BRAMBLE_SFX_ATK_BASIC,
         Sounds::BRAMBLE_VO_APPEAR,
         Sounds::Velkin::VO_BOSS_BRAMBLE,
         {},
         {},
         {"Bash [Attack(3)]", "Bash [Attack(3)]",
          "Taunt [AddArmor(3)] sound " + Sounds::WARBEAR_SFX_ATK_ARMORUP}},
        {"TheExile",
         Texts::COLLECTOR,
         Texts::COLLECTOR_POWER,
         Texts::COLLECTOR_FANCY,
         Texts::COLLECTOR_QUOTE,
         40,
         Figures::COLLECTOR,
         "",
         AttackType::Blunt,
         BodyType::Flesh,
         Sounds::EXILE_SFX_ATK_BASIC,
         Sounds::EXILE_VO_APPEAR,
         Sounds::Velkin::VO_BOSS_EXILE,
         {},
         {"Collector"},
         {"Thrust [Attack(3), Piercing()]", "Poke [Attack(2), AddArmor(2)]",
          "Stab [Attack(3), Quick()]"}},
    };
    for (const BossRow& row : rows)
    {
        SCOPED_TRACE(row.id);
        const auto boss = TileFactory::MonsterById(row.id, &testing::RunProvider());
        ASSERT_NE(boss, nullptr);
        EXPECT_EQ(boss->Id, row.id);
        EXPECT_TRUE(boss->IsBoss);
        EXPECT_EQ(boss->Name, row.name);
        EXPECT_EQ(boss->FancyBossName, row.fancy);
        EXPECT_EQ(boss->Quote, row.quote);
        EXPECT_EQ(boss->MaxHp(), row.hp);
        EXPECT_EQ(boss->CurrentHp(), row.hp);
        EXPECT_EQ(boss->Armor, 0);
        EXPECT_EQ(boss->SkeletalAsset, row.figure);
        EXPECT_EQ(boss->Skin, row.skin);
        EXPECT_EQ(boss->AttackTypeForSfx, row.attackType);
        EXPECT_EQ(boss->BodyTypeForSfx, row.bodyType);
        EXPECT_EQ(boss->AttackSfx, row.attackSfx);
        EXPECT_EQ(boss->AppearanceVo, row.appearanceVo);
        EXPECT_EQ(boss->VoOnSpawned, row.arrivalLine);
        EXPECT_EQ(RuleNames(boss->Specials), row.specials);
        EXPECT_EQ(RuleNames(boss->EffectsReadOnly()), row.effects);
        for (const auto& special : boss->Specials)
        {
            EXPECT_EQ(special->GetTile(), boss.get()) << "a special acts for its boss";
        }
        std::vector<std::string> attacks;
        for (const auto& attack : boss->Attacks)
        {
            attacks.push_back(AttackSignature(*attack));
            EXPECT_EQ(attack->Owner, boss.get());
        }
        EXPECT_EQ(attacks, row.attacks);
        if (row.id == "Cardoso")
        {
            EXPECT_NE(boss->SpecialDescription.find("Shuffle 4x"), std::string::npos)
                << "the power names the four Toxic Bloods: " << boss->SpecialDescription;
        }
        else
        {
            EXPECT_EQ(boss->SpecialDescription, row.power);
        }
    }
}

TEST_F(BossCatalogueTest, TheVoduvavosRitualIsOnePartSharedByItsRitualAttacksAndBoundToIt)
{
    const auto boss = TileFactory::MonsterById("Voduvavo", &testing::RunProvider());
    ASSERT_NE(boss, nullptr);
    ASSERT_EQ(boss->Attacks.size(), 5u);
    const auto& ritual = boss->Attacks[0]->Details.at(1);
    EXPECT_EQ(boss->Attacks[1]->Details.at(1), ritual);
    EXPECT_EQ(boss->Attacks[3]->Details.at(1), ritual);
    EXPECT_EQ(ritual->Description, Texts::VODUVAVO_SPECIAL_RITUAL);
    EXPECT_EQ(ritual->CoreUiAssetPath, CoreUiAssetsLoader::DOOM);
    ASSERT_NE(dynamic_cast<Voduvavo*>(ritual->Effect.get()), nullptr);
    EXPECT_EQ(ritual->Effect->GetTile(), boss.get());
    const auto other = TileFactory::MonsterById("Voduvavo", &testing::RunProvider());
    EXPECT_NE(other->Attacks[0]->Details.at(1), ritual) << "each build has its own ritual";
}

struct AbilityRow
{
    std::string id;
    bool isInstant;
    bool isDiscardable;
    bool hidesGoldCost;
    std::string description;
};

TEST_F(BossCatalogueTest, TheVoduvavosTilesAreFreeAndKeptOutOfTheOpeningBoard)
{
    const AbilityRow rows[] = {
        {"Doom", false, true, false,
         "When this debuff is drawn, add it to your inventory. If you have 4 copies of this card "
         "in your inventory, you instantly die"},
        {"Megaton", true, false, true,
         "Pay 3 health to remove from the board.  If it reaches the bottom row, destroy it and "
         "take 5 damage"},
    };
    for (const AbilityRow& row : rows)
    {
        SCOPED_TRACE(row.id);
        const auto tile = TileFactory::TileById(row.id, &testing::RunProvider());
        ASSERT_NE(tile, nullptr);
        const Ability* ability = tile->AsAbility();
        ASSERT_NE(ability, nullptr);
        EXPECT_EQ(ability->Cost, -1);
        EXPECT_EQ(tile->SkipInventory, row.isInstant);
        EXPECT_EQ(tile->IsDiscardable, row.isDiscardable);
        EXPECT_FALSE(tile->IsReplaceable);
        EXPECT_TRUE(tile->IsForbiddenToIncludeInInitialSpawn);
        EXPECT_EQ(tile->HideGoldCost, row.hidesGoldCost);
        EXPECT_EQ(tile->GetDescription(), row.description);
    }
}

} // namespace
} // namespace game
