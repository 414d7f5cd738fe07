// The perks offered to every hero class.

#include "audio/Sounds.h"
#include "content/CatalogueTables.h"
#include "content/PerkBuilder.h"
#include "core/GlobalProvider.h"
#include "core/assets/loaders/TraitAssets.h"
#include "effects/base/composites/ApplyNTimes.h"
#include "effects/base/composites/MultiEffect.h"
#include "effects/base/conditions/IfTargetIsWeapon.h"
#include "effects/base/filters/BlessingFilter.h"
#include "effects/base/triggers/WhenDepleted.h"
#include "effects/base/triggers/WhenDungeonStarts.h"
#include "effects/base/triggers/WhenFatalDamage.h"
#include "effects/items/board/ConjureTileIntoDeck.h"
#include "effects/items/drafts/SyncPerkViewById.h"
#include "effects/items/healing/Heal.h"
#include "effects/items/healing/SetHealth.h"
#include "effects/items/presentation/PlaySoundOnUse.h"
#include "effects/items/status/ApplyBuff.h"
#include "effects/perks/AttackPerks.h"
#include "effects/perks/CombatPerks.h"
#include "effects/perks/DeckPerks.h"
#include "model/Catalogue.h"
#include "model/Trait.h"
#include "rules/TileUtil.h"
#include "rules/processors/AcolyteProcessor.h"
#include "rules/processors/BerserkerProcessor.h"
#include "rules/processors/CrusaderProcessor.h"
#include "rules/processors/RichProcessor.h"
#include "rules/processors/StoutProcessor.h"
#include "rules/processors/SurvivorProcessor.h"
#include "rules/processors/VampireProcessor.h"
#include "tasks/AddTileToBeltTask.h"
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

constexpr int PEACEFUL_HEAL = 4;
constexpr int DEVOTED_BLESSINGS = 3;
constexpr int GHOSTLY_THRESHOLD = 2;

using perkparts::Make;
using perkparts::Many;

// A plain effect whose dungeon start puts a sword, a mail and matches into the belt at once,
// free and without the acquisition events.
std::shared_ptr<Effect> AdventurerEffect()
{
    auto effect = std::make_shared<Effect>();
    effect->DungeonStartedAction = []
    {
        for (const char* id : {"ShortSword", "ChainMail", "Matches"})
        {
            auto tile = Catalogue::Get().TileById(id, &GlobalProvider::Provider());
            if (tile != nullptr)
            {
                TileUtil::AddViewToTile(tile);
                AddTileToBeltTask::Execute(tile, true, false, nullptr);
            }
        }
    };
    return effect;
}

struct EveryHeroPerkBuilders
{
    static std::shared_ptr<Trait> Forester()
    {
        return PerkBuilder("Forester")
            .Texts(Y::Forester, Y::ForesterDescription, {2, 0})
            .PerkColor(C::Green)
            .Sticker(A::Forester)
            .EffectOf<game::Forester>()
            .Build();
    }

    static std::shared_ptr<Trait> Bandit()
    {
        return PerkBuilder("Bandit")
            .Texts(P::Bandit, P::BanditDescription)
            .PerkColor(C::DarkGray)
            .Sticker(A::Bandit)
            .EffectOf<game::Bandit>()
            .Build();
    }

    static std::shared_ptr<Trait> Peaceful()
    {
        return PerkBuilder("Peaceful")
            .Texts(P::Peaceful, P::PeacefulDescription, {PEACEFUL_HEAL})
            .PerkColor(C::Pink)
            .Sticker(A::Peaceful)
            .MakesEffect(
                []
                { return Make<WhenDepleted>(Make<IfTargetIsWeapon>(Make<Heal>(PEACEFUL_HEAL))); })
            .Build();
    }

    static std::shared_ptr<Trait> Reaper()
    {
        return PerkBuilder("Reaper")
            .Texts(P::Reaper, P::ReaperDescription)
            .PerkColor(C::Yellow)
            .Sticker(A::Reaper)
            .EffectOf<game::Reaper>()
            .Build();
    }

    static std::shared_ptr<Trait> Salamander()
    {
        return PerkBuilder("Salamander")
            .Texts(P::Salamander, P::SalamanderDescription)
            .PerkColor(C::Green)
            .Sticker(A::Salamander)
            .MakesEffect(
                []
                {
                    return Make<WhenFatalDamage>(Make<ApplyNTimes>(
                        1, Many({Make<SetHealth>(1), Make<PlaySoundOnUse>(Sounds::REVIVE),
                                 Make<ApplyBuff>("Regenerate", 0, true),
                                 Make<SyncPerkViewById>("Salamander")})));
                })
            .Build();
    }

