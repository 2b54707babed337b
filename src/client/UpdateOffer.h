#pragma once

#include <string>

enum class UpdateOfferKind
{
    Stable = 0,
    Beta = 1,
    Snapshot = 2,
};

// An update announced by a start-up reply.
struct UpdateOffer
{
    std::string File;      // where the new build lies on the update server
    std::string Changelog; // shown when the user is asked to run the updater
    int Major = 0;         // version of an offered beta build; 0 for a snapshot
    int Minor = 0;
    int Build = 0;
    int Snapshot = 0; // number of an offered snapshot; 0 for a beta
    UpdateOfferKind Kind = UpdateOfferKind::Stable;
};
