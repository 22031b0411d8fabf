// The program's entry point: initialises every subsystem once, then runs the
// endless loop of graphics passes. Never returns normally: the program ends by
// throwing platform::ProgramEnd (Ctrl-End, a failed graphics start, or the end
// of a headless key script), which the main function catches.
#pragma once

void RunNumbrix();

// More than 154000 bytes were free at this graphics start: the one- and
// two-variable menus need that much (otherwise "no more room").
constexpr long EnoughMemoryThreshold = (40000 + 8000) * 3 + 10000;
extern bool EnoughMemory;

// Runs the main menu until Ctrl-G asks for another graphics device.
void MainMenu();
