#include "ui/debug/DebugKeyboardListener.h"

#include "audio/MusicManager.h"
#include "audio/Sounds.h"
#include "content/TileFactory.h"
#include "core/CoroutineHandler.h"
#include "core/EngineHost.h"
#include "core/GlobalProvider.h"
#include "core/KeyboardManager.h"
#include "core/Stat.h"
#include "core/assets/AssetManager.h"
#include "core/assets/Assets.h"
#include "core/assets/HeavyObjectManager.h"
#include "effects/items/forms/TransformIntoQueen.h"
#include "effects/items/forms/TransformIntoVadi.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Guid.h"
#include "engine/Log.h"
#include "engine/ui/TextInput.h"
#include "model/Board.h"
#include "model/Catalogue.h"
#include "model/CurrentRun.h"
#include "model/DraftModel.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Journey.h"
#include "model/ShopViewModel.h"
#include "model/Tile.h"
#include "model/Trait.h"
#include "model/buffs/Disarm.h"
#include "presenters/DeckBoxPresenter.h"
#include "presenters/DraftScreen.h"
#include "presenters/TopBar.h"
#include "profile/CloudManager.h"
#include "profile/CurrentPlatform.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "profile/TestCloudProvider.h"
#include "rules/DungeonUtil.h"
#include "rules/Victory.h"
#include "tasks/AddCoinsTask.h"
#include "tasks/DealDamageTask.h"
#include "tasks/RemoveTileFromBoardTask.h"
#include "text/StringResource.h"
#include "text/strings/Misc.h"
#include "ui/chrome/AreYouSureDialog.h"
#include "ui/frontend/FrontendRoutes.h"

#include <memory>
#include <string>
#include <vector>

