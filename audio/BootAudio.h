#pragma once

#include "engine/Platform.h"

namespace game
{

class SaveData;

// What the boot sequence asks of the sound side: which banks a profile needs, loading them,
// the narrator's Chinese voice, and the profile's volumes.
class BootAudio
{
public:
    // The Chinese voice bank is loaded for a profile that reads Simplified Chinese now or from
    // its next start, and for a fresh profile on a device that says only "Chinese" (the
    // profile's first-run language rule picks Simplified Chinese for it).
    static bool NeedsChineseVoiceBank(const SaveData* profile, engine::SystemLanguage system);
    // Loads "Master Bank" and, when the profile needs it, "ZH_CN VO Bank", samples preloaded.
    static void LoadBanks(const SaveData* profile, engine::SystemLanguage system);
    // Rewrites every narrator line from its English path to its Simplified Chinese one.
    static void SwitchVoiceLinesToChinese();
    // Hands the localisation loader the switch above and applies the profile's volumes.
    static void Install();
};

} // namespace game
