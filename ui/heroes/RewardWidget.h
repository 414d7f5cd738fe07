#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/text/TextGraphic.h"
#include "profile/HeroClass.h"

namespace game
{

// The tile a hero's next level unlocks, by name under the "next reward" heading. A hero whose
// next level unlocks nothing (or who is at the top level) hides the whole widget.
class RewardWidget final : public engine::Component
{
public:
    // Remembers the hero and its level now, then shows the reward that many levels further on.
    void SetHero(HeroClass heroClass, int addLevels);
    // The reward of the level after the remembered one and addLevels more.
    void Sync(int addLevels);

    HeroClass Hero() const { return _heroClass; }
    int StartingLevel() const { return _startingLevel; }

    engine::Handle<engine::TextGraphic> NextRewardText;
    engine::Handle<engine::TextGraphic> RewardNameText;

private:
    HeroClass _heroClass = HeroClass::unknown;
    int _startingLevel = 0;
};

} // namespace game
