#include "content/HeroFactory.h"

#include "audio/Sounds.h"
#include "content/TileFactory.h"
#include "core/GlobalProvider.h"
#include "core/Stat.h"
#include "core/assets/loaders/HeroAssets.h"
#include "model/Hero.h"
#include "model/Trait.h"
#include "rules/Numbers.h"
#include "text/strings/Heroes.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace game
{
namespace
{

// One hero's row: its texts, art keys, sounds and starting perk.
struct HeroRow
{
    HeroClass heroClass;
    const std::string& name;
    const char* cardPrefab;
    const char* bubblePrefab;
    const char* portrait;
    const std::string& selectedVo;
    const std::string& attackSfx;
    const std::string& attackVo;
    const std::string& hurtVo;
    const std::string& deathVo;
    AttackType attackType;
    const char* startingPerk;
};

const std::vector<HeroRow>& HeroRows()
{
    using S = StringResource::Heroes;
    using A = HeroAssets;
    using V = Sounds::Velkin;
    static const std::vector<HeroRow> ROWS = {
        {HeroClass::warrior, S::VAZIV, A::VAZIV_CARD_TEMPLATE, A::VAZIV_BUBBLE, A::VAZIV_PORTRAIT,
         V::VO_SELECT_VAZIV, Sounds::VAZIV_SFX_ATK_BASIC, Sounds::VAZIV_VO_ATK,
         Sounds::VAZIV_VO_HURT, Sounds::VAZIV_VO_DEATH, AttackType::Sharp, "Sturdy"},
        // The rogue's combat sounds sit in the "mischief" folder of the sound table.
        {HeroClass::rogue, S::VAVIVOVI, A::VAVIVOVI_SPRITE_TEMPLATE, A::VAVIVOVI_BUBBLE,
         A::VAVIVOVI_PORTRAIT, V::VO_SELECT_VAVIVOVI, Sounds::VAVIVOVI_SFX_ATK_BASIC,
         Sounds::VAVIVOVI_VO_ATK, Sounds::VAVIVOVI_VO_HURT, Sounds::VAVIVOVI_VO_DEATH,
         AttackType::Sharp, "Riffraff"},
        {HeroClass::priest, S::VADI, A::VADI_SPRITE_TEMPLATE, A::VADI_BUBBLE, A::VadiPortrait,
         V::VO_SELECT_VADI, Sounds::VADI_SFX_ATK_BASIC, Sounds::VADI_VO_ATK, Sounds::VADI_VO_HURT,
         Sounds::VADI_VO_DEATH, AttackType::Blunt, "Priestess"},
        {HeroClass::mage, S::REVADERIV, A::REVADERIV_CARD_TEMPLATE, A::REVADERIV_BUBBLE,
         A::REVADERIV_PORTRAIT, V::VO_SELECT_REVADERIV, Sounds::REVADERIV_SFX_ATK_BASIC,
         Sounds::REVADERIV_VO_ATK, Sounds::REVADERIV_VO_HURT, Sounds::REVADERIV_VO_DEATH,
         AttackType::Blunt, "Arcanist"},
        {HeroClass::necromancer, S::DEVEVAD, A::DEVEVAD_SPRITE_TEMPLATE, A::DEVEVAD_BUBBLE,
         A::DEVEVAD_PORTRAIT, V::VO_SELECT_DEVEVAD, Sounds::DEVEVAD_SFX_ATK_BASIC,
         Sounds::DEVEVAD_VO_ATK, Sounds::DEVEVAD_VO_HURT, Sounds::DEVEVAD_VO_DEATH,
         AttackType::Blunt, "Necrodude"},
        {HeroClass::hunter, S::YORWEN, A::YorwenSpriteTemplate, A::YorwenBubble, A::YorwenPortrait,
         V::VO_SELECT_YORWEN, Sounds::YORWEN_SFX_ATK_BASIC, Sounds::YORWEN_VO_ATK,
         Sounds::YORWEN_VO_HURT, Sounds::YORWEN_VO_DEATH, AttackType::Sharp, "Ranger"},
    };
    return ROWS;
}

const HeroRow& RowOf(HeroClass heroClass)
{
    const auto& rows = HeroRows();
    const auto found =
        std::find_if(rows.begin(), rows.end(),
                     [heroClass](const HeroRow& row) { return row.heroClass == heroClass; });
    // Classes without a hero of their own (unknown, neutral) play as the warrior.
    return found != rows.end() ? *found : rows.front();
}

// The starting perk is the prototype its builder makes, not a working copy: it carries the
// generators but no effect or processor of its own, so the run hero's perk list never acts
// twice beside the dungeon hero's copy of it. Perks whose builders are not in the catalogue yet
// are left out without a complaint: the hero still plays, and gains the perk once it exists.
std::shared_ptr<Trait> StartingPerk(const std::string& perkId)
{
    return TileFactory::PerkPrototypeById(perkId);
}

std::unique_ptr<Hero> Build(HeroClass heroClass)
{
    const HeroRow& row = RowOf(heroClass);
    auto hero = std::make_unique<Hero>();
    hero->HeroClass = row.heroClass;
    hero->Name = row.name;
    hero->Hp = std::make_unique<Stat>(Numbers::Hero::BASE_HP);
    hero->Attack = std::make_unique<Stat>(Numbers::Hero::BASE_ATTACK);
    hero->HeroCardTemplatePath = row.cardPrefab;
    hero->HeroBubbleTemplatePath = row.bubblePrefab;
    hero->PortraitSprite = row.portrait;
    hero->VoHeroSelected = row.selectedVo;
    hero->AttackSfx = row.attackSfx;
    hero->AttackVo = row.attackVo;
    hero->HurtVo = row.hurtVo;
    hero->DeathVo = row.deathVo;
    hero->AttackTypeForSfx = row.attackType;
    hero->BodyTypeForSfx = BodyType::Flesh;
    if (std::shared_ptr<Trait> perk = StartingPerk(row.startingPerk))
    {
        hero->Perks.push_back(std::move(perk));
    }
    return hero;
}

HeroFactory::BuilderLookup& InstalledLookup()
{
    static HeroFactory::BuilderLookup lookup;
    return lookup;
}

HeroFactory::Builder CatalogueBuilder(HeroClass heroClass)
{
    switch (heroClass)
    {
    case HeroClass::rogue:
        return &HeroFactory::Rogue;
    case HeroClass::priest:
        return &HeroFactory::Priest;
    case HeroClass::mage:
        return &HeroFactory::Mage;
    case HeroClass::necromancer:
        return &HeroFactory::Necromancer;
    case HeroClass::hunter:
        return &HeroFactory::Hunter;
    case HeroClass::warrior:
    case HeroClass::unknown:
    case HeroClass::neutral:
        break;
    }
    return &HeroFactory::Warrior;
}

HeroFactory::Builder FindBuilder(HeroClass heroClass)
{
    const auto& installed = InstalledLookup();
    return installed ? installed(heroClass) : CatalogueBuilder(heroClass);
}

} // namespace

std::unique_ptr<Hero> HeroFactory::CreateHero(HeroClass heroClass)
{
    Builder builder = FindBuilder(heroClass);
    if (!builder)
    {
        builder = FindBuilder(HeroClass::warrior);
    }
    std::unique_ptr<Hero> hero = builder ? builder() : nullptr;
    if (hero == nullptr)
    {
        // Without a catalogue hero the run still gets a hero of the asked class.
        hero = std::make_unique<Hero>();
        hero->HeroClass = heroClass;
    }
    hero->Provider = &GlobalProvider::Provider();
    return hero;
}

std::vector<HeroClass> HeroFactory::AllHeroes()
{
    std::vector<HeroClass> roster;
    for (const HeroRow& row : HeroRows())
    {
        roster.push_back(row.heroClass);
    }
    return roster;
}

std::string HeroFactory::StartingPerkId(HeroClass heroClass)
{
    return RowOf(heroClass).startingPerk;
}

std::unique_ptr<Hero> HeroFactory::Warrior()
{
    return Build(HeroClass::warrior);
}
std::unique_ptr<Hero> HeroFactory::Rogue()
{
    return Build(HeroClass::rogue);
}
std::unique_ptr<Hero> HeroFactory::Priest()
{
    return Build(HeroClass::priest);
}
std::unique_ptr<Hero> HeroFactory::Mage()
{
    return Build(HeroClass::mage);
}
std::unique_ptr<Hero> HeroFactory::Necromancer()
{
    return Build(HeroClass::necromancer);
}
std::unique_ptr<Hero> HeroFactory::Hunter()
{
    return Build(HeroClass::hunter);
}

void HeroFactory::SetBuilderLookup(BuilderLookup lookup)
{
    InstalledLookup() = std::move(lookup);
}

std::vector<HeroFactory::StartingCards> HeroFactory::StartingDeck(HeroClass heroClass)
{
    switch (heroClass)
    {
    case HeroClass::rogue:
        return {{"Stab", 2},        {"Knockout", 1},    {"Dagger", 2},       {"Hide", 1},
                {"LeatherHelm", 2}, {"MinorHealth", 1}, {"TreasureChest", 1}};
    case HeroClass::priest:
        return {{"HolyHammer", 2}, {"FlashHeal", 2},     {"UnsavoryRelic", 2},
                {"Renounce", 2},   {"TreasureChest", 1}, {"MinorHealth", 1}};
    case HeroClass::mage:
        return {{"Icebolt", 2}, {"Fireball", 2},    {"MageRobes", 2},
                {"Scorch", 2},  {"MinorHealth", 1}, {"TreasureChest", 1}};
    case HeroClass::necromancer:
        return {{"Scythe", 2},       {"LifeSip", 2},     {"HeartyBones", 2},
                {"AcolyteRobes", 2}, {"MinorHealth", 1}, {"TreasureChest", 1}};
    case HeroClass::hunter:
        return {{"HuntersRifle", 2}, {"TakeAim", 2},     {"SoothePet", 2},
                {"QuickShot", 2},    {"MinorHealth", 1}, {"TreasureChest", 1}};
    default:
        return {{"ChainMail", 2},  {"Slash", 2},       {"BucketHelm", 1},
                {"ShortSword", 3}, {"MinorHealth", 1}, {"TreasureChest", 1}};
    }
}

} // namespace game
