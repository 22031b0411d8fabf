// The pictures of the pull-down windows 5..8 on the screen: which are laid
// over the plot area, and which of those a window cleared since over the plot
// area has hidden. ClearWindow keeps both true, so that closing a window puts
// back exactly what it covered.
#pragma once

// Per window 5..8: the window is laid over the plot area.
extern bool PullDownOpen[10];
// Per window 5..8: open, but hidden by a larger window cleared over it (a
// text list, the banner, the whole screen). Its own picture was saved into its
// buffer then; the screen there belongs to what hid it.
extern bool PullDownCovered[10];

// Saves the selected pull-down window's screen into the spare buffer, puts the
// window's buffer on the screen and lets the two buffers change places.
void ExchangePullDownPicture(int window);
// The frame of a pull-down window, in HiliteColour; the drawing colour is
// kept.
void DrawPullDownFrame(int window);
// Before a window is cleared: every open pull-down that it reaches, and that
// is not hidden yet, keeps its picture and counts as hidden.
void CoverPullDowns(int window);
// A hidden pull-down comes back on top: the screen under it is saved and its
// picture put back, framed.
void UncoverPullDown(int window);
