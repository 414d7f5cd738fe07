#include "ui/behaviours/Mockup.h"

#include "engine/SceneManager.h"

namespace game
{

void Mockup::OnCreate()
{
    Scenes().Destroy(Object());
}

} // namespace game
