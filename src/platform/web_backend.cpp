// The web page as the program's screen and keyboard.
#include "platform/web_backend.h"

#include <emscripten.h>

#include <chrono>
#include <cstdlib>
#include <vector>

#include "platform/browser_keys.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/png_writer.h"
#include "platform/window_size.h"

// The page's side (web/numbrix.js). Each call is guarded so that the program
// also runs where no page is loaded (under node).
// clang-format off
EM_JS(void, numbrix_page_show, (const uint8_t* rgba, int width, int height, int pictureWidth, int pictureHeight), {
  if (globalThis.NumbrixPage)
    NumbrixPage.show(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height, pictureWidth, pictureHeight);
});
EM_JS(void, numbrix_page_fit, (int width, int height), {
  if (globalThis.NumbrixPage) NumbrixPage.fit(width, height);
});
EM_JS(int, numbrix_page_next_event, (char* buffer, int size), {
  var event = globalThis.NumbrixPage ? NumbrixPage.nextEvent() : null;
  if (event === null) return 0;
  stringToUTF8(event, buffer, size);
  return 1;
});
// Resolves when the page queues an event, or after timeoutMs (-1: no limit;
// 0: as soon as the browser has run what it has to do).
EM_ASYNC_JS(void, numbrix_page_wait, (int timeoutMs), {
  if (globalThis.NumbrixPage) {
    await NumbrixPage.wait(timeoutMs);
  } else {
    await new Promise(function(resolve) { setTimeout(resolve, Math.max(timeoutMs, 0)); });
  }
});
EM_ASYNC_JS(void, numbrix_page_sleep, (int ms), {
  await new Promise(function(resolve) { setTimeout(resolve, ms); });
});
EM_JS(void, numbrix_page_set_unsaved, (int unsaved), {
  if (globalThis.NumbrixPage) NumbrixPage.setUnsaved(unsaved !== 0);
});
// The clipboard's text as a new UTF-8 string (free it), or 0 when refused.
EM_ASYNC_JS(char*, numbrix_page_read_clipboard, (), {
  try {
    var text = await navigator.clipboard.readText();
    var size = lengthBytesUTF8(text) + 1;
    var buffer = _malloc(size);
    stringToUTF8(text, buffer, size);
    return buffer;
  } catch (e) {
    return 0;
  }
});
EM_ASYNC_JS(int, numbrix_page_write_clipboard, (const char* text), {
  try {
    await navigator.clipboard.writeText(UTF8ToString(text));
    return 1;
  } catch (e) {
    return 0;
  }
});
// clang-format on

