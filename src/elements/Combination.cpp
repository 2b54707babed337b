#include "elements/Element.h"

#include "base/Random.h"
#include "elements/ParticleUpdate.h"

// Recipes are checked every frame by every particle of their element and nearly always fail, so the check gives up
// at the first neighbour that is not the catalyst and draws nothing until all eight match. Only the particle map
// counts: an energy particle is no catalyst.
int Element::TryCombination(const ParticleUpdate& self, int catalyst, int result, int secondResult)
{
    for (const Neighbour neighbour : self.Neighbours())
        if (!HoldsCatalyst(neighbour, catalyst))
            return 0;

    // The draw is made also when there is only one result.
    const bool even = RandomInt() % 2 == 0;
    self.RecreateAs(secondResult != 0 && even ? secondResult : result);

    for (const Neighbour neighbour : self.Neighbours())
        if (HoldsCatalyst(neighbour, catalyst))
            neighbour.Remove();
    return 1;
}
