// The SDL2 window: showing the framebuffer, the text console, key events.
#include "platform/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <thread>

#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/keyboard.h"
#include "platform/picture_file.h"
#include "platform/png_writer.h"
#include "platform/program_end.h"
#include "platform/window_size.h"

namespace platform {

namespace {

constexpr const char* kTitle = "NUMBRIX";
constexpr uint64_t kTitleNoticeMs = 4000;  // how long the title shows a screenshot notice

uint64_t SteadyMs() {
  using namespace std::chrono;
  return static_cast<uint64_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// Console text (code page 437) on the terminal, in UTF-8.
void WriteStdout(const std::string& text, bool endLine = false) {
  std::string utf8;
  for (char c : text) utf8 += cp437::ToUtf8(static_cast<uint8_t>(c));
  if (endLine) utf8 += '\n';
  std::fputs(utf8.c_str(), stdout);
  std::fflush(stdout);
}

// The host key of an SDL key event, as the keyboard layer describes keys.
kbd::HostKey NamedHostKey(SDL_Keycode sym, bool numLock) {
  using kbd::HostKey;
  switch (sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return HostKey::Enter;
    case SDLK_ESCAPE:
      return HostKey::Escape;
    case SDLK_BACKSPACE:
      return HostKey::Backspace;
    case SDLK_TAB:
      return HostKey::Tab;
    case SDLK_F1:
      return HostKey::F1;
    case SDLK_F2:
      return HostKey::F2;
    case SDLK_F3:
      return HostKey::F3;
    case SDLK_F4:
      return HostKey::F4;
    case SDLK_F5:
      return HostKey::F5;
    case SDLK_F6:
      return HostKey::F6;
    case SDLK_F7:
      return HostKey::F7;
    case SDLK_F8:
      return HostKey::F8;
    case SDLK_F9:
      return HostKey::F9;
    case SDLK_F10:
      return HostKey::F10;
    case SDLK_F11:
      return HostKey::F11;
    case SDLK_HOME:
      return HostKey::Home;
    case SDLK_UP:
      return HostKey::Up;
    case SDLK_PAGEUP:
      return HostKey::PgUp;
    case SDLK_LEFT:
      return HostKey::Left;
    case SDLK_RIGHT:
      return HostKey::Right;
    case SDLK_END:
      return HostKey::End;
    case SDLK_DOWN:
      return HostKey::Down;
    case SDLK_PAGEDOWN:
      return HostKey::PgDn;
    case SDLK_INSERT:
      return HostKey::Ins;
    case SDLK_DELETE:
      return HostKey::Del;
    default:
      break;
  }
  if (numLock) return HostKey::Other;  // the keypad types digits as text
  switch (sym) {
    case SDLK_KP_7:
      return HostKey::Home;
    case SDLK_KP_8:
      return HostKey::Up;
    case SDLK_KP_9:
      return HostKey::PgUp;
    case SDLK_KP_4:
      return HostKey::Left;
    case SDLK_KP_6:
      return HostKey::Right;
    case SDLK_KP_1:
      return HostKey::End;
    case SDLK_KP_2:
      return HostKey::Down;
    case SDLK_KP_3:
      return HostKey::PgDn;
    case SDLK_KP_0:
      return HostKey::Ins;
    case SDLK_KP_PERIOD:
      return HostKey::Del;
    default:
      return HostKey::Other;
  }
}

kbd::HostKeyPress DescribeKey(const SDL_Keysym& keysym) {
  kbd::HostKeyPress press;
  const Uint16 mod = keysym.mod;
  press.ctrl = (mod & KMOD_CTRL) != 0;
  // Right Alt is AltGr on many layouts; it counts as Alt only without the mode key.
  press.alt = (mod & KMOD_LALT) != 0 || ((mod & KMOD_RALT) != 0 && (mod & KMOD_MODE) == 0);
  press.shift = (mod & KMOD_SHIFT) != 0;
  const SDL_Keycode sym = keysym.sym;
  if ((sym >= SDLK_a && sym <= SDLK_z) || (sym >= SDLK_0 && sym <= SDLK_9) || sym == SDLK_MINUS ||
      sym == SDLK_EQUALS) {
    press.key = kbd::HostKey::Character;
    press.character = static_cast<char>(sym);
  } else if ((press.ctrl || press.alt) && keysym.scancode >= SDL_SCANCODE_A &&
             keysym.scancode <= SDL_SCANCODE_Z) {
    // A layout without Latin letters: Ctrl and Alt go by the key's position.
    press.key = kbd::HostKey::Character;
    press.character = static_cast<char>('a' + (keysym.scancode - SDL_SCANCODE_A));
  } else {
    press.key = NamedHostKey(sym, (mod & KMOD_NUM) != 0);
  }
  return press;
}

std::string TimestampName() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char name[64];
  std::strftime(name, sizeof name, "numbrix-%Y%m%d-%H%M%S", &local);
  return name;
}

// Without a display SDL falls back to drivers that show nothing; a window on
// them is only wanted when asked for by name (SDL_VIDEODRIVER).
bool RealDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr) return false;
  const std::string name = driver;
  if (name != "offscreen" && name != "dummy") return true;
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  return asked != nullptr && name == asked;
}

}  // namespace

