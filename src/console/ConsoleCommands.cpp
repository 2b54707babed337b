/*
 * Implements built-in console commands as methods of KLVScriptInterface. Arguments come off the
 * word queue through EvaluateNext, so the order of those calls is the order of the words on the
 * command line. Input that a command rejects ends in a GeneralException; otherwise create returns
 * what the simulation answered, set returns how many particles it wrote to, and the rest return 0.
 * Set has the longest path: LookupProperty finds the field, AssignmentOf converts the value, and
 * the selector decides which particles Assign changes.
 */
#include "base/Numbers.h"
#include "console/ConsoleGame.h"
#include "console/KLVScriptInterface.h"
#include "elements/ElementIds.h"
#include "particles/Simulation.h"
#include "ui/WindowManager.h"

#include <cmath>
#include <initializer_list>
#include <strings.h>
#include <vector>

namespace {

// Added to a Celsius amount to give the kelvin value that the temp field holds.
constexpr float CelsiusOffset = 273.15f;
// Five ninths, the size of one Fahrenheit degree in Celsius degrees.
constexpr double FahrenheitScale = 0.5555555555555556;
// The members stand at angles 0 to 30 * 0.2 = 6.0 radians, just short of the full turn of about
// 6.28, so the last one stops before it reaches the first.
constexpr int BubbleMembers = 31;
constexpr float BubbleRadius = 18.0f;
constexpr float BubbleStep = 0.2f;
// The ctype that marks a soap particle as linked to both neighbours.
constexpr int SoapLinked = 7;
// Two packed numbers are split at this bit: a map entry holds the particle's slot above it, and an
// element id given to create holds the variant above it.
constexpr int VariantShift = 8;
constexpr int TypeMask = 0xFF;

bool InsideField(ConsolePoint point)
{
    // The upper bounds are exclusive. ParticleAtPixel indexes the maps without a test of its own,
    // so a point must pass this check first.
    return point.x >= 0 && point.x < SimWidth && point.y >= 0 && point.y < SimHeight;
}

// Also false for -1, which lets callers use it to recognise a particle that was not placed.
bool ValidIndex(int index)
{
    return index >= 0 && index < MaxParticles;
}

// The row pointer carries no row count, so the grid passed in must have at least CellRows rows.
void ClearGrid(CellRow* grid)
{
    for (int row = 0; row < CellRows; ++row)
        for (int column = 0; column < CellColumns; ++column)
            grid[row][column] = 0.0f;
}

// The value a set command writes: an integer for integer fields and types, a float for float fields.
struct Assignment
{
    // AssignmentOf fills both members, so Assign can choose by the type of the field without
    // knowing what the user typed.
    int n;
    float f;
};

// The last character is the unit and the rest the amount: "100C" gives 100 + 273.15 = 373.15, and
// "212F" gives (212 - 32) * 5/9 + 273.15, also 373.15. The unit must be a capital letter; empty
// text, or a string that ends in a digit, throws.
float ParseTemperature(const std::string& text)
{
    const char unit = text.empty() ? '\0' : text.back();
    const std::string amount = text.substr(0, text.empty() ? 0 : text.size() - 1);
    if (unit == 'C')
        return KLVScriptInterface::ParseFloat(amount) + CelsiusOffset;
    if (unit == 'F')
        return static_cast<float>((KLVScriptInterface::ParseFloat(amount) - 32) * FahrenheitScale + CelsiusOffset);
    throw GeneralException{"Invalid value for assignment"};
}

void Assign(Simulation& sim, int i, const ConsoleField& field, ConsoleFieldKind kind, Assignment value)
{
    ParticleRecord& particle = sim.particles[i];
    if (kind == ConsoleFieldKind::TypeField) {
        // The conversion needs the position as whole numbers. Returning at once keeps the type
        // from also being stored directly through the member pointer below.
        sim.ConvertParticle(i, SaturateToInt(particle.x), SaturateToInt(particle.y), value.n);
        return;
    }
    // The variant holds exactly one of the three pointer types, so one branch runs. For an
    // unsigned field a negative number wraps: -1 sets every bit.
    if (const auto* member = std::get_if<int ParticleRecord::*>(&field))
        particle.*(*member) = value.n;
    else if (const auto* member = std::get_if<unsigned ParticleRecord::*>(&field))
        particle.*(*member) = static_cast<unsigned>(value.n);
    else if (const auto* member = std::get_if<float ParticleRecord::*>(&field))
        particle.*(*member) = value.f;
}

// The slot of the particle that a pixel holds, energy particles first, or -1.
int ParticleAtPixel(const Simulation& sim, ConsolePoint point)
{
    // The maps are indexed by row first, so y comes before x. Zero means the map has nothing at
    // this pixel, and the search goes on to the next map.
    for (int entry : {sim.photonMap[point.y][point.x], sim.particleMap[point.y][point.x]}) {
        if (entry == 0)
            continue;
        // An entry of 0x0503, for example, yields slot 5. An entry whose slot is out of range is
        // skipped like an empty one.
        const int index = entry >> VariantShift;
        if (ValidIndex(index))
            return index;
    }
    return -1;
}

// The value to write, from a number, a float, a temperature with its unit, or an element's name.
Assignment AssignmentOf(const CommandInterface& commands, const std::string& property, const ConsoleValue& value)
{
    Assignment assignment{0, 0.0f};
    switch (value.Kind()) {
    case ConsoleValueKind::Number:
        assignment.n = value.NumberValue();
        assignment.f = static_cast<float>(assignment.n);
        break;
    case ConsoleValueKind::Float:
        assignment.f = value.FloatValue();
        // An integer field can be given a float; the conversion saturates, so a huge value does
        // not overflow.
        assignment.n = SaturateToInt(assignment.f);
        break;
    case ConsoleValueKind::String:
        // Only temp reads a string as a temperature. For every other property the string is an
        // element's name, so ctype can be set by name and receives the element's id.
        if (property == "temp") {
            assignment.f = ParseTemperature(value.StringValue());
            assignment.n = SaturateToInt(assignment.f);
        } else {
            assignment.n = commands.LookupElement(value.StringValue());
            // NONE gives 0 and passes; for the type property, CommandSet decides later whether
            // that id is allowed.
            if (assignment.n < 0) {
                if (strcasecmp(value.StringValue().c_str(), "cake") == 0)
                    throw GeneralException{"Cake is a lie, not an element"};
                throw GeneralException{"Invalid element"};
            }
            assignment.f = static_cast<float>(assignment.n);
        }
        break;
    default:
        throw GeneralException{"Invalid value for assignment"};
    }
    return assignment;
}

// Writes to every particle of a type, or of all types; returns how many.
int AssignToType(const CommandInterface& commands, Simulation& sim, const std::string& name, const ConsoleField& field,
                 ConsoleFieldKind kind, Assignment assignment)
{
    int only = -1;
    if (name != "all") {
        only = commands.LookupElement(name);
        // In this function -1 also stands for no filter, so a failed lookup must stop here.
        // Otherwise a misspelt name would write to every particle in the field.
        if (only == -1)
            throw GeneralException{"Invalid particle type"};
        if (only == ElementId::NONE)
            throw GeneralException{"Cannot set properties of particles that do not exist"};
    }
    int count = 0;
    for (int i = 0; i < MaxParticles; ++i) {
        const int type = sim.particles[i].type;
        // Type 0 marks an unused slot, which is skipped even when all types are selected.
        if (type != 0 && (only == -1 || type == only)) {
            Assign(sim, i, field, kind, assignment);
            ++count;
        }
    }
    return count;
}

} // namespace

