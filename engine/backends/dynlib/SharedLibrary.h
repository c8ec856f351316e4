#pragma once
#include <initializer_list>
#include <memory>
#include <string>

namespace eng {

/// Closes a library handle unless told to keep it.
struct SharedLibraryCloser {
    bool close = true;
    void operator()(void* handle) const;
};

/// A system library opened at run time (dlopen), for backends whose libraries the first frame does not
/// need: linking them would make the dynamic loader map and relocate them, and everything they pull in,
/// at every start. The library stays loaded while the value lives, or to the end of the process once
/// keepLoaded() is called.
class SharedLibrary {
  public:
    /// Opens the first of the given file names that loads (sonames such as "libcurl.so.4"); an empty
    /// value, with why each failed in `error`, when none does.
    static SharedLibrary open(std::initializer_list<std::string> names, std::string& error);

    SharedLibrary() = default;
    explicit operator bool() const { return handle_ != nullptr; }
    /// The file name that was opened.
    const std::string& name() const { return name_; }

    /// Leaves the library loaded when this value goes. A backend whose objects may outlive its loader
    /// (statics destroyed at exit in any order) keeps its libraries so; the leak checker also still
    /// sees their memory then.
    void keepLoaded() { handle_.get_deleter().close = false; }

    /// Looks up a function by its C name and stores it in `fn` (null when missing). True when found.
    template <class Fn> bool bind(Fn& fn, const char* symbol) const {
        fn = reinterpret_cast<Fn>(address(symbol));
        return fn != nullptr;
    }

  private:
    void* address(const char* symbol) const;

    std::unique_ptr<void, SharedLibraryCloser> handle_;
    std::string name_;
};

} // namespace eng
