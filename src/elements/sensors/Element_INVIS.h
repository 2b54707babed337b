#pragma once

#include "elements/Element.h"

class Element_INVIS : public Element
{
public:
    Element_INVIS();
};
