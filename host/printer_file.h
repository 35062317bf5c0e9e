// The printer of every backend: a file that each printed line is appended to,
// made on the first line. The native backends keep it in the current
// directory; the browser keeps it in the page's memory and offers it as a
// download.
#pragma once

#include <string>
#include <string_view>

namespace zeno {

constexpr const char* kPrinterFileName = "Zenos.prn";

// Appends `bytes` to the printer file (at `path`), which must be a regular
// file: a FIFO or a device there is refused at once, never waited on. On
// failure gives false with `error` set (an error number, or kNotRegularFile).
bool AppendToPrinterFile(std::string_view bytes, int& error,
                         const std::string& path = kPrinterFileName);

}  // namespace zeno
