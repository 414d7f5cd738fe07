#include "ui/heroes/PrestigeMedal.h"

#include "core/assets/AssetManager.h"
#include "core/assets/Assets.h"
#include "engine/SceneObject.h"
#include "engine/assets/AssetPack.h"
#include "rules/AscensionStatusViewModel.h"
#include "rules/Prestige.h"
#include "ui/art/ArtPalette.h"

#include <exception>
#include <string>

namespace game
{

PrestigeMedal& PrestigeMedal::WithHero(HeroClass heroClass)
{
    const PrestigeLevel record = Prestige::GetLevel(
        heroClass,
        AscensionStatusViewModel::FromActiveSave().CurrentPrestigeLevelForHero(heroClass));
    _shownLevel = record.Level;
    if (engine::Image* medal = MedalSprite.Get())
    {
        const engine::Sprite* badge = nullptr;
        try
        {
            badge = AssetManager::Instance()
                        .Asset(Assets::HeroAssetsLoader.BUNDLE_KEY())
                        .FindSprite(record.BadgeSprite);
        }
        catch (const std::exception&)
        {
            badge = nullptr;
        }
        medal->SetSprite(badge);
        medal->SetColor(badge != nullptr ? engine::Color::White() : ArtPalette::BRASS);
    }
    if (engine::TextGraphic* level = Level.Get())
    {
        level->SetText(std::to_string(record.Level));
        level->Object().SetActive(record.Level > 0);
    }
    return *this;
}

void PrestigeMedal::OnPointerClick(const engine::PointerEventData& event)
{
    (void)event;
    if (Clicked.HasSubscribers())
    {
        Clicked.Raise();
    }
}

} // namespace game
