#pragma once

namespace game
{

class View;

// The base of model objects that know the view showing them. The view is never saved. A model
// that goes away first leaves its view without data rather than pointing at freed memory.
class ViewModel
{
public:
    ViewModel() = default;
    virtual ~ViewModel();
    // A copy is a new model: it has no view of its own yet.
    ViewModel(const ViewModel&) {}
    ViewModel& operator=(const ViewModel&) { return *this; }

    View* GetView() const { return _view; }
    void SetView(View* view) { _view = view; }

private:
    View* _view = nullptr;
};

} // namespace game
