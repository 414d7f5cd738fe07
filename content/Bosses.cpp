// The eleven bosses, one for each boss dungeon, the two tiles the Voduvavo's rules put into play
// and the storm of Itchitah's dungeon. A boss's power is carried out by the rule it carries here
// or by its dungeon's own rule.

#include "audio/Sounds.h"
#include "content/AbilityBuilder.h"
#include "content/CatalogueTables.h"
#include "content/MonsterBuilder.h"
#include "content/TileFactory.h"
#include "core/GlobalProvider.h"
#include "core/assets/loaders/AbilityAssetLoader.h"
#include "core/assets/loaders/CoreUiAssetsLoader.h"
#include "core/assets/loaders/SpineMonsterPrefabAssets.h"
#include "effects/abilities/bosses/Cardoso.h"
#include "effects/abilities/bosses/Collector.h"
#include "effects/abilities/bosses/Doom.h"
#include "effects/abilities/bosses/Dragon.h"
#include "effects/abilities/bosses/Elmer.h"
#include "effects/abilities/bosses/GatheringStorm.h"
#include "effects/abilities/bosses/Megaton.h"
#include "effects/abilities/bosses/SkeletonKing.h"
#include "effects/abilities/bosses/Voduvavo.h"
#include "effects/abilities/monsters/OnMoveToBottomRowAction.h"
#include "effects/items/confirmation/RequireConfirmationWithHealthCost.h"
#include "effects/items/usage/Untargetable.h"
#include "model/AttackDetail.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/Tile.h"
#include "text/Colors.h"
#include "text/strings/Abilities.h"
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
using Parts = std::vector<std::shared_ptr<AttackDetail>>;

constexpr int CARDOSO_TOXIC_BLOOD_COUNT = 4;
constexpr int VODUVAVO_MEGATON_COUNT = 6;
constexpr int DOOM_HEALTH_COST = 3;

// The texts every boss has: name, flavour, power (formatted with the row's numbers), title and
// line, all fields of the monster texts.
struct BossTexts
{
    const std::string& name;
    const std::string& flavor;
    const std::string& power;
    const std::string& fancy;
    const std::string& quote;
    std::vector<int> powerArgs = {};
};

// The sounds of a sound key: the basic attack sound, the attack, hurt, death and appearance
// voices.
struct BossSounds
{
    const std::string& attackSfx;
    const std::string& attackVo;
    const std::string& hurtVo;
    const std::string& deathVo;
    const std::string& appearanceVo;
};

// A boss row's columns before its rules and attacks.
MonsterBuilder Boss(const char* id, const BossTexts& texts, int hp, std::string figure,
                    std::string skin, AttackType attackType, BodyType bodyType,
                    const BossSounds& sounds, const std::string& arrivalLine)
{
    MonsterBuilder builder(id);
    builder.Texts(texts.name, texts.flavor, texts.power, texts.powerArgs)
        .Boss(texts.fancy, texts.quote)
        .Hp(hp)
        .Figure(std::move(figure), std::move(skin))
        .Impact(attackType, bodyType)
        .Sounds(sounds.attackSfx, sounds.attackVo, sounds.hurtVo, sounds.deathVo)
        .AppearanceVo(sounds.appearanceVo)
        .VoOnSpawned(arrivalLine);
    return builder;
}

MonsterAttackExtras Twice()
{
    MonsterAttackExtras extras;
    extras.times = 2;
    return extras;
}

MonsterAttackExtras WithSound(const std::string& sound)
{
    MonsterAttackExtras extras;
    extras.primarySound = sound;
    return extras;
}

// When the dungeon starts with the Voduvavo on the board or in the deck, six Megatons join the
// bottom of the deck and the deck is shuffled below its top card.
std::shared_ptr<Effect> MegatonRule()
{
    auto rule = std::make_shared<Effect>();
    rule->DungeonStartedAction = []
    {
        DungeonState* dungeon = CurrentRun::Dungeon();
        if (dungeon == nullptr)
        {
            return;
        }
        for (int i = 0; i < VODUVAVO_MEGATON_COUNT; ++i)
        {
            if (auto megaton = TileFactory::TileById("Megaton", &GlobalProvider::Provider()))
            {
                dungeon->DungeonDeck.AddCard(std::move(megaton));
            }
        }
        dungeon->DungeonDeck.Shuffle(true);
    };
    return rule;
}

