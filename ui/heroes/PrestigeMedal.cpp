#include "ui/heroes/PrestigeMedal.h"

#include "core/assets/AssetManager.h"
#include "core/assets/Assets.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/assets/AssetPack.h"
#include "engine/render/RectTransform.h"
#include "rules/AscensionStatusViewModel.h"
#include "rules/Prestige.h"
#include "ui/art/ArtPalette.h"
#include "ui/heroes/HeroWidgets.h"

#include <exception>
#include <string>
#include <string_view>

namespace game
{

PrestigeMedal& PrestigeMedal::Build(engine::SceneManager& scenes, engine::SceneObject& parent,
                                    std::string_view name, float size, engine::Vec2 position)
{
    engine::SceneObject& root = scenes.CreateObject(std::string(name), parent);
    auto& hit = root.AddComponent<engine::Image>();
    hit.GetRectTransform().SetSizeDelta({size, size});
    hit.GetRectTransform().SetAnchoredPosition(position);
    hit.SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    auto& medal = root.AddComponent<PrestigeMedal>();
    engine::SceneObject& faceObject = scenes.CreateObject("Face", root);
    auto& face = faceObject.AddComponent<engine::Image>();
    face.GetRectTransform().SetSizeDelta({size, size});
    face.SetColor(ArtPalette::BRASS);
    face.SetRaycastTarget(false);
    medal.MedalSprite = &face;
    // The number sits light in the badge's dark middle.
    medal.Level = &HeroWidgets::Label(scenes, root, "Level", {size * 0.6f, size * 0.6f}, {},
                                      size * 0.36f, ArtPalette::BONE);
    return medal;
}

PrestigeMedal& PrestigeMedal::WithHero(HeroClass heroClass)
{
    return WithLevel(
        heroClass,
        AscensionStatusViewModel::FromActiveSave().CurrentPrestigeLevelForHero(heroClass));
}

PrestigeMedal& PrestigeMedal::WithLevel(HeroClass heroClass, int level)
{
    const PrestigeLevel record = Prestige::GetLevel(heroClass, level);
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
    if (engine::TextGraphic* label = Level.Get())
    {
        label->SetText(std::to_string(record.Level));
        label->Object().SetActive(record.Level > 0);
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
