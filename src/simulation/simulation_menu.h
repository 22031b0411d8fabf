// The Simulation Menu: four chance experiments, each in its own window, with
// one tally and one data set shared while the menu is open.
#pragma once

// From the Main Menu; returns on Esc. With 12,004 bytes of memory free or
// fewer the menu does not open (and says nothing).
void SimulationMenu();
