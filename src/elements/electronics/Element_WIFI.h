#pragma once

#include "elements/Element.h"

class Element_WIFI : public Element
{
public:
    Element_WIFI();
};
