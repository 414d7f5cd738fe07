#pragma once

#include "engine/Component.h"

namespace game
{

class ViewModel;

// The base of views: a component that shows one model and re-reads it in Sync. While attached,
// the view's Data is the model and the model's view is this view. Views detach themselves when
// they are destroyed.
class View : public engine::Component
{
public:
    ~View() override;

    ViewModel* Data() const { return _data; }

    // Binds the view to the model and syncs it. Overrides call the base first, then subscribe
    // to the model's events (removing the same handler before adding it). Attaching to another
    // model without Detach leaves the first model pointing at this view.
    virtual void Attach(ViewModel* data);
    // Clears the model's view and then Data; nothing when no model is shown.
    virtual void Detach();
    virtual void Sync() {}

protected:
    void OnDestroy() override { Detach(); }

private:
    friend class ViewModel;

    ViewModel* _data = nullptr;
};

} // namespace game
