#include "effects/items/presentation/SilenceVelkin1Second.h"

#include "presenters/BoardActionViews.h"

namespace game
{

SilenceVelkin1Second::SilenceVelkin1Second() = default;

SilenceVelkin1Second::~SilenceVelkin1Second() = default;

void SilenceVelkin1Second::Apply()
{
    BoardActionViews::Get().SilenceNarrator(SILENCE_SECONDS);
}

} // namespace game
