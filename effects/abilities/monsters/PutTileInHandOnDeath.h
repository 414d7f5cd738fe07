#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// A monster's special, kept in its specials without being bound to it: when that monster dies,
// a fresh tile of the id is handed to the hero's belt, unless the dungeon is complete by then
// (the hand-over itself refuses a dead hero and a belt of tiles that cannot be replaced).
class PutTileInHandOnDeath final : public Effect
{
public:
    PutTileInHandOnDeath();
    explicit PutTileInHandOnDeath(std::string tileId);
    ~PutTileInHandOnDeath() override;

    void Describe(engine::ObjectMapper& mapper);

private:
    void InstallDeathAction();
    bool IsOwnMonster(const Monster* monster) const;

    std::string _tileId;
};

} // namespace game
