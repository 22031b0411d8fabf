// The Esc hook the long computations of the problem windows are given.
#pragma once

// RunKeys, then whether Esc has asked the run to stop (StopRequested).
bool PollStopRequested();
