#include "effects/buffs/Corrupted.h"

#include "audio/Sounds.h"
#include "core/Timeline.h"
#include "core/assets/loaders/CoreUiAssetsLoader.h"
#include "effects/base/providers/RandomCurseProvider.h"
#include "effects/items/board/ReplaceDeadMonsterWithTile.h"
#include "engine/json/ObjectMapping.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "model/ProviderShortcuts.h"
#include "model/Unit.h"
#include "tasks/HealTask.h"
#include "text/Colors.h"
#include "text/strings/Keywords.h"

#include <algorithm>

namespace game
{
namespace
{

bool HasCorruptionReplacement(const Monster& monster)
{
    const auto& effects = monster.EffectsReadOnly();
    return std::any_of(
        effects.begin(), effects.end(),
        [](const auto& effect)
        {
            const auto* replacement = dynamic_cast<const ReplaceDeadMonsterWithTile*>(effect.get());
            return replacement != nullptr && replacement->Tag() == Corrupted::REPLACEMENT_TAG;
        });
}

} // namespace

Corrupted::Corrupted()
{
    Id = "Corrupted";
    Name = StringResource::Keywords::Corruption;
    Description = StringResource::Keywords::CorruptionDescription;
    Sprite = CoreUiAssetsLoader::IconCorrupted;
}

void Corrupted::Describe(engine::ObjectMapper& mapper)
{
    Buff::Describe(mapper);
    mapper.Field("_hasBeenAttached", _hasBeenAttached);
}

void Corrupted::Attach(Unit* unit)
{
    Buff::Attach(unit);
    if (_hasBeenAttached)
    {
        return;
    }
    _hasBeenAttached = true;
    Tile* tile = unit != nullptr ? unit->AsTile() : nullptr;
    Monster* monster = tile != nullptr ? tile->AsMonster() : nullptr;
    if (monster != nullptr && !HasCorruptionReplacement(*monster))
    {
        auto replacement =
            std::make_shared<ReplaceDeadMonsterWithTile>(std::make_shared<RandomCurseProvider>());
        replacement->SetTag(REPLACEMENT_TAG);
        monster->AddEffect(std::move(replacement));
    }
}

void Corrupted::AfterLeaveBattle()
{
    if (GetUnit() != nullptr && GetUnit()->CurrentHp() == 0)
    {
        Trigger();
    }
}

void Corrupted::AfterTakeDamage(int /*damage*/)
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    const bool inBattle = dungeon != nullptr && dungeon->Battle != nullptr;
    if (GetUnit() != nullptr && GetUnit()->CurrentHp() == 0 && !inBattle)
    {
        Trigger();
    }
}

void Corrupted::Trigger()
{
    if (_isTriggered)
    {
        return;
    }
    _isTriggered = true;
    Hero* hero = ProviderHero(GetUnit() != nullptr ? GetUnit()->GetProvider() : nullptr);
    auto heal = std::make_shared<HealTask>(hero, Level() + 1, nullptr, Sounds::COMBAT_LIFESTEAL);
    heal->SetHealTextColor(Colors::Ability::BackgroundTint::DemonicPurple);
    Timeline::Instance().QueueAction(std::move(heal));
}

} // namespace game
