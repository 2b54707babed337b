/*
 * Brings stored walls, particles, signs and modes into this build's numbering and ranges for the
 * save readers. Values that do not fit are replaced or dropped instead of refusing the save. A
 * particle first goes through the ember conversion, which may replace its type, and then through
 * the changes for the type it has by then. The functions keep no state between calls.
 */
#include "saves/SaveFormat.h"

#include "base/Text.h"
#include "elements/ElementIds.h"
#include "elements/FireworkColourTable.h"
#include "particles/SimulationTables.h"

#include <algorithm>

int TranslateStoredWall(int stored)
{
    switch (stored) {
    case 122:
        return WallId::Conductive;
    case 123:
        return WallId::EWall;
    case 124:
        return WallId::Detector;
    case 125:
        return WallId::Streamline;
    case 127:
    case 255:
        return WallId::Fan;
    case 128:
        return WallId::Liquid;
    case 129:
        return WallId::Absorb;
    case 130:
        return WallId::Erase;
    case 131:
        return WallId::Wall;
    case 132:
        return WallId::AirOnly;
    case 133:
        return WallId::Powder;
    case 134:
        return WallId::Conductor;
    case 135:
        return WallId::EHole;
    case 140:
        return WallId::Gas;
    case 142:
        return WallId::Gravity;
    case 145:
        return WallId::Energy;
    // Values outside the wall table also come through here, which is why LimitWallId has to run on
    // the result.
    default:
        return stored;
    }
}

int LimitWallId(int wall)
{
    return wall >= 0 && wall < WallId::Count ? wall : WallId::Erase;
}

unsigned FireworkEmberColour(int tmp)
{
    // A tmp of 4 picks the first colour and 10 the seventh; 2 and 3 also get the first, and large
    // ones the last.
    return FireworkColourTable[std::clamp(tmp - 4, 0, FireworkColourCount - 1)];
}

namespace {

// Shifts are done unsigned: the stored fields may hold any bits.
int ShiftedLeft(int value, int places)
{
    return static_cast<int>(static_cast<unsigned>(value) << places);
}

// Saves before version 81 kept glowing dust, burst fireworks and spent bombs as states of their own elements; those
// are embers now.
void ConvertToEmbers(ParticleRecord& particle)
{
    using namespace ElementId;
    switch (particle.type) {
    case DUST:
        if (particle.life > 0) {
            particle.type = EMBR;
            // Packs three fields into ctype before tmp is overwritten: ctype 0x10, tmp 0x20 and
            // tmp2 0x30 give 0x302010.
            particle.ctype |= ShiftedLeft(particle.tmp, 8) | ShiftedLeft(particle.tmp2, 16);
            particle.tmp = 1;
        }
        break;
    case FIRW:
        if (particle.tmp > 1) {
            particle.type = EMBR;
            particle.ctype = static_cast<int>(FireworkEmberColour(particle.tmp));
            particle.tmp = 1;
        }
        break;
    case BOMB:
        if (particle.tmp != 0) {
            particle.type = EMBR;
            particle.ctype = 0;
            // Only 1 is reset; a tmp of 2, say, is carried into the ember.
            if (particle.tmp == 1)
                particle.tmp = 0;
        }
        break;
    default:
        break;
    }
}

} // namespace

void ApplyOlderVersionChanges(ParticleRecord& particle, int version)
{
    using namespace ElementId;
    // An ember made here matches no case of the switch below.
    if (version <= 80)
        ConvertToEmbers(particle);
    switch (particle.type) {
    case STKM:
    case STKM2:
    case FIGH:
        if (version <= 87 && particle.ctype == 236)
            particle.ctype = 256;
        break;
    case FILT:
        if (version <= 88) {
            // The unsigned comparison also catches negatives: -1 becomes 6, while 0 to 3 stay.
            if (static_cast<unsigned>(particle.tmp) > 3)
                particle.tmp = 6;
            particle.ctype = 0;
        }
        break;
    case QRTZ:
    case PQRT:
        if (version <= 88) {
            // tmp must be copied on before ctype replaces it: tmp 7 and ctype 3 become tmp2 7, tmp
            // 3 and ctype 0.
            particle.tmp2 = particle.tmp;
            particle.tmp = particle.ctype;
            particle.ctype = 0;
        }
        break;
    case VINE:
        if (version <= 90)
            particle.tmp = 1;
        break;
    case CONV:
        if (version <= 90 && particle.tmp != 0) {
            // A ctype of 2 with a tmp of 5 becomes 0x0502.
            particle.ctype |= ShiftedLeft(particle.tmp, 8);
            particle.tmp = 0;
        }
        break;
    default:
        break;
    }
}

SignRecord MakeReadSign(std::string_view text, int x, int y, int justification)
{
    // Cleaned before it is cut, so the length limit counts only what cleaning leaves.
    std::string cleaned = SanitizeText(text, true, true, true, false);
    if (cleaned.size() > SignTextLength)
        cleaned.resize(SignTextLength);
    if (justification < SignRecord::Left || justification > SignRecord::NoPointer)
        justification = SignRecord::NoPointer;
    return SignRecord(std::move(cleaned), std::clamp(x, -SignCoordinateLimit, SignCoordinateLimit),
                      std::clamp(y, -SignCoordinateLimit, SignCoordinateLimit), justification);
}

void CollectSign(std::vector<SignRecord>& signs, SignRecord sign)
{
    if (signs.size() < SignRecord::MaxSigns)
        signs.push_back(std::move(sign));
}

int LimitMode(int value, int count)
{
    return value >= 0 && value < count ? value : 0;
}
