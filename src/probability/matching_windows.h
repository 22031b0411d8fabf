// The Dice Matching and Matching Cards windows (D and C in the Probability
// Menu).
#pragma once

void DiceMatchingWindow();
void MatchingCardsWindow();
