#pragma once

namespace ui {

// Key symbols as the desktop reports them. Keypad keys without a character arrive already turned into the
// navigation keys.
namespace Key {
constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int Delete = 127;
constexpr int KeypadEnter = 271;
constexpr int Up = 273;
constexpr int Down = 274;
constexpr int Right = 275;
constexpr int Left = 276;
constexpr int Home = 278;
constexpr int End = 279;
constexpr int RightShift = 303;
constexpr int LeftShift = 304;
constexpr int RightCtrl = 305;
constexpr int LeftCtrl = 306;
constexpr int RightAlt = 307;
constexpr int LeftAlt = 308;
} // namespace Key

namespace MouseButton {
constexpr int Left = 1;
constexpr int Middle = 2;
constexpr int Right = 3;
} // namespace MouseButton

// A wheel step away from the user, and one towards the user.
constexpr int WheelUp = 1;
constexpr int WheelDown = -1;

} // namespace ui