    static std::shared_ptr<Trait> Devoted()
    {
        return PerkBuilder("Devoted")
            .Texts(P::Devoted, P::DevotedDescription, {DEVOTED_BLESSINGS})
            .PerkColor(C::Pink)
            .Sticker(A::Devoted)
            .MakesEffect(
                []
                {
                    return Many({Make<WhenDungeonStarts>(
                        Make<ConjureTileIntoDeck>(std::string(), std::make_shared<BlessingFilter>(),
                                                  DEVOTED_BLESSINGS, 0.1f, true, false))});
                })
            .Build();
    }

    static std::shared_ptr<Trait> Judicator()
    {
        return PerkBuilder("Judicator")
            .Texts(P::Judicator, P::JudicatorDescription)
            .PerkColor(C::Pink)
            .Sticker(A::Judicator)
            .EffectOf<game::Judicator>()
            .Build();
    }

    static std::shared_ptr<Trait> Chill()
    {
        return PerkBuilder("Chill")
            .Texts(P::CHILL, P::CHILL_DESCRIPTION)
            .PerkColor(C::LightBlue)
            .Sticker(A::Chill)
            .EffectOf<game::Chill>()
            .Build();
    }

    static std::shared_ptr<Trait> Ghostly()
    {
        return PerkBuilder("Ghostly")
            .Texts(P::GHOSTLY, P::GHOSTLY_DESCRIPTION, {GHOSTLY_THRESHOLD})
            .PerkColor(C::DarkGray)
            .Sticker(A::Ghostly)
            .MakesEffect([] { return Make<game::Ghostly>(GHOSTLY_THRESHOLD); })
            .Build();
    }

    static std::shared_ptr<Trait> Cautious()
    {
        return PerkBuilder("Cautious")
            .Texts(P::CAUTIOUS, P::CAUTIOUS_DESCRIPTION)
            .PerkColor(C::Purple)
            .Sticker(A::Cautious)
            .EffectOf<game::Cautious>()
            .Build();
    }

    static std::shared_ptr<Trait> Hornet()
    {
        return PerkBuilder("Hornet")
            .Texts(P::HORNET, P::HORNET_DESCRIPTION)
            .PerkColor(C::ToxicGreen)
            .Sticker(A::Hornet)
            .EffectOf<game::Hornet>()
            .Build();
    }

    static std::shared_ptr<Trait> Scrapper()
    {
        return PerkBuilder("Scrapper")
            .Texts(P::SCRAPPER, P::SCRAPPER_DESCRIPTION)
            .PerkColor(C::Indigo)
            .Sticker(A::Scrapper)
            .EffectOf<game::Scrapper>()
            .Build();
    }

    static std::shared_ptr<Trait> PackRat()
    {
        return PerkBuilder("PackRat")
            .Texts(P::PACKRAT, P::PACKRAT_DESCRIPTION)
            .PerkColor(C::DarkGreen)
            .Sticker(A::PackRat)
            .EffectOf<game::PackRat>()
            .Build();
    }

    static std::shared_ptr<Trait> Radioactive()
    {
        return PerkBuilder("Radioactive")
            .Texts(P::RADIOACTIVE, P::RADIOACTIVE_DESCRIPTION)
            .PerkColor(C::ToxicGreen)
            .Sticker(A::Radioactive)
            .EffectOf<game::Radioactive>()
            .Build();
    }

    static std::shared_ptr<Trait> Valiant()
    {
        return PerkBuilder("Valiant")
            .Texts(P::VALIANT, P::VALIANT_DESCRIPTION)
            .PerkColor(C::Gold)
            .Sticker(A::Valiant)
            .EffectOf<game::Valiant>()
            .Build();
    }

    static std::shared_ptr<Trait> ScaredyCat()
    {
        return PerkBuilder("ScaredyCat")
            .Texts(P::SCAREDY_CAT, P::SCAREDY_CAT_DESCRIPTION)
            .PerkColor(C::Purple)
            .Sticker(A::ScaredyCat)
            .EffectOf<game::ScaredyCat>()
            .Build();
    }

    static std::shared_ptr<Trait> Miner()
    {
        return PerkBuilder("Miner")
            .Texts(P::MINER, P::MINER_DESCRIPTION)
            .PerkColor(C::DarkGray)
            .Sticker(A::Miner)
            .EffectOf<game::Miner>()
            .Build();
    }

