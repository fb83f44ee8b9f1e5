// libFuzzer target: any bytes as a CSV prediction file.

#include "FuzzInput.h"
#include "clsTotoFileCsv.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    clsTotoFileCsv reader;
    const int32_t total = reader.CsvFileLoad(FuzzInput::Write(data, size, "csv"));
    if (total < 0)
        std::abort();
    FuzzInput::CheckSheets(reader, total);
    return 0;
}
