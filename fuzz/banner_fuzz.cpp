// The banner's stored document: any text gives counts in range that store and read back unchanged.
#include <string>

#include "fuzz/FuzzSupport.h"
#include "game/parent_services/BannerModel.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::quietLogs();
    return 0;
}

// Parses the input once for the range checks, then encodes the result and parses that for the
// round trip; a failed check aborts the run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using LarkhollowUtils::BannerModel;
    BannerModel model;
    model.ParseData(fuzz_support::textOf(data, size));
    for (int count : {model.bannerAt, model.homeScreenVisits, model.bannerIndex})
        fuzz_support::require(count >= 0 && count <= BannerModel::kMaxStoredCount, "a count out of range");
    fuzz_support::require(model.bannerAt <= model.homeScreenVisits, "bannerAt after homeScreenVisits");
    BannerModel again;
    again.ParseData(model.EncodeModelToString());
    // Compared with the first model rather than with the input, which may be malformed or out of
    // range: only what parsing kept has to survive encoding.
    fuzz_support::require(again.bannerAt == model.bannerAt && again.homeScreenVisits == model.homeScreenVisits &&
                              again.showBanner == model.showBanner && again.bannerIndex == model.bannerIndex,
                          "the stored text did not read back");
    return 0;
}
