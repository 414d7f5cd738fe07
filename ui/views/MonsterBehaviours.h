#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEvents.h"

namespace engine
{
class SceneObject;
}

namespace game
{

class MonsterView;

// The mark of a monster guarded by a defender: its board tap gives way to the defended icon,
// and a tap that is no targeting tap is refused with one error sound and the "defended" toast.
class Defended final : public engine::Component, public engine::IPointerClickHandler
{
public:
    // The board's tap behaviours, which the board installs: taken away while the mark is on,
    // given back when it goes; and whether a targeting spell is picking on the object now.
    struct BoardTaps
    {
        void (*remove)(engine::SceneObject& object) = nullptr;
        void (*restore)(engine::SceneObject& object) = nullptr;
        bool (*isTargeting)(const engine::SceneObject& object) = nullptr;
    };
    static void SetBoardTaps(BoardTaps taps);

    // A tap on the guarded monster.
    void OnTapped();
    void OnPointerClick(const engine::PointerEventData& /*event*/) override { OnTapped(); }
    engine::SceneObject* DefendedIcon() const { return _icon.Get(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Handle<engine::SceneObject> _icon;
};

// The shake of a card that a blow has just hit: a tenth of a second of random jolts, then the
// card is back where it was.
class MonsterTakeDamageShakeBehavior final : public engine::Component
{
public:
    float Duration = 0.1f;
    int IntensityMin = 10;
    int IntensityMax = 30;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    engine::Vec3 _startingPosition{};
};

// The slow fade in and out of a hidden monster's figure; its opacity is restored when it ends.
class StealthPulseBehavior final : public engine::Component
{
protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Handle<MonsterView> _monsterView;
    engine::TweenHandle _tween;
    float _startingAlpha = 1.0f;
};

} // namespace game
