#pragma once

#include "ui/Keys.h"
#include "ui/widgets/Button.h"

// Input that a window only hands on to one operation of its controller. The window holds the controller's pointer,
// which may be empty before the controller binds itself or after it has gone; nothing is forwarded then.
namespace ui {

namespace detail {

template <typename Operation> struct OperationOwner;
template <typename Owner, typename... Arguments> struct OperationOwner<void (Owner::*)(Arguments...)>
{
    using Type = Owner;
};

} // namespace detail

// The class whose member function `Operation` is.
template <auto Operation> using OwnerOf = typename detail::OperationOwner<decltype(Operation)>::Type;

// A button action that forwards the press to an operation, with the fixed arguments if it takes any.
template <auto Operation, auto... Arguments> class ForwardPress : public ButtonAction
{
public:
    explicit ForwardPress(OwnerOf<Operation>*& owner) : owner(owner) {}
    void Pressed(Button*) override
    {
        if (owner)
            (owner->*Operation)(Arguments...);
    }

private:
    OwnerOf<Operation>*& owner;
};

// A button action that forwards the button's toggle state.
template <auto Operation> class ForwardToggle : public ButtonAction
{
public:
    explicit ForwardToggle(OwnerOf<Operation>*& owner) : owner(owner) {}
    void Pressed(Button* sender) override
    {
        if (owner)
            (owner->*Operation)(sender->IsToggled());
    }

private:
    OwnerOf<Operation>*& owner;
};

inline bool IsCtrlKey(int key)
{
    return key == Key::RightCtrl || key == Key::LeftCtrl;
}

// The wheel and keys of a browser of pages of saves. A wheel step towards the user turns to the next page, one away
// from the user to the previous one; Escape closes the browser; holding a Ctrl key changes how the next save opens,
// through `SetCtrlHeld`, which gets `whileHeld` as the key goes down and its opposite as it comes up.
template <typename Browser> struct PageBrowserInput
{
    void (Browser::*SetCtrlHeld)(bool);
    bool whileHeld;

    void Wheel(Browser* browser, int delta) const
    {
        if (!browser)
            return;
        if (delta < 0)
            browser->PageForward();
        else if (delta > 0)
            browser->PageBack();
    }

    void KeyDown(Browser* browser, int key) const
    {
        if (!browser)
            return;
        if (key == Key::Escape)
            browser->CloseScreen();
        else if (IsCtrlKey(key))
            (browser->*SetCtrlHeld)(whileHeld);
    }

    void KeyUp(Browser* browser, int key) const
    {
        if (browser && IsCtrlKey(key))
            (browser->*SetCtrlHeld)(!whileHeld);
    }
};

} // namespace ui
