// What the long computations of the problem windows share: the Esc hook they
// are given, and an entry's message kept across a computation that follows it
// at once.
#pragma once

// RunKeys, then whether Esc has asked the run to stop (StopRequested).
bool PollStopRequested();

// Runs the computation; a message the entry before it left (an "out of
// bounds" with its fall-back, say) is shown again afterwards instead of being
// replaced by the computation's "I am working" or "P=pause   Esc=quit".
void ComputeKeepingMessage(void (*compute)());
