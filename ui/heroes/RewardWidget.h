#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/text/TextGraphic.h"
#include "profile/HeroClass.h"
#include "ui/views/TileView.h"

#include <memory>

namespace engine
{
class SceneManager;
class SceneObject;
} // namespace engine

namespace game
{

class Tile;

// The tile a hero's next level unlocks: its card beside the "next reward" heading and its name.
// A hero whose next level unlocks nothing (or who is at the top level) hides the whole widget.
class RewardWidget final : public engine::Component, public Reusable
{
public:
    // The widget's panel, the card on its left, the heading and the name on its right.
    static constexpr engine::Vec2 SIZE{460.0f, 190.0f};
    // The card is drawn at this share of its size in the widget.
    static constexpr float CARD_SCALE = 0.42f;

    // A widget of the screens' palette as the last child of parent, centred at position.
    static RewardWidget& Build(engine::SceneManager& scenes, engine::SceneObject& parent,
                               engine::Vec2 position);

    // Remembers the hero and its level now, then shows the reward that many levels further on.
    // The last flag is kept for the callers that pass it; it changes nothing.
    void SetHero(HeroClass heroClass, int addLevels, bool resync = false);
    // Lets the card shown go and shows the reward addLevels past the remembered level's next.
    void Resync(int addLevels);
    // Shows the reward of the level after the remembered one and addLevels more, unless a card
    // is already shown.
    void Sync(int addLevels);
    // On reuse: the components a screen added to the widget's object go, the widget stays.
    void Recycle() override;

    HeroClass Hero() const { return _heroClass; }
    int StartingLevel() const { return _startingLevel; }
    // The tile whose card is shown, or none.
    Tile* ShownTile() const { return _shown.get(); }
    TileView* RewardObject() const { return _rewardObject.Get(); }

    engine::Handle<engine::TextGraphic> NextRewardText;
    engine::Handle<engine::TextGraphic> RewardNameText;
    // The parent of the card shown.
    engine::Handle<engine::SceneObject> RewardAnchor;

protected:
    void OnDestroy() override;

private:
    void LetCardGo();

    HeroClass _heroClass = HeroClass::unknown;
    int _startingLevel = 0;
    // The card's tile, kept while its card shows it.
    std::shared_ptr<Tile> _shown;
    engine::Handle<TileView> _rewardObject;
};

} // namespace game
