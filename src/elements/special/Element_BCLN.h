#pragma once

#include "elements/Element.h"

class Element_BCLN : public Element
{
public:
    Element_BCLN();
};
