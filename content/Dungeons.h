#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game
{

class Journey;
class SubDungeon;

// The catalogue of dungeons: one builder per dungeon, named like its id, each making a new
// dungeon with its texts, tier, map icon, own cards and special rules; and the one fixed journey.
// Nothing is cached: every request builds new objects, which the caller owns.
class Dungeons
{
public:
    using Builder = std::function<std::unique_ptr<SubDungeon>()>;
    using BuilderLookup = std::function<Builder(const std::string& id)>;

    static constexpr const char* UNKNOWN_DUNGEON_MESSAGE = "NO SUB DUNGEON WITH THAT NAME ";
    static constexpr const char* DIRTY_SWAMP_ID = "TheDirtySwamp";

    // A new dungeon with its Id; an unknown id (the journey's among them) is logged and yields
    // none.
    static std::unique_ptr<SubDungeon> SubDungeonById(const std::string& id);

    // Every dungeon of the catalogue, a new object each, in catalogue order (the tutorial
    // included).
    static std::vector<std::unique_ptr<SubDungeon>> GetAllSubDungeons();

    // The catalogue's builders unless another lookup is installed; empty restores them.
    static void SetBuilderLookup(BuilderLookup lookup);

    // The journey of three gobloid dens.
    static std::unique_ptr<Journey> TheDirtySwamp();

    // The builders, in catalogue order.
    static std::unique_ptr<SubDungeon> VazivTutorial();
    static std::unique_ptr<SubDungeon> DustyBasement();
    static std::unique_ptr<SubDungeon> GoblinDen();
    static std::unique_ptr<SubDungeon> Anytown();
    static std::unique_ptr<SubDungeon> CultistHideout();
    static std::unique_ptr<SubDungeon> DankForest();
    static std::unique_ptr<SubDungeon> SlitheringSwamp();
    static std::unique_ptr<SubDungeon> Boneyard();
    static std::unique_ptr<SubDungeon> Waggu();
    static std::unique_ptr<SubDungeon> BramblesArena();
    static std::unique_ptr<SubDungeon> AncientDepths();
    static std::unique_ptr<SubDungeon> GlowtechFactory();
    static std::unique_ptr<SubDungeon> PointyPeak();
    static std::unique_ptr<SubDungeon> StarwreathTavern();
    static std::unique_ptr<SubDungeon> JackalTown();
    static std::unique_ptr<SubDungeon> ImperialCamp();
    static std::unique_ptr<SubDungeon> SanguineGrotto();
    static std::unique_ptr<SubDungeon> GhostKingsCrypt();
    static std::unique_ptr<SubDungeon> ThousandYearForest();
    static std::unique_ptr<SubDungeon> GlowtechRetreat();
    static std::unique_ptr<SubDungeon> ThiefsTower();
    static std::unique_ptr<SubDungeon> ScreamingHills();
    static std::unique_ptr<SubDungeon> ToxicVault();
    static std::unique_ptr<SubDungeon> SectorZero();
    static std::unique_ptr<SubDungeon> MagmaVents();
    static std::unique_ptr<SubDungeon> Zozedirudu();
};

} // namespace game
