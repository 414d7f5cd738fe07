#include "ui/meta/PortraitStreamers.h"

#include "core/assets/loaders/CoreUiAssetsLoader.h"
#include "engine/render/Image.h"
#include "narration/narrator/Velkin.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "profile/WebLinks.h"
#include "text/StringResource.h"
#include "text/strings/Streamer.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/frontend/MainMenuButtons.h"

#include <string>

namespace game
{
namespace
{

// The portrait's link goes to the makers' own page, and only to a secure address.
std::string FeaturedLink()
{
    const std::string& url = WebLinks::Installed().TWITTER;
    return url.starts_with("https://") && WebLinks::IsOpenable(url) ? url : std::string();
}

void ShowSprite(engine::Image* image, const std::string& name)
{
    if (image != nullptr)
    {
        image->SetSprite(ChromeTemplates::CoreSprite(name));
    }
}

} // namespace

std::vector<Streamer> Streamers::AllStreamers()
{
    using S = StringResource::Streamer;
    return {Streamer{FEATURED_ID, S::FeaturedStreamer, S::FeaturedStreamerDescription,
                     CoreUiAssetsLoader::StreamerArt, CoreUiAssetsLoader::StreamerArtBlurred,
                     FeaturedLink(), S::FeaturedStreamerQuote}};
}

std::optional<Streamer> Streamers::StreamerById(const std::optional<std::string>& id)
{
    if (!id.has_value())
    {
        return std::nullopt;
    }
    for (Streamer& record : AllStreamers())
    {
        if (record.Id == *id)
        {
            return record;
        }
    }
    return std::nullopt;
}

bool Streamers::IsUnlocked(const SaveData& save, const Streamer& record)
{
    return save.StreamerMap.contains(record.Id);
}

std::optional<Streamer> Streamers::Selected(const SaveData& save)
{
    return StreamerById(save.SelectedStreamerPortraitId);
}

void Streamers::SyncBackgroundPortrait()
{
    const SaveData* save = Storage::Instance().ActiveSave.get();
    const std::optional<Streamer> selected =
        save != nullptr ? Selected(*save) : std::optional<Streamer>();
    const bool hasOwn = selected.has_value() && !selected->SpriteName.empty();
    const std::string sharp =
        hasOwn ? selected->SpriteName : CoreUiAssetsLoader::DefaultPortraitArt;
    const std::string blurred =
        hasOwn ? selected->BlurredSpriteName : CoreUiAssetsLoader::DefaultPortraitArtBlurred;
    if (Velkin* velkin = Velkin::Instance())
    {
        ShowSprite(velkin->UnlockablePhoto.Get(), sharp);
        ShowSprite(velkin->UnlockablePhotoBlurred.Get(), blurred);
    }
    if (MainMenuButtons* menu = MainMenuButtons::Instance())
    {
        ShowSprite(menu->Photo(), sharp);
    }
}

bool Streamers::UnlockAndSelect(SaveData& save, const Streamer& record)
{
    save.SelectedStreamerPortraitId = record.Id;
    const bool isNew = !IsUnlocked(save, record);
    if (isNew)
    {
        save.StreamerMap[record.Id] = true;
    }
    save.Save(false);
    return isNew;
}

std::string Streamers::UnlockedToast(const Streamer& record)
{
    return StringResource::Format(StringResource::Streamer::StreamerUnlocked, record.Name,
                                  record.Quote);
}

std::shared_future<FileWriteResult> Streamers::RaiseEveryHero(SaveData& save)
{
    for (int SaveData::*field : {&SaveData::VazivXp, &SaveData::VadiXp, &SaveData::VavivoviXp,
                                 &SaveData::RevaderivXp, &SaveData::DevevadXp, &SaveData::YorwenXp})
    {
        save.*field = TOP_HERO_XP;
    }
    save.BuildDerivedFields();
    return save.SaveImmediately();
}

} // namespace game
