/*
 * Builds the table that lets code reach a particle's fields by name, pairing each name with a
 * value kind and a byte offset into the record.
 */
#include "particles/ParticleRecord.h"

#include <cstddef>

std::vector<PropertyField> ParticleRecord::PropertyList()
{
    // The kind has to agree with the field's C++ type, because FillProperty copies four raw bytes
    // to an offset: the float 1.0 copied over life would read back as 1065353216.
    return {
        {"type", ValueElement, offsetof(ParticleRecord, type)},
        {"life", ValueElement, offsetof(ParticleRecord, life)},
        {"ctype", ValueElement, offsetof(ParticleRecord, ctype)},
        {"x", ValueFloat, offsetof(ParticleRecord, x)},
        {"y", ValueFloat, offsetof(ParticleRecord, y)},
        {"vx", ValueFloat, offsetof(ParticleRecord, vx)},
        {"vy", ValueFloat, offsetof(ParticleRecord, vy)},
        {"temp", ValueFloat, offsetof(ParticleRecord, temp)},
        {"flags", ValueUInt, offsetof(ParticleRecord, flags)},
        {"tmp", ValueInt, offsetof(ParticleRecord, tmp)},
        {"tmp2", ValueInt, offsetof(ParticleRecord, tmp2)},
        {"dcolour", ValueUInt, offsetof(ParticleRecord, dcolour)},
        {"pavg0", ValueFloat, offsetof(ParticleRecord, pavg0)},
        {"pavg1", ValueFloat, offsetof(ParticleRecord, pavg1)},
    };
}
