#pragma once

// Control bits of a stick figure.
enum StickmanControl : unsigned char
{
    ControlLeft = 1,
    ControlRight = 2,
    ControlUp = 4,
    ControlDown = 8,
};

// The state of one stick figure: the two players' and each fighter's.
struct StickmanState
{
    unsigned char controls;
    // The controls when a horizontal key was last released; its left and right bits give the facing.
    unsigned char previousControls;
    int heldElement; // 256 is the air pusher
    // Knee 1, knee 1 previous, foot 1, foot 1 previous, knee 2, knee 2 previous, foot 2, foot 2 previous; x, y each.
    float legs[16];
    // Accelerations (x, y) of knee 1, foot 1, knee 2 and foot 2, used and cleared by the next physics step.
    float accelerations[8];
    unsigned char present; // set while the figure exists, also while it travels inside a portal
    int frameCount;        // frames since the last shot
    unsigned char thrusters;
    int spawnIndex; // particle index of the spawn point, -1 none
};
