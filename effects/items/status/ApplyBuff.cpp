#include "effects/items/status/ApplyBuff.h"

#include "core/Provider.h"
#include "effects/base/EffectContext.h"
#include "effects/items/ActionSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Buff.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "model/buffs/BuffKind.h"
#include "presenters/ActionViews.h"

#include <utility>

namespace game
{

ApplyBuff::ApplyBuff() = default;

ApplyBuff::ApplyBuff(std::string buffType, int level, bool targetHero)
    : Level(level), _buffType(std::move(buffType)), _targetHero(targetHero)
{
}

ApplyBuff::~ApplyBuff() = default;

void ApplyBuff::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_buffType", _buffType);
    mapper.Field("Level", Level);
    mapper.Field("_targetHero", _targetHero);
    mapper.Field("_targetProvider", _targetProvider);
}

std::shared_ptr<ApplyBuff>
ApplyBuff::WithTarget(std::shared_ptr<IProvidesValue<std::shared_ptr<game::Tile>>> target)
{
    _targetProvider = std::move(target);
    return std::static_pointer_cast<ApplyBuff>(shared_from_this());
}

void ApplyBuff::Apply()
{
    if (_targetProvider != nullptr)
    {
        Apply(_targetProvider->Value().get());
    }
    if (_targetHero)
    {
        Apply(nullptr);
    }
}

bool ApplyBuff::Apply(game::Tile* target)
{
    std::shared_ptr<Buff> buff = actions::MakeBuff(_buffType);
    if (buff == nullptr)
    {
        return true;
    }
    buff->SetLevel(Level);
    // Kept alive while the buff goes on: the provider may have built the tile just now.
    std::shared_ptr<game::Tile> provided =
        _targetProvider != nullptr ? _targetProvider->Value() : nullptr;
    if (_targetHero)
    {
        const Provider* provider = ProviderOf(GetTile());
        Hero* hero = provider != nullptr ? provider->GetHero() : nullptr;
        if (hero == nullptr)
        {
            hero = actions::DungeonHero();
        }
        if (hero != nullptr)
        {
            hero->ApplyBuff(std::move(buff));
        }
        return true;
    }
    game::Tile* tile = provided != nullptr ? provided.get() : target;
    if (Monster* monster = tile != nullptr ? tile->AsMonster() : nullptr)
    {
        monster->ApplyBuff(std::move(buff));
        ActionViews::Get().SyncAttackBubble(*monster);
    }
    return true;
}

} // namespace game