namespace platform {

namespace {

uint64_t SteadyMs() {
  using namespace std::chrono;
  return static_cast<uint64_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// A long run that polls the keyboard gives the page this often a moment to
// draw the canvas and deliver its events.
constexpr uint64_t kYieldIntervalMs = 16;

// The fields of a queued page event, split at tabs.
std::vector<std::string> Fields(const std::string& event) {
  std::vector<std::string> fields(1);
  for (char c : event) {
    if (c == '\t')
      fields.emplace_back();
    else
      fields.back() += c;
  }
  return fields;
}

int Number(const std::string& text) {
  return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

}  // namespace

struct WebBackend::Impl {
  bool graphicsOpen = false;
  int modeWidth = 0, modeHeight = 0;
  console::TextScreen console;
  bool consoleChanged = false;
  std::vector<uint8_t> rgba;
  uint64_t lastYield = 0;
  int areaWidth = 0, areaHeight = 0;  // the page's room for the picture, in device pixels
  bool (*unsavedProbe)() = nullptr;
  int unsavedShown = -1;

  void Show();
  void Fit();
  void Drain();
  void Handle(const std::string& event);
  void Key(const std::vector<std::string>& fields);
  void Click(int x, int y);
  void NoteUnsaved();
};

void WebBackend::Impl::Show() {
  int width = 0, height = 0;
  std::vector<uint32_t> picture;
  if (graphicsOpen) {
    picture = pngfile::FramebufferRgb(width, height);
  } else {
    width = console::TextScreen::kPixelWidth;
    height = console::TextScreen::kPixelHeight;
    picture = console.Render(true);
  }
  consoleChanged = false;
  if (picture.empty()) return;
  rgba.resize(picture.size() * 4);
  for (size_t i = 0; i < picture.size(); ++i) {
    const uint32_t c = picture[i];
    rgba[i * 4] = static_cast<uint8_t>(c >> 16);
    rgba[i * 4 + 1] = static_cast<uint8_t>(c >> 8);
    rgba[i * 4 + 2] = static_cast<uint8_t>(c);
    rgba[i * 4 + 3] = 255;
  }
  const WindowSize shape = FourByThreePicture(width);
  numbrix_page_show(rgba.data(), width, height, shape.width, shape.height);
}

// The picture at the largest whole multiple of its 4:3 shape that the page
// has room for, as the window opens.
void WebBackend::Impl::Fit() {
  const int width = graphicsOpen ? modeWidth : console::TextScreen::kPixelWidth;
  const WindowSize size = ChooseWindowSize(FourByThreePicture(width), {areaWidth, areaHeight});
  numbrix_page_fit(size.width, size.height);
}

void WebBackend::Impl::Key(const std::vector<std::string>& fields) {
  if (fields.size() < 4) return;
  kbd::BrowserKey key;
  key.key = fields[1];
  key.code = fields[2];
  for (char flag : fields[3]) {
    key.ctrl |= flag == 'c';
    key.alt |= flag == 'a';
    key.shift |= flag == 's';
    key.altGraph |= flag == 'g';
  }
  const kbd::BrowserKeyInput input = kbd::TranslateBrowserKey(key);
  if (input.bytes.count > 0)
    PushKey(input.bytes.bytes[0], input.bytes.count == 2 ? input.bytes.bytes[1] : 0);
  kbd::PushTypedText(input.text);
}

void WebBackend::Impl::Click(int x, int y) {
  // In graphics mode the canvas is the framebuffer, pixel for pixel.
  if (!graphicsOpen || x < 0 || y < 0 || x >= modeWidth || y >= modeHeight) return;
  PointerEvent event;
  event.x = x, event.y = y;
  ReportPointer(event);
}

void WebBackend::Impl::Handle(const std::string& event) {
  const std::vector<std::string> f = Fields(event);
  const std::string& kind = f[0];
  if (kind == "key") {
    Key(f);
  } else if (kind == "text" && f.size() >= 2) {
    kbd::PushTypedText(f[1]);
  } else if (kind == "click" && f.size() >= 3) {
    Click(Number(f[1]), Number(f[2]));
  } else if (kind == "wheel" && f.size() >= 2 && graphicsOpen && Number(f[1]) != 0) {
    PointerEvent wheel;
    wheel.kind = PointerEvent::Kind::Wheel;
    wheel.steps = Number(f[1]);
    ReportPointer(wheel);
  } else if (kind == "area" && f.size() >= 3) {
    areaWidth = Number(f[1]), areaHeight = Number(f[2]);
    Fit();
  }
}

void WebBackend::Impl::Drain() {
  char buffer[1024];
  while (numbrix_page_next_event(buffer, sizeof buffer)) Handle(buffer);
  NoteUnsaved();
}

void WebBackend::Impl::NoteUnsaved() {
  const int unsaved = unsavedProbe != nullptr && unsavedProbe() ? 1 : 0;
  if (unsaved == unsavedShown) return;
  unsavedShown = unsaved;
  numbrix_page_set_unsaved(unsaved);
}

WebBackend::WebBackend() : impl_(std::make_unique<Impl>()) {
  impl_->lastYield = SteadyMs();
}

WebBackend::~WebBackend() = default;

bool WebBackend::OpenMode(const gfx::DisplayMode& mode, std::string&) {
  impl_->graphicsOpen = true;
  impl_->modeWidth = mode.width;
  impl_->modeHeight = mode.height;
  impl_->Fit();
  return true;
}

void WebBackend::CloseMode() {
  impl_->graphicsOpen = false;
  impl_->console.Clear();  // leaving graphics mode leaves a clear text screen
  impl_->consoleChanged = true;
  impl_->Fit();
}

void WebBackend::Present() {
  impl_->Show();
}

void WebBackend::PumpEvents(int timeoutMs) {
  if (timeoutMs != 0 && KeyQueueEmpty()) {
    // The program waits: show text written to the console since the last look.
    if (impl_->consoleChanged) impl_->Show();
    impl_->Drain();
    if (KeyQueueEmpty()) numbrix_page_wait(timeoutMs);
    impl_->lastYield = SteadyMs();
  } else if (SteadyMs() - impl_->lastYield >= kYieldIntervalMs) {
    numbrix_page_wait(0);  // a long run: the page draws and takes its events
    impl_->lastYield = SteadyMs();
  }
  impl_->Drain();
}

uint64_t WebBackend::MillisecondsNow() {
  return SteadyMs();
}

void WebBackend::Sleep(int ms) {
  numbrix_page_sleep(ms > 0 ? ms : 0);
  impl_->lastYield = SteadyMs();
  impl_->Drain();
}

void WebBackend::ConsoleWrite(const std::string& text) {
  impl_->console.Write(text);
  impl_->consoleChanged = true;
}

void WebBackend::ConsoleNewLine() {
  impl_->console.NewLine();
  impl_->consoleChanged = true;
}

bool WebBackend::GetClipboardText(std::string& text) {
  char* got = numbrix_page_read_clipboard();
  if (got == nullptr) return Backend::GetClipboardText(text);
  text = got;
  std::free(got);
  return true;
}

bool WebBackend::SetClipboardText(const std::string& text) {
  Backend::SetClipboardText(text);
  return numbrix_page_write_clipboard(text.c_str()) != 0;
}

const console::TextScreen& WebBackend::Console() const {
  return impl_->console;
}

void WebBackend::SetUnsavedWorkProbe(bool (*probe)()) {
  impl_->unsavedProbe = probe;
  impl_->unsavedShown = -1;
}

}  // namespace platform
