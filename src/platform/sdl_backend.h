// The backend of the real program: an SDL2 window that shows the framebuffer
// sharp and at a 4:3 picture for every mode (letterboxed, resizable, hi-DPI
// aware), turns host key events into PC key bytes and sleeps on the event
// queue while the program waits. It opens at the largest whole multiple of
// the mode's 4:3 picture that fits the desktop (window_size.h). Left clicks
// on the picture and wheel turns are reported as pointer events; the
// clipboard is the desktop's.
//
// Alt+Enter toggles full screen. F12 saves a screenshot as
// numbrix-YYYYMMDD-HHMMSS.png (4:3, nearest-neighbour) in the directory named
// by $NUMBRIX_SCREENSHOTS, else the current directory. Closing the window
// sends Ctrl-End, so the program asks before discarding unsaved work; in text
// mode (the device question) it ends the program at once.
#pragma once

#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/window_size.h"

namespace platform {

class SdlBackend : public Backend {
 public:
  SdlBackend();
  ~SdlBackend() override;  // text left on the console screen goes to stdout

  bool OpenMode(const gfx::DisplayMode& mode, std::string& errorText) override;
  void CloseMode() override;
  void Present() override;
  void PumpEvents(int timeoutMs) override;
  uint64_t MillisecondsNow() override;
  void Sleep(int ms) override;
  void ConsoleWrite(const std::string& text) override;
  void ConsoleNewLine() override;
  bool GetClipboardText(std::string& text) override;
  bool SetClipboardText(const std::string& text) override;

  // Saves a screenshot of what the window shows; the file's path, or empty
  // with errorText on failure.
  std::string SaveScreenshot(std::string& errorText);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
