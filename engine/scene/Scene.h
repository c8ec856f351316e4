#pragma once
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Object;

/// A loaded scene: a name and the root objects it owns.
class Scene {
  public:
    /// Makes an empty scene.
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// The scene's registered name.
    const std::string& name() const { return name_; }
    /// Root objects in order (raw pointers valid within one call).
    std::vector<Object*> roots() const;
    /// Number of root objects.
    int rootCount() const { return static_cast<int>(roots_.size()); }

    /// Internal: adds an owned root at the end (or at index).
    void adoptRoot(std::unique_ptr<Object> o, int index = -1);
    /// Internal: removes a root and returns ownership.
    std::unique_ptr<Object> releaseRoot(Object* o);
    /// Internal: index of a root, -1 when absent.
    int rootIndex(const Object* o) const;
    /// Internal: moves a root to an index.
    void setRootIndex(const Object* o, int index);

  private:
    std::string name_;
    std::vector<std::unique_ptr<Object>> roots_;
};

} // namespace eng
