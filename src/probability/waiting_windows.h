// The Waiting Times menu (W in the Probability Menu) and its four windows:
// Complete Set, First Dice Match, First Ace and First Success.
#pragma once

void WaitingTimesMenu();
