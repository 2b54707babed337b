/*
 * ANDs a repeating byte mask into a buffer in place.
 */
#include "base/Maths.h"

void MaskBytes(void* buffer, const void* mask, int length, unsigned maskLength)
{
    // With an empty mask, at would never meet maskLength and the loop would read past maskBytes.
    if (maskLength == 0)
        return;
    unsigned char* bytes = static_cast<unsigned char*>(buffer);
    const unsigned char* maskBytes = static_cast<const unsigned char*>(mask);
    unsigned at = 0;
    for (int i = 0; i < length; ++i) {
        bytes[i] &= maskBytes[at];
        if (++at == maskLength)
            at = 0;
    }
}
