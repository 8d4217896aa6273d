#include "platform/services/SystemBrowser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <thread>

#include "platform/data/ShortText.h"
#include "platform/scene/Log.h"

extern char** environ;

namespace hopline::platform {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(b)) == a;
           });
}

bool IsHostCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-'; }

bool AllOf(std::string_view text, int (*is)(int)) {
    return std::all_of(text.begin(), text.end(), [is](char c) { return is(static_cast<unsigned char>(c)) != 0; });
}

// A host name or a bracketed IPv6 address, then an optional port. Credentials before an "@" are refused: they can
// make a link look as if it led to another host.
bool IsAuthority(std::string_view authority) {
    std::size_t hostEnd = authority.find(':');
    if (authority.front() == '[') {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos) return false;
        hostEnd = close + 1;
    }
    const std::string_view host = authority.substr(0, hostEnd);
    if (host.empty()) return false;
    if (hostEnd < authority.size()) {
        const std::string_view port = authority.substr(hostEnd);
        if (port.size() < 2 || port.size() > 6 || port.front() != ':' || !AllOf(port.substr(1), std::isdigit))
            return false;
    }
    if (host.front() == '[')
        return host.size() > 2 && std::all_of(host.begin() + 1, host.end() - 1, [](char c) {
                   return std::isxdigit(static_cast<unsigned char>(c)) || c == ':';
               });
    return std::all_of(host.begin(), host.end(), IsHostCharacter);
}

}  // namespace

std::optional<std::string> SystemBrowser::Refusal(std::string_view url) {
    if (url.size() > kMaxAddressLength) return "is longer than " + std::to_string(kMaxAddressLength) + " characters";
    // Printable ASCII only: a space or a control character would split or disguise the address.
    if (!std::all_of(url.begin(), url.end(), [](char c) { return c > ' ' && c < 127; }))
        return "holds a space, a control or a non-ASCII character";
    std::string_view rest;
    if (StartsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else if (StartsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else
        return "is not an http:// or https:// address";
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.empty() || !IsAuthority(authority)) return "has no valid host";
    return std::nullopt;
}

bool SystemBrowser::Open(const std::string& url) const {
    if (std::optional<std::string> refusal = Refusal(url)) {
        Log::Warning("Browser not opened: the address {}: {}", *refusal, ShortText(url));
        return false;
    }
    std::string program = _opener;
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        Log::Warning("Browser not opened: {} cannot start ({})", _opener, std::strerror(error));
        return false;
    }
    // The opener is left to run; only its exit is collected, so it does not linger as a zombie.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}

}  // namespace hopline::platform
