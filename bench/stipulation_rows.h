#pragma once

// The stipulations beyond the two-mover, per kind: the shared corpus's
// problems and generated ones, each solved with one table reused from
// problem to problem. One row per set: problems, solved, the moves the
// searches made (the signature: it changes only when the search does),
// median, p90 and max.
void PrintStipulationRows();
