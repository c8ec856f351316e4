// Range algorithms that the browser toolchain's C++ library does not have yet, in their plain form
// (a range and a value or a function; no projections). Included before every source of the browser
// build; a newer library brings its own and this adds nothing.
#pragma once
#include <algorithm>
#include <iterator>
#include <utility>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000
namespace std::ranges {

template <class R, class T> constexpr auto find(R&& r, const T& value) {
    return std::find(std::begin(r), std::end(r), value);
}
template <class R, class F> constexpr auto find_if(R&& r, F f) { return std::find_if(std::begin(r), std::end(r), f); }
template <class R, class F> constexpr F for_each(R&& r, F f) {
    for (auto&& x : r)
        f(x);
    return f;
}
template <class R, class F> constexpr bool any_of(R&& r, F f) { return std::any_of(std::begin(r), std::end(r), f); }
template <class R, class F> constexpr bool all_of(R&& r, F f) { return std::all_of(std::begin(r), std::end(r), f); }
template <class R, class F> constexpr bool none_of(R&& r, F f) { return std::none_of(std::begin(r), std::end(r), f); }
template <class R, class T> constexpr auto count(R&& r, const T& value) {
    return std::count(std::begin(r), std::end(r), value);
}
template <class R, class F> constexpr auto count_if(R&& r, F f) { return std::count_if(std::begin(r), std::end(r), f); }

} // namespace std::ranges
#endif
