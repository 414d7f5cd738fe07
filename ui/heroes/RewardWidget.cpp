#include "ui/heroes/RewardWidget.h"

#include "engine/SceneObject.h"
#include "model/Tile.h"
#include "rules/HeroUtil.h"

#include <memory>

namespace game
{

void RewardWidget::SetHero(HeroClass heroClass, int addLevels)
{
    _heroClass = heroClass;
    _startingLevel = HeroUtil::GetLevelForHero(heroClass);
    Sync(addLevels);
}

void RewardWidget::Sync(int addLevels)
{
    const std::shared_ptr<Tile> reward =
        HeroUtil::IsMaxLevel(_heroClass)
            ? nullptr
            : HeroUtil::GetRewardForLevel(_heroClass, _startingLevel + addLevels + 1);
    Object().SetActive(reward != nullptr);
    if (engine::TextGraphic* name = RewardNameText.Get(); name != nullptr && reward != nullptr)
    {
        name->SetText(reward->GetName());
    }
}

} // namespace game
