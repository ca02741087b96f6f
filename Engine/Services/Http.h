#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "Engine/Flow/AsyncOperation.h"
#include "Engine/Render/Image.h"

namespace Engine {

/// How long a download may take and how large its body may be.
struct HttpLimits {
    float seconds = 10;
    size_t maxBytes = 4u << 20;

    static HttpLimits ForText() { return {}; }
    static HttpLimits ForPicture() { return {10, 8u << 20}; }
};

/// One GET, done over the coming frames. A routine waits for it with co_await:
///
///     auto request = Engine::Http::GetText(url);
///     co_await request;
///     if (!request->IsNetworkError() && !request->IsHttpError()) Use(request->Text());
///
/// An answer with an error status is an HTTP error; every other failure (no connection, the time
/// or size limit, a refused scheme, a body that is no picture) is a network error, so checking
/// both flags catches all. Either way Error() says what happened.
class HttpRequest : public AsyncOperation {
public:
    const std::string& Url() const { return _url; }
    bool IsNetworkError() const { return _networkError; }
    bool IsHttpError() const { return _httpError; }
    bool Succeeded() const { return IsDone() && !_networkError && !_httpError; }
    const std::string& Error() const { return _error; }
    /// The status of the last answer (after redirects); 0 when none came.
    long ResponseCode() const { return _responseCode; }
    /// The body as it came.
    const std::string& Text() const { return _text; }
    /// For GetPicture: the decoded picture, RGBA rows from the top.
    const Image& Picture() const { return _picture; }

private:
    friend class HttpClient;
    std::string _url;
    HttpLimits _limits;
    bool _wantsPicture = false;
    bool _networkError = false;
    bool _httpError = false;
    long _responseCode = 0;
    std::string _error;
    std::string _text;
    Image _picture;
};

/// Downloads over http and https only; any other scheme, or an empty address, fails at once
/// without sending anything. Requests advance in the input step of each frame and never block it.
/// They need a running engine, and those still open when its run ends fail.
namespace Http {
std::shared_ptr<HttpRequest> GetText(std::string url, HttpLimits limits = HttpLimits::ForText());
std::shared_ptr<HttpRequest> GetPicture(std::string url, HttpLimits limits = HttpLimits::ForPicture());
}  // namespace Http

}  // namespace Engine
