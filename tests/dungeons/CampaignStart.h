#pragma once

#include "profile/HeroClass.h"

#include <cstdint>

namespace game::testing
{

// A new campaign run of the hero on the seed, set out on the campaign's first location as the
// campaign map does, with its start and the journey map queued. False when the campaign cannot
// set out.
bool QueueCampaignRun(std::int32_t seed, HeroClass heroClass);

} // namespace game::testing