ConsoleValue KLVScriptInterface::CommandQuit(ConsoleWordQueue&)
{
    ui::WindowManager::Instance().Stop();
    return ConsoleValue(0);
}

ConsoleValue KLVScriptInterface::CommandReset(ConsoleWordQueue& words)
{
    const std::string what = EvaluateNext(words).ToString().StringValue();
    Simulation& sim = gameModel->Sim();
    if (what == "pressure") {
        ClearGrid(sim.pressure);
    } else if (what == "velocity") {
        ClearGrid(sim.velocityX);
        ClearGrid(sim.velocityY);
    } else if (what == "sparks") {
        gameController->RevertSparks();
    } else if (what == "temp") {
        // Particles return to the default temperature of their own element. The range test skips
        // unused slots and keeps the table index within bounds.
        for (ParticleRecord& particle : sim.particles)
            if (particle.type > 0 && particle.type < ElementId::TableSize)
                particle.temp = sim.elementTable[particle.type].Temperature;
    } else {
        throw GeneralException{"Unknown reset command"};
    }
    return ConsoleValue(0);
}

ConsoleValue KLVScriptInterface::CommandLoad(ConsoleWordQueue& words)
{
    const int id = EvaluateNext(words).ToNumber().NumberValue();
    // Save ids start at 1, so zero and negative numbers are refused before a preview opens.
    if (id < 1)
        throw GeneralException{"Invalid save ID"};
    gameController->PreviewOpener()->OpenPreview(id, 0, false);
    return ConsoleValue(0);
}

