#pragma once
#include <initializer_list>
#include <memory>
#include <string>

namespace eng {

/// A system library opened at run time (dlopen), for backends whose libraries the first frame does not
/// need: linking them would make the dynamic loader map and relocate them, and everything they pull in,
/// at every start. The library stays loaded while the value lives; a backend keeps its own for the
/// rest of the run.
class SharedLibrary {
  public:
    /// Opens the first of the given file names that loads (sonames such as "libcurl.so.4"); an empty
    /// value, with why each failed in `error`, when none does.
    static SharedLibrary open(std::initializer_list<std::string> names, std::string& error);

    SharedLibrary() = default;
    explicit operator bool() const { return handle_ != nullptr; }
    /// The file name that was opened.
    const std::string& name() const { return name_; }

    /// Looks up a function by its C name and stores it in `fn` (null when missing). True when found.
    template <class Fn> bool bind(Fn& fn, const char* symbol) const {
        fn = reinterpret_cast<Fn>(address(symbol));
        return fn != nullptr;
    }

  private:
    struct Closer {
        void operator()(void* handle) const;
    };
    void* address(const char* symbol) const;

    std::unique_ptr<void, Closer> handle_;
    std::string name_;
};

} // namespace eng
