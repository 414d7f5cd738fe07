/*
 * Runs the stored action behind a check, since calling an empty std::function throws
 * std::bad_function_call.
 */
#include "core/assets/ReusableAsset.h"

namespace game
{

void ReusableAsset::TriggerReuseAction() const
{
    if (_onReuse)
    {
        _onReuse();
    }
}

} // namespace game