// Places up to 31 soap particles in a circle and links them both ways: tmp holds the slot of the
// next member and tmp2 that of the previous one. The loop links each new member to the last one
// placed, and the block after it joins the two ends.
ConsoleValue KLVScriptInterface::CommandBubble(ConsoleWordQueue& words)
{
    const ConsolePoint centre = EvaluateNext(words).ToPoint().PointValue();
    if (!InsideField(centre))
        throw GeneralException{"Invalid position"};
    Simulation& sim = gameModel->Sim();
    // Members the simulation refuses (an occupied pixel, or one past the edge) are left out and the ring is closed
    // over the others.
    std::vector<int> ring;
    for (int member = 0; member < BubbleMembers; ++member) {
        const float angle = static_cast<float>(member) * BubbleStep;
        // Member 0 lies directly to the right: for a centre of (100, 100) it is at (118, 100).
        // Member 5 has the angle 1.0 and lies at about (109.7, 115.1) before conversion to whole
        // pixels.
        const int x = member == 0 ? centre.x + static_cast<int>(BubbleRadius)
                                  : SaturateToInt(static_cast<float>(centre.x) + BubbleRadius * std::cos(angle));
        const int y =
            member == 0 ? centre.y : SaturateToInt(static_cast<float>(centre.y) + BubbleRadius * std::sin(angle));
        const int index = sim.PlaceParticle(-1, x, y, ElementId::SOAP, -1);
        if (!ValidIndex(index))
            continue;
        if (!ring.empty()) {
            ParticleRecord& previous = sim.particles[ring.back()];
            previous.ctype = SoapLinked;
            previous.tmp = index;
            sim.particles[index].tmp2 = ring.back();
        }
        ring.push_back(index);
    }
    // If just one member was placed, both of its links point to itself. If none was, there is
    // nothing to close and the command still returns 0.
    if (!ring.empty()) {
        ParticleRecord& first = sim.particles[ring.front()];
        ParticleRecord& last = sim.particles[ring.back()];
        last.tmp = ring.front();
        last.ctype = SoapLinked;
        first.tmp2 = ring.back();
        first.ctype = SoapLinked;
    }
    return ConsoleValue(0);
}

ConsoleValue KLVScriptInterface::CommandDelete(ConsoleWordQueue& words)
{
    const ConsoleValue target = EvaluateNext(words);
    Simulation& sim = gameModel->Sim();
    if (target.Kind() == ConsoleValueKind::Point) {
        const ConsolePoint point = target.ToPoint().PointValue();
        if (!InsideField(point))
            throw GeneralException{"Invalid position"};
        sim.RemoveParticleAt(point.x, point.y);
        return ConsoleValue(0);
    }
    // Points were dealt with above, so only a slot number remains. A string is refused here and
    // not parsed as a number.
    if (target.Kind() != ConsoleValueKind::Number)
        throw GeneralException{"Invalid particle reference"};
    const int index = target.ToNumber().NumberValue();
    if (!ValidIndex(index))
        throw GeneralException{"Invalid particle index"};
    sim.RemoveParticle(index);
    return ConsoleValue(0);
}

