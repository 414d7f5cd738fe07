#include "core/StackableUi.h"

#include "core/UiStackManager.h"

namespace game
{

StackableUi::~StackableUi()
{
    UiStackManager::Forget(this);
}

} // namespace game
