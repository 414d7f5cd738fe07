#include "rules/HeroUtil.h"

#include "core/Deck.h"
#include "core/GlobalProvider.h"
#include "core/Provider.h"
#include "core/Stat.h"
#include "effects/base/TriggerEffect.h"
#include "effects/items/healing/Lifesteal.h"
#include "effects/items/minions/TagTeam.h"
#include "model/Ability.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/Buff.h"
#include "model/Catalogue.h"
#include "model/Companion.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Item.h"
#include "model/Processor.h"
#include "model/ProviderShortcuts.h"
#include "model/SubDungeon.h"
#include "model/Tile.h"
#include "model/Trait.h"
#include "model/Unit.h"
#include "profile/ExperienceTable.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "rules/ActiveHeroManager.h"
#include "rules/BeltManager.h"
#include "rules/Numbers.h"
#include "rules/Prestige.h"
#include "rules/SafeMath.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game
{
namespace
{

constexpr int MAX_LEVEL = 5;
constexpr int XP_TABLE_LENGTH = static_cast<int>(Numbers::Hero::XP_REQUIRED.size());

int TotalXpFor(HeroClass heroClass)
{
    const auto& save = Storage::Instance().ActiveSave;
    return save != nullptr ? save->GetTotalXpForHeroClass(heroClass) : 0;
}

bool AnyEffect(const Tile& tile, bool (*test)(const Effect&))
{
    const auto& effects = tile.EffectsReadOnly();
    return std::any_of(effects.begin(), effects.end(),
                       [test](const auto& effect) { return effect != nullptr && test(*effect); });
}

Belt* CurrentBeltOf(Provider* context)
{
    const BeltManager* manager = context != nullptr ? context->Get<BeltManager>() : nullptr;
    return manager != nullptr ? manager->CurrentBelt() : nullptr;
}

} // namespace

int HeroUtil::GetTotalXpRequiredForLevel(int level)
{
    return ExperienceTable::TotalForLevel(level);
}

float HeroUtil::GetBaseXpForLevel(int level)
{
    if (level < 0 || level >= XP_TABLE_LENGTH)
    {
        return 0.0f;
    }
    return static_cast<float>(Numbers::Hero::XP_REQUIRED[static_cast<std::size_t>(level)]);
}

int HeroUtil::GivenTotalXpGetLevel(int totalXp)
{
    int n = 1;
    while (n < XP_TABLE_LENGTH && totalXp >= GetTotalXpRequiredForLevel(n))
    {
        ++n;
    }
    return n - 1;
}

int HeroUtil::GetLevelForHero(HeroClass heroClass)
{
    return GivenTotalXpGetLevel(TotalXpFor(heroClass));
}

int HeroUtil::GetXpRequiredForNextLevel(HeroClass heroClass)
{
    const int total = TotalXpFor(heroClass);
    return GetTotalXpRequiredForLevel(GivenTotalXpGetLevel(total) + 1) - total;
}

bool HeroUtil::IsMaxLevel(HeroClass heroClass)
{
    return GetLevelForHero(heroClass) == MAX_LEVEL;
}

HeroClass HeroUtil::HeroThatUnlocksHero(HeroClass heroClass)
{
    switch (heroClass)
    {
    case HeroClass::rogue:
        return HeroClass::mage;
    case HeroClass::priest:
        return HeroClass::necromancer;
    case HeroClass::mage:
        return HeroClass::warrior;
    case HeroClass::necromancer:
        return HeroClass::rogue;
    case HeroClass::hunter:
        return HeroClass::priest;
    default:
        return HeroClass::warrior;
    }
}

bool HeroUtil::IsUnlocked(HeroClass heroClass)
{
    if (heroClass == HeroClass::hunter)
    {
        return true;
    }
    const HeroClass unlocker = HeroThatUnlocksHero(heroClass);
    return unlocker == heroClass || GetLevelForHero(unlocker) >= 2;
}

std::shared_ptr<Tile> HeroUtil::GetRewardForLevel(HeroClass heroClass, int level)
{
    Catalogue& catalogue = Catalogue::Get();
    const std::string tileId = catalogue.PoolTileUnlockedAt(heroClass, level);
    return tileId.empty() ? nullptr : catalogue.TileById(tileId, &GlobalProvider::Provider());
}

float HeroUtil::GetCompletionPercentageAfterAddingXp(HeroClass heroClass, int xpToAdd)
{
    const int cap = GetTotalXpRequiredForLevel(MAX_LEVEL);
    const int start = std::min(TotalXpFor(heroClass), cap);
    const int end = std::clamp(start + std::max(0, xpToAdd), 0, cap);
    const int startLevel = GivenTotalXpGetLevel(start);
    const int endLevel = GivenTotalXpGetLevel(end);
    float fraction = 0.0f;
    // A bar at the top level is full: there is no level left to earn.
    if (endLevel < MAX_LEVEL)
    {
        fraction = static_cast<float>(end - GetTotalXpRequiredForLevel(endLevel)) /
                   GetBaseXpForLevel(endLevel + 1);
    }
    return static_cast<float>(endLevel - startLevel) + fraction;
}

int HeroUtil::GetBaseAttack(const Hero& hero)
{
    int attack = hero.Attack != nullptr ? hero.Attack->Current() : 0;
    const GameState* meta = CurrentRun::Meta();
    if (CurrentRun::Dungeon() == nullptr || meta == nullptr || meta->Hero == nullptr)
    {
        return attack;
    }
    // The run hero's perks, not the argument's: the dungeon copy may not hold them all yet.
    for (const auto& perk : meta->Hero->SafePerks())
    {
        if (perk != nullptr && perk->Effect != nullptr)
        {
            attack += perk->Effect->DamageAmount();
        }
    }
    return attack;
}

bool HeroUtil::IsQuick(Provider* context)
{
    if (const Belt* belt = CurrentBeltOf(context))
    {
        for (const auto& tile : belt->SafeActiveTiles())
        {
            if (AnyEffect(*tile, [](const Effect& e) { return e.IsQuick(); }))
            {
                return true;
            }
        }
        // Quick armour works from the belt, worn or not.
        for (const auto& tile : belt->SafeNonNullTiles())
        {
            const Item* item = tile->AsItem();
            if (item != nullptr && item->ItemType == ItemType::Armor &&
                AnyEffect(*tile, [](const Effect& e) { return e.IsQuick(); }))
            {
                return true;
            }
        }
    }
    const ActiveHeroManager* manager =
        context != nullptr ? context->Get<ActiveHeroManager>() : nullptr;
    const Unit* unit = manager != nullptr ? static_cast<Unit*>(manager->ActiveUnit) : nullptr;
    if (unit == nullptr)
    {
        return false;
    }
    const auto buffs = unit->SafeBuffList();
    return std::any_of(buffs.begin(), buffs.end(),
                       [](const auto& buff) { return buff->IsQuick(); });
}

bool HeroUtil::HasStealth(const Unit* unit)
{
    if (unit == nullptr)
    {
        return false;
    }
    const auto buffs = unit->SafeBuffList();
    return std::any_of(buffs.begin(), buffs.end(),
                       [](const auto& buff) { return buff->HasStealth(); });
}

bool HeroUtil::AttackHasTagTeam()
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    const Belt* belt = dungeon != nullptr ? dungeon->Belt.get() : nullptr;
    if (belt == nullptr)
    {
        return false;
    }
    const auto& active = belt->SelectedTilesReadOnly();
    const bool hasTagTeam = std::any_of(
        active.begin(), active.end(),
        [](const auto& tile)
        {
            const auto& effects = tile->EffectsReadOnly();
            return std::any_of(effects.begin(), effects.end(),
                               [](const auto& effect)
                               { return dynamic_cast<const TagTeam*>(effect.get()) != nullptr; });
        });
    if (!hasTagTeam)
    {
        return false;
    }
    const auto slots = belt->SafeNonNullTiles();
    return std::any_of(slots.begin(), slots.end(),
                       [](const auto& tile)
                       { return dynamic_cast<const Companion*>(tile.get()) != nullptr; });
}

