// The perks that belong to particular heroes: the heroes' starting perks, the priest's two
// forms, and every perk offered only to some classes.

#include "audio/Sounds.h"
#include "content/CatalogueTables.h"
#include "content/PerkBuilder.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "core/assets/loaders/TraitAssets.h"
#include "effects/base/composites/MultiEffect.h"
#include "effects/base/composites/Select.h"
#include "effects/base/conditions/IfTargetIsMarked.h"
#include "effects/base/conditions/IfTileMatchesFilter.h"
#include "effects/base/filters/ItemTypeFilter.h"
#include "effects/base/filters/MonsterFilter.h"
#include "effects/base/filters/WeaponsOnly.h"
#include "effects/base/providers/ConditionalConstant.h"
#include "effects/base/providers/IfOverwhelmed.h"
#include "effects/base/providers/RandomBlessing.h"
#include "effects/base/selectors/CursesOnBoard.h"
#include "effects/base/selectors/TilesInSameRowAsTarget.h"
#include "effects/base/triggers/WhenBuffAppliedToEnemy.h"
#include "effects/base/triggers/WhenDungeonStarts.h"
#include "effects/base/triggers/WhenFirstAttack.h"
#include "effects/base/triggers/WhenOverwhelmed.h"
#include "effects/base/triggers/WhenParry.h"
#include "effects/base/triggers/WhenTileAddedToDungeon.h"
#include "effects/base/triggers/WhenTransform.h"
#include "effects/items/attack/AddAttack.h"
#include "effects/items/attack/BaseAttackModifier.h"
#include "effects/items/belt/SpawnTileIntoBelt.h"
#include "effects/items/board/ReplaceTileWith.h"
#include "effects/items/damage/ModifyDirectDamageEffect.h"
#include "effects/items/gold/CostReduction.h"
#include "effects/items/healing/HealOnUse.h"
#include "effects/items/healing/HealTarget.h"
#include "effects/items/minions/ApplySummonMinion.h"
#include "effects/items/minions/MinionAttackModifier.h"
#include "effects/items/presentation/PlaySoundOnTarget.h"
#include "effects/items/presentation/PlaySoundOnUse.h"
#include "effects/items/presentation/ShowFxOnTarget.h"
#include "effects/items/presentation/SyncTopBar.h"
#include "effects/items/recharge/RestoreDurability.h"
#include "effects/items/status/AddEffectToTarget.h"
#include "effects/items/status/ApplyBuff.h"
#include "effects/perks/AttackPerks.h"
#include "effects/perks/CombatPerks.h"
#include "effects/perks/DeckPerks.h"
#include "effects/perks/FormPerks.h"
#include "model/Trait.h"
#include "rules/processors/ScrappyProcessor.h"
#include "text/Colors.h"
#include "text/strings/Perks.h"
#include "text/strings/Yorwen.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace game
{
namespace
{

using P = StringResource::Perks;
using Y = StringResource::Yorwen;
using C = Colors::Perks;
using A = TraitAssets;
using H = HeroClass;

using perkparts::Make;
using perkparts::Many;

// Each of these happens to the tile that entered the board, when it matches.
std::shared_ptr<Effect> WhenEntering(std::shared_ptr<TileFilter> filter,
                                     std::shared_ptr<Effect> effect)
{
    return Make<WhenTileAddedToDungeon>(
        Make<IfTileMatchesFilter>(std::move(filter), std::move(effect)));
}

std::shared_ptr<Effect> SelectAndApply(std::shared_ptr<Effect> selector,
                                       std::shared_ptr<Effect> effect)
{
    return std::make_shared<Select>(std::move(selector))->AndApply(std::move(effect));
}

struct ClassPerkBuilders
{
    static std::shared_ptr<Trait> Queen()
    {
        return PerkBuilder("Queen")
            .Texts(P::Queen, P::QueenDescription, {3})
            .PerkColor(C::Indigo)
            .Sticker(A::Queen)
            .Classes({H::priest})
            .Starting()
            .MakesEffect(
                []
                {
                    return Many(
                        {Make<game::Queen>(),
                         Make<WhenFirstAttack>(Make<PlaySoundOnUse>(Sounds::IMPACT_CORRUPTION)),
                         Make<WhenFirstAttack>(Make<ApplyBuff>("Corrupted", 2, false))});
                })
            .Build();
    }

    static std::shared_ptr<Trait> Priestess()
    {
        return PerkBuilder("Priestess")
            .Texts(P::Priestess, P::PriestessDescription, {2})
            .PerkColor(C::Pink)
            .Sticker(A::Priestess)
            .Classes({H::priest})
            .Starting()
            .EffectOf<game::Priestess>()
            .Build();
    }

    static std::shared_ptr<Trait> Ranger()
    {
        return PerkBuilder("Ranger")
            .Texts(Y::Ranger, Y::RangerDescription)
            .PerkColor(C::Brown)
            .Sticker(A::Ranger)
            .Classes({H::hunter})
            .Starting()
            .MakesEffect(
                []
                {
                    return Many(
                        {Make<WhenDungeonStarts>(Make<SpawnTileIntoBelt>("VidoMinion", true)),
                         WhenEntering(std::make_shared<MonsterFilter>(),
                                      Make<ApplyBuff>("RangerMonsterAttackBuff", 0, false))});
                })
            .Build();
    }

    static std::shared_ptr<Trait> Scout()
    {
        return PerkBuilder("Scout")
            .Texts(Y::Scout, Y::ScoutDescription, {SCOUT_HEAL})
            .PerkColor(C::Pink)
            .Sticker(A::Scout)
            .Classes({H::hunter})
            .MakesEffect(
                [] {
                    return Make<WhenBuffAppliedToEnemy>("Marked",
                                                        Make<HealTarget>(SCOUT_HEAL, nullptr));
                })
            .Build();
    }

    static std::shared_ptr<Trait> Sharpshooter()
    {
        return PerkBuilder("Sharpshooter")
            .Texts(Y::Sharpshooter, Y::SharpshooterDescription)
            .PerkColor(C::Brown)
            .Sticker(A::Sharpshooter)
            .Classes({H::hunter})
            .MakesEffect(
                []
                {
                    return WhenEntering(std::make_shared<ItemTypeFilter>(ItemType::Ranged),
                                        Make<AddEffectToTarget>(Make<CostReduction>(1)));
                })
            .Build();
    }

    static std::shared_ptr<Trait> Trapper()
    {
        return PerkBuilder("Trapper")
            .Texts(Y::Trapper, Y::TrapperDescription)
            .PerkColor(C::DarkGray)
            .Sticker(A::Trapper)
            .Classes({H::hunter})
            .MakesEffect(
                []
                {
                    return WhenEntering(std::make_shared<ItemTypeFilter>(ItemType::Trap),
                                        Make<RestoreDurability>(nullptr, 1));
                })
            .Build();
    }

    static std::shared_ptr<Trait> Sniper()
    {
        return PerkBuilder("Sniper")
            .Texts(P::Sniper, P::SniperDescription, {SNIPER_BONUS})
            .PerkColor(C::DarkGreen)
            .Sticker(A::Sniper)
            .Classes({H::hunter})
            .MakesEffect(
                [] {
                    return Make<IfTargetIsMarked>(
                        Make<ModifyDirectDamageEffect>(SNIPER_BONUS, false));
                })
            .Build();
    }

    static std::shared_ptr<Trait> Fencer()
    {
        return PerkBuilder("Fencer")
            .Texts(P::Fencer, P::FencerDescription, {FENCER_HEAL})
            .PerkColor(C::Purple)
            .Sticker(A::Fencer)
            .Classes({H::warrior, H::priest})
            .MakesEffect([] { return Make<WhenParry>(Make<HealOnUse>(FENCER_HEAL), false); })
            .Build();
    }

    static std::shared_ptr<Trait> Battlemage()
    {
        return PerkBuilder("Battlemage")
            .Texts(P::BattleMage, P::BattleMageDescription, {BATTLEMAGE_REDUCTION})
            .PerkColor(C::Yellow)
            .Sticker(A::Battlemage)
            // A class text that holds no class's name: the perk is offered to nobody.
            .ClassesText("abc")
            .MakesEffect(
                []
                {
                    return Make<WhenBuffAppliedToEnemy>(
                        std::vector<std::string>{"Burn", "Frozen"},
                        SelectAndApply(
                            Make<TilesInSameRowAsTarget>(std::make_shared<WeaponsOnly>()),
                            Many({Make<ShowFxOnTarget>(EffectsAssets::UPGRADE),
                                  Make<PlaySoundOnTarget>(Sounds::BUFF_COST_REDUCED),
                                  Make<AddEffectToTarget>(
                                      Make<CostReduction>(BATTLEMAGE_REDUCTION))})));
                })
            .Build();
    }

    static std::shared_ptr<Trait> Pure()
    {
        return PerkBuilder("Pure")
            .Texts(P::Pure, P::PureDescription)
            .PerkColor(C::LightBlue)
            .Sticker(A::Pure)
            .Classes({H::priest})
            .MakesEffect(
                []
                {
                    return Make<WhenTransform>(
                        "Priestess",
                        SelectAndApply(Make<CursesOnBoard>(),
                                       Make<ReplaceTileWith>(std::make_shared<RandomBlessing>())));
                })
            .Build();
    }

    static std::shared_ptr<Trait> Ventriloquist()
    {
        return PerkBuilder("Ventriloquist")
            .Texts(P::PuppetMaster, P::PuppetMasterDescription)
            .PerkColor(C::Yellow)
            .Sticker(A::PuppetMaster)
            .Classes({H::necromancer})
            .MakesEffect(
                []
                {
                    return Many({Make<WhenDungeonStarts>(Make<ApplySummonMinion>("MinionSkeleton")),
                                 Make<BaseAttackModifier>(-1), Make<MinionAttackModifier>(1)});
                })
            .Build();
    }

    static std::shared_ptr<Trait> Cannibal()
    {
        return PerkBuilder("Cannibal")
            .Texts(P::CANNIBAL, P::CANNIBAL_DESCRIPTION, {2})
            .PerkColor(C::BrightRed)
            .Sticker(A::Cannibal)
            .Classes({H::necromancer})
            .EffectOf<game::Cannibal>()
            .Build();
    }

    static std::shared_ptr<Trait> StreetRat()
    {
        return PerkBuilder("StreetRat")
            .Texts(P::STREET_RAT, P::STREET_RAT_DESCRIPTION)
            .PerkColor(C::Brown)
            .Sticker(A::StreetRat)
            .Classes({H::rogue, H::warrior, H::hunter, H::necromancer, H::priest})
            .EffectOf<game::StreetRat>()
            .Build();
    }

    static std::shared_ptr<Trait> Toxic()
    {
        return PerkBuilder("Toxic")
            .Texts(P::TOXIC, P::TOXIC_DESCRIPTION)
            .PerkColor(C::ToxicGreen)
            .Sticker(A::Toxic)
            .Classes({H::rogue})
            .EffectOf<game::Toxic>()
            .Build();
    }

    static std::shared_ptr<Trait> Necrodude()
    {
        return PerkBuilder("Necrodude")
            .Texts(P::NECRODUDE, P::NECRODUDE_DESCRIPTION)
            .PerkColor(C::DarkGray)
            .Sticker(A::Necrodude)
            .Classes({H::necromancer})
            .Starting()
            .EffectOf<game::Necrodude>()
            .Build();
    }

    static std::shared_ptr<Trait> Stabby()
    {
        return PerkBuilder("Stabby")
            .Texts(P::STABBY, P::STABBY_DESCRIPTION)
            .PerkColor(C::Yellow)
            .Sticker(A::Stabby)
            .Classes({H::rogue})
            .EffectOf<game::Stabby>()
            .Build();
    }

    static std::shared_ptr<Trait> Riffraff()
    {
        return PerkBuilder("Riffraff")
            .Texts(P::RIFFRAFF, P::RIFFRAFF_DESCRIPTION)
            .PerkColor(C::DarkGray)
            .Sticker(A::Riffraff)
            .Starting()
            .MakesEffect(
                []
                {
                    return Many({Make<game::Riffraff>(), Make<WhenOverwhelmed>(Make<SyncTopBar>()),
                                 Make<AddAttack>(std::make_shared<ConditionalConstant>(
                                     0, 1, std::make_shared<IfOverwhelmed>()))});
                })
            .Build();
    }

    static std::shared_ptr<Trait> Beggar()
    {
        return PerkBuilder("Beggar")
            .Texts(P::BEGGAR, P::BEGGAR_DESCRIPTION)
            .PerkColor(C::BrightRed)
            .Sticker(A::Beggar)
            .Classes({H::warrior, H::mage, H::rogue, H::necromancer, H::priest})
            .EffectOf<game::Beggar>()
            .Build();
    }

    static std::shared_ptr<Trait> GreedyPerk()
    {
        return PerkBuilder("GreedyPerk")
            .Texts(P::GREEDY, P::GREEDY_DESCRIPTION, {Greedy::GOLD_THRESHOLD})
            .PerkColor(C::Gold)
            .Sticker(A::Greedy)
            .Classes({H::mage, H::warrior, H::necromancer, H::priest, H::hunter})
            .EffectOf<Greedy>()
            .Build();
    }

    static std::shared_ptr<Trait> Anarchist()
    {
        return PerkBuilder("Anarchist")
            .Texts(P::ANARCHIST, P::ANARCHIST_DESCRIPTION)
            .PerkColor(C::BrightRed)
            .Sticker(A::Anarchist)
            .Classes({H::mage})
            .EffectOf<game::Anarchist>()
            .Build();
    }

    static std::shared_ptr<Trait> Privileged()
    {
        return PerkBuilder("Privileged")
            .Texts(P::PRIVILEGED, P::PRIVILEGED_DESCRIPTION)
            .PerkColor(C::Gold)
            .Sticker(A::Privileged)
            .Classes({H::mage, H::warrior, H::necromancer, H::priest})
            .EffectOf<game::Privileged>()
            .Build();
    }

    static std::shared_ptr<Trait> Jester()
    {
        return PerkBuilder("Jester")
            .Texts(P::JESTER, P::JESTER_DESCRIPTION)
            .PerkColor(C::Purple)
            .Sticker(A::Jester)
            .Classes({H::warrior, H::mage})
            .EffectOf<game::Jester>()
            .Build();
    }

    static std::shared_ptr<Trait> Sturdy()
    {
        return PerkBuilder("Sturdy")
            .Texts(P::STURDY, P::STURDY_DESCRIPTION)
            .PerkColor(ColorFromBytes(180, 127, 72))
            .Sticker(A::Sturdy)
            .Starting()
            .EffectOf<game::Sturdy>()
            .Build();
    }

    static std::shared_ptr<Trait> Champion()
    {
        return PerkBuilder("Champion")
            .Texts(P::CHAMPION, P::CHAMPION_DESCRIPTION)
            .PerkColor(C::Yellow)
            .Sticker(A::Champion)
            .Classes({H::warrior})
            .EffectOf<game::Champion>()
            .Build();
    }

    static std::shared_ptr<Trait> Elementalist()
    {
        return PerkBuilder("Elementalist")
            .Texts(P::ELEMENTALIST, P::ELEMENTALIST_DESCRIPTION)
            .PerkColor(C::LightBlue)
            .Sticker(A::Elementalist)
            .Classes({H::mage, H::rogue})
            .EffectOf<game::Elementalist>()
            .Build();
    }

    static std::shared_ptr<Trait> Thorny()
    {
        return PerkBuilder("Thorny")
            .Texts(P::THORNY, P::THORNY_DESCRIPTION)
            .PerkColor(C::Green)
            .Sticker(A::Thorny)
            .Classes({H::warrior})
            .EffectOf<game::Thorny>()
            .Build();
    }

    static std::shared_ptr<Trait> MartialArtist()
    {
        return PerkBuilder("MartialArtist")
            .Texts(P::MARTIAL_ARTIST, P::MARTIAL_ARTIST_DESCRIPTION)
            .PerkColor(C::Yellow)
            .Sticker(A::MartialArtist)
            .Classes({H::warrior, H::necromancer, H::priest, H::rogue})
            .EffectOf<game::MartialArtist>()
            .Build();
    }

    static std::shared_ptr<Trait> Arcanist()
    {
        return PerkBuilder("Arcanist")
            .Texts(P::ARCANIST, P::ARCANIST_DESCRIPTION)
            .PerkColor(C::LightBlue)
            .Sticker(A::Arcanist)
            .Starting()
            .EffectOf<game::Arcanist>()
            .Build();
    }

    static std::shared_ptr<Trait> Scrappy()
    {
        return PerkBuilder("Scrappy")
            .Texts(P::SCRAPPY, P::SCRAPPY_DESCRIPTION)
            .PerkColor(C::BrightOrange)
            .Sticker(A::Scrappy)
            .Classes({H::mage, H::warrior, H::rogue, H::priest, H::hunter})
            .ProcessorOf<ScrappyProcessor>()
            .Build();
    }

    static constexpr int SCOUT_HEAL = 2;
    static constexpr int SNIPER_BONUS = 3;
    static constexpr int FENCER_HEAL = 2;
    static constexpr int BATTLEMAGE_REDUCTION = 1;
};

} // namespace

std::span<const PerkBuilderEntry> ClassPerkTable()
{
    using B = ClassPerkBuilders;
    static constexpr std::array<PerkBuilderEntry, 29> TABLE{{
        {"Queen", &B::Queen},
        {"Priestess", &B::Priestess},
        {"Ranger", &B::Ranger},
        {"Scout", &B::Scout},
        {"Sharpshooter", &B::Sharpshooter},
        {"Trapper", &B::Trapper},
        {"Sniper", &B::Sniper},
        {"Fencer", &B::Fencer},
        {"Battlemage", &B::Battlemage},
        {"Pure", &B::Pure},
        {"Ventriloquist", &B::Ventriloquist},
        {"Cannibal", &B::Cannibal},
        {"StreetRat", &B::StreetRat},
        {"Toxic", &B::Toxic},
        {"Necrodude", &B::Necrodude},
        {"Stabby", &B::Stabby},
        {"Riffraff", &B::Riffraff},
        {"Beggar", &B::Beggar},
        {"GreedyPerk", &B::GreedyPerk},
        {"Anarchist", &B::Anarchist},
        {"Privileged", &B::Privileged},
        {"Jester", &B::Jester},
        {"Sturdy", &B::Sturdy},
        {"Champion", &B::Champion},
        {"Elementalist", &B::Elementalist},
        {"Thorny", &B::Thorny},
        {"MartialArtist", &B::MartialArtist},
        {"Arcanist", &B::Arcanist},
        {"Scrappy", &B::Scrappy},
    }};
    return TABLE;
}

} // namespace game
