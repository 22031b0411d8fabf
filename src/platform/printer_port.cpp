// The printer ports: a file or command sink per port, made on first use from
// the environment, or a sink installed by a test.
#include "platform/printer_port.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace printer {

namespace {

// Appends to a file, or pipes into a command when the destination starts with
// "|". The stream is opened on first use and closed at the end of each job.
class StreamSink : public PortSink {
 public:
  explicit StreamSink(std::string destination) : destination_(std::move(destination)) {}
  ~StreamSink() override { Close(); }

  uint8_t Status() override { return (!failed_ && Open()) ? (NotBusy | Selected) : IoError; }

  bool SendByte(uint8_t byte) override {
    if (!failed_ && (!Open() || std::fputc(byte, stream_) == EOF)) failed_ = true;
    return !failed_;
  }

  bool Flush() override {
    bool ok = !failed_ && Close();
    failed_ = false;
    return ok;
  }

 private:
  bool IsCommand() const { return !destination_.empty() && destination_[0] == '|'; }

  bool Open() {
    if (stream_ != nullptr) return true;
    if (IsCommand()) {
      // A command that ends early must turn into a refused byte, not kill the
      // program with SIGPIPE.
      std::signal(SIGPIPE, SIG_IGN);
      stream_ = popen(destination_.c_str() + 1, "w");
    } else {
      stream_ = std::fopen(destination_.c_str(), "ab");
    }
    return stream_ != nullptr;
  }

  // true when everything reached the file, or the command ran and succeeded.
  bool Close() {
    if (stream_ == nullptr) return true;
    bool ok = IsCommand() ? pclose(stream_) == 0 : std::fclose(stream_) == 0;
    stream_ = nullptr;
    return ok;
  }

  std::string destination_;
  std::FILE* stream_ = nullptr;
  bool failed_ = false;  // a byte was refused during this job
};

std::unique_ptr<PortSink> sinks[2];

bool ValidPort(int port) {
  return port == 1 || port == 2;
}

PortSink* SinkOf(int port) {
  if (!ValidPort(port)) return nullptr;
  std::unique_ptr<PortSink>& sink = sinks[port - 1];
  if (!sink) sink = std::make_unique<StreamSink>(PortDestination(port));
  return sink.get();
}

}  // namespace

std::string PortDestination(int port) {
  if (!ValidPort(port)) return "";
  const char* value = std::getenv(port == 1 ? "NUMBRIX_LPT1" : "NUMBRIX_LPT2");
  if (value != nullptr && *value != '\0') return value;
  return port == 1 ? "LPT1.PRN" : "LPT2.PRN";
}

uint8_t PortStatus(int port) {
  PortSink* sink = SinkOf(port);
  return sink ? sink->Status() : (TimeOut | IoError);
}

bool SendByte(int port, uint8_t byte) {
  PortSink* sink = SinkOf(port);
  return sink && sink->SendByte(byte);
}

bool FlushPort(int port) {
  PortSink* sink = SinkOf(port);
  return sink && sink->Flush();
}

void InstallSink(int port, std::unique_ptr<PortSink> sink) {
  if (ValidPort(port)) sinks[port - 1] = std::move(sink);
}

uint8_t TestSink::Status() {
  if (!justRefused_) return status;
  justRefused_ = false;
  return status & ~Selected;
}

bool TestSink::SendByte(uint8_t byte) {
  long position = sent++;
  justRefused_ = std::find(refuseAt.begin(), refuseAt.end(), position) != refuseAt.end();
  if (justRefused_) return false;
  bytes.push_back(byte);
  return true;
}

}  // namespace printer
