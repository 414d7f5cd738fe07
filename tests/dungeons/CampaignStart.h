#pragma once

#include "profile/HeroClass.h"

#include <cstdint>

namespace game::testing
{

// A new campaign run of the hero on the seed, set out on the location (1 for the campaign's
// first) as the campaign map does, with its start and the journey map queued. False when the
// campaign cannot set out there.
bool QueueCampaignRun(std::int32_t seed, HeroClass heroClass, int location = 1);

} // namespace game::testing
