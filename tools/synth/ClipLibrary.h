#pragma once

#include <string>
#include <vector>

#include "tools/synth/ClipDefinition.h"

namespace synth {

/// What a game-side name refers to: a resource path, a component's clip field, or a lookup key.
struct Binding {
    /// Manifest section: "resources", "fields" or "keys".
    std::string section;
    /// Component name for fields and keys ("TapSound"); empty for resources.
    std::string component;
    /// The resource path, field name or key, exactly as the game uses it.
    std::string name;
    /// Id of the clip it plays.
    std::string clipId;
};

/// Every clip of the game's sound library and every name the game knows it by.
class ClipLibrary {
  public:
    /// The complete library with all recipes and bindings.
    static ClipLibrary standard();

    /// Adds a clip; returns it for further settings.
    ClipSpec& add(ClipSpec spec);
    /// Names a clip by resource path.
    void bindResource(const std::string& path, const std::string& clipId);
    /// Names a clip by a component's clip field.
    void bindField(const std::string& component, const std::string& field, const std::string& clipId);
    /// Names a clip by a component's lookup key.
    void bindKey(const std::string& component, const std::string& key, const std::string& clipId);

    /// All clips in the order they were added.
    const std::vector<ClipSpec>& clips() const { return clips_; }
    /// All bindings in the order they were made.
    const std::vector<Binding>& bindings() const { return bindings_; }
    /// The clip with an id, or null.
    const ClipSpec* find(const std::string& id) const;
    /// Bindings whose clip is missing, as readable lines (empty when the library is consistent).
    std::vector<std::string> problems() const;

  private:
    std::vector<ClipSpec> clips_;
    std::vector<Binding> bindings_;
};

} // namespace synth
