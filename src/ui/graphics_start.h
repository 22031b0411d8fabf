// Entering graphics mode at the start of every graphics pass: the device
// question, the graphics start with its error lines, the screen frame and the
// pull-down window pictures.
#pragma once

#include "platform/graphics.h"
#include "platform/memory.h"
#include "ui/toolkit.h"

// Set by Ctrl-G: while true every graphics start asks for the device.
extern bool AskCard;
// Taken right after graphics mode is entered; everything the graphics pass
// allocates later is given back to it in one step when graphics mode is left.
extern mem::Mark GraphicsMark;

// The keys that pull the prepared windows down: F1..F(PullDownCount) and
// Ctrl-F1..Ctrl-F(PullDownCount).
extern KeySet PullDownKeys;
// Saved screen contents of the pull-down windows, indexed by window number
// 5..(4 + PullDownCount), and one spare picture of the same size.
extern gfx::Picture PullDownPictures[10];
extern gfx::Picture PullDownSparePicture;

// The screen framework's start values (once, at program start): plot window
// 2, no pop-ups, no message, the first-key-replaces rule on, fixed points,
// AskCard false, no pull-down windows, and the device and mode of the first
// graphics start (platform::InitialDeviceChoice / InitialModeChoice).
void InitialiseScreenFramework();

// Asks for the device when AskCard is set, enters graphics mode (or prints
// "Graphics Error: ..." and "Program aborted." and throws
// platform::ProgramEnd{GraphicsStartFailedExit}), takes GraphicsMark and sets the display metrics,
// default colours, the 8x8 font at size 1 and the text cursor's buffer.
void StartGraphics();
// The text-mode device question: leaves graphics mode first, then sets
// DeviceChoice, ModeChoice and PullDownCount from the keys typed.
void AskCardQuestion();
// Gives back everything of the graphics pass (to GraphicsMark) and leaves
// graphics mode; nothing happens when graphics mode is not open.
void LeaveGraphics();

// Clears the screen to colour 0 and draws the frame (DrawFrameLines).
void DrawScreenFrame();
// The frame alone, in HiliteColour, window 1 selected; the colour menu draws it
// again when the frame colour changes. Ends with the drawing colour TextColour.
void DrawFrameLines();

// Saves the screen under windows 5..(4 + PullDownCount) and fills
// PullDownKeys; with too little free memory (or a count of 0) there are no
// pull-down windows and no keys, silently.
void PreparePullDownWindows();
