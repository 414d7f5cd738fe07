#pragma once

#include "core/View.h"
#include "core/ViewModel.h"

namespace game
{

// Asks the model's view, if it has one, to re-read the model.
inline void SyncViewOf(const ViewModel& model)
{
    if (View* view = model.GetView())
    {
        view->Sync();
    }
}

} // namespace game
