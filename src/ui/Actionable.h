#pragma once

namespace ui {

// A component that carries an action to fire: a window's Return and Escape keys fire its okay and cancel buttons
// through this.
class Actionable
{
public:
    // Runs the action, when the component is enabled and has one.
    virtual void FireAction() = 0;

protected:
    ~Actionable() = default;
};

} // namespace ui