// The builders, each named by its id; they reach play through the catalogue's lookup.
struct BossBuilders
{
    static std::shared_ptr<Tile> Cardoso()
    {
        return Boss("Cardoso",
                    {Texts::CARDOSO,
                     Texts::CARDOSO_FLAVOR,
                     Texts::CARDOSO_POWER,
                     Texts::CARDOSO_FANCY,
                     Texts::CARDOSO_QUOTE,
                     {CARDOSO_TOXIC_BLOOD_COUNT}},
                    40, Figures::CardosoFigure, {}, AttackType::Blunt, BodyType::Flesh,
                    {Sounds::CARDOSO_SFX_ATK_BASIC, Sounds::CARDOSO_VO_ATK, Sounds::CARDOSO_VO_HURT,
                     Sounds::CARDOSO_VO_DEATH, Sounds::CARDOSO_VO_APPEAR},
                    Sounds::Velkin::VO_BOSS_CARDOSO)
            .AddSpecial(std::make_shared<game::Cardoso>())
            .AddAttack(AttackNames::DRAIN, {D::Heal(3), D::Attack(4)}, Twice())
            .AddAttack(AttackNames::SLUMBER, {D::Heal(6)})
            .Build();
    }

    static std::shared_ptr<Tile> Itchitah()
    {
        return Boss("Itchitah",
                    {Texts::ITCHITAH, Texts::ITCHITAH_FLAVOR, Texts::ITCHITAH_POWER,
                     Texts::ITCHITAH_FANCY, Texts::ITCHITAH_QUOTE},
                    60, Figures::ITCHITAH, {}, AttackType::Electric, BodyType::Flesh,
                    {Sounds::ITCHITA_SFX_ATK_BASIC, Sounds::ITCHITA_VO_ATK, Sounds::ITCHITA_VO_HURT,
                     Sounds::ITCHITA_VO_DEATH, Sounds::ITCHITA_VO_APPEAR},
                    Sounds::Velkin::VO_BOSS_ITCHITA)
            .AddAttack(AttackNames::SURGE, {D::Attack(6), D::SetSelfDamage(-4)}, Twice())
            .AddAttack(AttackNames::ELECTRIFY, {D::Attack(4), D::Disarm()})
            .AddAttack(AttackNames::JOLT, {D::Attack(4), D::Quick()})
            .Build();
    }

    static std::shared_ptr<Tile> Elmer()
    {
        return Boss("Elmer",
                    {Texts::ELMER, Texts::ELMER_FLAVOR, Texts::ELMER_POWER, Texts::ELMER_FANCY,
                     Texts::ELMER_QUOTE},
                    90, Figures::ELMER, "elmer", AttackType::Blunt, BodyType::Wood,
                    {Sounds::ELMER_SFX_ATK_BASIC, Sounds::ELMER_VO_ATK, Sounds::ELMER_VO_HURT,
                     Sounds::ELMER_VO_DEATH, Sounds::ELMER_VO_APPEAR},
                    Sounds::Velkin::VO_BOSS_ELMER)
            .AddSpecial(std::make_shared<game::Elmer>())
            .AddAttack(AttackNames::BASH, {D::Attack(3)}, Twice())
            .AddAttack(AttackNames::REGENERATE, {D::Heal(4)}, WithSound(Sounds::ELMER_SFX_ATK_HEAL))
            .AddAttack(AttackNames::FLAIL, {D::Attack(4), D::Attack(4)})
            .AddAttack(AttackNames::BASH, {D::Attack(3)})
            .Build();
    }

    static std::shared_ptr<Tile> SkeletonKing()
    {
        return Boss("SkeletonKing",
                    {Texts::SKELETON_KING, Texts::SKELETON_KING_FLAVOR, Texts::SKELETON_KING_POWER,
                     Texts::SKELETON_KING_FANCY, Texts::SKELETON_KING_QUOTE},
                    20, Figures::SKELETAL_MONSTERS_SKELETON, "skeleton3", AttackType::Sharp,
                    BodyType::Hard,
                    {Sounds::CALACAS_SFX_ATK_BASIC, Sounds::CALACAS_VO_ATK, Sounds::CALACAS_VO_HURT,
                     Sounds::CALACAS_VO_DEATH, Sounds::CALACAS_VO_APPEAR},
                    Sounds::Velkin::VO_BOSS_SKELETON_KING)
            .AddSpecial(std::make_shared<game::SkeletonKing>())
            .AddAttack(AttackNames::SLUMBER, {D::Noop()})
            .AddAttack(AttackNames::HACK, {D::Attack(4)})
            .AddAttack(AttackNames::SLASH, {D::Attack(5)})
            .AddAttack(AttackNames::HACK, {D::Attack(4)})
            .AddAttack(AttackNames::SLASH, {D::Attack(5)})
            .Build();
    }