namespace game
{
namespace
{

using engine::KeyCode;

constexpr const char* SCREENSHOT_FOLDER = "screenshots";
constexpr const char* NUKE_QUESTION = "Delete every profile save and the run save?";
constexpr int INVINCIBLE_HP = 99;
constexpr int HURT_AMOUNT = 9;

DungeonState* Dungeon()
{
    return CurrentRun::Dungeon();
}

GameState* Run()
{
    GameState* run = CurrentRun::Meta();
    return run != nullptr && run->IsRunActive() ? run : nullptr;
}

Hero* DungeonHero()
{
    DungeonState* dungeon = Dungeon();
    return dungeon != nullptr ? dungeon->Hero.get() : nullptr;
}

SaveData* Profile()
{
    return Storage::Instance().ActiveSave.get();
}

void DismissTopBar()
{
    if (TopBar* bar = TopBar::Instance())
    {
        bar->Dismiss();
    }
}

void RemoveFromBoard(const std::shared_ptr<Tile>& tile, Board& board)
{
    CoroutineHandler::Instance().StartRoutine(
        RemoveTileFromBoardTask::StartExecute(tile, &board, nullptr));
}

void NextMusicTrack()
{
    engine::Log::Info("next music track");
    MusicManager& music = MusicManager::Instance();
    music.DungeonMusicController.NextTrack();
    music.StopDungeonMusic();
    music.StartDungeonMusic(0.0f);
}

void BossMusic()
{
    engine::Log::Info("Setting boss music");
    MusicManager::Instance().DungeonMusicController.DebugBossTrack(true);
}

void HurtHeroPiercing()
{
    engine::Log::Info("(-) hero health");
    if (Hero* hero = DungeonHero())
    {
        hero->TakeDamage(1, true);
        Sounds::PlaySound(Sounds::IMPACT_BLUNT);
    }
}

void RaiseAttack()
{
    engine::Log::Info("increased hero attack");
    if (Hero* hero = DungeonHero(); hero != nullptr && hero->Attack != nullptr)
    {
        Stat& attack = *hero->Attack;
        attack.SetMax(attack.Max() - attack.BonusMax + 1);
        attack.SetToMax();
    }
}

void AddManyCoins()
{
    engine::Log::Info("adding 99 coins");
    if (DungeonState* dungeon = Dungeon())
    {
        Sounds::PlaySound(Sounds::COIN_SPEND);
        AddCoinsTask::Execute(DebugKeyboardListener::COINS_PER_PRESS, dungeon, true);
    }
}

void WriteBoard()
{
    if (DungeonState* dungeon = Dungeon(); dungeon != nullptr && dungeon->Board != nullptr)
    {
        for (const std::shared_ptr<Tile>& tile : dungeon->Board->SafeTiles())
        {
            engine::Log::Warning(tile != nullptr ? tile->GetName() : std::string("empty"));
        }
    }
    engine::Log::Info("write board data");
}

void UseTestCloud()
{
    engine::Log::Error("Setting test cloud provider");
    CloudManager::InstallProvider(std::make_unique<TestCloudProvider>());
    CloudManager::Init(CloudManager::DeviceName(), CloudManager::DeviceModel());
}

void EmptyDungeonDeck()
{
    engine::Log::Info("Dungeon deck emptied");
    if (DungeonState* dungeon = Dungeon())
    {
        dungeon->DungeonDeck.Empty();
    }
}

void SkipToLastFloor()
{
    engine::Log::Info("skipping to last floor");
    GameState* run = Run();
    if (run == nullptr || run->CurrentJourney == nullptr || run->CurrentJourney->Dungeons.empty())
    {
        return;
    }
    MusicManager& music = MusicManager::Instance();
    music.StopWinMusic();
    music.StopLossMusic();
    music.StopShopMusic(true);
    music.StopCurrentMusic();
    music.StartIntroMusic();
    DismissTopBar();
    const int last = static_cast<int>(run->CurrentJourney->Dungeons.size()) - 1;
    run->CurrentMapNodeIndex = last;
    run->DungeonsCompleted = last;
    run->CurrentDungeonIndex = last;
    DungeonUtil::BeginTasks();
}

void ShowDraft()
{
    engine::Log::Info("show dra(f)t screen");
    std::vector<std::shared_ptr<Tile>> offer;
    for (const char* id : {"Backstab", "Lionguard", "HealthPotion"})
    {
        if (std::shared_ptr<Tile> tile = TileFactory::TileById(id, &GlobalProvider::Provider()))
        {
            offer.push_back(std::move(tile));
        }
    }
    if (offer.empty())
    {
        return;
    }
    DraftScreen::Create(DraftModel(offer))->Show();
}

void AddGems()
{
    if (GameState* run = Run())
    {
        engine::Log::Info("Add (G)ems");
        run->UpdateGems(DebugKeyboardListener::GEMS_PER_PRESS);
    }
}

void HurtHero()
{
    engine::Log::Info("(H)urt Player");
    if (Hero* hero = DungeonHero())
    {
        DealDamageTask::Execute(hero, nullptr, HURT_AMOUNT, false, DamageType::Physical, false);
    }
}

void Invincible()
{
    engine::Log::Info("(I)nvincibility for player");
    if (Hero* hero = DungeonHero(); hero != nullptr && hero->Hp != nullptr)
    {
        hero->Hp->SetMax(INVINCIBLE_HP);
        hero->Hp->SetToMax();
    }
}

void ClearTipFlags()
{
    engine::Log::Info("clearing flags for advanced tutorials");
    if (SaveData* save = Profile())
    {
        for (bool* flag : {&save->HasSeenPoisonedTutorial, &save->HasSeenAmoredEnemyTutorial,
                           &save->HasSeenBurnTutorial, &save->HasSeenParryTutorial,
                           &save->HasSeenStunnedEnemyTutorial, &save->HasSeenFirstDeathTutorial,
                           &save->HasSeenFirstMapTutorial, &save->HasSeenFrozenTutorial,
                           &save->HasSeenQuickTutorial, &save->HasSeenPiercingTutorial,
                           &save->HasSeenPrestigeTutorial, &save->HasSeenShopTutorial})
        {
            *flag = false;
        }
        save->SaveImmediately();
    }
}

void ToggleMainTutorial()
{
    if (SaveData* save = Profile())
    {
        save->HasCompletedMainTutorial = !save->HasCompletedMainTutorial;
        engine::Log::Info(std::string("toggling main tutoria(l) complete.  status is now ") +
                          (save->HasCompletedMainTutorial ? "True" : "False"));
        save->Save(false);
    }
}

void ShowDeck()
{
    engine::Log::Info("Show Dec(k)");
    if (Run() != nullptr)
    {
        DeckBoxPresenter::Get().ShowHeroDeck([] {});
    }
}

void DisarmHero()
{
    engine::Log::Info("Applying Disar(m)");
    if (Hero* hero = DungeonHero())
    {
        hero->ApplyBuff(std::make_shared<Disarm>());
    }
}

void AddRandomCard()
{
    engine::Log::Info("Adding ra(N)dom card to deck");
    GameState* run = Run();
    if (run == nullptr || run->Hero == nullptr)
    {
        return;
    }
    if (std::shared_ptr<Tile> card = Catalogue::Get().RandomCardForHero(run->Hero->HeroClass))
    {
        run->HeroDeck.AddCard(std::move(card));
    }
}

void ShowShop()
{
    engine::Log::Info("Showing sho(p)");
    if (GameState* run = Run())
    {
        run->CurrentShopViewModel = ShopViewModel::CreateTileShop(0);
        DeckBoxPresenter::Get().ShowShop([] {});
    }
}

void RemoveNextTile()
{
    engine::Log::Info("removing next tile on the board");
    DungeonState* dungeon = Dungeon();
    if (dungeon == nullptr || dungeon->Board == nullptr)
    {
        return;
    }
    for (const std::shared_ptr<Tile>& tile : dungeon->Board->SafeTiles())
    {
        if (tile != nullptr)
        {
            RemoveFromBoard(tile, *dungeon->Board);
            return;
        }
    }
}

void TransformQueen()
{
    engine::Log::Info("Transform into queen");
    Hero* hero = DungeonHero();
    if (hero == nullptr)
    {
        return;
    }
    auto tile = std::make_shared<Tile>();
    tile->Provider = &GlobalProvider::Provider();
    const bool isQueen = !hero->Perks.empty() && hero->Perks.front() != nullptr &&
                         hero->Perks.front()->Id == "Queen";
    std::shared_ptr<Effect> effect;
    if (isQueen)
    {
        effect = std::make_shared<TransformIntoVadi>();
    }
    else
    {
        effect = std::make_shared<TransformIntoQueen>();
    }
    tile->AddEffect(effect);
    Sounds::PlaySound(Sounds::HAUNTING_BELL);
    effect->Apply();
}

void FreeMemory()
{
    engine::Log::Error("trying to free mem");
    // The intro's pack is the one pack the game can do without once the menu is up; the others
    // are drawn from recipes and stay small.
    AssetManager::Instance().Unload(Assets::IntroAssetsLoader.BUNDLE_KEY());
}

void SaveScreenshot()
{
    if (!EngineHost::IsInstalled())
    {
        return;
    }
    const std::string folder =
        engine::Files::Combine(CurrentPlatform::DataPath(), SCREENSHOT_FOLDER);
    if (const engine::FileStatus made = engine::Files::CreateDirectories(folder); !made)
    {
        engine::Log::Error("The screenshot folder " + folder + " cannot be made: " + made.error);
        return;
    }
    EngineHost::Get().RequestScreenshot(engine::Files::Combine(folder, engine::NewGuid() + ".png"));
}

void ShowEncyclopedia()
{
    FrontendRoutes& routes = FrontendRoutes::Get();
    if (routes.HasEncyclopedia())
    {
        routes.ShowEncyclopedia([] {});
    }
}

void PurgeHeavyObjects()
{
    HeavyObjectManager::Instance().Purge();
}

void NukeSaves()
{
    engine::Log::Info("N(u)ke all saved data");
    // Everything the player has is in those files: the developer confirms first.
    AreYouSureDialog* sure = AreYouSureDialog::Create(
        StringResource::Misc::ARE_YOU_SURE, NUKE_QUESTION,
        []
        {
            const engine::FileStatus status = Storage::Instance().Nuke();
            if (!status)
            {
                engine::Log::Error("Not every save could be deleted: " + status.error);
            }
        },
        nullptr);
    if (sure != nullptr)
    {
        sure->Show();
    }
}

void SaveRun()
{
    engine::Log::Info("Sa(v)e current run");
    if (SaveData* save = Profile())
    {
        save->Save(false);
    }
}

void WinDungeon()
{
    engine::Log::Info("winning current dungeon");
    DungeonState* dungeon = Dungeon();
    if (dungeon == nullptr || dungeon->Board == nullptr)
    {
        return;
    }
    dungeon->DungeonDeck.Empty();
    for (const std::shared_ptr<Tile>& tile : dungeon->Board->SafeTiles())
    {
        if (tile != nullptr)
        {
            RemoveFromBoard(tile, *dungeon->Board);
        }
    }
}

void AddOneCoin()
{
    engine::Log::Info("adding coins");
    if (DungeonState* dungeon = Dungeon())
    {
        AddCoinsTask::Execute(1, dungeon, true);
    }
}

void TestVictory()
{
    engine::Log::Info("testing victor(y) sequence");
    CoroutineHandler::Instance().StartRoutine(Victory::Start());
}

void AddGolem()
{
    GameState* run = Run();
    if (run == nullptr)
    {
        return;
    }
    if (std::shared_ptr<Tile> golem =
            TileFactory::TileById("GarbageGolem", &GlobalProvider::Provider()))
    {
        run->HeroDeck.AddCard(std::move(golem));
    }
}

constexpr DebugKeyboardListener::Shortcut SHORTCUTS[] = {
    {KeyCode::RightShift, &NextMusicTrack},
    {KeyCode::Period, &BossMusic},
    {KeyCode::Minus, &HurtHeroPiercing},
    {KeyCode::A, &RaiseAttack},
    {KeyCode::O, &AddManyCoins},
    {KeyCode::B, &WriteBoard},
    {KeyCode::C, &UseTestCloud},
    {KeyCode::D, &EmptyDungeonDeck},
    {KeyCode::E, &SkipToLastFloor},
    {KeyCode::F, &ShowDraft},
    {KeyCode::G, &AddGems},
    {KeyCode::H, &HurtHero},
    {KeyCode::I, &Invincible},
    {KeyCode::J, &ClearTipFlags},
    {KeyCode::L, &ToggleMainTutorial},
    {KeyCode::K, &ShowDeck},
    {KeyCode::M, &DisarmHero},
    {KeyCode::N, &AddRandomCard},
    {KeyCode::P, &ShowShop},
    {KeyCode::R, &RemoveNextTile},
    {KeyCode::Q, &TransformQueen},
    {KeyCode::Alpha0, &FreeMemory},
    {KeyCode::F1, &SaveScreenshot},
    {KeyCode::F2, &ShowEncyclopedia},
    {KeyCode::F3, &PurgeHeavyObjects},
    {KeyCode::U, &NukeSaves},
    {KeyCode::V, &SaveRun},
    {KeyCode::W, &WinDungeon},
    {KeyCode::X, &AddOneCoin},
    {KeyCode::Y, &TestVictory},
    {KeyCode::Z, &AddGolem},
};

} // namespace

std::span<const DebugKeyboardListener::Shortcut> DebugKeyboardListener::Shortcuts()
{
    return SHORTCUTS;
}

void DebugKeyboardListener::Poll()
{
    // Letters typed into a text field (the panel's own filters) are text, not shortcuts: "sword"
    // would otherwise win the dungeon and add gold on its way.
    if (EngineHost::IsInstalled() && EngineHost::Get().GetTextInput().IsActive())
    {
        return;
    }
    const KeyboardManager& keys = KeyboardManager::Instance();
    if (keys.IsReleased(KeyCode::BackQuote))
    {
        if (_keyShortcutsEnabled)
        {
            _keyShortcutsEnabled = false;
            return;
        }
        if (++_backtickCount < PRESSES_TO_UNLOCK)
        {
            return;
        }
        _keyShortcutsEnabled = true;
    }
    else if (!_keyShortcutsEnabled)
    {
        return;
    }
    for (const Shortcut& shortcut : SHORTCUTS)
    {
        if (keys.IsReleased(shortcut.key))
        {
            shortcut.action();
        }
    }
}

} // namespace game
