#include "effects/items/block/AddBlock.h"

#include "core/assets/loaders/AbilityAssetLoader.h"
#include "effects/items/ActionSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Hero.h"
#include "rules/ActiveHeroManager.h"

namespace game
{

namespace
{

// While a minion fights, the hero's view does not show the block of the hero's belt.
void RequestHeroSyncIfHeroFights()
{
    Hero* hero = actions::DungeonHero();
    Unit* active = ActiveHeroManager::Instance().ActiveUnit;
    if (hero != nullptr && active != nullptr && active == static_cast<Unit*>(hero))
    {
        hero->RequestSync();
    }
}

} // namespace

AddBlock::AddBlock() = default;

AddBlock::AddBlock(int amount) : _armorAmount(amount) {}

AddBlock::~AddBlock() = default;

void AddBlock::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_armorAmount", _armorAmount);
}

int AddBlock::BlockAdded() const
{
    return _armorAmount;
}

std::string AddBlock::PrimaryAttributeString() const
{
    return std::to_string(BlockAdded());
}

std::string AddBlock::NumericRepresentation() const
{
    return std::to_string(_armorAmount);
}

std::string AddBlock::Icon() const
{
    return AbilityAssetLoader::BLOCK;
}

void AddBlock::OnActivate()
{
    Effect::OnActivate();
    RequestHeroSyncIfHeroFights();
}

void AddBlock::OnDeactivate()
{
    Effect::OnDeactivate();
    RequestHeroSyncIfHeroFights();
}

void AddBlock::UpdateBlockAmount(int addBlockAmount)
{
    _armorAmount += addBlockAmount;
}

} // namespace game
