#include "ui/map/JumpingMapBanner.h"

#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextLabel.h"
#include "engine/tween/Ease.h"
#include "ui/art/ArtPalette.h"
#include "ui/map/MapArt.h"

#include <algorithm>

namespace game
{
namespace
{

constexpr engine::Vec2 BANNER_SIZE{640.0f, 84.0f};

} // namespace

JumpingMapBanner& JumpingMapBanner::Create(engine::SceneObject& parent, float lift)
{
    engine::SceneObject& root = parent.Manager().CreateObject("JumpingMapBanner", parent);
    root.AddComponent<engine::RectTransform>().SetSizeDelta({0.0f, 0.0f});
    root.GetTransform().SetLocalPosition({0.0f, lift, 0.0f});
    engine::SceneObject& scaler = parent.Manager().CreateObject("Scaler", root);
    scaler.AddComponent<engine::RectTransform>().SetSizeDelta({0.0f, 0.0f});
    // The banner grows from its foot, where it stands on the node.
    scaler.GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
    engine::Image& banner = MapArt::Sheet(scaler, "Banner", "panel_dark", BANNER_SIZE,
                                          ArtPalette::SLATE.WithAlpha(0.94f));
    engine::TextLabel& name =
        MapArt::Label(banner.Object(), "LocationName", {BANNER_SIZE.x - 24.0f, BANNER_SIZE.y},
                      34.0f, ArtPalette::GOLD);
    auto& view = root.AddComponent<JumpingMapBanner>();
    view._locationName = &name;
    view._banner = &banner.Object();
    view._scaler = &scaler;
    root.SetActive(false);
    return view;
}

JumpingMapBanner& JumpingMapBanner::Show(const std::string& locationName)
{
    if (engine::TextGraphic* name = _locationName.Get())
    {
        name->SetText(locationName);
    }
    if (engine::SceneObject* scaler = _scaler.Get())
    {
        scaler->GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
    }
    Object().SetActive(true);
    _elapsed = 0.0;
    _isPopping = true;
    _isLeaving = false;
    return *this;
}

void JumpingMapBanner::Dismiss()
{
    if (!Object().IsActiveSelf() || _isLeaving)
    {
        return;
    }
    _elapsed = 0.0;
    _isPopping = false;
    _isLeaving = true;
}

bool JumpingMapBanner::IsShown() const
{
    return Object().IsActiveSelf() && !_isLeaving;
}

std::string JumpingMapBanner::Text() const
{
    const engine::TextGraphic* name = _locationName.Get();
    return name != nullptr ? name->Text() : std::string();
}

float JumpingMapBanner::Scale() const
{
    const engine::SceneObject* scaler = _scaler.Get();
    return scaler != nullptr ? scaler->GetTransform().LocalScale().x : 0.0f;
}

void JumpingMapBanner::OnUpdate()
{
    if (!_isPopping && !_isLeaving)
    {
        return;
    }
    _elapsed += GetTime().DeltaTime();
    const auto t = static_cast<float>(std::min(_elapsed / POP_SECONDS, 1.0));
    const float scale = _isPopping ? engine::EaseValue(engine::Ease::OutBounce, t) : 1.0f - t;
    if (engine::SceneObject* scaler = _scaler.Get())
    {
        scaler->GetTransform().SetLocalScale({scale, scale, 1.0f});
    }
    if (t < 1.0f)
    {
        return;
    }
    if (_isLeaving)
    {
        Object().SetActive(false);
    }
    _isPopping = false;
    _isLeaving = false;
}

} // namespace game
