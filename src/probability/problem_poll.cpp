// The Esc hook of the long computations.
#include "probability/problem_poll.h"

#include "ui/messages.h"
#include "ui/toolkit.h"

bool PollStopRequested() {
  RunKeys();
  return StopRequested;
}

void ComputeKeepingMessage(void (*compute)()) {
  const uint8_t message = MessageNumber;
  compute();
  if (message != 0) MessageNumber = message;
}
