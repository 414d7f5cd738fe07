#include "ui/modes/ExplorerChoice.h"

#include "effects/abilities/modifiers/AddGems.h"
#include "effects/abilities/modifiers/IncreaseStartingMaxDeckSize.h"
#include "effects/abilities/modifiers/ModifyGoldFromDefeatingEnemies.h"
#include "effects/abilities/modifiers/ReduceBossHp.h"
#include "effects/abilities/modifiers/ReduceEnemyNumberInDeck.h"
#include "effects/base/triggers/WhenDungeonCompleted.h"
#include "effects/base/triggers/WhenDungeonStarts.h"
#include "effects/items/attack/Flex.h"
#include "effects/items/gold/GainGold.h"
#include "effects/items/healing/IncreaseHeroMaxHp.h"
#include "engine/json/ObjectMapping.h"
#include "engine/json/RawJson.h"
#include "model/DailyChallenge.h"
#include "rules/RunModifiers.h"
#include "text/StringResource.h"
#include "text/strings/Challenge.h"

#include <algorithm>
#include <exception>

namespace game
{

namespace
{

// The numbers the labels show for the two helps that are not counted in constants.
constexpr int FEWER_ENEMIES_PERCENT = 30;
constexpr int LESS_BOSS_HP_PERCENT = 50;
constexpr int EXTRA_ATTACK = 1;
constexpr int EXTRA_DROP_GOLD = 1;

std::shared_ptr<Effect> EffectOf(ExplorerChoice::Switch which)
{
    switch (which)
    {
    case ExplorerChoice::ExtraAttack:
        return std::make_shared<WhenDungeonStarts>(std::make_shared<Flex>());
    case ExplorerChoice::ExtraHealth:
        return std::make_shared<WhenDungeonStarts>(
            std::make_shared<IncreaseHeroMaxHp>(ExplorerChoice::EXTRA_HEALTH_BONUS));
    case ExplorerChoice::ExtraGems:
        return std::make_shared<WhenDungeonCompleted>(
            std::make_shared<AddGems>(ExplorerChoice::EXTRA_GEM_BONUS));
    case ExplorerChoice::StartingGold:
        return std::make_shared<WhenDungeonStarts>(
            std::make_shared<GainGold>(ExplorerChoice::STARTING_GOLD_AMOUNT));
    case ExplorerChoice::FewerEnemies:
        return std::make_shared<ReduceEnemyNumberInDeck>();
    case ExplorerChoice::LessBossHp:
        return std::make_shared<ReduceBossHp>();
    case ExplorerChoice::EnemiesDropMoreGold:
        return std::make_shared<ModifyGoldFromDefeatingEnemies>(EXTRA_DROP_GOLD);
    case ExplorerChoice::MaxDeckSizeIncrease:
        return std::make_shared<IncreaseStartingMaxDeckSize>(ExplorerChoice::EXTRA_MAX_DECK_SIZE);
    }
    return nullptr;
}

} // namespace

ExplorerChoice::ExplorerChoice(const CustomChallenge* remembered)
{
    if (remembered == nullptr)
    {
        return;
    }
    for (std::size_t i = 0; i < SWITCH_COUNT; ++i)
    {
        const std::string& id = IdOf(static_cast<Switch>(i));
        _on[i] = std::ranges::any_of(remembered->Mods, [&id](const std::shared_ptr<Effect>& effect)
                                     { return effect != nullptr && effect->Id == id; });
    }
}

ExplorerChoice ExplorerChoice::FromProfile(const engine::RawJson& prefs)
{
    if (prefs.IsNull())
    {
        return ExplorerChoice();
    }
    std::unique_ptr<DailyChallenge> remembered;
    try
    {
        engine::FromJsonText(prefs.text, remembered);
    }
    catch (const std::exception&)
    {
        // A damaged choice costs only the switches: the dialog opens with all of them off.
        return ExplorerChoice();
    }
    return ExplorerChoice(dynamic_cast<const CustomChallenge*>(remembered.get()));
}

void ExplorerChoice::Remember(engine::RawJson& prefs) const
{
    std::unique_ptr<DailyChallenge> challenge = BuildCustomChallenge();
    prefs.text = engine::ToJsonText(challenge, engine::JsonLayout::Compact);
}

const std::string& ExplorerChoice::IdOf(Switch which)
{
    static const std::array<std::string, SWITCH_COUNT> IDS{
        "explorer-attack",        "explorer-health",        "explorer-gems",
        "explorer-starting-gold", "explorer-fewer-enemies", "explorer-less-boss-hp",
        "explorer-drop-gold",     "explorer-max-deck-size",
    };
    return IDS[which];
}

std::string ExplorerChoice::LabelOf(Switch which)
{
    using Texts = StringResource::Challenge;
    switch (which)
    {
    case ExtraAttack:
        return StringResource::Format(Texts::ExplorerHeroAttack, EXTRA_ATTACK);
    case ExtraHealth:
        return StringResource::Format(Texts::ExplorerHeroHp, EXTRA_HEALTH_BONUS);
    case ExtraGems:
        return StringResource::Format(Texts::ExplorerGems, EXTRA_GEM_BONUS);
    case StartingGold:
        return StringResource::Format(Texts::ExplorerStartingGold, STARTING_GOLD_AMOUNT);
    case FewerEnemies:
        return StringResource::Format(Texts::ExplorerDungeonEnemies, FEWER_ENEMIES_PERCENT);
    case LessBossHp:
        return StringResource::Format(Texts::ExplorerBossHp, LESS_BOSS_HP_PERCENT);
    case EnemiesDropMoreGold:
        return StringResource::Format(Texts::ExplorerDropGold, EXTRA_DROP_GOLD);
    case MaxDeckSizeIncrease:
        return StringResource::Format(Texts::ExplorerDeckSize, EXTRA_MAX_DECK_SIZE);
    }
    return {};
}

std::unique_ptr<CustomChallenge> ExplorerChoice::BuildCustomChallenge() const
{
    auto challenge = std::make_unique<CustomChallenge>();
    for (std::size_t i = 0; i < SWITCH_COUNT; ++i)
    {
        if (_on[i])
        {
            std::shared_ptr<Effect> effect = EffectOf(static_cast<Switch>(i));
            effect->SetId(IdOf(static_cast<Switch>(i)));
            challenge->Mods.push_back(std::move(effect));
        }
    }
    challenge->Name = StringResource::Challenge::ModeExplorer;
    challenge->Description = StringResource::Challenge::ModeExplorer + " - " +
                             StringResource::Challenge::ModeExplorerDescription;
    return challenge;
}

} // namespace game