    static std::shared_ptr<Trait> Brewer()
    {
        return PerkBuilder("Brewer")
            .Texts(P::BREWER, P::BREWER_DESCRIPTION)
            .PerkColor(C::Yellow)
            .Sticker(A::Brewer)
            .EffectOf<game::Brewer>()
            .Build();
    }

    static std::shared_ptr<Trait> Adventurer()
    {
        return PerkBuilder("Adventurer")
            .Texts(P::ADVENTURER, P::ADVENTURER_DESCRIPTION)
            .PerkColor(C::Brown)
            .Sticker(A::Adventurer)
            .MakesEffect(&AdventurerEffect)
            .Build();
    }

    static std::shared_ptr<Trait> OneArmed()
    {
        return PerkBuilder("OneArmed")
            .Texts(P::ONE_ARMED, P::ONE_ARMED_DESCRIPTION)
            .PerkColor(C::Pink)
            .Sticker(A::OneArmed)
            .EffectOf<game::OneArmed>()
            .Build();
    }

    static std::shared_ptr<Trait> Crafty()
    {
        return PerkBuilder("Crafty")
            .Texts(P::CRAFTY, P::CRAFTY_DESCRIPTION)
            .PerkColor(C::Yellow)
            .Sticker(A::Brawler)
            .EffectOf<game::Crafty>()
            .Build();
    }

    static std::shared_ptr<Trait> Savage()
    {
        return PerkBuilder("Savage")
            .Texts(P::SAVAGE, P::SAVAGE_DESCRIPTION)
            .PerkColor(C::BrightRed)
            .Sticker(A::Savage)
            .EffectOf<game::Savage>()
            .Build();
    }

    static std::shared_ptr<Trait> BalancedPerk()
    {
        return PerkBuilder("BalancedPerk")
            .Texts(P::BALANCED, P::BALANCED_DESCRIPTION, {Balanced::BASE_COST})
            .PerkColor(C::Purple)
            .Sticker(A::Balanced)
            .EffectOf<Balanced>()
            .Build();
    }

    static std::shared_ptr<Trait> Poet()
    {
        return PerkBuilder("Poet")
            .Texts(P::POET, P::POET_DESCRIPTION)
            .PerkColor(C::Purple)
            .Sticker(A::Poet)
            .EffectOf<game::Poet>()
            .Build();
    }

    static std::shared_ptr<Trait> Tinker()
    {
        return PerkBuilder("Tinker")
            .Texts(P::TINKER, P::TINKER_DESCRIPTION)
            .PerkColor(ColorFromBytes(233, 96, 56))
            .Sticker(A::Tinker)
            .EffectOf<game::Tinker>()
            .Build();
    }

    static std::shared_ptr<Trait> Intelligent()
    {
        return PerkBuilder("Intelligent")
            .Texts(P::INTELLIGENT, P::INTELLIGENT_DESCRIPTION)
            .PerkColor(C::LightBlue)
            .Sticker(A::Intelligent)
            .EffectOf<game::Intelligent>()
            .Build();
    }

    static std::shared_ptr<Trait> Giantslayer()
    {
        return PerkBuilder("Giantslayer")
            .Texts(P::GIANTSLAYER, P::GIANTSLAYER_DESCRIPTION)
            .PerkColor(C::BrightRed)
            .Sticker(A::Giantslayer)
            .EffectOf<game::Giantslayer>()
            .Build();
    }

    static std::shared_ptr<Trait> Warmonger()
    {
        return PerkBuilder("Warmonger")
            .Texts(P::WARMONGER, P::WARMONGER_MASTER_DESCRIPTION)
            .PerkColor(C::Yellow)
            .Sticker(A::Warmonger)
            .EffectOf<game::Warmonger>()
            .Build();
    }

    static std::shared_ptr<Trait> Alchemist()
    {
        return PerkBuilder("Alchemist")
            .Texts(P::ALCHEMIST, P::ALCHEMIST_DESCRIPTION)
            .PerkColor(ColorFromBytes(0, 231, 122))
            .Sticker(A::Alchemist)
            .EffectOf<game::Alchemist>()
            .Build();
    }

    static std::shared_ptr<Trait> Sneaky()
    {
        return PerkBuilder("Sneaky")
            .Texts(P::SNEAKY, P::SNEAKY_DESCRIPTION)
            .PerkColor(ColorFromBytes(118, 67, 113))
            .Sticker(A::Sneaky)
            .EffectOf<SneakyProcessor>()
            .Build();
    }

