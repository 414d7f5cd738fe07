#include "ui/heroes/RewardWidget.h"

#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "model/Tile.h"
#include "rules/HeroUtil.h"
#include "text/StringResource.h"
#include "text/strings/Rewards.h"
#include "ui/art/ArtPalette.h"
#include "ui/behaviours/ClickMonitorBehavior.h"
#include "ui/heroes/HeroWidgets.h"
#include "ui/views/TileTemplates.h"
#include "ui/views/TileViews.h"

namespace game
{

RewardWidget& RewardWidget::Build(engine::SceneManager& scenes, engine::SceneObject& parent,
                                  engine::Vec2 position)
{
    using namespace HeroWidgets;
    engine::Image& panel =
        Panel(scenes, parent, "RewardWidget", SIZE, position, ArtPalette::PARCHMENT);
    // The panel takes the taps meant for the reward, wherever on it they land.
    panel.SetRaycastTarget(true);
    engine::SceneObject& root = panel.Object();
    auto& widget = root.AddComponent<RewardWidget>();

    const float cardWidth = TileTemplates::WIDTH * CARD_SCALE;
    const float cardX = -SIZE.x / 2.0f + cardWidth / 2.0f + 16.0f;
    engine::SceneObject& anchor = scenes.CreateObject("RewardAnchor", root);
    anchor.AddComponent<engine::RectTransform>().SetAnchoredPosition({cardX, 0.0f});
    anchor.GetTransform().SetLocalScale({CARD_SCALE, CARD_SCALE, 1.0f});
    widget.RewardAnchor = &anchor;

    const float textLeft = cardX + cardWidth / 2.0f + 12.0f;
    const float textWidth = SIZE.x / 2.0f - 12.0f - textLeft;
    const float textX = textLeft + textWidth / 2.0f;
    // A long heading or name is set smaller before it wraps, so that the two keep apart.
    widget.NextRewardText = &Label(scenes, root, "NextRewardText", {textWidth, 56.0f},
                                   {textX, 50.0f}, 34.0f, ArtPalette::INK);
    widget.NextRewardText->SetShrinkFloor(22.0f);
    widget.NextRewardText->SetText(StringResource::Rewards::NEXT_REWARD);
    widget.RewardNameText = &Label(scenes, root, "RewardNameText", {textWidth, 104.0f},
                                   {textX, -32.0f}, 38.0f, ArtPalette::INK, true);
    widget.RewardNameText->SetShrinkFloor(30.0f);
    return widget;
}

void RewardWidget::SetHero(HeroClass heroClass, int addLevels, bool /*resync*/)
{
    _heroClass = heroClass;
    _startingLevel = HeroUtil::GetLevelForHero(heroClass);
    Resync(addLevels);
}

void RewardWidget::Resync(int addLevels)
{
    LetCardGo();
    Sync(addLevels);
}

void RewardWidget::Sync(int addLevels)
{
    if (_rewardObject.Get() != nullptr)
    {
        return;
    }
    std::shared_ptr<Tile> reward =
        HeroUtil::IsMaxLevel(_heroClass)
            ? nullptr
            : HeroUtil::GetRewardForLevel(_heroClass, _startingLevel + addLevels + 1);
    Object().SetActive(reward != nullptr);
    if (reward == nullptr)
    {
        return;
    }
    if (engine::TextGraphic* name = RewardNameText.Get())
    {
        name->SetText(reward->GetName());
    }
    // The card of a tile that has no view of its kind stays away; its name still shows.
    TileView* view = TileViews::Bind(*reward);
    _shown = std::move(reward);
    if (view == nullptr)
    {
        return;
    }
    engine::SceneObject& card = view->Object();
    card.SetParent(RewardAnchor.Get() != nullptr ? RewardAnchor.Get() : &Object(), false);
    card.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    card.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    card.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    card.SetActive(true);
    _rewardObject = view;
}

void RewardWidget::LetCardGo()
{
    if (_shown != nullptr)
    {
        TileViews::Release(*_shown);
    }
    // Out of the widget, so that the pool can lend the view to another tile.
    if (TileView* view = _rewardObject.Get(); view != nullptr && !view->Object().IsBeingDestroyed())
    {
        view->Object().SetParent(nullptr, false);
    }
    _rewardObject = nullptr;
    _shown = nullptr;
}

void RewardWidget::Recycle()
{
    // What screens add to the widget is their tap monitor.
    for (ClickMonitorBehavior* monitor : Object().GetComponents<ClickMonitorBehavior>())
    {
        Scenes().Destroy(*monitor);
    }
}

void RewardWidget::OnDestroy()
{
    // A widget going with its screen lets its card go back to the pool first.
    LetCardGo();
}

} // namespace game
