#include "model/Campaign.h"

#include "model/Journey.h"

namespace game
{

Campaign::Campaign() = default;

Campaign::~Campaign() = default;

} // namespace game
