#pragma once
#include <atomic>
#include <cstddef>
#include <optional>
#include <string>

#include "platform/data/Result.h"

namespace hopline::platform {

// What a source answered: the HTTP status (0 for a file), the body and, when given, how long to wait before asking
// again.
struct UrlResponse {
    long httpStatus = 0;
    std::string body;
    std::optional<long> retryAfterSeconds;
};

// Reads one http://, https:// or file:// address with libcurl. Blocking: it runs on a fetch thread.
class UrlFetcher {
public:
    // libcurl's one-time global set-up; call on the main thread before the first fetch thread starts.
    static void GlobalInit();
    // Gives up when abort turns true, after timeoutSeconds, or as soon as the body would pass maxBodyBytes.
    static Result<UrlResponse> Get(const std::string& url, const std::atomic<bool>& abort, long timeoutSeconds,
                                   std::size_t maxBodyBytes);
};

}  // namespace hopline::platform