    static std::shared_ptr<Tile> GobloidKing()
    {
        return Boss("GobloidKing",
                    {Texts::GOBLOID_KING, Texts::GOBLOID_KING_FLAVOR, Texts::GOBLOID_KING_SPECIAL,
                     Texts::GOBLOID_KING_FANCY, Texts::GOBLOID_KING_QUOTE},
                    18, Figures::SKELETAL_MONSTERS_GOBLOID, "goblin3", AttackType::Blunt,
                    BodyType::Flesh,
                    {Sounds::WAGGU_SFX_ATK_BASIC, Sounds::WAGGU_VO_ATK, Sounds::WAGGU_VO_HURT,
                     Sounds::WAGGU_VO_DEATH, Sounds::WAGGU_VO_APPEAR},
                    Sounds::Velkin::VO_BOSS_WAGGU)
            .AddAttack(AttackNames::RAMPAGE, {D::Attack(2), D::Attack(2)})
            .AddAttack(AttackNames::RAZOR, {D::Attack(3), D::SetSelfDamage(-3)})
            .AddAttack(AttackNames::BITE, {D::Quick(), D::Attack(4)})
            .Build();
    }

    static std::shared_ptr<Tile> Swampalina()
    {
        return Boss("Swampalina",
                    {Texts::SWAMPALINA, Texts::SWAMPALINA_FLAVOR, Texts::SWAMPALINA_POWER,
                     Texts::SWAMPALINA_FANCY, Texts::SWAMPALINA_QUOTE},
                    40, Figures::SWAMPALINA, {}, AttackType::Sharp, BodyType::Flesh,
                    {Sounds::SWAMPALINA_SFX_ATK_BASIC, Sounds::SWAMPALINA_VO_ATK,
                     Sounds::SWAMPALINA_VO_HURT, Sounds::SWAMPALINA_VO_DEATH,
                     Sounds::SWAMPALINA_VO_APPEAR},
                    Sounds::Velkin::VO_BOSS_SWAMPALINA)
            .AddAttack(AttackNames::WITCHS_BREW, {D::Attack(3), D::Poison(1)})
            .AddAttack(AttackNames::CORRODE, {D::Attack(3), D::Piercing()})
            .AddAttack(AttackNames::HAUNT, {D::Poison(1), D::Disarm()})
            .AddAttack(AttackNames::CACKLE, {D::AddArmor(5)}, Twice())
            .Build();
    }

    static std::shared_ptr<Tile> Voduvavo()
    {
        // One ritual part shared by the three ritual attacks, so that whichever of them is
        // current, the same ritual hears the exchange.
        auto ritualEffect = std::make_shared<game::Voduvavo>();
        auto ritual = std::make_shared<AttackDetail>();
        ritual->Description = Texts::VODUVAVO_SPECIAL_RITUAL;
        ritual->Type = AttackDetail::DetailType::Special;
        ritual->CoreUiAssetPath = CoreUiAssetsLoader::DOOM;
        ritual->Effect = ritualEffect;
        MonsterAttackExtras recharge;
        recharge.combatTextSound = Sounds::COMBAT_TEXT_RECHARGE;
        auto boss =
            Boss("Voduvavo",
                 {Texts::VODUVAVO, Texts::VODUVAVO_FLAVOR, Texts::VODUVAVO_POWER,
                  Texts::VODUVAVO_FANCY, Texts::VODUVAVO_QUOTE},
                 70, Figures::VODUVAVO, {}, AttackType::Ethereal, BodyType::Ethereal,
                 {Sounds::VODUVAVO_SFX_ATK_BASIC, Sounds::VODUVAVO_VO_ATK, Sounds::VODUVAVO_VO_HURT,
                  Sounds::VODUVAVO_VO_DEATH, Sounds::VODUVAVO_VO_APPEAR},
                 Sounds::Velkin::VO_BOSS_VODUVAVO)
                .AddEffect(MegatonRule())
                .AddAttack(AttackNames::DOOM, {D::Attack(4), ritual},
                           WithSound(Sounds::VODUVAVO_SFX_ATK_DOOM))
                .AddAttack(AttackNames::DOOM, {D::Attack(4), ritual},
                           WithSound(Sounds::VODUVAVO_SFX_ATK_DOOM))
                .AddAttack(AttackNames::STARWREATH, {D::Attack(5), D::Attack(5)})
                .AddAttack(AttackNames::SHADOWSTORM, {D::Attack(8), ritual},
                           WithSound(Sounds::VODUVAVO_SFX_ATK_DOOM))
                .AddAttack(AttackNames::RECHARGE, {D::Noop()}, recharge)
                .Build();
        ritualEffect->SetTile(boss.get());
        return boss;
    }

