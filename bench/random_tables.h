// The seeded random truth tables of the tests, for the benchmarks.
#pragma once

#include "../tests/support/random_truth_tables.h"
