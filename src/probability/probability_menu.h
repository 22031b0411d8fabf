// The Probability Menu: the distribution table's life and the menu of
// problems.
#pragma once

// Called by the Main Menu; returns on Esc. Message 17 "no more room" (and no
// menu) when the memory budget cannot hold the table.
void ProbabilityMenu();

// Entering the menu without its loop (for tests and the benchmarks): key
// sets and names, the table reserved, the binomial 12, 0.75 computed with the
// title "Binomial". False (message 17) when the table does not fit.
bool EnterProbabilityContext();
void LeaveProbabilityContext();