std::vector<std::shared_ptr<Tile>> HeroUtil::EquippedArmor(const Belt* belt)
{
    std::vector<std::shared_ptr<Tile>> armor;
    if (belt == nullptr)
    {
        return armor;
    }
    for (const auto& tile : belt->SelectedTiles())
    {
        if (AnyEffect(*tile, [](const Effect& e) { return e.BlockAdded() > 0; }))
        {
            armor.push_back(tile);
        }
    }
    return armor;
}

int HeroUtil::EquippedArmorAmount(Provider* context)
{
    int total = 0;
    for (const auto& tile : EquippedArmor(CurrentBeltOf(context)))
    {
        for (const auto& effect : tile->EffectsReadOnly())
        {
            total += effect->BlockAdded();
        }
    }
    if (ProviderDungeon(context) == nullptr)
    {
        return total;
    }
    if (const Hero* hero = ProviderHero(context))
    {
        for (const auto& buff : hero->SafeBuffList())
        {
            total += buff->BlockAdded();
        }
        for (const auto& perk : hero->SafePerks())
        {
            if (perk != nullptr && perk->Effect != nullptr)
            {
                total += perk->Effect->BlockAdded();
            }
        }
    }
    return total;
}

int HeroUtil::CalculateArmorAfterBuffs(int baseArmor, const Hero& hero)
{
    float armor = static_cast<float>(baseArmor);
    for (const auto& buff : hero.SafeBuffList())
    {
        armor *= buff->ArmorMultiplier();
    }
    return static_cast<int>(std::ceil(armor));
}

