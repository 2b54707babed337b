#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace ui {

// Holds a widget's action. An action replaced while it is running (a handler that gives its own widget a new
// action) is kept until the call returns, so it never runs on after its deletion.
template <typename Action> class ActionSlot
{
public:
    Action* Get() const { return current.get(); }
    explicit operator bool() const { return current != nullptr; }

    void Reset(std::unique_ptr<Action> next)
    {
        if (firing > 0 && current)
            replaced.push_back(std::move(current));
        current = std::move(next);
    }

    // Calls call(action) when there is an action.
    template <typename Call> void Fire(Call&& call)
    {
        if (!current)
            return;
        Action& action = *current;
        ++firing;
        call(action);
        if (--firing == 0)
            replaced.clear();
    }

private:
    std::unique_ptr<Action> current;
    std::vector<std::unique_ptr<Action>> replaced;
    int firing = 0;
};

} // namespace ui
