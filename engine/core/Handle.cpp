#include "engine/core/Handle.h"

namespace eng {
namespace {

struct Slot {
    Tracked* object = nullptr;
    std::uint32_t generation = 0;
};

// Function-local statics so that objects created during static initialisation are safe.
std::vector<Slot>& slots() {
    static std::vector<Slot> s(1); // slot 0 is never used
    return s;
}
std::vector<std::uint32_t>& freeList() {
    static std::vector<std::uint32_t> f;
    return f;
}

} // namespace

Tracked::Tracked() { acquire(); }
Tracked::Tracked(const Tracked&) { acquire(); }

void Tracked::acquire() {
    auto& s = slots();
    auto& f = freeList();
    if (!f.empty()) {
        index_ = f.back();
        f.pop_back();
    } else {
        index_ = static_cast<std::uint32_t>(s.size());
        s.push_back({});
    }
    Slot& slot = s[index_];
    // Generation 0 means "null handle", so it is skipped when the counter wraps.
    slot.generation = slot.generation + 1 == 0 ? 1 : slot.generation + 1;
    slot.object = this;
    generation_ = slot.generation;
}

Tracked::~Tracked() {
    auto& s = slots();
    s[index_].object = nullptr;
    freeList().push_back(index_);
}

Tracked* Tracked::lookup(std::uint32_t index, std::uint32_t generation) {
    auto& s = slots();
    if (index >= s.size())
        return nullptr;
    const Slot& slot = s[index];
    return slot.generation == generation ? slot.object : nullptr;
}

} // namespace eng
