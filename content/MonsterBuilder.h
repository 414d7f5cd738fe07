#pragma once

#include "audio/AttackImpactSound.h"

#include <memory>
#include <string>
#include <vector>

namespace game
{

class AttackDetail;
class Effect;
class Monster;
class Tile;

// The extras an attack of a monster row may carry besides its name and parts.
struct MonsterAttackExtras
{
    // The attack and this many minus one equal attacks after it, each with its own copies of
    // the parts. A part meant to be one object shared by several attacks is passed to each of
    // their AddAttack calls instead.
    int times = 1;
    // Played for this attack instead of the monster's attack sound; none when empty.
    std::string primarySound = {};
    std::string combatTextSound = {};
};

// The columns of one monster row of the catalogue (common monsters and bosses alike), set on a
// fresh monster that starts with the values every monster has on creation. A builder writes one
// call per column its row fills, its rules in the order they are attached, and its attacks in
// cycle order, then hands the monster over with Build. One builder object makes one monster.
class MonsterBuilder
{
public:
    explicit MonsterBuilder(std::string id);
    ~MonsterBuilder();
    MonsterBuilder(const MonsterBuilder&) = delete;
    MonsterBuilder& operator=(const MonsterBuilder&) = delete;
    MonsterBuilder(MonsterBuilder&&) noexcept;
    MonsterBuilder& operator=(MonsterBuilder&&) noexcept;

    // The name, the flavour line (Description) and the power text, formatted once with the
    // row's numbers when it has any ({0}, {1}, ...), unformatted otherwise.
    MonsterBuilder& Texts(const std::string& name, const std::string& description,
                          const std::string& specialDescription,
                          const std::vector<int>& specialArgs = {});
    // Only one common monster carries a flavour text of its own besides its Description.
    MonsterBuilder& Flavor(const std::string& flavor);
    // Marks the dungeon's boss, with its title and its line.
    MonsterBuilder& Boss(const std::string& fancyBossName, const std::string& quote);
    // Maximum and current hit points both.
    MonsterBuilder& Hp(int hp);
    MonsterBuilder& Armor(int armor);
    // The animated figure's asset name and its skin; an empty skin keeps the figure's own.
    MonsterBuilder& Figure(std::string skeletalAsset, std::string skin = {});
    MonsterBuilder& Impact(AttackType attackType, BodyType bodyType);
    // The sound fields of the monster's sound key; an empty path leaves that sound unset.
    MonsterBuilder& Sounds(std::string attackSfx, std::string attackVo, std::string hurtVo,
                           std::string deathVo);
    // Bosses only: the voice of its entrance and the narrator's line when it arrives.
    MonsterBuilder& AppearanceVo(std::string appearanceVo);
    MonsterBuilder& VoOnSpawned(std::string voOnSpawned);

    // The rules, in the order the row attaches them. A special acts for the monster in battle
    // and is bound to it; an unbound special joins the specials with no tile of its own; an
    // effect joins the monster's tile effects.
    MonsterBuilder& AddSpecial(std::shared_ptr<Effect> special);
    MonsterBuilder& AddUnboundSpecial(std::shared_ptr<Effect> special);
    MonsterBuilder& AddEffect(std::shared_ptr<Effect> effect);

    // The next attack of the cycle: its name and its parts in the order written.
    MonsterBuilder& AddAttack(const std::string& name,
                              std::vector<std::shared_ptr<AttackDetail>> details,
                              const MonsterAttackExtras& extras = {});

    // The finished monster; the builder holds nothing afterwards.
    std::shared_ptr<Tile> Build();

private:
    std::shared_ptr<Monster> _monster;
};

} // namespace game
