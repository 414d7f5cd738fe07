#include "model/GameMode.h"

#include "text/strings/Misc.h"

namespace game
{

GameModeZozedirudu::GameModeZozedirudu()
{
    Id = ID;
    Name = StringResource::Misc::ZOZEDIRUDU_RUN;
}

GameModeCampaign::GameModeCampaign()
{
    Id = ID;
    Name = StringResource::Misc::CAMPAIGN;
}

} // namespace game
