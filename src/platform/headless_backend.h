// The backend without a window: keys come from a key script, one at a time,
// each only when the program looks for a key and the queue is empty; time is
// virtual (Delay advances it at once); the text console is standard output.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/console.h"
#include "platform/keyscript.h"

namespace platform {

class HeadlessBackend : public Backend {
 public:
  using SnapFunction = std::function<void(const std::string& name)>;

  // After the script's last key, a wait for a key ends the run (ProgramEnd
  // with scriptEnded); so does a poll of a loop that only waits for a key
  // (kbd::KeyWaitingWhileIdle). A {snap NAME} item calls snap(NAME) when the program
  // has handled every earlier key and looks for the next one; a {wait} item
  // gives no further key to a poll until the program waits for one.
  explicit HeadlessBackend(std::vector<keyscript::Item> script = {}, SnapFunction snap = {});

  // Makes every OpenMode fail with this text (a machine without a display).
  void FailOpenMode(const std::string& errorText) { failText_ = errorText; }
  bool GraphicsOpen() const { return graphicsOpen_; }
  bool ScriptExhausted() const { return next_ >= script_.size(); }
  const console::TextScreen& Console() const { return console_; }

  bool OpenMode(const gfx::DisplayMode& mode, std::string& errorText) override;
  void CloseMode() override;
  void Present() override {}
  void PumpEvents(int timeoutMs) override;
  uint64_t MillisecondsNow() override { return now_; }
  void Sleep(int ms) override;
  void ConsoleWrite(const std::string& text) override;
  void ConsoleNewLine() override;
  bool PollsEveryCall() const override { return true; }
  bool IdlePollsWait() const override { return true; }
  // The clipboard is this file when one is named (a missing file reads as
  // a failure), else a text the backend keeps.
  void SetClipboardFile(const std::string& path) { clipboardFile_ = path; }
  bool GetClipboardText(std::string& text) override;
  bool SetClipboardText(const std::string& text) override;

  // A program that goes on polling without ever waiting after the script's
  // end is stopped (as a script end) after this many polls or this much
  // virtual time, so that a run never hangs.
  static constexpr uint64_t kIdlePollLimit = 200'000'000;
  static constexpr uint64_t kIdleTimeLimitMs = 10 * 60 * 1000;

 private:
  void RunSnapsAndFeed(bool waiting);
  [[noreturn]] void EndOfScript(const char* why);
  void NoteIdle();

  std::vector<keyscript::Item> script_;
  size_t next_ = 0;
  SnapFunction snap_;
  std::string failText_;
  std::string clipboardFile_;
  bool graphicsOpen_ = false;
  uint64_t now_ = 0;
  console::TextScreen console_;
  uint64_t idlePolls_ = 0;
  uint64_t idleSince_ = 0;
  bool idle_ = false;
};

}  // namespace platform
