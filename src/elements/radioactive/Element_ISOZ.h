#pragma once

#include "elements/Element.h"

class Element_ISOZ : public Element
{
public:
    Element_ISOZ();
};
