// The Esc hook of the long computations.
#include "probability/problem_poll.h"

#include "ui/toolkit.h"

bool PollStopRequested() {
  RunKeys();
  return StopRequested;
}
