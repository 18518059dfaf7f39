#pragma once

// Perft of the start position and of Kiwipete under the full rules, timed:
// leaves per second of the core's move generator on one core.
void PrintPerftRows();