    static std::shared_ptr<Tile> Dragon()
    {
        return Boss("Dragon",
                    {Texts::DRAGON, Texts::DRAGON_FLAVOR, Texts::DRAGON_POWER, Texts::DRAGON_FANCY,
                     Texts::DRAGON_QUOTE},
                    70, Figures::Dragon, {}, AttackType::Fire, BodyType::Flesh,
                    {Sounds::BARTHOLOMEW_SFX_ATK_BASIC, Sounds::BARTHOLOMEW_VO_ATK,
                     Sounds::BARTHOLOMEW_VO_HURT, Sounds::BARTHOLOMEW_VO_DEATH,
                     Sounds::BARTHOLOMEW_VO_APPEAR},
                    Sounds::Velkin::VO_BOSS_BARTHOLOMEW)
            .AddEffect(std::make_shared<game::Dragon>())
            .AddAttack(AttackNames::TAIL_WHIP, {D::Attack(3)})
            .AddAttack(AttackNames::CLAW, {D::Attack(2), D::Attack(2)})
            .AddAttack(AttackNames::DRAGONBREATH, {D::Attack(5), D::Piercing()})
            .Build();
    }

    static std::shared_ptr<Tile> GhostKing()
    {
        return Boss("GhostKing",
                    {Texts::GHOST_KING, Texts::GHOST_KING_FLAVOR, Texts::GHOST_KING_POWER,
                     Texts::GHOST_KING_FANCY, Texts::GHOST_KING_QUOTE},
                    45, Figures::SKELETAL_MONSTERS_GHOSTKING, {}, AttackType::Ethereal,
                    BodyType::Ethereal,
                    {Sounds::GHOSTKING_SFX_ATK_BASIC, Sounds::GHOSTKING_VO_ATK,
                     Sounds::GHOSTKING_VO_HURT, Sounds::GHOSTKING_VO_DEATH,
                     Sounds::GHOSTKING_VO_APPEAR},
                    Sounds::Velkin::VO_BOSS_GHOST_KING)
            .AddAttack(AttackNames::REAP, {D::Attack(3), D::Heal(1)}, Twice())
            .AddAttack(AttackNames::EXECUTE, {D::Attack(6)})
            .Build();
    }

    static std::shared_ptr<Tile> Bramble()
    {
        return Boss("Bramble",
                    {Texts::BRAMBLE, Texts::BRAMBLE_FLAVOR, Texts::BRAMBLE_POWER,
                     Texts::BRAMBLE_FANCY, Texts::BRAMBLE_QUOTE},
                    25, Figures::SKELETAL_MONSTERS_BEAR, "bear2", AttackType::Sharp,
                    BodyType::Flesh,
                    {Sounds::BRAMBLE_SFX_ATK_BASIC, Sounds::BRAMBLE_VO_ATK, Sounds::BRAMBLE_VO_HURT,
                     Sounds::BRAMBLE_VO_DEATH, Sounds::BRAMBLE_VO_APPEAR},
                    Sounds::Velkin::VO_BOSS_BRAMBLE)
            .AddAttack(AttackNames::BASH, {D::Attack(3)}, Twice())
            .AddAttack(AttackNames::TAUNT, {D::AddArmor(3)},
                       WithSound(Sounds::WARBEAR_SFX_ATK_ARMORUP))
            .Build();
    }

