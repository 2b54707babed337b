#pragma once

#include "elements/Element.h"

class Element_QRTZ : public Element
{
public:
    Element_QRTZ();
};
