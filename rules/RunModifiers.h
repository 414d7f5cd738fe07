#pragma once

#include "model/DailyChallenge.h"

namespace engine
{
class ObjectMapper;
}

namespace game
{

// The modifiers the mutation list and the daily challenge choose from, and the explorer's.
// Each is a small variation of the base; its rules beyond the fields are run-wide effects.

class Archmage final : public DailyChallenge
{
public:
    Archmage();
    std::vector<std::shared_ptr<Effect>> GetMods() override;
    void ModifyJourney(Journey& journey) override;
    // Each perk reward brings an opus (a gold chest after an even dungeon) and another opus.
    void AfterDungeonCompleted(SubDungeon& dungeon, int dungeonIndex) override;
};

class PiratesBooty final : public DailyChallenge
{
public:
    PiratesBooty();
    std::vector<std::shared_ptr<Effect>> GetMods() override;
    void ModifyJourney(Journey& journey) override;
    // Alternates by the reward counter, where the archmage alternates by dungeon index.
    void AfterDungeonCompleted(SubDungeon& dungeon, int dungeonIndex) override;
};

class UnidentifiedLoot final : public DailyChallenge
{
public:
    UnidentifiedLoot();
    std::vector<std::shared_ptr<Effect>> GetMods() override;
};

class EveningTheOdds final : public DailyChallenge
{
public:
    EveningTheOdds();
    std::vector<std::shared_ptr<Effect>> GetMods() override;
};

class Pauper final : public DailyChallenge
{
public:
    Pauper();
    std::vector<std::shared_ptr<Effect>> GetMods() override;
    void AfterInit() override;
};

class SealedDeck final : public DailyChallenge
{
public:
    SealedDeck();
    // The first dungeon and its first two rewards are done before the run begins.
    void ModifyJourney(Journey& journey) override;
    // A second hero, then a deck of 20 cards drawn from both heroes' pools with the run seed.
    void AfterInit() override;
};

class DungeonCrawler final : public DailyChallenge
{
public:
    DungeonCrawler();
    std::vector<std::shared_ptr<Effect>> GetMods() override;
    void ModifyJourney(Journey& journey) override;
};

class BossRush final : public DailyChallenge
{
public:
    BossRush();
    std::vector<std::shared_ptr<Effect>> GetMods() override;
};

class ReapersCurseEffect;
class EndlessModeCore;

class ReapersCurse final : public DailyChallenge
{
public:
    ReapersCurse();
    // The spire's rules first, then the base's. Built once and kept for the run; a list whose
    // spire is not the current run's (a retried run) is built afresh, from floor 1.
    std::vector<std::shared_ptr<Effect>> GetMods() override;
    // The points the spire's marks earned.
    int SpecialScore() const override;
    // Only the first dungeon stays, with an empty deck, as the spire.
    void ModifyJourney(Journey& journey) override;
    void AfterInit() override;

private:
    std::vector<std::shared_ptr<Effect>> _mods;
    std::shared_ptr<ReapersCurseEffect> _spire;
};

// One dungeon that never runs dry, without shop or deck changes.
class Endless final : public DailyChallenge
{
public:
    Endless();
    std::vector<std::shared_ptr<Effect>> GetMods() override;
    // The printed health and armour of the monsters slain.
    int SpecialScore() const override;
    // Only the first dungeon stays, with an empty deck, as the endless dungeon.
    void ModifyJourney(Journey& journey) override;
};

class Baron final : public DailyChallenge
{
public:
    Baron();
    std::vector<std::shared_ptr<Effect>> GetMods() override;
    // The bossless dungeons among the first two are skipped, and the run gains 120 gems.
    void ModifyJourney(Journey& journey) override;

    int TotalGold = 0;
};

void Describe(engine::ObjectMapper& mapper, Baron& modifiers);

// The explorer's helps: its list is the whole of its rules, without a score submission.
class CustomChallenge final : public DailyChallenge
{
public:
    // Copies of Mods: the run uses its helps up (a dungeon-start help stays spent when the run
    // ends inside a dungeon), while the choice itself stays as the player made it for a retry.
    std::vector<std::shared_ptr<Effect>> GetMods() override;

    std::vector<std::shared_ptr<Effect>> Mods;
};

} // namespace game
