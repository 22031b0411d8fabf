// The headless backend: the key script, virtual time, console on stdout.
#include "platform/headless_backend.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/cp437.h"
#include "platform/program_end.h"

namespace platform {

HeadlessBackend::HeadlessBackend(std::vector<keyscript::Item> script, SnapFunction snap)
    : script_(std::move(script)), snap_(std::move(snap)) {}

bool HeadlessBackend::OpenMode(const gfx::DisplayMode&, std::string& errorText) {
  if (!failText_.empty()) {
    errorText = failText_;
    return false;
  }
  graphicsOpen_ = true;
  return true;
}

void HeadlessBackend::CloseMode() {
  graphicsOpen_ = false;
  console_.Clear();  // leaving graphics mode leaves a clear text screen
}

// Snapshots due before the next key are taken now that the program has handled
// every earlier key; then the next key, if any, goes into the queue. A wait
// item lets only a program that waits (not one that merely polls) go past it.
// A click or a wheel turn is reported as it comes; when it puts a key in the
// queue, that key is the one fed.
void HeadlessBackend::RunSnapsAndFeed(bool waiting) {
  using Kind = keyscript::Item::Kind;
  while (next_ < script_.size() && script_[next_].kind != Kind::Key) {
    const keyscript::Item& item = script_[next_];
    if (item.kind == Kind::Wait && !waiting) return;
    ++next_;
    if (item.kind == Kind::Snap && snap_) {
      BeforeShowing();
      snap_(item.snapName);
    }
    if (item.kind == Kind::Click || item.kind == Kind::Wheel) {
      PointerEvent event;
      event.kind = item.kind == Kind::Click ? PointerEvent::Kind::Click : PointerEvent::Kind::Wheel;
      event.x = item.x, event.y = item.y, event.steps = item.steps;
      ReportPointer(event);
      if (!KeyQueueEmpty()) {
        idle_ = false;
        idlePolls_ = 0;
        return;
      }
    }
  }
  if (next_ < script_.size()) {
    const keyscript::Item& key = script_[next_++];
    PushKey(key.bytes[0], key.bytes[1]);
    idle_ = false;
    idlePolls_ = 0;
  }
}

void HeadlessBackend::PumpEvents(int timeoutMs) {
  if (!KeyQueueEmpty()) return;
  RunSnapsAndFeed(timeoutMs != 0);
  if (!KeyQueueEmpty()) return;
  if (timeoutMs != 0) EndOfScript(nullptr);
  if (ScriptExhausted()) NoteIdle();  // a pending {wait} is not the script's end
}

void HeadlessBackend::EndOfScript(const char* why) {
  if (why != nullptr) std::fprintf(stderr, "numbrix-play: %s\n", why);
  BeforeShowing();  // the final screen is written after the run ends
  throw ProgramEnd{0, true};
}

void HeadlessBackend::NoteIdle() {
  if (!idle_) {
    idle_ = true;
    idleSince_ = now_;
  }
  if (++idlePolls_ >= kIdlePollLimit) {
    EndOfScript("the key script has ended and the program went on polling without waiting");
  }
}

void HeadlessBackend::Sleep(int ms) {
  if (ms > 0) now_ += static_cast<uint64_t>(ms);
  if (idle_ && now_ - idleSince_ >= kIdleTimeLimitMs) {
    EndOfScript("the key script has ended and the program went on running without waiting");
  }
}

bool HeadlessBackend::GetClipboardText(std::string& text) {
  if (clipboardFile_.empty()) return Backend::GetClipboardText(text);
  std::ifstream in(clipboardFile_, std::ios::binary);
  if (!in) return false;
  std::ostringstream contents;
  contents << in.rdbuf();
  text = contents.str();
  return true;
}

bool HeadlessBackend::SetClipboardText(const std::string& text) {
  if (clipboardFile_.empty()) return Backend::SetClipboardText(text);
  std::ofstream out(clipboardFile_, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  return static_cast<bool>(out);
}

void HeadlessBackend::ConsoleWrite(const std::string& text) {
  console_.Write(text);
  std::string utf8;
  for (char c : text) {
    const auto code = static_cast<uint8_t>(c);
    if (code >= 32 && code < 127) {
      utf8 += c;
    } else {
      utf8 += cp437::ToUtf8(code);
    }
  }
  std::fputs(utf8.c_str(), stdout);
  std::fflush(stdout);
}

void HeadlessBackend::ConsoleNewLine() {
  console_.NewLine();
  std::fputs("\n", stdout);
  std::fflush(stdout);
}

}  // namespace platform