int HeroUtil::ModifyHealingAmount(Provider* context, int amount)
{
    if (const Belt* belt = ProviderBelt(context))
    {
        for (const auto& tile : belt->SafeNonNullTiles())
        {
            for (const auto& effect : tile->EffectsReadOnly())
            {
                amount = effect->ModifyHealAmount(context, amount);
            }
        }
    }
    if (const Board* board = ProviderBoard(context))
    {
        for (const auto& tile : board->SafeNonNullTiles())
        {
            if (tile->AsAbility() == nullptr || !tile->IsCurse)
            {
                continue;
            }
            for (const auto& effect : tile->EffectsReadOnly())
            {
                amount = effect->ModifyHealAmount(context, amount);
            }
        }
    }
    if (const Hero* hero = ProviderHero(context))
    {
        for (const auto& perk : hero->SafePerks())
        {
            if (perk != nullptr && perk->Effect != nullptr)
            {
                amount = perk->Effect->ModifyHealAmount(context, amount);
            }
        }
    }
    return amount;
}

int HeroUtil::LifestealAmount(Provider* context)
{
    int amount = 0;
    const auto add = [&amount](const Effect* effect)
    {
        if (const auto* lifesteal = dynamic_cast<const Lifesteal*>(effect))
        {
            amount = SafeMath::Add(amount, lifesteal->GetAmount());
        }
    };
    if (const Belt* belt = ProviderBelt(context))
    {
        for (const auto& tile : belt->SelectedTilesReadOnly())
        {
            for (const auto& effect : tile->EffectsReadOnly())
            {
                add(effect.get());
                const auto* trigger = dynamic_cast<const TriggerEffect*>(effect.get());
                if (trigger != nullptr && trigger->IsConditionMet())
                {
                    add(trigger->OnTriggerEffect.get());
                }
            }
        }
    }
    if (const Hero* hero = ProviderHero(context))
    {
        for (const auto& perk : hero->SafePerks())
        {
            if (perk != nullptr)
            {
                add(perk->Effect.get());
            }
        }
    }
    return ModifyHealingAmount(context, amount);
}

int HeroUtil::GoldFromDiscard(Tile* selectedTile)
{
    int gold = Numbers::Hero::BASE_COINS_FROM_DISCARD;
    if (selectedTile != nullptr)
    {
        for (const auto& effect : selectedTile->EffectsReadOnly())
        {
            gold = effect->AdjustGoldFromDiscarding(gold);
        }
    }
    if (const GameState* meta = CurrentRun::Meta())
    {
        for (const auto& effect : meta->GlobalEffectsReadOnly())
        {
            gold = effect->AdjustGoldFromDiscarding(gold);
        }
    }
    return std::max(0, gold);
}

int HeroUtil::HealthFromDiscard(Tile* selectedTile)
{
    int health = Numbers::Hero::BASE_HP_FROM_DISCARD;
    const auto adjust = [&health, selectedTile](const std::shared_ptr<Effect>& effect)
    {
        if (effect != nullptr && effect->AdjustHealthRecoveryFromDiscarding)
        {
            health = effect->AdjustHealthRecoveryFromDiscarding(health, selectedTile);
        }
    };
    if (const GameState* meta = CurrentRun::Meta())
    {
        if (const SubDungeon* dungeon = meta->CurrentDungeon())
        {
            for (const auto& effect : dungeon->SpecialEffects)
            {
                adjust(effect);
            }
        }
    }
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon != nullptr)
    {
        for (const auto& effect : dungeon->GlobalEffects)
        {
            adjust(effect);
        }
    }
    if (selectedTile != nullptr)
    {
        for (const auto& effect : selectedTile->EffectsReadOnly())
        {
            adjust(effect);
        }
    }
    if (dungeon != nullptr && dungeon->Hero != nullptr)
    {
        for (const auto& perk : dungeon->Hero->SafePerks())
        {
            if (perk == nullptr)
            {
                continue;
            }
            if (perk->Processor != nullptr)
            {
                health = perk->Processor->AdjustHpGainFromDiscard(health, selectedTile);
            }
            adjust(perk->Effect);
        }
    }
    return std::max(0, health);
}

int HeroUtil::MaxDeckSize(const Hero* hero)
{
    const GameState* meta = CurrentRun::Meta();
    if (hero == nullptr || meta == nullptr || meta->Hero == nullptr)
    {
        return 0;
    }
    int size = Numbers::Hero::BASE_DECK_SIZE + 2 * meta->DungeonsCompleted;
    for (const auto& effect : meta->GlobalEffectsReadOnly())
    {
        size = effect->ModifyMaxDeckSize(size);
    }
    for (const auto& perk : meta->Hero->SafePerks())
    {
        if (perk != nullptr && perk->Effect != nullptr)
        {
            size = perk->Effect->ModifyMaxDeckSize(size);
        }
    }
    for (const auto& effect :
         Prestige::CreateEffectsUpTo(meta->Hero->HeroClass, meta->PrestigeLevel))
    {
        if (effect != nullptr)
        {
            size = effect->ModifyMaxDeckSize(size);
        }
    }
    return size;
}

int HeroUtil::NumCardsInDeck(const Deck<Tile>& heroDeck)
{
    const auto cards = heroDeck.Cards();
    return static_cast<int>(
        std::count_if(cards.begin(), cards.end(), [](const auto& card) { return !card->IsCurse; }));
}

bool HeroUtil::IsDeckValid(const Hero* hero, const Deck<Tile>& heroDeck)
{
    return NumCardsInDeck(heroDeck) <= MaxDeckSize(hero);
}

} // namespace game
