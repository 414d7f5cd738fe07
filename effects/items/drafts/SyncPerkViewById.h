#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Flashes a perk's sticker on the board and re-reads it a moment later; nothing without one.
class SyncPerkViewById final : public Effect
{
public:
    SyncPerkViewById();
    explicit SyncPerkViewById(std::string id);
    ~SyncPerkViewById() override;

    void Describe(engine::ObjectMapper& mapper);
    void Apply() override;

private:
    std::string _id;
};

} // namespace game
