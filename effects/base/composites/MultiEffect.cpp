#include "effects/base/composites/MultiEffect.h"

#include "engine/json/ObjectMapping.h"

#include <utility>

namespace game
{

MultiEffect::MultiEffect()
{
    DungeonStartedAction = [this]
    {
        for (const auto& child : std::vector(_effects))
        {
            child->SetTile(GetTile());
            if (child->DungeonStartedAction)
            {
                child->DungeonStartedAction();
            }
        }
    };
    // A child without its own rule turns the running amount into 0.
    AdjustHealthRecoveryFromDiscarding = [this](int amount, game::Tile* tile)
    {
        int running = amount;
        EachChild(false,
                  [&](Effect& child)
                  {
                      running = child.AdjustHealthRecoveryFromDiscarding
                                    ? child.AdjustHealthRecoveryFromDiscarding(running, tile)
                                    : 0;
                  });
        return running;
    };
    OnGameResumeAction = [this]
    {
        EachChild(false,
                  [](Effect& child)
                  {
                      if (child.OnGameResumeAction)
                      {
                          child.OnGameResumeAction();
                      }
                  });
    };
}

MultiEffect::MultiEffect(std::vector<std::shared_ptr<Effect>> effects) : MultiEffect()
{
    for (auto& effect : effects)
    {
        AddEffect(std::move(effect));
    }
}

MultiEffect::~MultiEffect() = default;

void MultiEffect::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_effects", _effects);
}

template <class Fn> void MultiEffect::EachChild(bool tileFirst, Fn&& fn) const
{
    for (std::size_t i = 0; i < _effects.size(); ++i)
    {
        const std::shared_ptr<Effect> child = _effects[i];
        if (child == nullptr)
        {
            continue;
        }
        if (tileFirst)
        {
            child->SetTile(GetTile());
        }
        fn(*child);
    }
}

void MultiEffect::AddEffect(std::shared_ptr<Effect> effect)
{
    if (effect == nullptr)
    {
        return;
    }
    effect->SetTile(GetTile());
    _effects.push_back(std::move(effect));
}

void MultiEffect::OnTileAcquired(game::Tile* tile)
{
    EachChild(true, [&](Effect& child) { child.OnTileAcquired(tile); });
}

void MultiEffect::OnTileReplacedInRow(game::Tile* oldTile, game::Tile* newTile)
{
    EachChild(true, [&](Effect& child) { child.OnTileReplacedInRow(oldTile, newTile); });
}

int MultiEffect::MinionAttackAmount() const
{
    int amount = 0;
    EachChild(false, [&](Effect& child) { amount = child.MinionAttackAmount(); });
    return amount;
}

std::shared_ptr<game::Tile> MultiEffect::CreateTileInPlaceOfDeadMonster(Monster* monster)
{
    std::shared_ptr<game::Tile> result;
    EachChild(false,
              [&](Effect& child)
              {
                  if (child.CreateTileInPlaceOfDeadMonster(monster) != nullptr)
                  {
                      result = child.CreateTileInPlaceOfDeadMonster(monster);
                  }
              });
    return result;
}

void MultiEffect::Apply()
{
    EachChild(true, [](Effect& child) { child.Apply(); });
}

void MultiEffect::OnFatalDamage()
{
    EachChild(false, [](Effect& child) { child.OnFatalDamage(); });
}

int MultiEffect::ModifyHealAmount(Provider* context, int amount) const
{
    int running = amount;
    EachChild(false, [&](Effect& child) { running = child.ModifyHealAmount(context, running); });
    return running;
}

std::string MultiEffect::Description() const
{
    std::string text;
    EachChild(false,
              [&](Effect& child)
              {
                  std::string own = child.Description();
                  if (!own.empty())
                  {
                      text = std::move(own);
                  }
              });
    return text;
}

void MultiEffect::OnTransformed(Provider* context, const std::string& formId)
{
    EachChild(false, [&](Effect& child) { child.OnTransformed(context, formId); });
}

void MultiEffect::OnTargeted(game::Tile* targetedTile, game::Tile* targetedBy)
{
    EachChild(true, [&](Effect& child) { child.OnTargeted(targetedTile, targetedBy); });
}

void MultiEffect::OnAddedToDungeon(game::Tile* tile)
{
    EachChild(true, [&](Effect& child) { child.OnAddedToDungeon(tile); });
}

void MultiEffect::OnMonsterDeath(Monster* monster)
{
    EachChild(false, [&](Effect& child) { child.OnMonsterDeath(monster); });
}

void MultiEffect::OnTileSpawned(game::Tile* tile)
{
    EachChild(true, [&](Effect& child) { child.OnTileSpawned(tile); });
}

void MultiEffect::OnGravityFinished()
{
    EachChild(true, [](Effect& child) { child.OnGravityFinished(); });
}

void MultiEffect::OnBattleBegin()
{
    EachChild(true, [](Effect& child) { child.OnBattleBegin(); });
}

void MultiEffect::OnBattleEnd()
{
    EachChild(true, [](Effect& child) { child.OnBattleEnd(); });
}

void MultiEffect::OnHeroBeganAttack(Provider* provider)
{
    EachChild(true, [&](Effect& child) { child.OnHeroBeganAttack(provider); });
}

void MultiEffect::OnHeroFinishedAttack()
{
    EachChild(false, [](Effect& child) { child.OnHeroFinishedAttack(); });
}

int MultiEffect::DamageAmount() const
{
    int total = 0;
    EachChild(true, [&](Effect& child) { total += child.DamageAmount(); });
    return total;
}

int MultiEffect::ModifyCost(game::Tile* tileToCheck, int cost) const
{
    int running = cost;
    EachChild(false, [&](Effect& child) { running = child.ModifyCost(tileToCheck, running); });
    return running;
}

bool MultiEffect::Apply(game::Tile* target)
{
    EachChild(true,
              [&](Effect& child)
              {
                  child.timelineChannel = timelineChannel;
                  ApplyWithTarget(&child, target);
              });
    return true;
}

} // namespace game
