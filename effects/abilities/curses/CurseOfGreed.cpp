#include "effects/abilities/curses/CurseOfGreed.h"

namespace game
{

CurseOfGreed::CurseOfGreed() = default;

CurseOfGreed::~CurseOfGreed() = default;

} // namespace game
