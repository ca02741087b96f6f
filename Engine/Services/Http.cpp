/*
 * Carries out HTTP downloads in small steps, one each frame, without blocking. GetText and
 * GetPicture call Start, which checks the address and limits and hands a good request to Begin; a
 * bad one comes back already failed. Poll then moves all transfers on, Write collects their
 * bodies, and Finish turns each ended transfer into a result on its HttpRequest. The client is
 * made by the first accepted request of a run and owned by the work registered on the input phase,
 * so it is destroyed along with that work.
 */
#include "Engine/Services/Http.h"

// libcurl does the transfers. Its multi interface runs every open request a little at a time
// without waiting, polled once a frame from the input step; nothing of it leaves this file.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <map>

#include "Engine/Runtime/Runtime.h"

namespace Engine {
namespace {

std::string Scheme(const std::string& url) {
    const size_t colon = url.find("://");
    if (colon == std::string::npos) return {};
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme;
}

bool HasControlCharacters(const std::string& text) {
    // The bytes are taken as unsigned: where char is signed, those of UTF-8 text would be negative
    // and count as below 0x20.
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

}  // namespace

/// The run's open transfers. The input step's work owns it, so it ends with the run.
class HttpClient {
public:
    static HttpClient& ForRun() {
        if (running) return *running;
        // libcurl's global start happens once for the process, however many runs follow; a failure
        // is remembered too, and each later call throws again.
        static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        if (!initialised) throw std::runtime_error("the HTTP library would not start");
        std::shared_ptr<HttpClient> client(new HttpClient);
        running = client.get();
        // The lambda holds the only lasting shared_ptr; `running` is just a way to find the
        // client.
        Runtime::Current().OnPhase(FramePhase::Input, [client] { client->Poll(); });
        return *client;
    }

    // Every open request is marked failed, so nobody is left waiting for one. Handles leave the
    // multi handle before they are cleaned up, and the multi handle goes last.
    ~HttpClient() {
        for (auto& [handle, transfer] : _transfers) {
            Fail(*transfer.request, "the game stopped before the answer came");
            curl_multi_remove_handle(_multi, handle);
            curl_easy_cleanup(handle);
        }
        curl_multi_cleanup(_multi);
        // Lets the next run make a client of its own.
        if (running == this) running = nullptr;
    }

    // The first check that fails decides the error. The caller gets a request in each of these
    // cases, never null, and can read its failure straight away.
    static std::shared_ptr<HttpRequest> Start(std::string url, HttpLimits limits, bool picture) {
        auto request = std::make_shared<HttpRequest>();
        const std::string scheme = Scheme(url);
        if (url.empty()) {
            Fail(*request, "no address is set");
        } else if (scheme != "http" && scheme != "https") {
            Fail(*request, "only http and https addresses are fetched, not '" + url + "'");
        } else if (HasControlCharacters(url)) {
            // Written as !(x > 0) so that NaN is refused along with zero and negative times.
            Fail(*request, "the address holds control characters");
        } else if (!(limits.seconds > 0) || limits.maxBytes == 0) {
            Fail(*request, "the time and size limits must be positive");
        } else if (!Runtime::Exists()) {
            Fail(*request, "no engine is running to carry the request");
        }
        // Moved only now, since the checks above still read `url`.
        request->_url = std::move(url);
        request->_limits = limits;
        request->_wantsPicture = picture;
        if (!request->IsDone()) ForRun().Begin(request);
        return request;
    }

