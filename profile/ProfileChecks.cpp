#include "core/MiscUtil.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "text/Languages.h"

// The checks of MiscUtil that read the player's profile live beside the profile, so that the
// core's utilities know nothing of it.
namespace game
{
namespace
{

const SaveData* ActiveProfile()
{
    return Storage::HasInstance() ? Storage::Instance().ActiveSave.get() : nullptr;
}

} // namespace

bool MiscUtil::IsFastAnimation()
{
    constexpr float FAST_ANIMATION_SPEED = 10.0f;
    const SaveData* save = ActiveProfile();
    return (save != nullptr ? save->AnimationSpeed : SaveData().AnimationSpeed) >=
           FAST_ANIMATION_SPEED;
}

bool MiscUtil::IsRussian(const SaveData& save)
{
    return save.Language == Languages::Russian().Id;
}

bool MiscUtil::IsCurrentLanguageChinese()
{
    const SaveData* save = ActiveProfile();
    if (save == nullptr)
    {
        return false;
    }
    return save->Language == Languages::TraditionalChinese().Id ||
           save->Language == Languages::SimplifiedChinese().Id;
}

} // namespace game
