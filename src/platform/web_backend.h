// The backend of the web edition: the framebuffer shown in the page's
// <canvas>, keys, clicks, taps and the wheel from the page, and waits that
// hand control back to the browser (the program runs under Asyncify, so a
// blocking wait is a pause of the wasm stack while the page goes on).
//
// It talks to the page through a handful of calls into the page's script
// (the global NumbrixPage of web/numbrix.js) rather than through SDL2 built
// for wasm: the program needs a canvas, a key event queue and a timer, which
// the browser gives directly, and a port of SDL2 would have to be built from
// source here for no gain in behaviour.
//
// F12 (a PNG download of the screen) and Alt+Enter (full screen) are handled
// by the page itself: both need the browser's user gesture.
#pragma once

#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/console.h"

namespace platform {

class WebBackend : public Backend {
 public:
  WebBackend();
  ~WebBackend() override;

  bool OpenMode(const gfx::DisplayMode& mode, std::string& errorText) override;
  void CloseMode() override;
  void Present() override;
  void PumpEvents(int timeoutMs) override;
  uint64_t MillisecondsNow() override;
  void Sleep(int ms) override;
  void ConsoleWrite(const std::string& text) override;
  void ConsoleNewLine() override;
  // The browser's clipboard; when the browser refuses to read it, the text
  // last copied by the program.
  bool GetClipboardText(std::string& text) override;
  bool SetClipboardText(const std::string& text) override;

  // Asked at every look at the page: true while closing the page would lose
  // work, so the page asks before it is closed. nullptr: never.
  void SetUnsavedWorkProbe(bool (*probe)());
  // The text screen shown while no graphics mode is open.
  const console::TextScreen& Console() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