    // MarkDone comes last: whoever sees the request done finds the flag and the text already set.
    static void Fail(HttpRequest& request, std::string error) {
        request._networkError = true;
        request._error = std::move(error);
        request.MarkDone();
    }

private:
    void Begin(const std::shared_ptr<HttpRequest>& request) {
        CURL* handle = curl_easy_init();
        if (!handle) return Fail(*request, "cannot start a transfer");
        // curl is given pointers into this Transfer below. A std::map never moves its elements, so
        // they hold while other transfers come and go.
        Transfer& transfer = _transfers[handle];
        transfer.request = request;
        const HttpLimits& limits = request->_limits;
        curl_easy_setopt(handle, CURLOPT_URL, request->_url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        // The scheme check in Start sees only the first address; this keeps redirects to the same
        // two schemes.
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
        // Keeps libcurl from using signals for its timeouts, which do not go well with threads.
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        // Rounded up because 0 would mean no limit to curl: 0.0004 s is 0.4 ms and becomes 1.
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(limits.seconds * 1000)));
        // Refuses a body as soon as its stated length is over the limit; Write covers the rest.
        curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &HttpClient::Write);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
        curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, transfer.errorText);
        // Nothing is sent yet: the transfer moves when Poll next runs.
        curl_multi_add_handle(_multi, handle);
    }

    // What curl fills while a request is open. It shares ownership of the request, so the transfer
    // can finish even if the caller has let go of it.
    struct Transfer {
        std::shared_ptr<HttpRequest> request;
        std::string body;
        bool tooLarge = false;
        // Starts empty, which is how Finish tells whether curl wrote a message of its own.
        char errorText[CURL_ERROR_SIZE] = {};
    };

    HttpClient() : _multi(curl_multi_init()) {
        if (!_multi) throw std::runtime_error("the HTTP library would not start");
    }

    // Returning less than was given stops the transfer: so a body without a stated length is cut
    // at the limit too.
    static size_t Write(char* data, size_t size, size_t count, void* user) {
        auto& transfer = *static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        // With a limit of 100 and 90 bytes held, a piece of 20 is refused whole, while one of 10
        // still fits.
        if (transfer.body.size() + bytes > transfer.request->_limits.maxBytes) {
            transfer.tooLarge = true;
            return 0;
        }
        transfer.body.append(data, bytes);
        return bytes;
    }

    // Called once each input phase. It lets curl do what it can without waiting, then takes every
    // finished transfer from the message queue, as several may end in one frame.
    void Poll() {
        if (_transfers.empty()) return;
        int stillRunning = 0;
        curl_multi_perform(_multi, &stillRunning);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(_multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            // Both values are copied out first, because the message is no longer valid once its
            // handle is removed.
            CURL* handle = message->easy_handle;
            const CURLcode result = message->data.result;
            auto found = _transfers.find(handle);
            Transfer transfer = std::move(found->second);
            _transfers.erase(found);
            curl_multi_remove_handle(_multi, handle);
            // Stays 0 when no answer came. It must be read before the handle is cleaned up.
            long code = 0;
            curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &code);
            Finish(transfer, result, code);
            curl_easy_cleanup(handle);
        }
    }

    static void Finish(Transfer& transfer, CURLcode result, long code) {
        HttpRequest& request = *transfer.request;
        request._responseCode = code;
        const HttpLimits& limits = request._limits;
        // Tested before the general failure below: a transfer stopped by Write ends with a plain
        // write error, which would hide the real cause.
        if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED)
            return Fail(request, "the answer is larger than " + std::to_string(limits.maxBytes) + " bytes");
        if (result == CURLE_OPERATION_TIMEDOUT) {
            char seconds[32];
            // %g keeps the number short: 10 gives "10" and 2.5 gives "2.5".
            std::snprintf(seconds, sizeof seconds, "%g", limits.seconds);
            return Fail(request, std::string("no answer within ") + seconds + " s");
        }
        if (result != CURLE_OK) {
            const std::string detail =
                transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(result);
            return Fail(request, "cannot reach " + request._url + ": " + detail);
        }
        // Stored before the status is looked at, so the body of an error page can be read too.
        request._text = std::move(transfer.body);
        // An error status is still a full answer, so it sets the HTTP flag and not the network
        // one, and its body is never decoded as a picture.
        if (code >= 400) {
            request._httpError = true;
            request._error = "HTTP " + std::to_string(code);
        } else if (request._wantsPicture) {
            try {
                request._picture = DecodeImage(request._text);
            } catch (const std::exception& e) {
                // Counts as a network error although the bytes arrived; Text() and the status code
                // stay filled in.
                return Fail(request, std::string("the answer is not a picture: ") + e.what());
            }
        }
        request.MarkDone();
    }

    static inline HttpClient* running = nullptr;
    CURLM* _multi;
    std::map<CURL*, Transfer> _transfers;
};

namespace Http {

std::shared_ptr<HttpRequest> GetText(std::string url, HttpLimits limits) {
    return HttpClient::Start(std::move(url), limits, false);
}

std::shared_ptr<HttpRequest> GetPicture(std::string url, HttpLimits limits) {
    return HttpClient::Start(std::move(url), limits, true);
}

}  // namespace Http
}  // namespace Engine
