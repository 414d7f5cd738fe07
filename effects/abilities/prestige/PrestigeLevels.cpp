#include "core/assets/loaders/HeroAssets.h"
#include "effects/abilities/prestige/AddCursesAtDungeonStart.h"
#include "effects/abilities/prestige/BossMaxHpBooster.h"
#include "effects/abilities/prestige/DecreaseMaxHealth.h"
#include "effects/abilities/prestige/MaxDeckSize.h"
#include "effects/abilities/prestige/ModifyHealthFromDiscarding.h"
#include "effects/abilities/prestige/ModifyShopCost.h"
#include "effects/abilities/prestige/MonsterMaxHpBooster.h"
#include "effects/abilities/prestige/StartDungeonDamaged.h"
#include "model/CurrentRun.h"
#include "model/DailyChallenge.h"
#include "model/GameState.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "rules/Prestige.h"
#include "text/StringResource.h"
#include "text/strings/Prestige.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>

namespace game
{
namespace
{

// The badge of each level, a sprite of the hero pack (levels 4 and 5 share theirs).
std::string BadgeSprite(int level)
{
    constexpr const char* BADGES[] = {
        HeroAssets::LEVEL_BUTTON0, HeroAssets::LEVEL_BUTTON1, HeroAssets::LEVEL_BUTTON2,
        HeroAssets::LEVEL_BUTTON3, HeroAssets::LEVEL_BUTTON4, HeroAssets::LEVEL_BUTTON5,
        HeroAssets::LEVEL_BUTTON6, HeroAssets::LEVEL_BUTTON7, HeroAssets::LEVEL_BUTTON8};
    return level >= 0 && level < static_cast<int>(std::size(BADGES)) ? BADGES[level]
                                                                     : std::string();
}

template <class T, class... Args> std::function<std::shared_ptr<Effect>()> Make(Args... args)
{
    return [args...] { return std::make_shared<T>(args...); };
}

PrestigeLevel Level(int level, std::string description,
                    std::function<std::shared_ptr<Effect>()> generator)
{
    PrestigeLevel record;
    record.Level = level;
    record.Description = std::move(description);
    record.BadgeSprite = BadgeSprite(level);
    record.EffectGenerator = std::move(generator);
    return record;
}

std::array<PrestigeLevel, Prestige::MAX_LEVEL + 1> BuildLevels()
{
    using Texts = StringResource::Prestige;
    return {
        Level(0, Texts::PRESTIGE0, {}),
        Level(1, StringResource::Format(Texts::PRESTIGE1, 2), Make<DecreaseMaxHealth>(2)),
        Level(2, StringResource::Format(Texts::PRESTIGE2, 5), Make<ModifyShopCost>(5)),
        Level(3, Texts::PRESTIGE3, Make<AddCursesAtDungeonStart>(0, 2)),
        Level(4, Texts::PRESTIGE4, Make<MonsterMaxHpBooster>()),
        Level(5, StringResource::Format(Texts::PRESTIGE5, 10),
              Make<ModifyHealthFromDiscarding>(-1)),
        Level(6, Texts::PRESTIGE6, Make<StartDungeonDamaged>()),
        Level(7, Texts::PRESTIGE7, Make<AddCursesAtDungeonStart>(0, 2)),
        Level(8, Texts::PRESTIGE8, Make<BossMaxHpBooster>()),
    };
}

} // namespace

const std::array<PrestigeLevel, Prestige::MAX_LEVEL + 1>& Prestige::BasePrestigeLevels()
{
    // Built on first use, after the language files have set the texts.
    static const std::array<PrestigeLevel, MAX_LEVEL + 1> levels = BuildLevels();
    return levels;
}

PrestigeLevel Prestige::GetLevel(HeroClass heroClass, int level)
{
    if (level < 0 || level > MAX_LEVEL)
    {
        throw std::out_of_range("There is no prestige level " + std::to_string(level));
    }
    PrestigeLevel record = BasePrestigeLevels()[static_cast<std::size_t>(level)];
    const bool shrinksTheDeck = (heroClass == HeroClass::necromancer && level == 1) ||
                                (heroClass == HeroClass::priest && level == 3);
    if (shrinksTheDeck)
    {
        record.Description = StringResource::Prestige::Prestige1Devevad;
        record.EffectGenerator = Make<MaxDeckSize>(-1);
    }
    return record;
}

std::vector<std::shared_ptr<Effect>> Prestige::CreateEffectsUpTo(HeroClass heroClass, int level)
{
    std::vector<std::shared_ptr<Effect>> effects;
    for (int each = 0; each <= std::min(level, MAX_LEVEL); ++each)
    {
        const PrestigeLevel record = GetLevel(heroClass, each);
        if (record.EffectGenerator)
        {
            if (auto effect = record.EffectGenerator())
            {
                effects.push_back(std::move(effect));
            }
        }
    }
    return effects;
}

bool Prestige::NotifyAscensionCompletion(HeroClass heroClass, int completedLevel)
{
    const GameState* meta = CurrentRun::Meta();
    if (meta != nullptr && meta->CustomModifiers != nullptr)
    {
        return false;
    }
    SaveData* profile = Storage::Instance().ActiveSave.get();
    if (profile == nullptr)
    {
        return false;
    }
    const auto found = profile->HeroToCurrentPrestigeMap.find(heroClass);
    const int unlocked = found != profile->HeroToCurrentPrestigeMap.end() ? found->second : 0;
    const int raised = std::min(std::max(unlocked, completedLevel + 1), MAX_LEVEL);
    profile->HeroToCurrentPrestigeMap[heroClass] = raised;
    profile->SaveImmediately();
    // True whenever a level above the one just won is open, even one unlocked before: the
    // end-of-run screen then shows the dialog of the class's unlocked level.
    return completedLevel < raised;
}

} // namespace game