struct SdlBackend::Impl {
  bool sdlReady = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;  // the framebuffer, or the text screen
  int textureWidth = 0, textureHeight = 0;
  bool graphicsOpen = false;
  console::TextScreen console;
  bool consoleWritten = false;  // text on the console screen since graphics mode closed
  bool consoleChanged = false;  // the console screen changed since it was last shown
  int dropText = 0;             // the character of a Ctrl/Alt key whose text input is dropped
  uint64_t titleResetAt = 0;
  WindowSize autoSize;  // the size the program last gave the window itself

  bool EnsureWindow(const gfx::DisplayMode& mode, std::string& errorText);
  WindowSize SizeForMode(const gfx::DisplayMode& mode) const;
  void FollowMode(const gfx::DisplayMode& mode);
  bool ToFramebuffer(int windowX, int windowY, int& x, int& y);
  void MouseButton(const SDL_MouseButtonEvent& button);
  void MouseWheel(const SDL_MouseWheelEvent& wheel);
  bool EnsureTexture(int width, int height);
  void Show();
  void Handle(const SDL_Event& event);
  void KeyDown(const SDL_KeyboardEvent& key);
  void TextInput(const char* text);
  void ToggleFullscreen();
  void Screenshot();
  std::vector<uint32_t> Picture(int& width, int& height);
};

// The largest whole multiple of the mode's 4:3 picture that fits the usable
// area of the desktop (without task bars and docks).
WindowSize SdlBackend::Impl::SizeForMode(const gfx::DisplayMode& mode) const {
  const int display = window != nullptr ? std::max(SDL_GetWindowDisplayIndex(window), 0) : 0;
  SDL_Rect usable{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0) {
    SDL_DisplayMode desktop;
    if (SDL_GetDesktopDisplayMode(display, &desktop) == 0)
      usable.w = desktop.w, usable.h = desktop.h;
  }
  return ChooseWindowSize(FourByThreePicture(mode.width), {usable.w, usable.h});
}

// Another mode (Ctrl-G): a window still at the size the program gave it
// takes the new mode's size, centred again; one the user sized, maximised or
// made full screen keeps its size (the picture is fitted into it anyway).
void SdlBackend::Impl::FollowMode(const gfx::DisplayMode& mode) {
  const Uint32 flags = SDL_GetWindowFlags(window);
  if ((flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) != 0) return;
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  if (w != autoSize.width || h != autoSize.height) return;
  const WindowSize size = SizeForMode(mode);
  if (size.width == w && size.height == h) return;
  autoSize = size;
  SDL_SetWindowSize(window, size.width, size.height);
  const int display = std::max(SDL_GetWindowDisplayIndex(window), 0);
  SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                        SDL_WINDOWPOS_CENTERED_DISPLAY(display));
}

