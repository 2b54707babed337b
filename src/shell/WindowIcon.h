#pragma once

#include "client/DesktopIcons.h"

// The picture the window manager shows for the program's window, compiled in from its art in assets/icons.
extern const DesktopIcon WindowIcon48;
