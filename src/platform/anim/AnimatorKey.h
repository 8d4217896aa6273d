#pragma once
#include <string>
#include <string_view>

namespace hopline::platform {

// A parameter's name that each animator looks up once and then finds by its slot, for code that sets the same
// parameters every frame. Keys live as long as the program, as each one takes a place in every animator's table.
class AnimatorKey {
public:
    explicit AnimatorKey(std::string_view name) : _name(name), _id(_count++) {}
    AnimatorKey(const AnimatorKey&) = delete;
    AnimatorKey& operator=(const AnimatorKey&) = delete;

    const std::string& name() const { return _name; }
    int id() const { return _id; }

private:
    static inline int _count = 0;

    std::string _name;
    int _id;
};

}  // namespace hopline::platform
