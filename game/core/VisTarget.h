#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/scene/Object.h"

// Shared rules of the visibility drivers: a driver object is named after its target plus a suffix.
namespace vis {

/// A driver shows its target while its animated local y is above this.
inline constexpr float kShowAbove = 0.05f;

/// name with every occurrence of suffix removed.
std::string removeAll(std::string name, std::string_view suffix);
/// The target name: the driver name with the first suffix that changes it removed; empty when none does.
std::string targetName(const std::string& driverName, std::initializer_list<std::string_view> suffixes);
/// The active object of that name, or null for an empty name.
eng::Object* findTarget(const std::string& name);
/// Switches the target's renderer on or off (only when it differs).
void show(eng::Object* target, bool on);

} // namespace vis
