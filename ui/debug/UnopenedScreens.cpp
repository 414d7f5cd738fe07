#include "ui/debug/UnopenedScreens.h"

#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/render/RectTransform.h"
#include "model/Catalogue.h"
#include "model/CurrentRun.h"
#include "model/GameState.h"
#include "model/Journey.h"
#include "model/SubDungeon.h"
#include "text/StringResource.h"
#include "text/strings/Misc.h"
#include "ui/debug/UnopenedDialogs.h"
#include "ui/debug/UnopenedMapViews.h"
#include "ui/frontend/FrontendLook.h"
#include "ui/online/OnlineDialogParts.h"

#include <memory>
#include <string>
#include <vector>

namespace game
{
namespace
{

// The hero the announcement shows: the latest to join.
constexpr const char* NEW_HERO_PICTURE = "vadi_potrait";
constexpr const char* PROGRESS_STRIP = "DungeonProgressStrip";
constexpr float NODE_SPACING = 140.0f;
constexpr float STRIP_Y = -470.0f;
constexpr std::size_t STAND_IN_DUNGEONS = 5;

// The run's journey, or a few of the catalogue's dungeons when there is no run.
std::vector<std::unique_ptr<SubDungeon>> StandInDungeons()
{
    std::vector<std::unique_ptr<SubDungeon>> dungeons = Catalogue::Get().GetAllSubDungeons();
    if (dungeons.size() > STAND_IN_DUNGEONS)
    {
        dungeons.resize(STAND_IN_DUNGEONS);
    }
    return dungeons;
}

void OpenContinueDungeon()
{
    if (ContinueDungeonScreen* screen = ContinueDungeonScreen::Create())
    {
        screen->Show();
    }
}

void OpenEarlyAccess()
{
    if (EarlyAccessDialog* dialog = EarlyAccessDialog::Create())
    {
        dialog->Show();
    }
}

void ToggleNewHero()
{
    if (NewHeroPopup* shown = NewHeroPopup::Instance();
        shown != nullptr && shown->Object().IsActiveSelf())
    {
        NewHeroPopup::Dismiss();
        return;
    }
    if (NewHeroPopup* popup =
            NewHeroPopup::Create(StringResource::Misc::TheVadiUpdate,
                                 StringResource::Misc::TheVadiUpdateQuote, NEW_HERO_PICTURE))
    {
        popup->Show();
    }
}

void ShowNowEntering()
{
    const GameState* run = CurrentRun::Meta();
    if (run != nullptr && run->CurrentDungeon() != nullptr)
    {
        NowEnteringPlacard::QueueCreateAndShow();
        return;
    }
    const auto dungeons = StandInDungeons();
    if (!dungeons.empty() && dungeons.front() != nullptr)
    {
        if (NowEnteringPlacard* placard = NowEnteringPlacard::Create(*dungeons.front()))
        {
            placard->Show();
        }
    }
}

void ToggleDungeonProgress()
{
    ViewLocator* directory = ViewLocator::Instance();
    engine::SceneObject* canvas = directory != nullptr ? directory->UiSpaceCanvasObject() : nullptr;
    if (canvas == nullptr)
    {
        return;
    }
    for (engine::SceneObject* child : canvas->Children())
    {
        if (child->Name() == PROGRESS_STRIP)
        {
            directory->Scenes().Destroy(*child);
            return;
        }
    }
    engine::SceneObject& strip = directory->Scenes().CreateObject(PROGRESS_STRIP, *canvas);
    FrontendLook::RectOf(strip);
    std::vector<std::unique_ptr<SubDungeon>> standIns;
    std::vector<const SubDungeon*> dungeons;
    const GameState* run = CurrentRun::Meta();
    if (run != nullptr && run->CurrentJourney != nullptr && !run->CurrentJourney->Dungeons.empty())
    {
        for (const auto& dungeon : run->CurrentJourney->Dungeons)
        {
            dungeons.push_back(dungeon.get());
        }
    }
    else
    {
        standIns = StandInDungeons();
        for (std::size_t i = 0; i < standIns.size(); ++i)
        {
            standIns[i]->IsCompleted = i < standIns.size() / 2;
            dungeons.push_back(standIns[i].get());
        }
    }
    const float first = -NODE_SPACING * static_cast<float>(dungeons.size() - 1) / 2.0f;
    for (std::size_t i = 0; i < dungeons.size(); ++i)
    {
        if (dungeons[i] == nullptr)
        {
            continue;
        }
        engine::SceneObject& node = DungeonProgressUiNode::Build(directory->Scenes(), strip);
        FrontendLook::RectOf(node).SetAnchoredPosition(
            {first + NODE_SPACING * static_cast<float>(i), 0.0f});
        node.GetComponent<DungeonProgressUiNode>()->SyncWith(*dungeons[i]);
    }
    OnlineDialogParts::ShowOnCanvas(strip, {0.0f, STRIP_Y, 0.0f});
}

void ShowPathJourney()
{
    const GameState* run = CurrentRun::Meta();
    if (ZozediruduMapScreen* screen = ZozediruduMapScreen::Create())
    {
        screen->Show(run != nullptr ? run->CurrentDungeonIndex : 0);
    }
}

constexpr UnopenedScreens::Entry ENTRIES[] = {
    {"Continue dungeon", &OpenContinueDungeon},
    {"Early access welcome", &OpenEarlyAccess},
    {"New hero", &ToggleNewHero},
    {"Now entering", &ShowNowEntering},
    {"Dungeon progress", &ToggleDungeonProgress},
    {"Path journey", &ShowPathJourney},
};

template <engine::SceneObject& (*Build)(engine::SceneManager&)> engine::TemplateBuilder Builder()
{
    return [](engine::SceneManager& scenes, const engine::AssetPack&) -> engine::SceneObject&
    { return Build(scenes); };
}

} // namespace

std::span<const UnopenedScreens::Entry> UnopenedScreens::All()
{
    return ENTRIES;
}

void UnopenedScreens::Register(engine::AssetCatalog& catalog)
{
    catalog.AddTemplate(Assets::DungeonTemplatesLoader.BUNDLE_KEY(),
                        DungeonPrefabAssets::CONTINUE_DUNGEON_SCREEN,
                        Builder<&ContinueDungeonScreen::BuildTemplate>());
    catalog.AddTemplate(Assets::DungeonTemplatesLoader.BUNDLE_KEY(),
                        DungeonPrefabAssets::NOW_ENTERING_PLACARD,
                        Builder<&NowEnteringPlacard::BuildTemplate>());
    catalog.AddTemplate(Assets::ASSET_BUNDLE_CORE_UI, CoreUiAssetsLoader::EarlyAccessDialog,
                        Builder<&EarlyAccessDialog::BuildTemplate>());
    catalog.AddTemplate(Assets::PreDungeonAssetsLoader.BUNDLE_KEY(), PreDungeonAssets::NewHeroPopup,
                        Builder<&NewHeroPopup::BuildTemplate>());
    catalog.AddTemplate(Assets::MapAssetLoader.BUNDLE_KEY(), MapAssets::ZozediruduMapScreen,
                        Builder<&ZozediruduMapScreen::BuildTemplate>());
}

} // namespace game
