// The printer ports: file and command sinks named by the environment, their
// status bits, and the test sink.
#include "platform/printer_port.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "support/play.h"

namespace {

namespace fs = std::filesystem;

// A temporary directory, and both ports back on their default sinks with the
// environment restored afterwards.
class PrinterPortTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/numbrix-lpt-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root = pattern;
    for (int i = 0; i < 2; ++i) {
      const char* value = std::getenv(names[i]);
      saved[i] = value ? std::optional<std::string>(value) : std::nullopt;
    }
  }
  void TearDown() override {
    for (int i = 0; i < 2; ++i) {
      if (saved[i]) {
        setenv(names[i], saved[i]->c_str(), 1);
      } else {
        unsetenv(names[i]);
      }
    }
    printer::InstallSink(1, nullptr);
    printer::InstallSink(2, nullptr);
    printer::SetPortWaitLimit(printer::DefaultPortWaitMs);
    fs::remove_all(root);
  }

  void UseDestination(int port, const std::string& destination) {
    setenv(names[port - 1], destination.c_str(), 1);
    printer::InstallSink(port, nullptr);
  }
  void Send(int port, const std::string& bytes) {
    for (char c : bytes) ASSERT_TRUE(printer::SendByte(port, static_cast<uint8_t>(c)));
  }
  std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static std::string AllBytes() {
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
    return bytes +
           "\r\n\x1B"
           "E";
  }

  const char* names[2] = {"NUMBRIX_LPT1", "NUMBRIX_LPT2"};
  std::optional<std::string> saved[2];
  std::string root;
};

constexpr uint8_t Ready = printer::NotBusy | printer::Selected;

TEST_F(PrinterPortTest, FileSinkAppendsEveryByte) {
  std::string path = root + "/printer.out";
  std::ofstream(path) << "earlier job|";
  UseDestination(1, path);
  EXPECT_EQ(printer::PortDestination(1), path);
  EXPECT_EQ(printer::PortStatus(1), Ready);
  Send(1, AllBytes());
  EXPECT_TRUE(printer::FlushPort(1));
  EXPECT_EQ(Read(path), "earlier job|" + AllBytes());
  Send(1, "next");  // a later job appends again
  EXPECT_TRUE(printer::FlushPort(1));
  EXPECT_EQ(Read(path), "earlier job|" + AllBytes() + "next");
}

