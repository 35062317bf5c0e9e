// The SDL host's printer: the printer file, written as every backend writes it.
#include "host/printer_file.h"
#include "host/sdl/sdl_host.h"

namespace zeno {

bool SdlHost::PrinterWrite(std::string_view bytes, int& error) {
  return AppendToPrinterFile(bytes, error);
}

}  // namespace zeno
