// libFuzzer target: any bytes as a QLM prediction file.

#include "FuzzInput.h"
#include "clsTotoFileQlm.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    clsTotoFileQlm reader;
    const int32_t total = reader.QlmFileLoad(FuzzInput::Write(data, size, "qlm"));
    // A load with entries always has a round, and a failed one keeps no group without a round.
    if (total < 0 || (total > 0 && reader.Kaisaikai() <= 0) || (reader.Kaisaikai() == 0 && reader.Kumi() != 0))
        std::abort();
    FuzzInput::CheckSheets(reader, total);
    return 0;
}