bool SdlBackend::Impl::EnsureWindow(const gfx::DisplayMode& mode, std::string& errorText) {
  if (window != nullptr) return true;
  if (!sdlReady) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
      errorText = SDL_GetError();
      return false;
    }
    sdlReady = true;
  }
  if (!RealDisplay()) {
    errorText = "no display to open a window on";
    return false;
  }
  autoSize = SizeForMode(mode);
  window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, autoSize.width,
                            autoSize.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) {
    errorText = SDL_GetError();
    return false;
  }
  SDL_SetWindowMinimumSize(window, 320, 240);
  renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (renderer == nullptr) {
    errorText = SDL_GetError();
    SDL_DestroyWindow(window);
    window = nullptr;
    return false;
  }
  SDL_StartTextInput();
  return true;
}

bool SdlBackend::Impl::EnsureTexture(int width, int height) {
  if (texture != nullptr && textureWidth == width && textureHeight == height) return true;
  if (texture != nullptr) SDL_DestroyTexture(texture);
  texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width,
                              height);
  if (texture == nullptr) return false;
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  textureWidth = width, textureHeight = height;
  return true;
}

// What the window shows: the framebuffer, or the text screen in text mode.
std::vector<uint32_t> SdlBackend::Impl::Picture(int& width, int& height) {
  if (graphicsOpen) return pngfile::FramebufferRgb(width, height);
  width = console::TextScreen::kPixelWidth;
  height = console::TextScreen::kPixelHeight;
  return console.Render(true);
}

void SdlBackend::Impl::Show() {
  if (window == nullptr) return;
  int width = 0, height = 0;
  const std::vector<uint32_t> picture = Picture(width, height);
  const bool haveTexture = !picture.empty() && EnsureTexture(width, height);
  if (haveTexture) SDL_UpdateTexture(texture, nullptr, picture.data(), width * 4);
  consoleChanged = false;
  int outWidth = 0, outHeight = 0;
  SDL_GetRendererOutputSize(renderer, &outWidth, &outHeight);
  const PictureRect r = FitFourByThree(outWidth, outHeight);
  const SDL_Rect target{r.x, r.y, r.width, r.height};
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  if (haveTexture) SDL_RenderCopy(renderer, texture, nullptr, &target);
  SDL_RenderPresent(renderer);
}

void SdlBackend::Impl::ToggleFullscreen() {
  const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  Show();
}

namespace {

std::string WriteScreenshot(SdlBackend::Impl& impl, std::string& errorText) {
  int width = 0, height = 0;
  std::vector<uint32_t> picture = impl.Picture(width, height);
  if (picture.empty()) {
    errorText = "nothing is shown";
    return "";
  }
  // Non-square pixels are corrected as the window does: the picture is 4:3.
  const int shotHeight = width * 3 / 4;
  picture = pngfile::ScaleNearest(picture, width, height, width, shotHeight);
  const std::filesystem::path dir = ScreenshotDirectory();
  const std::string stem = TimestampName();
  std::filesystem::path path = dir / (stem + ".png");
  for (int n = 2; std::filesystem::exists(path); ++n) {
    path = dir / (stem + "-" + std::to_string(n) + ".png");
  }
  if (!pngfile::WriteRgb(path.string(), width, shotHeight, picture, errorText)) return "";
  return path.string();
}

}  // namespace

void SdlBackend::Impl::Screenshot() {
  std::string errorText;
  const std::string path = WriteScreenshot(*this, errorText);
  const std::string notice =
      path.empty() ? "screenshot failed: " + errorText : "screenshot saved: " + path;
  std::fprintf(stderr, "numbrix: %s\n", notice.c_str());
  SDL_SetWindowTitle(window, (std::string(kTitle) + " - " + notice).c_str());
  titleResetAt = SteadyMs() + kTitleNoticeMs;
}

