// The installed backend and the key queue it fills.
#include "platform/backend.h"

#include "platform/headless_backend.h"

namespace platform {

int InitialDeviceChoice = 0;
int InitialModeChoice = 0;

namespace {

std::unique_ptr<Backend> gBackend;
void (*gBeforeShowing)() = nullptr;
PointerHandler gPointerHandler = nullptr;

// A ring buffer of key bytes. 64 keys of up to two bytes each: more than the
// PC's buffer held, enough for fast typing while the program is busy.
constexpr size_t kQueueSize = 128;
uint8_t gQueue[kQueueSize];
size_t gHead = 0;  // next byte to read

bool Fits(size_t bytes) {
  return detail::QueuedBytes + bytes <= kQueueSize;
}

void Append(uint8_t byte) {
  gQueue[(gHead + detail::QueuedBytes) % kQueueSize] = byte;
  ++detail::QueuedBytes;
}

}  // namespace

void SetBeforeShowing(void (*hook)()) {
  gBeforeShowing = hook;
}

void BeforeShowing() {
  if (gBeforeShowing != nullptr) gBeforeShowing();
}

bool Backend::GetClipboardText(std::string& text) {
  text = clipboard_;
  return true;
}

bool Backend::SetClipboardText(const std::string& text) {
  clipboard_ = text;
  return true;
}

void SetPointerHandler(PointerHandler handler) {
  gPointerHandler = handler;
}

void ReportPointer(const PointerEvent& event) {
  if (gPointerHandler != nullptr) gPointerHandler(event);
}

void SetBackend(std::unique_ptr<Backend> backend) {
  gBackend = std::move(backend);
  ClearKeyQueue();
}

Backend& CurrentBackend() {
  if (!gBackend) gBackend = std::make_unique<HeadlessBackend>();
  return *gBackend;
}

void PushKeyByte(uint8_t byte) {
  if (Fits(1)) Append(byte);
}

void PushKey(uint8_t character, uint8_t scanCode) {
  if (character != 0) {
    PushKeyByte(character);
  } else if (Fits(2)) {
    Append(0);
    Append(scanCode);
  }
}

uint8_t PopKeyByte() {
  if (detail::QueuedBytes == 0) return 0;
  uint8_t byte = gQueue[gHead];
  gHead = (gHead + 1) % kQueueSize;
  --detail::QueuedBytes;
  return byte;
}

void ClearKeyQueue() {
  gHead = 0;
  detail::QueuedBytes = 0;
}

}  // namespace platform
