#pragma once

#include <string>
#include <vector>

#include "problem/problem.h"

// White's mates in one under the problem's rules, in coordinates ("e4g3"),
// in the generator's order.
std::vector<std::string> ShortMates(const Problem& problem);
