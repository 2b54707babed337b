#pragma once

#include "elements/Element.h"

class Element_PIPE : public Element
{
public:
    Element_PIPE();
};
