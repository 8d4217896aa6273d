#pragma once

namespace hopline::platform {

// Turns the touching pairs found by each step into enter / stay / exit call-backs.
class ContactTracker {
public:
};

}  // namespace hopline::platform
