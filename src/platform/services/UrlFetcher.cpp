/*
 * Performs one blocking transfer on a fresh curl handle and turns its outcome into a Result. Get
 * refuses a file address that leads to something other than a regular file, then lets libcurl
 * drive two callbacks: AppendBody gathers the bytes in a Body on Get's stack, and CheckAbort polls
 * the caller's flag. A failed transfer comes back as text that starts with the address. An HTTP
 * error status is not a failure here: the caller finds it in httpStatus.
 */
#include "platform/services/UrlFetcher.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <sys/stat.h>

#include <memory>
#include <mutex>
#include <string_view>

namespace hopline::platform {
namespace {

constexpr long kConnectTimeoutSeconds = 10;

struct Body {
    std::string text;
    std::size_t limit = 0;
    bool tooLarge = false;
};

// Stops the transfer (by taking fewer bytes than given) the moment the body would pass its limit.
std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* sink) {
    auto* body = static_cast<Body*>(sink);
    // The text never grows past the limit, so this subtraction cannot wrap below zero. With a
    // limit of 10 and 8 bytes held, a chunk of 2 is taken and a chunk of 3 is refused whole.
    if (size * count > body->limit - body->text.size()) {
        body->tooLarge = true;
        return 0;
    }
    body->text.append(data, size * count);
    return size * count;
}

// A nonzero answer makes libcurl end the transfer with an error code, which Get then reports like
// other transfer errors.
int CheckAbort(void* abort, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(abort)->load() ? 1 : 0;
}

struct CurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct CurlUrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct CurlTextDeleter {
    void operator()(char* text) const { curl_free(text); }
};
using CurlText = std::unique_ptr<char, CurlTextDeleter>;

// libcurl opens a file:// path without O_NONBLOCK, so a pipe there would hold the fetch thread, and the game's
// exit that waits for it, for ever. Anything but a regular file is refused first; a missing one is libcurl's to say.
bool IsNonRegularFile(const std::string& url) {
    std::unique_ptr<CURLU, CurlUrlDeleter> parts(curl_url());
    char* raw = nullptr;
    // An address that does not parse is let through here, so that the transfer itself decides what
    // to say about it.
    if (!parts || curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parts.get(), CURLUPART_SCHEME, &raw, 0) != CURLUE_OK)
        return false;
    CurlText scheme(raw);
    // The path is decoded because stat needs the name as it is on disk: "/a%20b" becomes "/a b".
    if (std::string_view(scheme.get()) != "file" ||
        curl_url_get(parts.get(), CURLUPART_PATH, &raw, CURLU_URLDECODE) != CURLUE_OK)
        return false;
    CurlText path(raw);
    struct stat info {};
    // stat follows symbolic links, so a link to a regular file passes while a directory or a pipe
    // does not.
    return stat(path.get(), &info) == 0 && !S_ISREG(info.st_mode);
}

}  // namespace

void UrlFetcher::GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

Result<UrlResponse> UrlFetcher::Get(const std::string& url, const std::atomic<bool>& abort, long timeoutSeconds,
                                    std::size_t maxBodyBytes) {
    if (IsNonRegularFile(url)) return Failure{fmt::format("{}: is not a regular file", url)};
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) return Failure{"libcurl could not start a transfer"};
    UrlResponse response;
    Body body{{}, maxBodyBytes};
    char error[CURL_ERROR_SIZE] = {};
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // Narrower than the list above: a file address counts only when the caller gives it, not when
    // a web server redirects to it.
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    // Keeps libcurl from using signals for its timeouts, which would not suit a process with
    // several threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    // This limit covers the whole transfer, connecting included, so a value under 10 also cuts the
    // connect timeout short.
    curl_easy_setopt(c, CURLOPT_TIMEOUT, timeoutSeconds);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &body);
    // A source that says its length up front is refused before anything is read.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodyBytes));
    // libcurl calls the progress function only while this option is off; without it the abort flag
    // would go unread.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, CheckAbort);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&abort));
    CURLcode rc = curl_easy_perform(c);
    // Tested before the general error: when AppendBody refuses a chunk, libcurl reports only a
    // write error, and the flag tells the real reason.
    if (body.tooLarge || rc == CURLE_FILESIZE_EXCEEDED)
        return Failure{fmt::format("{}: the answer is larger than {} bytes", url, maxBodyBytes)};
    // libcurl may leave the buffer empty for some errors; the generic text for the code then
    // stands in.
    if (rc != CURLE_OK) return Failure{fmt::format("{}: {}", url, error[0] ? error : curl_easy_strerror(rc))};
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.httpStatus);
    curl_off_t retryAfter = 0;
    // libcurl gives 0 when the server sent no such header, and the optional then stays empty.
    if (curl_easy_getinfo(c, CURLINFO_RETRY_AFTER, &retryAfter) == CURLE_OK && retryAfter > 0)
        response.retryAfterSeconds = static_cast<long>(retryAfter);
    response.body = std::move(body.text);
    return response;
}

}  // namespace hopline::platform