ConsoleValue KLVScriptInterface::CommandCreate(ConsoleWordQueue& words)
{
    // Both words are taken, type first, before either is checked.
    const ConsoleValue type = EvaluateNext(words);
    const ConsolePoint position = EvaluateNext(words).ToPoint().PointValue();
    int id = 0;
    if (type.Kind() == ConsoleValueKind::Number)
        id = type.ToNumber().NumberValue();
    else if (type.Kind() == ConsoleValueKind::String)
        id = LookupElement(type.StringValue());
    else
        throw GeneralException{"Invalid type"};
    // -1 is a name that names no element; any other id goes to the simulation, which refuses what it cannot make.
    if (id == -1)
        throw GeneralException{"Invalid particle type"};
    if (!InsideField(position))
        throw GeneralException{"Invalid position"};
    Simulation& sim = gameModel->Sim();
    // An id of 0x0205, which is 517, splits into variant 2 and type 5. An id from 0 to 255 has no
    // variant, and -1 is passed in its place. What PlaceParticle returns becomes the command's
    // value, so a refusal by the simulation does not throw.
    const int variant = id >> VariantShift;
    if (variant == 0)
        return ConsoleValue(sim.PlaceParticle(-1, position.x, position.y, id, -1));
    return ConsoleValue(sim.PlaceParticle(-1, position.x, position.y, id & TypeMask, variant));
}

ConsoleValue KLVScriptInterface::CommandSet(ConsoleWordQueue& words)
{
    // All three words are evaluated before any check, and the checks precede the first write, so a
    // rejected set has not assigned to any particle.
    const std::string property = EvaluateNext(words).ToString().StringValue();
    const ConsoleValue selector = EvaluateNext(words);
    const ConsoleValue value = EvaluateNext(words);

    ConsoleFieldKind kind = ConsoleFieldKind::IntegerField;
    const std::optional<ConsoleField> field = LookupProperty(property, kind);
    if (!field)
        throw GeneralException{"Invalid property"};

    const Assignment assignment = AssignmentOf(*this, property, value);

    Simulation& sim = gameModel->Sim();
    // A type given as a number has not been checked yet. The bounds must be tested before
    // Available, because they guard the index into the element table.
    if (property == "type" &&
        (assignment.n < 0 || assignment.n >= ElementId::TableSize || !sim.elementTable[assignment.n].Available))
        throw GeneralException{"Invalid element"};

    switch (selector.Kind()) {
    case ConsoleValueKind::Number: {
        const int index = selector.NumberValue();
        // The range test comes first because it guards the array access. A valid slot can still be
        // unused, which type 0 shows.
        if (!ValidIndex(index) || sim.particles[index].type == 0)
            throw GeneralException{"Invalid particle"};
        Assign(sim, index, *field, kind, assignment);
        return ConsoleValue(1);
    }
    case ConsoleValueKind::Point: {
        const ConsolePoint point = selector.PointValue();
        if (!InsideField(point))
            throw GeneralException{"Invalid position"};
        // If an energy particle and an ordinary one share the pixel, only the energy particle is
        // changed.
        const int index = ParticleAtPixel(sim, point);
        if (index < 0)
            throw GeneralException{"Invalid particle"};
        Assign(sim, index, *field, kind, assignment);
        return ConsoleValue(1);
    }
    // A string selects by element name, or everything with "all" in lower case. A known element
    // with no particles present gives 0 and is not an error.
    case ConsoleValueKind::String:
        return ConsoleValue(AssignToType(*this, sim, selector.StringValue(), *field, kind, assignment));
    default:
        throw GeneralException{"Invalid selector"};
    }
}
