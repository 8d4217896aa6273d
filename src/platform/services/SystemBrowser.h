#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace hopline::platform {

// Opens web pages in the desktop's browser. Only a plain http:// or https:// address goes out, and it goes to the
// desktop's opener as one argument, never through a shell, so no address can run a command.
class SystemBrowser {
public:
    // Browsers and servers commonly stop at about 2000 characters; a longer address is not a page link.
    static constexpr std::size_t kMaxAddressLength = 2048;

    // Why the address may not be opened: not http(s), no host, a space, a control or non-ASCII character; none
    // when it may.
    static std::optional<std::string> Refusal(std::string_view url);

    // opener: the program given the address as its one argument (the desktop's "xdg-open").
    explicit SystemBrowser(std::string opener = "xdg-open") : _opener(std::move(opener)) {}

    // Starts the opener on the address and returns at once, not waiting for it; a refused address or an opener
    // that cannot start is a warning and opens nothing.
    bool Open(const std::string& url) const;

private:
    std::string _opener;
};

}  // namespace hopline::platform
