#include "effects/items/trinkets/RubyRing.h"

#include "audio/Sounds.h"
#include "effects/items/ActionSupport.h"
#include "effects/items/attack/IncreaseBaseAttack.h"
#include "engine/json/ObjectMapping.h"
#include "model/DamageType.h"
#include "model/Monster.h"
#include "presenters/ActionViews.h"
#include "tasks/DealDamageTask.h"
#include "text/StringResource.h"
#include "text/strings/Errors.h"
#include "text/strings/Items.h"

namespace game
{

RubyRing::RubyRing() = default;

RubyRing::~RubyRing() = default;

void RubyRing::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("DAMAGE_AMOUNT", DAMAGE_AMOUNT);
}

std::string RubyRing::Description() const
{
    return StringResource::Format(StringResource::Items::RUBY_RING_DESCRIPTION, DAMAGE_AMOUNT);
}

Effect::TileList RubyRing::ValidTargets() const
{
    return actions::BoardMonstersWhere([](const Monster& monster)
                                       { return monster.HasBuff("Burn"); });
}

bool RubyRing::CanThisTileActivate(game::Tile* /*tile*/) const
{
    return !ValidTargets().empty();
}

std::string RubyRing::PrimaryAttributeString() const
{
    return std::to_string(DAMAGE_AMOUNT);
}

std::string RubyRing::GetCantActivateReason() const
{
    return StringResource::Errors::NO_VALID_TARGETS_ABILITY;
}

bool RubyRing::Apply(game::Tile* target)
{
    Monster* monster = target != nullptr ? target->AsMonster() : nullptr;
    if (monster == nullptr)
    {
        return false;
    }
    DealDamageTask::Execute(monster, nullptr, DAMAGE_AMOUNT, true, DamageType::Fire, true);
    ActionViews::Get().PlaySound(Sounds::COMBAT_SPELL_FIRE);
    if (monster->CurrentHp() == 0)
    {
        IncreaseBaseAttack::Execute();
    }
    return true;
}

} // namespace game