TEST_F(PrinterPortTest, UnopenableFileReportsAnErrorUntilItCanBeOpened) {
  std::string path = root + "/missing/printer.out";
  UseDestination(1, path);
  uint8_t status = printer::PortStatus(1);
  EXPECT_TRUE(status & printer::IoError);
  EXPECT_FALSE(status & printer::Selected);
  EXPECT_FALSE(printer::SendByte(1, 'x'));
  EXPECT_FALSE(printer::FlushPort(1));  // the job lost its byte

  fs::create_directory(root + "/missing");  // the user fixes it: the next check succeeds
  EXPECT_EQ(printer::PortStatus(1), Ready);
  Send(1, "ok");
  EXPECT_TRUE(printer::FlushPort(1));
  EXPECT_EQ(Read(path), "ok");
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A named pipe as the printer file: without a reader it is not ready, at once
// (opening it for writing would wait for a reader for ever).
TEST_F(PrinterPortTest, NamedPipeWithoutAReaderIsNotReadyAtOnce) {
  const std::string path = root + "/LPT1.PRN";
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  UseDestination(1, path);
  const auto start = std::chrono::steady_clock::now();
  const uint8_t status = printer::PortStatus(1);
  EXPECT_TRUE(status & printer::IoError);
  EXPECT_FALSE(status & printer::Selected);
  EXPECT_FALSE(printer::SendByte(1, 'x'));
  EXPECT_FALSE(printer::FlushPort(1));
  EXPECT_LT(SecondsSince(start), 1.0);
  EXPECT_TRUE(fs::is_fifo(path));
}

// A pipe whose reader takes nothing: a job stops within the wait limit with
// refused bytes; once the pipe is full, the next readiness check says busy.
TEST_F(PrinterPortTest, APipeNobodyEmptiesFailsWithinTheWaitLimit) {
  const std::string path = root + "/LPT1.PRN";
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  const int reader = open(path.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  printer::SetPortWaitLimit(200);
  UseDestination(1, path);
  EXPECT_EQ(printer::PortStatus(1), Ready);  // room in the pipe
  const auto start = std::chrono::steady_clock::now();
  bool refused = false;
  for (int i = 0; i < 1 << 20 && !refused; ++i) refused = !printer::SendByte(1, 'x');
  EXPECT_TRUE(refused);
  EXPECT_FALSE(printer::FlushPort(1));
  EXPECT_LT(SecondsSince(start), 3.0);
  // The pipe is full now: busy before a job, within the wait limit.
  const auto check = std::chrono::steady_clock::now();
  const uint8_t status = printer::PortStatus(1);
  EXPECT_FALSE(status & printer::NotBusy);
  EXPECT_TRUE(status & printer::TimeOut);
  EXPECT_LT(SecondsSince(check), 2.0);
  printer::FlushPort(1);
  close(reader);
}

// A character device that takes bytes (as a real printer port does) works.
TEST_F(PrinterPortTest, ACharacterDeviceThatTakesBytesKeepsWorking) {
  UseDestination(1, "/dev/null");
  EXPECT_EQ(printer::PortStatus(1), Ready);
  for (int job = 0; job < 2; ++job) {
    Send(1, AllBytes());
    EXPECT_TRUE(printer::FlushPort(1));
    EXPECT_EQ(printer::PortStatus(1), Ready);
  }
}

// A command that does not end when its job is over is waited for ten wait
// limits, then counts as failed; the program goes on.
TEST_F(PrinterPortTest, ACommandThatDoesNotEndIsNotWaitedForEver) {
  printer::SetPortWaitLimit(100);
  UseDestination(1, "|sleep 3");
  ASSERT_EQ(printer::PortStatus(1), Ready);
  Send(1, "job");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(printer::FlushPort(1));
  EXPECT_LT(SecondsSince(start), 2.5);
  EXPECT_GE(SecondsSince(start), 0.9);
}

// The pid that a command wrote to a file once it started (the wait for the
// file is bounded by the test's own limit).
pid_t PidWrittenTo(const std::string& path) {
  for (int tries = 0; tries < 1000; ++tries) {
    std::ifstream in(path);
    long pid = 0;
    if (in >> pid && pid > 0) return static_cast<pid_t>(pid);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return -1;
}

bool EndedSoon(pid_t pid) {
  for (int tries = 0; tries < 500 && !play::ProcessEnded(pid); ++tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return play::ProcessEnded(pid);
}

// A command that keeps running after its job: past the wait limit, when the
// wait is stopped, or when its sink goes while the job runs, the command and
// what it started (here a sleep in the background) are ended.
TEST_F(PrinterPortTest, ACommandThatDoesNotEndIsEndedWithItsProcessGroup) {
  printer::SetPortWaitLimit(30);
  const std::string pidFile = root + "/sleep.pid";
  const std::string command = "|sleep 1000 & echo $! > " + pidFile + "; wait";
  const struct {
    const char* how;
    printer::StopCheck stop;
    bool dropSink;
    printer::JobEnd end;
  } cases[] = {
      {"past the limit", nullptr, false, printer::JobEnd::TimedOut},
      {"stopped", [] { return true; }, false, printer::JobEnd::Stopped},
      {"its sink dropped", nullptr, true, printer::JobEnd::Delivered},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    fs::remove(pidFile);
    UseDestination(1, command);
    if (c.stop != nullptr) printer::SetPortWaitLimit(60000);  // only the stop can end the wait
    ASSERT_EQ(printer::PortStatus(1), Ready);
    Send(1, "job");
    const pid_t sleeper = PidWrittenTo(pidFile);
    ASSERT_GT(sleeper, 0);
    if (c.dropSink)
      printer::InstallSink(1, nullptr);
    else
      EXPECT_EQ(printer::EndJob(1, c.stop), c.end);
    EXPECT_TRUE(EndedSoon(sleeper));
    printer::SetPortWaitLimit(30);
  }
}

TEST_F(PrinterPortTest, CommandSinkPipesTheWholeJob) {
  std::string path = root + "/piped.out";
  UseDestination(2, "|cat > " + path);
  EXPECT_EQ(printer::PortStatus(2), Ready);
  std::string job = AllBytes() + std::string(20000, 'x');  // more than a pipe buffer holds
  Send(2, job);
  EXPECT_TRUE(printer::FlushPort(2));  // the command has ended with the job
  EXPECT_EQ(Read(path), job);
  Send(2, "again");  // the next job starts the command afresh
  EXPECT_TRUE(printer::FlushPort(2));
  EXPECT_EQ(Read(path), "again");
}

TEST_F(PrinterPortTest, CommandThatEndsEarlyRefusesBytesWithoutKillingTheProgram) {
  UseDestination(1, "|true");
  ASSERT_EQ(printer::PortStatus(1), Ready);
  long accepted = 0;
  while (accepted < 1000000 && printer::SendByte(1, 'x')) ++accepted;
  EXPECT_LT(accepted, 1000000);
  EXPECT_EQ(printer::PortStatus(1), printer::IoError);  // not selected any more
  EXPECT_FALSE(printer::SendByte(1, 'x'));
  EXPECT_FALSE(printer::FlushPort(1));
  EXPECT_EQ(printer::PortStatus(1), Ready);  // a new job tries the command again
  EXPECT_TRUE(printer::FlushPort(1));
}

TEST_F(PrinterPortTest, FailingCommandIsReportedAtTheEndOfTheJob) {
  UseDestination(1, "|cat > /dev/null; exit 3");
  Send(1, "short job");
  EXPECT_FALSE(printer::FlushPort(1));
}

TEST_F(PrinterPortTest, PortsAreSeparate) {
  UseDestination(1, root + "/one.out");
  UseDestination(2, root + "/two.out");
  Send(2, "to two");
  Send(1, "to one");
  EXPECT_TRUE(printer::FlushPort(1));
  EXPECT_TRUE(printer::FlushPort(2));
  EXPECT_EQ(Read(root + "/one.out"), "to one");
  EXPECT_EQ(Read(root + "/two.out"), "to two");

  EXPECT_EQ(printer::PortStatus(0) & printer::Selected, 0);
  EXPECT_TRUE(printer::PortStatus(3) & printer::IoError);
  EXPECT_FALSE(printer::SendByte(3, 'x'));
  EXPECT_FALSE(printer::FlushPort(-1));
  EXPECT_EQ(printer::PortDestination(3), "");
}

TEST_F(PrinterPortTest, DefaultIsAFileInTheCurrentDirectory) {
  unsetenv("NUMBRIX_LPT1");
  setenv("NUMBRIX_LPT2", "", 1);  // empty counts as unset
  printer::InstallSink(1, nullptr);
  printer::InstallSink(2, nullptr);
  EXPECT_EQ(printer::PortDestination(1), "LPT1.PRN");
  EXPECT_EQ(printer::PortDestination(2), "LPT2.PRN");

  std::string saved = fs::current_path();
  fs::current_path(root);
  Send(1, "one");
  Send(2, "two");
  bool flushed = printer::FlushPort(1) && printer::FlushPort(2);
  fs::current_path(saved);
  EXPECT_TRUE(flushed);
  EXPECT_EQ(Read(root + "/LPT1.PRN"), "one");
  EXPECT_EQ(Read(root + "/LPT2.PRN"), "two");
}

TEST_F(PrinterPortTest, TestSinkSimulatesBusyPaperAndRefusedBytes) {
  auto owned = std::make_unique<printer::TestSink>();
  printer::TestSink* sink = owned.get();
  sink->refuseAt = {2, 5};
  printer::InstallSink(2, std::move(owned));

  EXPECT_EQ(printer::PortStatus(2), Ready);
  sink->status = printer::Selected;  // busy: NotBusy clear
  EXPECT_EQ(printer::PortStatus(2), printer::Selected);
  sink->status = printer::Selected | printer::OutOfPaper;
  EXPECT_EQ(printer::PortStatus(2), printer::Selected | printer::OutOfPaper);
  sink->status = Ready;

  std::string results;
  std::string selectedAfter;
  for (uint8_t b = 0; b < 8; ++b) {
    results += printer::SendByte(2, b) ? 'y' : 'n';
    selectedAfter += (printer::PortStatus(2) & printer::Selected) ? 'y' : 'n';
  }
  EXPECT_EQ(results, "yynyynyy");
  EXPECT_EQ(selectedAfter, results);  // the check after a refused byte sees it
  EXPECT_EQ(sink->bytes, (std::vector<uint8_t>{0, 1, 3, 4, 6, 7}));
  EXPECT_EQ(sink->sent, 8);
  EXPECT_TRUE(printer::FlushPort(2));
  EXPECT_EQ(sink->flushes, 1);

  UseDestination(2, root + "/after.out");  // the test sink is replaced by the default
  Send(2, "file");
  EXPECT_TRUE(printer::FlushPort(2));
  EXPECT_EQ(Read(root + "/after.out"), "file");
}

}  // namespace
