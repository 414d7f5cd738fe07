#include "effects/sound/VelkinSoundBoard.h"

#include "audio/AudioHost.h"
#include "audio/AudioSettings.h"
#include "audio/Sounds.h"
#include "core/CoroutineHandler.h"
#include "engine/Log.h"
#include "engine/audio/AudioSystem.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Item.h"
#include "model/Monster.h"
#include "model/Tile.h"
#include "presenters/NarratorStage.h"
#include "rules/TileUtil.h"

#include <memory>

namespace game
{
namespace
{

using Lines = Sounds::Velkin;

// A kept instance at the narrator's trigger rate; the face follows its meter.
void PlayRated(const std::string& path)
{
    Sounds::PlayVelkinVo(path);
}

// A kept instance that sounds as the bank wrote it; the face follows its meter.
void PlayPlain(const std::string& path)
{
    engine::AudioSystem& audio = AudioHost::Get();
    const engine::EventInstance instance = audio.CreateInstance(path);
    audio.Start(instance);
    audio.Release(instance);
    Sounds::VelkinVoStarted().Raise(instance);
}

// Fire and forget; the face follows the voice bus.
void PlayUnheld(const std::string& path)
{
    VelkinSoundBoard::PlayVo(path);
}

bool IsQuiet()
{
    return VelkinSoundBoard::IsVelkinSilenced();
}

// Only items and abilities the player keeps are worth a word: no curse, nothing that cannot be
// swapped out of the belt, no tombstone.
void CommentOnAcquiredTile(Tile* tile)
{
    if (tile == nullptr || IsQuiet() ||
        (tile->AsItem() == nullptr && tile->AsAbility() == nullptr) || tile->IsCurse ||
        !tile->IsReplaceable)
    {
        return;
    }
    if (tile->Provider == nullptr)
    {
        engine::Log::Error("Provider was null for " + tile->Id);
        return;
    }
    if (!tile->SkipInventory)
    {
        // A later belt line replaces and stops one still going from an earlier acquisition.
        engine::AudioSystem& audio = AudioHost::Get();
        const engine::EventInstance instance = Sounds::LoopSound(Lines::VO_OBTAIN_CARD);
        audio.SetParameter(instance, VelkinSoundBoard::GLOBAL_VO_TRIGGER_RATE_KEY,
                           VelkinSoundBoard::VoTriggerRate());
        audio.Start(instance);
        audio.Release(instance);
        Sounds::VelkinVoStarted().Raise(instance);
        return;
    }
    if (!TileUtil::IsTombstone(tile))
    {
        PlayRated(Lines::VO_OBTAIN_INSTANT);
    }
}

void CommentOnPurchase(Tile* tile)
{
    if (tile == nullptr)
    {
        return;
    }
    if (const Item* item = tile->AsItem())
    {
        const bool isGear = item->ItemType == ItemType::Attack || item->ItemType == ItemType::Armor;
        PlayRated(isGear ? Lines::VO_BUY_WEAPONS_ARMOR : Lines::VO_BUY_OTHER);
    }
    else if (tile->AsAbility() != nullptr)
    {
        PlayRated(Lines::VO_BUY_OTHER);
    }
}

} // namespace

float VelkinSoundBoard::VoTriggerRate()
{
    return AudioSettings::Current().voTriggerRate;
}

void VelkinSoundBoard::Install()
{
    GameState::SetVoiceLineInstaller([](GameState& meta) { AddSoundEvents(meta); });
    NarratorStage::SetDungeonVoiceLineInstaller([](DungeonState& dungeon)
                                                { AddSoundEvents(dungeon); });
}

void VelkinSoundBoard::AddSoundEvents(DungeonState& dungeon)
{
    auto& effects = dungeon.GlobalEffects;
    effects.push_back(std::make_shared<VelkinVoMonsterDefeated>());
    effects.push_back(std::make_shared<VelkinVoTileAcquired>());
    effects.push_back(std::make_shared<VelkinVoFlee>());
    effects.push_back(std::make_shared<VelkinVoInitiateBattle>());
    effects.push_back(std::make_shared<VelkinVoHealed>());
    effects.push_back(std::make_shared<VelkinVoPlayerDefeated>());
    effects.push_back(std::make_shared<VelkinVoDungeonStarted>());
}

void VelkinSoundBoard::AddSoundEvents(GameState& meta)
{
    meta.AddGlobalEffect(std::make_shared<VelkinVoQuestContinued>());
    meta.AddGlobalEffect(std::make_shared<VelkinVoEnteredShop>());
    meta.AddGlobalEffect(std::make_shared<VelkinVoBuyTileInShop>());
    meta.AddGlobalEffect(std::make_shared<VelkinVoVisitChooseHero>());
    meta.AddGlobalEffect(std::make_shared<VelkinVoChooseHero>());
    meta.AddGlobalEffect(std::make_shared<VelkinVoErrorUiShown>());
    meta.AddGlobalEffect(std::make_shared<VelkinVoChooseTreasure>());
    meta.AddGlobalEffect(std::make_shared<VelkinVoChoosePerk>());
    meta.AddGlobalEffect(std::make_shared<VelkinVoDungeonVictorious>());
}

void VelkinSoundBoard::SilenceVelkin1Second()
{
    CoroutineHandler::Instance().StartRoutine(SilenceFor1Second());
}

engine::Routine VelkinSoundBoard::SilenceFor1Second()
{
    _isVelkinSilenced = true;
    co_await engine::WaitSeconds(1.0);
    // Every second clears the silence when it ends, even while a later one still runs.
    _isVelkinSilenced = false;
}

void VelkinSoundBoard::PlayVo(const std::string& voPath)
{
    // A line that cannot sound gets no face waiting for it.
    if (voPath.empty())
    {
        return;
    }
    Sounds::PlaySound(voPath);
    UnheldLineStarted().Raise();
}

engine::Event<>& VelkinSoundBoard::UnheldLineStarted()
{
    static engine::Event<> started;
    return started;
}

VelkinSoundBoard::VelkinVoMonsterDefeated::VelkinVoMonsterDefeated()
{
    OnMonsterDeathAction = [](Monster* monster)
    {
        if (monster == nullptr || IsQuiet())
        {
            return;
        }
        PlayRated(monster->IsBoss ? Lines::VO_DEFEAT_BOSS : Lines::VO_DEFEAT_ENEMY);
    };
}

VelkinSoundBoard::VelkinVoTileAcquired::VelkinVoTileAcquired()
{
    TileAcquiredAction = &CommentOnAcquiredTile;
}

VelkinSoundBoard::VelkinVoFlee::VelkinVoFlee()
{
    FleeAction = []
    {
        if (!IsQuiet())
        {
            engine::AudioSystem& audio = AudioHost::Get();
            const engine::EventInstance instance = audio.CreateInstance(Lines::VO_FLEE);
            audio.Start(instance);
            audio.Release(instance);
        }
    };
}

VelkinSoundBoard::VelkinVoInitiateBattle::VelkinVoInitiateBattle()
{
    OnBattleBeginAction = []
    {
        if (!IsQuiet())
        {
            PlayRated(Lines::VO_INITIATE_FIGHT);
        }
    };
}

VelkinSoundBoard::VelkinVoHealed::VelkinVoHealed()
{
    OnHealedAction = [](Unit* unit, int amount)
    {
        const DungeonState* dungeon = CurrentRun::Dungeon();
        if (amount <= 0 || IsQuiet() || unit == nullptr || dungeon == nullptr ||
            dungeon->Hero == nullptr || static_cast<const Unit*>(dungeon->Hero.get()) != unit)
        {
            return;
        }
        PlayRated(Lines::VO_HEAL);
    };
}

VelkinSoundBoard::VelkinVoPlayerDefeated::VelkinVoPlayerDefeated()
{
    OnPlayerDeathAction = []
    {
        if (!IsQuiet())
        {
            PlayUnheld(Lines::VO_LOSS);
        }
    };
}

VelkinSoundBoard::VelkinVoDungeonStarted::VelkinVoDungeonStarted()
{
    // Never silenced: the greeting of every dungeon.
    DungeonStartedAction = []
    {
        PlayRated(Lines::VO_DUNGEON_START);
        UnheldLineStarted().Raise();
    };
}

VelkinSoundBoard::VelkinVoQuestContinued::VelkinVoQuestContinued()
{
    OnContinueToNextDungeon = [] { PlayPlain(Lines::VO_SHOP_EXIT); };
}

VelkinSoundBoard::VelkinVoEnteredShop::VelkinVoEnteredShop()
{
    OnEnteredShop = [] { PlayPlain(Lines::VO_SHOP_ENTER); };
}

VelkinSoundBoard::VelkinVoBuyTileInShop::VelkinVoBuyTileInShop()
{
    TilePurchasedInShopAction = &CommentOnPurchase;
}

VelkinSoundBoard::VelkinVoVisitChooseHero::VelkinVoVisitChooseHero()
{
    OnVisitHeroSelection = [] { PlayPlain(Lines::VO_HERO_SELECT); };
}

VelkinSoundBoard::VelkinVoChooseHero::VelkinVoChooseHero()
{
    OnChooseHeroAction = [](Hero* hero)
    {
        if (hero != nullptr && !hero->VoHeroSelected.empty())
        {
            PlayPlain(hero->VoHeroSelected);
        }
    };
}

VelkinSoundBoard::VelkinVoErrorUiShown::VelkinVoErrorUiShown()
{
    OnErrorUiShownAction = [] { PlayUnheld(Lines::VO_GEN_ERROR); };
}

VelkinSoundBoard::VelkinVoChooseTreasure::VelkinVoChooseTreasure()
{
    OnShowTreasureAction = [] { Sounds::PlaySound(Lines::VO_MINT_CANDIES_OPEN); };
}

VelkinSoundBoard::VelkinVoChoosePerk::VelkinVoChoosePerk()
{
    OnShowPerkSelection = [] { Sounds::PlaySound(Lines::VO_CHOOSE_TRAIT); };
}

VelkinSoundBoard::VelkinVoDungeonVictorious::VelkinVoDungeonVictorious()
{
    DungeonVictoriousAction = [](SubDungeon*) { PlayPlain(Lines::VO_DUNGEON_CLEAR); };
}

} // namespace game
