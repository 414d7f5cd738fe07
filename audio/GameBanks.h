#pragma once

namespace engine
{
class AudioSystem;
struct BankDefinition;
} // namespace engine

namespace game
{

// The content of the game's two banks: every path of the sound table, the narrator's lines,
// the music, the snapshots, the buses and the three volume groups, each event made of one of
// our synthesised recipes. "Master Bank" holds everything but the Simplified Chinese voice
// lines, which "ZH_CN VO Bank" adds.
class GameBanks
{
public:
    static constexpr const char* MASTER_BANK = "Master Bank";
    static constexpr const char* ZH_CN_VO_BANK = "ZH_CN VO Bank";
    // The narrator's lines play with this parameter's value as their chance.
    static constexpr const char* VO_TRIGGER_PARAMETER = "vo_Debug_Always_Trigger_On";
    // Set to 1, the priest's voice and blows sound as her shadow form's.
    static constexpr const char* VADI_QUEEN_PARAMETER = "isVadiQueen";

    static const engine::BankDefinition& MasterBank();
    static const engine::BankDefinition& ChineseVoBank();
    // Makes both banks loadable by name on the system.
    static void AddSources(engine::AudioSystem& audio);
};

} // namespace game