void SdlBackend::Impl::KeyDown(const SDL_KeyboardEvent& key) {
  dropText = 0;
  const kbd::HostKeyPress press = DescribeKey(key.keysym);
  if (press.alt && press.key == kbd::HostKey::Enter) return ToggleFullscreen();
  if (key.keysym.sym == SDLK_F12 && !press.ctrl && !press.alt) return Screenshot();
  if (press.key == kbd::HostKey::Character && (press.ctrl || press.alt)) {
    // AltGr (or Ctrl+Alt) typing a character of the layout, such as "@": the
    // text input that follows is another character than the key's own, and
    // the key is typing, not a command.
    SDL_Event next;
    if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
        next.type == SDL_TEXTINPUT &&
        (next.text.text[1] != 0 ||
         std::tolower(static_cast<unsigned char>(next.text.text[0])) != press.character)) {
      return;
    }
  }
  const kbd::KeyBytes bytes = kbd::PcKeyBytes(press);
  if (bytes.count == 0) return;
  PushKey(bytes.bytes[0], bytes.count == 2 ? bytes.bytes[1] : 0);
  // A Ctrl- or Alt-letter must not also type its letter.
  if (press.key == kbd::HostKey::Character && (press.ctrl || press.alt)) dropText = press.character;
}

void SdlBackend::Impl::TextInput(const char* text) {
  const std::string typed = text;
  if (dropText != 0 && typed.size() == 1 &&
      std::tolower(static_cast<unsigned char>(typed[0])) == dropText) {
    dropText = 0;
    return;
  }
  kbd::PushTypedText(typed);
}

// A window position (in SDL's window units) as a framebuffer pixel; false
// outside the picture or in text mode.
bool SdlBackend::Impl::ToFramebuffer(int windowX, int windowY, int& x, int& y) {
  if (!graphicsOpen) return false;
  int winW = 0, winH = 0, outW = 0, outH = 0;
  SDL_GetWindowSize(window, &winW, &winH);
  SDL_GetRendererOutputSize(renderer, &outW, &outH);
  if (winW <= 0 || winH <= 0) return false;
  // Hi-DPI: the renderer may have more pixels than the window has units.
  const int64_t px = int64_t{windowX} * outW / winW, py = int64_t{windowY} * outH / winH;
  const PictureRect r = FitFourByThree(outW, outH);
  if (px < r.x || py < r.y || px >= r.x + r.width || py >= r.y + r.height) return false;
  // In graphics mode the texture is the framebuffer, pixel for pixel.
  x = static_cast<int>((px - r.x) * textureWidth / r.width);
  y = static_cast<int>((py - r.y) * textureHeight / r.height);
  return true;
}

void SdlBackend::Impl::MouseButton(const SDL_MouseButtonEvent& button) {
  if (button.button != SDL_BUTTON_LEFT) return;  // a tap on a touch screen counts too
  PointerEvent event;
  if (ToFramebuffer(button.x, button.y, event.x, event.y)) ReportPointer(event);
}

void SdlBackend::Impl::MouseWheel(const SDL_MouseWheelEvent& wheel) {
  if (!graphicsOpen || wheel.y == 0) return;
  PointerEvent event;
  event.kind = PointerEvent::Kind::Wheel;
  event.steps = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.y : wheel.y;
  ReportPointer(event);
}

void SdlBackend::Impl::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      // In graphics mode the program decides (it asks before discarding
      // work); in text mode nothing can be lost.
      if (!graphicsOpen) throw ProgramEnd{0};
      PushKey(0, kbd::scan::kCtrlEnd);
      break;
    case SDL_KEYDOWN:
      KeyDown(event.key);
      break;
    case SDL_TEXTINPUT:
      TextInput(event.text.text);
      break;
    case SDL_MOUSEBUTTONDOWN:
      MouseButton(event.button);
      break;
    case SDL_MOUSEWHEEL:
      MouseWheel(event.wheel);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        Show();
      }
      break;
    default:
      break;
  }
}

SdlBackend::SdlBackend() : impl_(std::make_unique<Impl>()) {}

