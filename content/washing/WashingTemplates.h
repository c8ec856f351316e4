#pragma once

// The washing subsystem's object templates, registered with the resource registry under these paths:
// the foam blobs (growing through their build-up frames), the water drops (with their splash
// frames), the clean pony's sparkle and the sound object that plays its chime.
namespace ms::content {

inline constexpr const char* kFoamTemplates[4] = {"washing/shampoo1", "washing/shampoo2", "washing/shampoo3",
                                                  "washing/shampoo4"};
inline constexpr const char* kDropTemplates[4] = {"washing/water1", "washing/water2", "washing/water3",
                                                  "washing/water4"};
inline constexpr const char* kSparkleTemplate = "washing/sparkel";
inline constexpr const char* kSparkleSoundTemplate = "washing/sparkelaudio";

/// Registers the templates (once; later calls do nothing). Their pictures load when a template is
/// first used; a missing picture leaves that part blank.
void registerWashingTemplates();

} // namespace ms::content
