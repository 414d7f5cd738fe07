#include "model/Companion.h"

#include "audio/Sounds.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "engine/json/ObjectMapping.h"
#include "model/Belt.h"
#include "model/Effect.h"
#include "model/ProviderShortcuts.h"
#include "presenters/ActionViews.h"
#include "presenters/MinionViews.h"
#include "rules/ActiveHeroManager.h"
#include "text/strings/Yorwen.h"

namespace game
{
namespace
{

constexpr int LEVEL_UP_TEXT_SIZE = 150;

} // namespace

Companion::Companion() : Belt(std::make_shared<game::Belt>()) {}

Companion::~Companion() = default;

void Companion::Describe(engine::ObjectMapper& mapper)
{
    Minion::Describe(mapper);
    mapper.Field("Level", Level);
    mapper.Field("CurrentXp", CurrentXp);
    mapper.Field("XpToLevelUp", XpToLevelUp);
    mapper.Field("Belt", Belt);
    mapper.Field("Skins", Skins);
}

Belt& Companion::OwnBelt()
{
    if (Belt == nullptr)
    {
        Belt = std::make_shared<game::Belt>();
    }
    return *Belt;
}

bool Companion::LevelUp()
{
    if (Level >= MAX_LEVEL)
    {
        return false;
    }
    const auto keepAlive = weak_from_this().lock();
    ActionViews& views = ActionViews::Get();
    MinionViews& looks = MinionViews::Get();
    views.PlaySound(Sounds::VIDO_LEVELUP);
    views.ShowFxOnTile(*this, EffectsAssets::Confetti);
    if (ProviderBattle(Provider) != nullptr)
    {
        Unit* active = ActiveHeroManager::Instance().ActiveUnit;
        looks.FloatText(StringResource::Yorwen::CompanionLevelUp, LEVEL_UP_TEXT_SIZE, active);
    }
    else
    {
        looks.FloatText(StringResource::Yorwen::CompanionLevelUp, LEVEL_UP_TEXT_SIZE, nullptr);
        looks.ShowFxAtOrigin(EffectsAssets::Confetti);
    }
    Level += 1;
    for (const auto& effect : std::vector(EffectsReadOnly()))
    {
        effect->OnLevelUp();
    }
    if (Level >= 0 && Level < static_cast<int>(Skins.size()))
    {
        Skin = Skins[static_cast<std::size_t>(Level)];
        looks.SetSkin(*this, Skin);
    }
    Effect::NotifyOnCompanionLeveled(this);
    return true;
}

} // namespace game
