#pragma once

// The eight pixels around a particle in column order: columns left to right, each top to bottom. Every scan of the
// eight reads them in this order, and the heat stage sums their temperatures in it, so it is part of the results.
constexpr int NeighbourDx[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
constexpr int NeighbourDy[8] = {-1, 0, 1, -1, 1, -1, 0, 1};

// The same order as row and column of a block of three rows read from the column left of the particle.
constexpr int NeighbourRow[8] = {NeighbourDy[0] + 1, NeighbourDy[1] + 1, NeighbourDy[2] + 1, NeighbourDy[3] + 1,
                                 NeighbourDy[4] + 1, NeighbourDy[5] + 1, NeighbourDy[6] + 1, NeighbourDy[7] + 1};
constexpr int NeighbourColumn[8] = {NeighbourDx[0] + 1, NeighbourDx[1] + 1, NeighbourDx[2] + 1, NeighbourDx[3] + 1,
                                    NeighbourDx[4] + 1, NeighbourDx[5] + 1, NeighbourDx[6] + 1, NeighbourDx[7] + 1};

// Whether the entry at (row, column) of such a block is one of the eight: the first three of the rows above and
// below, the outer two of the particle's own row; the fourth column, read so that a row is one load, is none.
constexpr bool IsNeighbourInBlock(int row, int column)
{
    for (int k = 0; k < 8; k++)
        if (NeighbourRow[k] == row && NeighbourColumn[k] == column)
            return true;
    return false;
}
