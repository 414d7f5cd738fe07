#include "ui/views/BuffListView.h"

#include "core/assets/Assets.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/text/TextGraphic.h"
#include "model/Buff.h"
#include "model/Unit.h"
#include "presenters/TileToolTip.h"
#include "ui/views/ViewArt.h"

#include <algorithm>

namespace game
{

Buff* BuffInfoView::GetBuff() const
{
    return dynamic_cast<Buff*>(Data());
}

void BuffInfoView::Sync()
{
    const Buff* buff = GetBuff();
    if (buff == nullptr)
    {
        return;
    }
    const std::string number = buff->GetNumericRepresentation();
    ViewArt::Show(NumericRepresentationText.Get(), !number.empty());
    if (!number.empty())
    {
        ViewArt::SetText(NumericRepresentationText.Get(), number);
        ViewArt::SetColor(NumericRepresentationText.Get(), buff->NumericRepresentationColor);
    }
}

void BuffInfoView::OnPointerDown(const engine::PointerEventData& /*event*/)
{
    const Buff* buff = GetBuff();
    TileToolTip* tooltip = TileToolTip::Instance();
    if (buff != nullptr && tooltip != nullptr)
    {
        tooltip->Show(buff->Name, buff->Description, TIP_SECONDS, nullptr, false);
    }
}

void BuffListView::AttachUnit(Unit* unit, const View* owner)
{
    // The unit keeps its own view: the list only remembers whom it shows.
    _unit.Set(unit, owner);
    Sync();
}

void BuffListView::Detach()
{
    View::Detach();
    _unit.Clear();
}

void BuffListView::Sync()
{
    engine::SceneObject* list = BuffList.Get();
    if (list == nullptr)
    {
        return;
    }
    for (engine::SceneObject* slot : list->Children())
    {
        slot->SetActive(false);
    }
    Unit* unit = _unit.Get();
    if (unit == nullptr)
    {
        return;
    }
    const auto buffs = unit->SafeBuffList();
    const std::size_t shown =
        std::min({buffs.size(), static_cast<std::size_t>(MAX_SHOWN), list->ChildCount()});
    for (std::size_t i = 0; i < shown; ++i)
    {
        Buff& buff = *buffs[i];
        if (buff.Sprite.empty())
        {
            continue;
        }
        engine::SceneObject& slot = list->Child(i);
        slot.SetActive(true);
        engine::Vec3 position = slot.GetTransform().LocalPosition();
        position.z = 0.0f;
        slot.GetTransform().SetLocalPosition(position);
        if (auto* info = slot.GetComponent<BuffInfoView>())
        {
            info->Attach(&buff);
        }
        engine::Log::Info("loading sprite for " + buff.Name + " which is " + buff.Sprite);
        ViewArt::SetSprite(slot.GetComponent<engine::Image>(), Assets::ASSET_BUNDLE_CORE_UI,
                           buff.Sprite);
    }
}

} // namespace game
