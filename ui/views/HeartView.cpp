#include "ui/views/HeartView.h"

#include "core/Stat.h"
#include "core/assets/Assets.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/text/TextGraphic.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "model/Unit.h"
#include "presenters/TileToolTip.h"
#include "text/TextCase.h"
#include "text/strings/Misc.h"
#include "ui/views/ViewArt.h"

#include <string>

namespace game
{

void HeartView::Attach(Unit* unit, const View* owner)
{
    Detach();
    _unit.Set(unit, owner);
    if (unit != nullptr && unit->GetHp() != nullptr)
    {
        _hpToken = unit->GetHp()->Updated.Subscribe([this](int) { Sync(); });
    }
    Sync();
}

void HeartView::Detach()
{
    Unit* unit = _unit.Get();
    if (unit != nullptr && unit->GetHp() != nullptr)
    {
        unit->GetHp()->Updated.Unsubscribe(_hpToken);
    }
    _hpToken = {};
    _unit.Clear();
}

void HeartView::Sync()
{
    Unit* unit = _unit.Get();
    if (unit == nullptr || unit->GetHp() == nullptr)
    {
        return;
    }
    const Stat& hp = *unit->GetHp();
    ViewArt::SetText(HealthValue.Get(), std::to_string(hp.Current()));
    const int max = hp.Max();
    const bool isHero = dynamic_cast<const Hero*>(unit) != nullptr;
    ViewArt::Show(FullHealthGlow.Get(), hp.Current() == max && ShouldIncludeGlow && isHero);
    if (engine::Image* fill = ForegroundHeart.Get())
    {
        fill->SetFillAmount(max == 0 ? 0.0f
                                     : static_cast<float>(hp.Current()) / static_cast<float>(max));
    }
    ViewArt::Show(regenIcon.Get(), unit->HasRegeneration());
    const bool isPoisoned = unit->IsPoisoned();
    const char* sprite =
        isPoisoned ? CoreUiAssetsLoader::ICON_POISON : CoreUiAssetsLoader::ICON_HEALTH;
    ViewArt::SetSprite(BackgroundHeart.Get(), Assets::ASSET_BUNDLE_CORE_UI, sprite);
    ViewArt::SetSprite(ForegroundHeart.Get(), Assets::ASSET_BUNDLE_CORE_UI, sprite);
    ViewArt::SetColor(HealthValue.Get(),
                      isPoisoned ? engine::Color::Black() : engine::Color::White());
}

void HeartView::ShowMaxHealthTooltip()
{
    Unit* unit = _unit.Get();
    TileToolTip* tooltip = TileToolTip::Instance();
    if (unit == nullptr || unit->GetHp() == nullptr || tooltip == nullptr ||
        dynamic_cast<const Monster*>(unit) != nullptr)
    {
        return;
    }
    const Stat& hp = *unit->GetHp();
    tooltip->Show(TextCase::ToUpper(StringResource::Misc::Health),
                  "<sprite=2> " + std::to_string(hp.Current()) + " / " + std::to_string(hp.Max()),
                  MAX_HEALTH_TIP_SECONDS, nullptr, false);
}

void HeartView::OnPointerEnter(const engine::PointerEventData& /*event*/)
{
    ShowMaxHealthTooltip();
}

void HeartView::OnPointerExit(const engine::PointerEventData& /*event*/)
{
    if (TileToolTip* tooltip = TileToolTip::Instance())
    {
        tooltip->Dismiss(true);
    }
}

void HeartView::OnPointerClick(const engine::PointerEventData& /*event*/)
{
    ShowMaxHealthTooltip();
}

} // namespace game
