#include "model/buffs/TempBlockBuff.h"

namespace game
{

TempBlockBuff::TempBlockBuff()
{
    Id = "TempBlockBuff";
}

} // namespace game
