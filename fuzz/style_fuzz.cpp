// The hair style files: any text is read without a crash, and the strands it reads write out as a
// file that reads back to the same text, in both number forms.
#include <string>

#include "fuzz/FuzzSupport.h"
#include "game/persistence/LookText.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::quietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto strands = look::readStrands(fuzz_support::textOf(data, size), "fuzz");
    if (!strands)
        return 0;
    for (const look::StrandForm form : {look::StrandForm::Look, look::StrandForm::StyleFile}) {
        const std::string written = look::writeStrands(*strands, form);
        const auto again = look::readStrands(written, "fuzz again");
        fuzz_support::require(again.has_value(), "a written style did not read back");
        fuzz_support::require(look::writeStrands(*again, form) == written, "a written style changed on a second round");
    }
    return 0;
}