    static std::shared_ptr<Trait> Acolyte()
    {
        return PerkBuilder("Acolyte")
            .Texts(P::ACOLYTE, P::ACOLYTE_DESCRIPTION)
            .PerkColor(ColorFromBytes(45, 233, 213))
            .Sticker(A::Acolyte)
            .ProcessorOf<AcolyteProcessor>()
            .Build();
    }

    static std::shared_ptr<Trait> Rich()
    {
        return PerkBuilder("Rich")
            .Texts(P::RICH, P::RICH_DESCRIPTION)
            .PerkColor(ColorFromBytes(233, 204, 45))
            .Sticker(A::Rich)
            .ProcessorOf<RichProcessor>()
            .Build();
    }

    static std::shared_ptr<Trait> Blessed()
    {
        return PerkBuilder("Blessed")
            .Texts(P::BLESSED, P::BLESSED_DESCRIPTION)
            .PerkColor(ColorFromBytes(255, 141, 227))
            .Sticker(A::Blessed)
            .EffectOf<game::Blessed>()
            .Build();
    }

    static std::shared_ptr<Trait> Vampire()
    {
        return PerkBuilder("Vampire")
            .Texts(P::VAMPIRE, P::VAMPIRE_DESCRIPTION)
            .PerkColor(ColorFromBytes(126, 46, 106))
            .Sticker(A::Vampire)
            .ProcessorOf<VampireProcessor>()
            .Build();
    }

    static std::shared_ptr<Trait> Berserker()
    {
        return PerkBuilder("Berserker")
            .Texts(P::BERSERKER, P::BERSERKER_DESCRIPTION)
            .PerkColor(C::BrightRed)
            .Sticker(A::Berserker)
            .ProcessorOf<BerserkerProcessor>()
            .Build();
    }

    static std::shared_ptr<Trait> Survivor()
    {
        return PerkBuilder("Survivor")
            .Texts(P::SURVIVOR, P::SURVIVOR_DESCRIPTION)
            .PerkColor(C::BrightRed)
            .Sticker(A::Survivor)
            .ProcessorOf<SurvivorProcessor>()
            .Build();
    }

    static std::shared_ptr<Trait> Stout()
    {
        return PerkBuilder("Stout")
            .Texts(P::STOUT, P::STOUT_DESCRIPTION)
            .PerkColor(C::Brown)
            .Sticker(A::Stout)
            .ProcessorOf<StoutProcessor>()
            .Build();
    }

    static std::shared_ptr<Trait> Crusader()
    {
        return PerkBuilder("Crusader")
            .Texts(P::CRUSADER, P::CRUSADER_DESCRIPTION)
            .PerkColor(C::Yellow)
            .Sticker(A::Crusader)
            .ProcessorOf<CrusaderProcessor>()
            .Build();
    }
};

} // namespace

std::span<const PerkBuilderEntry> EveryHeroPerkTable()
{
    using B = EveryHeroPerkBuilders;
    static constexpr std::array<PerkBuilderEntry, 38> TABLE{{
        {"Forester", &B::Forester},
        {"Bandit", &B::Bandit},
        {"Peaceful", &B::Peaceful},
        {"Reaper", &B::Reaper},
        {"Salamander", &B::Salamander},
        {"Devoted", &B::Devoted},
        {"Judicator", &B::Judicator},
        {"Chill", &B::Chill},
        {"Ghostly", &B::Ghostly},
        {"Cautious", &B::Cautious},
        {"Hornet", &B::Hornet},
        {"Scrapper", &B::Scrapper},
        {"PackRat", &B::PackRat},
        {"Radioactive", &B::Radioactive},
        {"Valiant", &B::Valiant},
        {"ScaredyCat", &B::ScaredyCat},
        {"Miner", &B::Miner},
        {"Brewer", &B::Brewer},
        {"Adventurer", &B::Adventurer},
        {"OneArmed", &B::OneArmed},
        {"Crafty", &B::Crafty},
        {"Savage", &B::Savage},
        {"BalancedPerk", &B::BalancedPerk},
        {"Poet", &B::Poet},
        {"Tinker", &B::Tinker},
        {"Intelligent", &B::Intelligent},
        {"Giantslayer", &B::Giantslayer},
        {"Warmonger", &B::Warmonger},
        {"Alchemist", &B::Alchemist},
        {"Sneaky", &B::Sneaky},
        {"Acolyte", &B::Acolyte},
        {"Rich", &B::Rich},
        {"Blessed", &B::Blessed},
        {"Vampire", &B::Vampire},
        {"Berserker", &B::Berserker},
        {"Survivor", &B::Survivor},
        {"Stout", &B::Stout},
        {"Crusader", &B::Crusader},
    }};
    return TABLE;
}

} // namespace game
