// The one place of run-time polymorphism: something that shows the framebuffer
// and delivers keys. Implemented by the SDL2 window and by the headless key
// script player.
#pragma once

#include <cstddef>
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
  // Shows the current framebuffer (gfx::FrameBuffer, gfx::ColourRGB), or the
  // text console while no graphics mode is open.
  virtual void Present() = 0;
  // Moves host events into the key queue (PushKeyByte); waits up to timeoutMs
  // (-1 forever, 0 not at all) when no key is queued.
  virtual void PumpEvents(int timeoutMs) = 0;
  virtual uint64_t MillisecondsNow() = 0;
  virtual void Sleep(int ms) = 0;
  // Text console before graphics mode.
  virtual void ConsoleWrite(const std::string& text) = 0;
  virtual void ConsoleNewLine() = 0;
  // True when every key poll should look at the host (the headless script,
  // whose keys must arrive at the same point of the program in every run);
  // false when polls may look only every millisecond or so (a real window).
  virtual bool PollsEveryCall() const { return false; }
  // True when a loop that only waits for a key while it draws is to be taken
  // as a wait (the headless script, where nobody else can press the key that
  // ends it); false when it is an ordinary poll (a real window).
  virtual bool IdlePollsWait() const { return false; }
  // The host's clipboard as UTF-8 text; false when it cannot be read or
  // written. Without a host clipboard it is a text kept by the backend.
  virtual bool GetClipboardText(std::string& text);
  virtual bool SetClipboardText(const std::string& text);

 protected:
  std::string clipboard_;  // the clipboard of a backend without a host one
};

// Installs the backend; the key queue is emptied.
void SetBackend(std::unique_ptr<Backend> backend);
// The installed backend. When none was installed, a headless one without
// keys is installed first (unit tests that draw or push keys need no setup).
Backend& CurrentBackend();

// A function the program runs just before the screen is shown: before a
// present of the window and before a headless snapshot. A fast run that holds
// back drawing nobody would see (a counter rewritten after every trial) draws
// its latest state there, so every shown frame is the one it would have drawn.
// nullptr removes it.
void SetBeforeShowing(void (*hook)());
void BeforeShowing();

// The key queue the backends fill: bytes as the PC keyboard delivers them.
// Like the PC's keyboard buffer it holds a limited number of keys; a key that
// does not fit is dropped whole (never half of an extended key).
void PushKeyByte(uint8_t byte);
void PushKey(uint8_t character, uint8_t scanCode);  // character 0 = extended key
namespace detail {
inline size_t QueuedBytes = 0;  // read inline by the cheap poll of long runs
}  // namespace detail
inline bool KeyQueueEmpty() {
  return detail::QueuedBytes == 0;
}
uint8_t PopKeyByte();  // 0 when the queue is empty
void ClearKeyQueue();

// Pointer input. A backend reports a click of the primary button at a pixel
// of the framebuffer, and wheel steps (positive: turned away from the user,
// to scroll up); what they mean is decided above the platform, by the
// handler installed there. Without a handler they are dropped.
struct PointerEvent {
  enum class Kind { Click, Wheel };
  Kind kind = Kind::Click;
  int x = 0, y = 0;  // Click: framebuffer pixel
  int steps = 0;     // Wheel
};
using PointerHandler = void (*)(const PointerEvent& event);
void SetPointerHandler(PointerHandler handler);
void ReportPointer(const PointerEvent& event);

// The device and mode the first graphics start uses instead of automatic
// detection (device numbers of the device question; 0 = detect). Set by
// numbrix-play --device/--mode before the program runs.
extern int InitialDeviceChoice;
extern int InitialModeChoice;

}  // namespace platform
