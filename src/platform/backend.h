// The one place of run-time polymorphism: something that shows the framebuffer
// and delivers keys. Implemented by the SDL2 window and by the headless key
// script player.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display_modes.h"

namespace platform {

class Backend {
 public:
  virtual ~Backend() = default;
  // Opens (or re-opens) the display for a mode; false with errorText on failure.
  virtual bool OpenMode(const gfx::DisplayMode& mode, std::string& errorText) = 0;
  virtual void CloseMode() = 0;
  // Shows the current framebuffer (gfx::FrameBuffer, gfx::ColourRGB).
  virtual void Present() = 0;
  // Moves host events into the key queue (PushKeyByte); waits up to timeoutMs
  // (-1 forever, 0 not at all) when no key is queued.
  virtual void PumpEvents(int timeoutMs) = 0;
  virtual uint64_t MillisecondsNow() = 0;
  virtual void Sleep(int ms) = 0;
  // Text console before graphics mode.
  virtual void ConsoleWrite(const std::string& text) = 0;
  virtual void ConsoleNewLine() = 0;
};

void SetBackend(std::unique_ptr<Backend> backend);
Backend& CurrentBackend();

// The key queue the backends fill: bytes as the PC keyboard delivers them.
void PushKeyByte(uint8_t byte);
void PushKey(uint8_t character, uint8_t scanCode);  // character 0 = extended key
bool KeyQueueEmpty();
uint8_t PopKeyByte();
void ClearKeyQueue();

}  // namespace platform
