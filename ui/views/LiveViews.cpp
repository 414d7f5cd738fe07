#include "ui/views/LiveViews.h"

#include "core/View.h"
#include "core/ViewModel.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "model/Tile.h"

#include <functional>
#include <set>
#include <string>

namespace game
{
namespace
{

std::set<std::string, std::less<>>& Logged()
{
    static std::set<std::string, std::less<>> requests;
    return requests;
}

void LogOnce(const ViewModel* model, std::string_view request, std::string_view why)
{
    if (Logged().contains(request))
    {
        return;
    }
    Logged().emplace(request);
    const auto* tile = dynamic_cast<const Tile*>(model);
    std::string name = tile != nullptr ? tile->Id : std::string("a model");
    engine::Log::Info(std::string(request) + ": " + name + " " + std::string(why) +
                      "; nothing is drawn (logged once)");
}

} // namespace

engine::SceneObject* LiveViews::ObjectOf(const ViewModel* model, std::string_view request)
{
    if (model == nullptr)
    {
        return nullptr;
    }
    View* view = model->GetView();
    if (view == nullptr)
    {
        LogOnce(model, request, "has no view");
        return nullptr;
    }
    if (view->Object().IsBeingDestroyed())
    {
        LogOnce(model, request, "has a view that is being destroyed");
        return nullptr;
    }
    if (view->Data() == nullptr)
    {
        LogOnce(model, request, "points at a view back in the pool");
        return nullptr;
    }
    return &view->Object();
}

void LiveViews::ForgetLogged()
{
    Logged().clear();
}

} // namespace game
