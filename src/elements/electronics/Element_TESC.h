#pragma once

#include "elements/Element.h"

class Element_TESC : public Element
{
public:
    Element_TESC();
};