SdlBackend::~SdlBackend() {
  // The text screen stays readable after the program, as on a text terminal.
  if (impl_->consoleWritten && !impl_->graphicsOpen) {
    std::vector<std::string> lines = impl_->console.Lines();
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    for (const std::string& line : lines) WriteStdout(line, true);
  }
  if (impl_->texture != nullptr) SDL_DestroyTexture(impl_->texture);
  if (impl_->renderer != nullptr) SDL_DestroyRenderer(impl_->renderer);
  if (impl_->window != nullptr) SDL_DestroyWindow(impl_->window);
  if (impl_->sdlReady) SDL_Quit();
}

bool SdlBackend::OpenMode(const gfx::DisplayMode& mode, std::string& errorText) {
  const bool hadWindow = impl_->window != nullptr;
  if (!impl_->EnsureWindow(mode, errorText)) return false;
  if (hadWindow) impl_->FollowMode(mode);
  if (!impl_->EnsureTexture(mode.width, mode.height)) {
    errorText = SDL_GetError();
    return false;
  }
  impl_->graphicsOpen = true;
  impl_->consoleWritten = false;
  return true;
}

void SdlBackend::CloseMode() {
  impl_->graphicsOpen = false;
  impl_->console.Clear();  // leaving graphics mode leaves a clear text screen
  impl_->consoleChanged = true;
}

void SdlBackend::Present() {
  impl_->Show();
}

void SdlBackend::PumpEvents(int timeoutMs) {
  if (impl_->window == nullptr) {
    // No window: the console is the terminal, and keys come from it.
    if (timeoutMs == 0) return;
    const int c = std::getchar();
    if (c == EOF) throw ProgramEnd{0};
    if (c != '\n') PushKeyByte(static_cast<uint8_t>(c));
    return;
  }
  if (impl_->titleResetAt != 0 && SteadyMs() >= impl_->titleResetAt) {
    SDL_SetWindowTitle(impl_->window, kTitle);
    impl_->titleResetAt = 0;
  }
  SDL_Event event;
  if (timeoutMs != 0 && KeyQueueEmpty()) {
    // The program waits: show text written to the console since the last look.
    if (impl_->consoleChanged) impl_->Show();
    const int got = timeoutMs < 0 ? SDL_WaitEvent(&event) : SDL_WaitEventTimeout(&event, timeoutMs);
    if (got) impl_->Handle(event);
  }
  while (SDL_PollEvent(&event)) impl_->Handle(event);
}

uint64_t SdlBackend::MillisecondsNow() {
  return SteadyMs();
}

void SdlBackend::Sleep(int ms) {
  if (impl_->window == nullptr) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return;
  }
  // Sleeping on the event queue keeps the window responsive and queues keys.
  const uint64_t deadline = SteadyMs() + static_cast<uint64_t>(std::max(ms, 0));
  SDL_Event event;
  for (uint64_t now = SteadyMs(); now < deadline; now = SteadyMs()) {
    if (SDL_WaitEventTimeout(&event, static_cast<int>(deadline - now))) impl_->Handle(event);
  }
  while (SDL_PollEvent(&event)) impl_->Handle(event);
}

void SdlBackend::ConsoleWrite(const std::string& text) {
  if (impl_->window == nullptr) return WriteStdout(text);
  impl_->console.Write(text);
  impl_->consoleWritten = impl_->consoleChanged = true;
}

void SdlBackend::ConsoleNewLine() {
  if (impl_->window == nullptr) return WriteStdout("", true);
  impl_->console.NewLine();
  impl_->consoleWritten = impl_->consoleChanged = true;
}

bool SdlBackend::GetClipboardText(std::string& text) {
  if (impl_->window == nullptr) return Backend::GetClipboardText(text);
  char* got = SDL_GetClipboardText();
  if (got == nullptr) return false;
  text = got;
  SDL_free(got);
  return true;
}

bool SdlBackend::SetClipboardText(const std::string& text) {
  if (impl_->window == nullptr) return Backend::SetClipboardText(text);
  return SDL_SetClipboardText(text.c_str()) == 0;
}

std::string SdlBackend::SaveScreenshot(std::string& errorText) {
  return WriteScreenshot(*impl_, errorText);
}

}  // namespace platform