    static std::shared_ptr<Tile> TheExile()
    {
        return Boss("TheExile",
                    {Texts::COLLECTOR, Texts::COLLECTOR_FLAVOR, Texts::COLLECTOR_POWER,
                     Texts::COLLECTOR_FANCY, Texts::COLLECTOR_QUOTE},
                    40, Figures::COLLECTOR, {}, AttackType::Blunt, BodyType::Flesh,
                    {Sounds::EXILE_SFX_ATK_BASIC, Sounds::EXILE_VO_ATK, Sounds::EXILE_VO_HURT,
                     Sounds::EXILE_VO_DEATH, Sounds::EXILE_VO_APPEAR},
                    Sounds::Velkin::VO_BOSS_EXILE)
            .AddEffect(std::make_shared<Collector>())
            .AddAttack(AttackNames::THRUST, {D::Attack(3), D::Piercing()})
            .AddAttack(AttackNames::POKE, {D::Attack(2), D::AddArmor(2)})
            .AddAttack(AttackNames::STAB, {D::Attack(3), D::Quick()})
            .Build();
    }

    // Handed to the belt by the Voduvavo's ritual; the fourth one held kills the hero.
    static std::shared_ptr<Tile> Doom()
    {
        return AbilityBuilder("Doom")
            .Sprite(AbilityAssetLoader::DOOM)
            .Texts(StringResource::Abilities::DOOM, &StringResource::Abilities::DOOM_DESCRIPTION,
                   &StringResource::Abilities::DOOM_FLAVOR)
            .Cost(-1)
            .NotReplaceable()
            .NotInFirstNine()
            .SpriteColor(Colors::Ability::Red)
            .AddEffect(std::make_shared<RequireConfirmationWithHealthCost>(DOOM_HEALTH_COST))
            .AddEffect(std::make_shared<game::Doom>())
            .Build();
    }

    // Shuffled into the Voduvavo's dungeon deck; its own rule supplies the description.
    static std::shared_ptr<Tile> Megaton()
    {
        return AbilityBuilder("Megaton")
            .Sprite(AbilityAssetLoader::MEGATON)
            .Texts(StringResource::Abilities::MEGATON,
                   &StringResource::Abilities::MEGATON_DESCRIPTION,
                   &StringResource::Abilities::MEGATON_FLAVOR)
            .Cost(-1)
            .Instant()
            .NotDiscardable()
            .NotReplaceable()
            .NotInFirstNine()
            .GoldCostHidden()
            .SpriteColor(Colors::Ability::Red)
            .AddEffect(std::make_shared<game::Megaton>())
            .AddEffect(std::make_shared<Untargetable>())
            .Build();
    }

    // Put into Itchitah's dungeon deck by its dungeon's rule; its own rule supplies the
    // description. The bottom-row rule carries no action: it only keeps the storm from being
    // tapped while the board is about to settle.
    static std::shared_ptr<Tile> PerfectStorm()
    {
        return AbilityBuilder("PerfectStorm")
            .Sprite(AbilityAssetLoader::PERFECT_STORM)
            .Texts(StringResource::Abilities::PERFECT_STORM,
                   &StringResource::Abilities::PERFECT_STORM_DESCRIPTION,
                   &StringResource::Abilities::PERFECT_STORM_FLAVOR)
            .Cost(0)
            .NotAcquirable()
            .NotDiscardable()
            .NotReplaceable()
            .SpriteColor(Colors::Ability::Red)
            .AddEffect(std::make_shared<GatheringStorm>())
            .AddEffect(std::make_shared<Untargetable>())
            .AddEffect(std::make_shared<OnMoveToBottomRowAction>())
            .Build();
    }
};

} // namespace

std::span<const TileBuilderEntry> BossTable()
{
    static constexpr std::array<TileBuilderEntry, 14> TABLE{{
        {"PerfectStorm", &BossBuilders::PerfectStorm},
        {"Doom", &BossBuilders::Doom},
        {"Megaton", &BossBuilders::Megaton},
        {"Cardoso", &BossBuilders::Cardoso},
        {"Itchitah", &BossBuilders::Itchitah},
        {"Elmer", &BossBuilders::Elmer},
        {"SkeletonKing", &BossBuilders::SkeletonKing},
        {"GobloidKing", &BossBuilders::GobloidKing},
        {"Swampalina", &BossBuilders::Swampalina},
        {"Voduvavo", &BossBuilders::Voduvavo},
        {"Dragon", &BossBuilders::Dragon},
        {"GhostKing", &BossBuilders::GhostKing},
        {"Bramble", &BossBuilders::Bramble},
        {"TheExile", &BossBuilders::TheExile},
    }};
    return TABLE;
}

} // namespace game
