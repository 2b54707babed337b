#pragma once

#include "elements/Element.h"

class Element_RIME : public Element
{
public:
    Element_RIME();
};
