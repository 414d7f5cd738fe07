#pragma once

#include "engine/audio/AudioSystem.h"
#include "model/Monster.h"
#include "presenters/ActionViews.h"
#include "presenters/headless/HeadlessActionViews.h"
#include "tests/support/SteppedRunFixture.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game
{
class Attack;
class AttackDetail;
} // namespace game

namespace game::testing
{

// What the effects showed and played, in order.
class ViewRecorder final : public HeadlessActionViews
{
public:
    void PlaySound(const std::string& path) override { sounds.push_back(path); }
    void ShowFxOnTile(Tile& tile, const std::string& effectsAsset) override
    {
        fx.push_back(tile.Id + ":" + effectsAsset);
    }
    void ShakeScreen(float seconds) override { shakes.push_back(seconds); }

    int CountSound(const std::string& path) const;

    std::vector<std::string> sounds;
    std::vector<std::string> fx;
    std::vector<float> shakes;
};

// A dungeon in progress on a headless engine the test steps, with the game's sound banks on a
// silent audio system and the real boss builders. Besides the bosses, the catalogue knows the
// plain monsters and tiles a test adds by id (a battle start rebuilds a monster's attacks from
// the catalogue, and effects build tiles by id).
class BossFixture : public SteppedRunFixture
{
protected:
    using TileBuilder = std::function<std::shared_ptr<Tile>()>;

    void SetUp() override;
    void TearDown() override;

    // A fresh boss from the catalogue, placed in the cell unless the cell is negative.
    std::shared_ptr<Monster> AddBoss(const std::string& id, int cell);
    // A plain monster of the id with the given hit points and one attack of the given damage,
    // known to the catalogue from now on; placed in the cell unless the cell is negative.
    std::shared_ptr<Monster> AddMonster(const std::string& id, int hp, int damage, int cell);
    // A plain tile of the id known to the catalogue from now on.
    void AddTileToCatalogue(const std::string& id, TileBuilder builder);

    // Flees or cancels the battle in progress, if any, and checks that it is over.
    void LeaveBattle();
    // Moves the silent audio system along with the engine.
    void Step(double seconds = FRAME) override;
    bool IsInDeck(const Tile* tile);

    ViewRecorder views;
    engine::AudioSystem& Audio() { return *_audio; }

private:
    std::map<std::string, TileBuilder> _extraTiles;
    std::unique_ptr<engine::AudioSystem> _audio;
};

} // namespace game::testing
