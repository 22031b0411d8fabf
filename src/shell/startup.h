// The program's entry point: initialises every subsystem once, then runs the
// endless loop of graphics passes. Never returns normally: the program ends by
// throwing platform::ProgramEnd (Ctrl-End, a failed graphics start, or the end
// of a headless key script), which the main function catches.
#pragma once

void RunNumbrix();
