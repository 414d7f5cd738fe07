#pragma once

#include "engine/audio/AudioTypes.h"
#include "presenters/FlightPresenter.h"

namespace game
{

// What flies across the screen drawn: small sprites at a steady speed, cards growing out of
// their start and shrinking into their destination with a trail, and the gems of a cleared
// dungeon popping up from what was left. Everything rides in the in-dungeon interface layer
// (gems in the layer above the board) and follows game time.
class FlyingThingsPresenter final : public FlightPresenter
{
public:
    static constexpr float SPRITE_SPEED = 3000.0f;
    static constexpr double CARD_GROW_SECONDS = 0.2;
    static constexpr double CARD_FLIGHT_SECONDS = 0.6;
    static constexpr double CARD_SHRINK_DELAY_SECONDS = 0.42;
    static constexpr double CARD_SHRINK_SECONDS = 0.18;
    static constexpr double CARD_NEXT_SECONDS = 0.45;
    static constexpr double GEM_RISE_SECONDS = 0.25;
    static constexpr float GEM_RISE = 1000.0f;
    static constexpr double GEM_FADE_DELAY_SECONDS = 0.25;
    static constexpr double GEM_FADE_SECONDS = 0.2;
    static constexpr double GEM_NEXT_SECONDS = 0.3;
    static constexpr float DECK_GEM_SCALE = 0.35f;
    static constexpr double GEMS_END_SECONDS = 0.5;

    void FlySprite(const std::string& bundle, const std::string& spritePath,
                   const engine::SceneObject* source, engine::Vec3 destination, float delaySeconds,
                   const std::function<void()>& arrived) override;
    engine::Vec3 WorldPointOf(const engine::SceneObject& object) const override;
    void FlyCard(Tile& tile, const engine::SceneObject* start,
                 const engine::SceneObject* destination,
                 const std::function<void()>& departed) override;
    void BeginGems() override;
    void FlyGem(GemSource source, const Tile* tile, int gemNumber,
                const std::function<void()>& arrived, const std::function<void()>& next) override;
    void EndGems(const std::function<void()>& done) override;

private:
    engine::EventInstance _snapshot;
    engine::EventInstance _gemSound;
};

} // namespace game
