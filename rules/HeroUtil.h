#pragma once

#include "profile/HeroClass.h"

#include <memory>
#include <vector>

namespace game
{

class Belt;
class Hero;
class Provider;
class Tile;
class Unit;
template <class T> class Deck;

// Values derived from the hero and what surrounds it (armour, quick strikes, stealth, healing,
// the rewards of a discard, the deck's size limit) and the heroes' experience levels, which the
// profile keeps per class. Most values pass a base number through a chain of adjusters held by
// effects and perks, each step receiving the previous result, in a fixed order.
class HeroUtil
{
public:
    // The total experience that reaches the level: the sum of the table up to it.
    static int GetTotalXpRequiredForLevel(int level);
    static float GetBaseXpForLevel(int level);
    static int GivenTotalXpGetLevel(int totalXp);
    static int GetLevelForHero(HeroClass heroClass);
    static int GetXpRequiredForNextLevel(HeroClass heroClass);
    static bool IsMaxLevel(HeroClass heroClass);
    // Each class but the first is opened by level 2 of the class before it in the roster's
    // chain; the warrior and the hunter are always open.
    static HeroClass HeroThatUnlocksHero(HeroClass heroClass);
    static bool IsUnlocked(HeroClass heroClass);
    // The card the class earns at that level, built fresh; none when there is none.
    static std::shared_ptr<Tile> GetRewardForLevel(HeroClass heroClass, int level);
    // The experience bar's position once xpToAdd is added: the whole part counts the levels
    // completed on the way, the fraction is the fill of the level being earned then.
    static float GetCompletionPercentageAfterAddingXp(HeroClass heroClass, int xpToAdd);

    // The hero's attack plus, during a dungeon, the damage of the run hero's perk effects.
    static int GetBaseAttack(const Hero& hero);
    // Whether the fighting unit strikes first.
    static bool IsQuick(Provider* context);
    static bool HasStealth(const Unit* unit);
    // A selected tag-team tile with a companion in the belt.
    static bool AttackHasTagTeam();
    // The selected tiles of the belt, in selection order, that have an effect adding block;
    // empty for no belt.
    static std::vector<std::shared_ptr<Tile>> EquippedArmor(const Belt* belt);
    // The block of the equipped armour of the belt in use, plus, in a dungeon with a hero, the
    // block of the hero's buffs and perks.
    static int EquippedArmorAmount(Provider* context);
    // baseArmor times every buff's armour factor, in buff order, rounded up.
    static int CalculateArmorAfterBuffs(int baseArmor, const Hero& hero);
    // Through the belt tiles' effects slot by slot, the curse abilities on the board cell by
    // cell, then the hero's perks. No floor: the heal task keeps a negative result harmless.
    static int ModifyHealingAmount(Provider* context, int amount);
    static int LifestealAmount(Provider* context);

    static int GoldFromDiscard(Tile* selectedTile);
    static int HealthFromDiscard(Tile* selectedTile);

    static int MaxDeckSize(const Hero* hero);
    // Curses do not count towards the deck's size.
    static int NumCardsInDeck(const Deck<Tile>& heroDeck);
    static bool IsDeckValid(const Hero* hero, const Deck<Tile>& heroDeck);
};

} // namespace game
