#include "presenters/headless/HeadlessActionViews.h"

#include "audio/Sounds.h"

namespace game
{

void HeadlessActionViews::PlaySound(const std::string& path)
{
    Sounds::PlaySound(path);
}

void HeadlessActionViews::PlayNarratorLine(const std::string& path)
{
    Sounds::PlayVelkinVo(path);
}

} // namespace game
