#pragma once
#include <string>
#include <vector>

#include "engine/platform/PlatformServices.h"

// Stands in for the system: records the addresses handed to its link opener instead of starting a
// browser.
class ParentTestPlatform : public eng::PlatformServices {
  public:
    explicit ParentTestPlatform(std::vector<std::string>& opened) : opened_(opened) {}
    std::string systemLocale() const override { return "en_GB"; }
    eng::PlatformCode platform() const override { return eng::PlatformCode::LinuxPlayer; }
    bool openURL(const std::string& url) override {
        opened_.push_back(url);
        return true;
    }

  private:
    std::vector<std::string>& opened_;
};
