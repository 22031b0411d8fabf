// The "Old" and Ctrl-S commands: the file chooser names the set, the sheet
// loads or saves it.
#include "datasheet/datafiles.h"

#include <cctype>

#include "datasheet/csv_commands.h"
#include "datasheet/display.h"
#include "ui/filechooser.h"
#include "ui/messages.h"

namespace {

// The browser lists CSV files beside the data sets; one chosen loads as a table.
bool ChoseCsvFile() {
  std::string ext = FileChosenExtension;
  for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return ext == "CSV";
}

}  // namespace

void LoadDataFile() {
  ChooseFile("FMA", "CSV");
  if (MessageNumber != 0) return;
  // The file is chosen first; only then is touched work given up.
  if (!MayDiscardWork()) return;
  if (ChoseCsvFile()) {
    const std::string path = FileDirectory + FileBaseName + "." + FileChosenExtension;
    if (!LoadCsvDataSet(path, FileBaseName)) return;
  } else if (!LoadDataSet(FileDirectory + FileBaseName, FileBaseName)) {
    return;
  }
  if (Sheet.WindowRefresh) ShowDataSheet();
  Sheet.WorkTouched = true;
}

void SaveDataFile() {
  FileAs();
  if (MessageNumber == 0 && FreeDiskSpace() < SaveSpaceNeeded()) MessageNumber = 17;
  if (MessageNumber == 0 && SaveDataSet(FileDirectory + FileBaseName)) {
    Sheet.DataSetName = FileBaseName.substr(0, DataSetNameLimit);
    MessageNumber = 37;
  }
  if (MessageNumber == 10) MessageNumber = 0;  // the user declined to replace the set
}
