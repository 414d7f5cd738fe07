#include "content/AbilityBuilder.h"

#include "core/Stat.h"
#include "model/Ability.h"
#include "model/Effect.h"
#include "text/StringResource.h"

#include <utility>

namespace game
{

AbilityBuilder::AbilityBuilder(std::string id) : _ability(std::make_shared<Ability>())
{
    _ability->Id = std::move(id);
}

AbilityBuilder::~AbilityBuilder() = default;

AbilityBuilder::AbilityBuilder(AbilityBuilder&&) noexcept = default;

AbilityBuilder& AbilityBuilder::operator=(AbilityBuilder&&) noexcept = default;

AbilityBuilder& AbilityBuilder::Sprite(std::string sprite)
{
    _ability->Sprite = std::move(sprite);
    return *this;
}

AbilityBuilder& AbilityBuilder::Texts(const std::string& name, const std::string* description,
                                      const std::string* flavor,
                                      const std::vector<int>& descriptionArgs)
{
    _ability->Name = name;
    if (description != nullptr)
    {
        if (descriptionArgs.empty())
        {
            _ability->Description = *description;
        }
        else
        {
            std::vector<std::string> args;
            args.reserve(descriptionArgs.size());
            for (const int arg : descriptionArgs)
            {
                args.push_back(std::to_string(arg));
            }
            _ability->Description = StringResource::FormatArguments(*description, args);
        }
    }
    if (flavor != nullptr)
    {
        _ability->Flavor = *flavor;
    }
    return *this;
}

AbilityBuilder& AbilityBuilder::Cost(int cost)
{
    _ability->Cost = cost;
    return *this;
}

AbilityBuilder& AbilityBuilder::Attribute(PrimaryAttributeType attribute)
{
    _ability->PrimaryAttribute = attribute;
    return *this;
}

AbilityBuilder& AbilityBuilder::Durability(int max)
{
    _ability->Durability = std::make_unique<Stat>(max);
    return *this;
}

AbilityBuilder& AbilityBuilder::Tint(engine::Color tint)
{
    _ability->BackgroundTint = tint;
    return *this;
}

AbilityBuilder& AbilityBuilder::SpriteColor(engine::Color color)
{
    _ability->SpriteColor = color;
    return *this;
}

AbilityBuilder& AbilityBuilder::Instant()
{
    _ability->SkipInventory = true;
    return *this;
}

AbilityBuilder& AbilityBuilder::Passive()
{
    _ability->IsPassive = true;
    return *this;
}

AbilityBuilder& AbilityBuilder::Shot()
{
    _ability->isShot = true;
    return *this;
}

AbilityBuilder& AbilityBuilder::Blessing()
{
    _ability->IsBlessing = true;
    return *this;
}

AbilityBuilder& AbilityBuilder::Fusable()
{
    _ability->IsFusable = true;
    return *this;
}

AbilityBuilder& AbilityBuilder::MinionUse()
{
    _ability->CanMinionUse = true;
    return *this;
}

AbilityBuilder& AbilityBuilder::Curse()
{
    _ability->IsCurse = true;
    return *this;
}

AbilityBuilder& AbilityBuilder::NotAcquirable()
{
    _ability->IsAcquireable = false;
    return *this;
}

AbilityBuilder& AbilityBuilder::NotDiscardable()
{
    _ability->IsDiscardable = false;
    return *this;
}

AbilityBuilder& AbilityBuilder::NotReplaceable()
{
    _ability->IsReplaceable = false;
    return *this;
}

AbilityBuilder& AbilityBuilder::NotInEncyclopedia()
{
    _ability->IsOmittedFromEncyclopedia = true;
    return *this;
}

AbilityBuilder& AbilityBuilder::NotInFirstNine()
{
    _ability->IsForbiddenToIncludeInInitialSpawn = true;
    return *this;
}

AbilityBuilder& AbilityBuilder::GoldCostHidden()
{
    _ability->HideGoldCost = true;
    return *this;
}

AbilityBuilder& AbilityBuilder::NotOutOfBattle()
{
    _ability->CanUseOutOfBattle = false;
    return *this;
}

AbilityBuilder& AbilityBuilder::EquipSound(std::string sound)
{
    _ability->CustomEquipSound = std::move(sound);
    return *this;
}

Tile* AbilityBuilder::Current() const
{
    return _ability.get();
}

AbilityBuilder& AbilityBuilder::AddEffect(std::shared_ptr<Effect> effect)
{
    _ability->AddEffect(std::move(effect));
    return *this;
}

std::shared_ptr<Tile> AbilityBuilder::Build()
{
    return std::move(_ability);
}

} // namespace game
