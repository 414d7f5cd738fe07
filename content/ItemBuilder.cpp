#include "content/ItemBuilder.h"

#include "core/Stat.h"
#include "model/Effect.h"
#include "model/Item.h"
#include "text/StringResource.h"

#include <utility>

namespace game
{

ItemBuilder::ItemBuilder(std::string id) : _item(std::make_shared<Item>())
{
    _item->Id = std::move(id);
}

ItemBuilder::~ItemBuilder() = default;

ItemBuilder::ItemBuilder(ItemBuilder&&) noexcept = default;

ItemBuilder& ItemBuilder::operator=(ItemBuilder&&) noexcept = default;

ItemBuilder& ItemBuilder::Type(ItemType type)
{
    _item->ItemType = type;
    return *this;
}

ItemBuilder& ItemBuilder::Attribute(PrimaryAttributeType attribute)
{
    _item->PrimaryAttribute = attribute;
    return *this;
}

ItemBuilder& ItemBuilder::Cost(int cost)
{
    _item->Cost = cost;
    return *this;
}

ItemBuilder& ItemBuilder::Durability(int max)
{
    _item->Durability = std::make_unique<Stat>(max);
    return *this;
}

ItemBuilder& ItemBuilder::Sprite(std::string sprite)
{
    _item->Sprite = std::move(sprite);
    return *this;
}

ItemBuilder& ItemBuilder::Texts(const std::string& name, const std::string* description,
                                const std::string* flavor, const std::vector<int>& descriptionArgs)
{
    _item->Name = name;
    if (description != nullptr)
    {
        if (descriptionArgs.empty())
        {
            _item->Description = *description;
        }
        else
        {
            std::vector<std::string> args;
            args.reserve(descriptionArgs.size());
            for (const int arg : descriptionArgs)
            {
                args.push_back(std::to_string(arg));
            }
            _item->Description = StringResource::FormatArguments(*description, args);
        }
    }
    if (flavor != nullptr)
    {
        _item->Flavor = *flavor;
    }
    return *this;
}

ItemBuilder& ItemBuilder::DescriptionArgs(std::vector<std::string> args)
{
    _item->DescriptionArgs = std::move(args);
    return *this;
}

ItemBuilder& ItemBuilder::Instant()
{
    _item->SkipInventory = true;
    return *this;
}

ItemBuilder& ItemBuilder::Passive()
{
    _item->IsPassive = true;
    return *this;
}

ItemBuilder& ItemBuilder::Trap()
{
    _item->isTrap = true;
    return *this;
}

ItemBuilder& ItemBuilder::Curse()
{
    _item->IsCurse = true;
    return *this;
}

ItemBuilder& ItemBuilder::Blessing()
{
    _item->IsBlessing = true;
    return *this;
}

ItemBuilder& ItemBuilder::MinionUse()
{
    _item->CanMinionUse = true;
    return *this;
}

ItemBuilder& ItemBuilder::Fusable()
{
    _item->IsFusable = true;
    return *this;
}

ItemBuilder& ItemBuilder::Shot()
{
    _item->isShot = true;
    return *this;
}

ItemBuilder& ItemBuilder::NotAcquirable()
{
    _item->IsAcquireable = false;
    return *this;
}

ItemBuilder& ItemBuilder::NotDiscardable()
{
    _item->IsDiscardable = false;
    return *this;
}

ItemBuilder& ItemBuilder::NotReplaceable()
{
    _item->IsReplaceable = false;
    return *this;
}

ItemBuilder& ItemBuilder::NotInEncyclopedia()
{
    _item->IsOmittedFromEncyclopedia = true;
    return *this;
}

ItemBuilder& ItemBuilder::NotInFirstNine()
{
    _item->IsForbiddenToIncludeInInitialSpawn = true;
    return *this;
}

ItemBuilder& ItemBuilder::GoldCostHidden()
{
    _item->HideGoldCost = true;
    return *this;
}

ItemBuilder& ItemBuilder::EquipSound(std::string sound)
{
    _item->CustomEquipSound = std::move(sound);
    return *this;
}

ItemBuilder& ItemBuilder::AddEffect(std::shared_ptr<Effect> effect)
{
    _item->AddEffect(std::move(effect));
    return *this;
}

std::shared_ptr<Tile> ItemBuilder::Build()
{
    return std::move(_item);
}

} // namespace game
