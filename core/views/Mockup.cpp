#include "core/views/Mockup.h"

#include "engine/SceneManager.h"

namespace game
{

void Mockup::OnCreate()
{
    Scenes().Destroy(Object());
}

} // namespace game
