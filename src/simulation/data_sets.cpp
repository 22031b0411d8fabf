// The data points of the Simulation menu and their value file.
#include "simulation/data_sets.h"

#include <algorithm>

#include "formula/evaluate.h"
#include "platform/files.h"
#include "platform/memory.h"
#include "platform/x87.h"
#include "printing/print_graph.h"
#include "simulation/simulation_state.h"
#include "simulation/simulation_window.h"
#include "ui/filechooser.h"
#include "ui/layout.h"
#include "ui/messages.h"
#include "ui/toolkit.h"

namespace {

// A data set is collected in memory and written out as one file of 10-byte reals. OpenDataSets
// must come first, as it takes the mark that BeginDataSet releases to. AddDataPoint then copies
// the current formula variables into points, and SaveDataSet encodes them. Failures are reported
// through MessageNumber.
constexpr uint8_t kCannotOpenFile = 14, kNoMoreRoom = 17, kIoError = 28, kDone = 37;
constexpr int kRealBytes = 10;

std::vector<DataPoint> points;
mem::Mark pointsMark = 0;

void AppendReal(std::vector<uint8_t>& out, long double value) {
  const std::array<uint8_t, 10> bytes = x87::ToBytes(value);
  out.insert(out.end(), bytes.begin(), bytes.end());
}

}  // namespace

void OpenDataSets() {
  // Allocated before the mark is taken, so that BeginDataSet does not release it with the points.
  mem::Allocate(DataPointBytes);  // the list's head
  pointsMark = mem::TakeMark();
  BeginDataSet();
}

void CloseDataSets() {
  points.clear();
  points.shrink_to_fit();
}

void BeginDataSet() {
  // The points live in the vector, while mem keeps a matching account of their room. Both must be
  // emptied together, or AddDataPoint would test against the wrong amount of free memory.
  mem::ReleaseToMark(pointsMark);
  pointsMark = mem::TakeMark();
  points.clear();
}

bool AddDataPoint() {
  // Both limits are tested before anything changes, so a refused point leaves the list as it was.
  if (mem::LargestFreeBlock() < DataPointBytes ||
      static_cast<int>(points.size()) >= MaxDataPoints) {
    MessageNumber = kNoMoreRoom;
    return false;
  }
  mem::Allocate(DataPointBytes);
  // Zero-filled, so places beyond the VariableList hold 0.
  DataPoint point{};
  const std::string& list = SimulationSettings.VariableList;
  for (size_t i = 0; i < list.size() && i < point.size(); ++i) {
    // Values are stored by position in the list: with "XA", X is at 0 and A at 1.
    point[i] = FormulaVariables[VariableSlot(list[i])];
  }
  points.push_back(point);
  return true;
}

std::string CleanVariableList(const std::string& typed) {
  // The cut comes before the test, so a bad character past the limit does no harm, whereas "AB1"
  // or "ab" gives an empty list.
  std::string list = typed.substr(0, MaxVariables);
  const bool letters =
      std::all_of(list.begin(), list.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
  return letters ? list : std::string();
}

void EditVariableList() {
  SelectWindow(MenuWindow);
  const int row = VariableListRow();
  OpenEntryField(7, row, 15, row);
  std::string text = SimulationSettings.VariableList;
  EditLine(text, true);
  SimulationSettings.VariableList = CleanVariableList(text);
  // Old points are laid out by the old list, so they are dropped even if the text was left
  // unchanged.
  BeginDataSet();
}

std::vector<uint8_t> EncodeDataSetFile() {
  const size_t k = SimulationSettings.VariableList.size();
  std::vector<uint8_t> bytes;
  // Two leading reals, then k per point: 100 points of 3 variables take 10 * (2 + 300) = 3020
  // bytes.
  bytes.reserve(kRealBytes * (2 + points.size() * k));
  AppendReal(bytes, static_cast<long double>(points.size()));
  AppendReal(bytes, static_cast<long double>(k));
  for (const DataPoint& point : points) {
    for (size_t i = 0; i < k; ++i) AppendReal(bytes, point[i]);
  }
  return bytes;
}

bool WriteDataSetFile(const std::string& path) {
  const std::vector<uint8_t> bytes = EncodeDataSetFile();
  const auto needed = static_cast<int64_t>(bytes.size());
  const int64_t free = files::FreeDiskSpace(path);
  // A negative figure skips this test and leaves the outcome to the write itself.
  if (free >= 0 && free < needed) {
    MessageNumber = kNoMoreRoom;
    return false;
  }
  if (!files::WriteAll(path, bytes)) {
    // A disk that filled up while writing: "no more room"; anything else
    // (no such directory, no permission) "cannot open file".
    const int64_t after = files::FreeDiskSpace(path);
    MessageNumber = after >= 0 && after < needed ? kNoMoreRoom : kCannotOpenFile;
    // Tested last, so a storage failure overrides either message chosen above.
    if (files::LastFailureWasStorage()) MessageNumber = kIoError;  // refused by the host's storage
    return false;
  }
  MessageNumber = kDone;
  return true;
}

void SaveDataSet() {
  FileAs();
  if (MessageNumber == 10) {  // the user declined to replace the file
    MessageNumber = 0;
    return;
  }
  // Any other message from FileAs stays set, and nothing is written.
  if (MessageNumber != 0) return;
  WriteDataSetFile(FileDirectory + FileBaseName + ".FMA");
}

void WriteDataSetFields() {
  SelectWindow(MenuWindow);
  WriteIntField(14, 19, DataPointsRow(), static_cast<int32_t>(points.size()));
  const int row = VariableListRow();
  // Cleared first, since a shorter list would leave letters of the old one standing.
  ClearCells(7, row, 19, row);
  gfx::OutText(SimulationSettings.VariableList);
  // A print that the Printing Menu left requested follows these fields.
  if (PrintRequested) PrintGraph();
}

int DataPointCount() {
  return static_cast<int>(points.size());
}

const std::vector<DataPoint>& DataPoints() {
  return points;
}
