// PrintGraph: the region's window read from the screen, encoded in the
// protocol of the printer type and sent band by band or row by row.
#include "printing/print_graph.h"

#include "platform/graphics.h"
#include "printing/bit_image.h"
#include "printing/print_job.h"
#include "printing/printer_device.h"
#include "printing/printer_types.h"
#include "printing/raster.h"
#include "ui/layout.h"
#include "ui/messages.h"
#include "ui/settings.h"
#include "ui/toolkit.h"

// Captures a screen window as an ink picture and sends it to the printer as a job of pieces.
// PrintGraph drives the rest: it applies the settings, frames the window when only the region is
// printed, captures it, sends the job, then puts the screen back and reports the result. The
// capture is complete before the first byte goes out, so restoring the outline cannot change the
// print.
bool PrintRequested = false;

namespace {

// The four sides of the selected window as they were before the outline.
struct Outline {
  gfx::Picture top, bottom, left, right;
};

// Saves all four sides before drawing. Each corner lies in two pictures, so a later GetImage would
// otherwise pick up the new frame.
Outline DrawOutline(int width1, int height1) {
  Outline saved;
  gfx::GetImage(0, 0, width1, 0, saved.top);
  gfx::GetImage(0, height1, width1, height1, saved.bottom);
  gfx::GetImage(0, 0, 0, height1, saved.left);
  gfx::GetImage(width1, 0, width1, height1, saved.right);
  gfx::Rectangle(0, 0, width1, height1);
  return saved;
}

void RemoveOutline(const Outline& saved, int width1, int height1) {
  gfx::PutImage(0, 0, saved.top, gfx::WriteMode::Copy);
  gfx::PutImage(0, height1, saved.bottom, gfx::WriteMode::Copy);
  gfx::PutImage(0, 0, saved.left, gfx::WriteMode::Copy);
  gfx::PutImage(width1, 0, saved.right, gfx::WriteMode::Copy);
}

void Send(const std::vector<uint8_t>& bytes) {
  for (uint8_t b : bytes) PrinterWriteByte(b);
}

// Opening, the pieces until Esc or a refused byte, closing.
void SendJob(const PrintJob& job) {
  Send(job.opening);
  std::vector<uint8_t> piece;
  for (int i = 0; i < job.pieces; ++i) {
    piece.clear();
    job.piece(i, piece);
    // Esc and refusal are looked at only between pieces, so a band or row is never cut in its
    // middle by Esc.
    Send(piece);
    if (PrinterJobFailing()) break;
    if (PollKey() == KeyEsc) {
      StopRequested = true;
      break;
    }
  }
  Send(job.closing);
}

}  // namespace

InkPicture CaptureWindowInks(int window) {
  const ScreenWindowRecord& w = ScreenWindow[window];
  // width1 and height1 are last coordinates, not sizes: 639 means 640 pixels.
  const int width = w.width1 + 1, height = w.height1 + 1, stride = MaxX + 1;
  std::vector<uint8_t> colours(static_cast<size_t>(width) * height);
  const uint8_t* screen = gfx::FrameBuffer();
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      colours[static_cast<size_t>(y) * width + x] = screen[(w.y1 + y) * stride + w.x1 + x];
  return MakeInkPicture(width, height, colours, ColourPlanes, InkAssociation);
}

bool PrintGraph() {
  ApplyPrinterTypeFromSettings();
  ShowPauseQuit();
  const int window = PrintRegionWhole ? 1 : 2;
  SelectWindow(window);
  const int width1 = ScreenWindow[window].width1, height1 = ScreenWindow[window].height1;
  Outline saved;
  // Drawn before the capture so that the frame is printed too.
  if (window == 2) saved = DrawOutline(width1, height1);

  const InkPicture picture = CaptureWindowInks(window);
  SendJob(IsPagePrinter(PrinterType) ? RasterJob(picture, PrinterType)
                                     : BitImageJob(picture, PrinterType));

  if (window == 2) {
    SelectWindow(2);
    RemoveOutline(saved, width1, height1);
  }
  gfx::SetColour(TextColour);
  // Read after the closing commands, so their failure counts as well; a stop by Esc alone is not
  // an error here.
  const int result = PrinterIoResult();
  const bool printed = result == 0;
  if (!printed) MessageNumber = PrinterResultMessage(result);
  ShowMessage();
  PrintRequested = false;
  return printed;
}
