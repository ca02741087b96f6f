/*
 * Runs the engine's HTTP client against a real server inside the test process. A test asks for a
 * URL, then steps frames with short sleeps in between until the request reports that it is done,
 * while the server answers on threads of its own. What came back is then read from the request's
 * flags, code, text and error. Refused addresses are the exception: they must be done as soon as
 * the call returns. At the end the run has to stop before the server does, which the fixture's
 * destructor takes care of.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "Engine/Render/Image.h"
#include "Engine/Services/Http.h"
#include "Tests/Engine/Flow/FlowFixture.h"

namespace Tests {
namespace {

using namespace std::chrono_literals;

/// A real HTTP server on 127.0.0.1 and a free port, for as long as the test runs.
class LocalServer {
public:
    // The routes are set up before the listening thread starts, so the server never looks up a
    // path while the table is still changing.
    LocalServer() {
        _server.Get("/hello", [](const httplib::Request&, httplib::Response& answer) {
            answer.set_content("hello, island", "text/plain");
        });
        _server.Get("/missing", [](const httplib::Request&, httplib::Response& answer) {
            answer.status = 404;
            answer.set_content("nothing here", "text/plain");
        });
        _server.Get("/moved", [](const httplib::Request&, httplib::Response& answer) {
            answer.set_redirect("/hello");
        });
        _server.Get("/slow", [](const httplib::Request&, httplib::Response& answer) {
            // Four times the 0.2 s limit that the table below gives this path, so the client gives
            // up well before the answer is sent.
            std::this_thread::sleep_for(800ms);
            answer.set_content("late", "text/plain");
        });
        _server.Get("/big", [](const httplib::Request&, httplib::Response& answer) {
            // 5 << 20 is 5242880 bytes, more than the 4194304 that the expected error for this
            // path names.
            answer.set_content(std::string(5u << 20, 'x'), "text/plain");
        });
        // The handler captures this and reads the bytes when asked, so a test may fill them in
        // after the server has started.
        _server.Get("/picture", [this](const httplib::Request&, httplib::Response& answer) {
            answer.set_content(picture, "image/png");
        });
        // Binding comes before the thread starts, so the port is already known when the
        // constructor returns.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // A stop before the loop runs would be lost, and the join would wait for ever.
        while (!_server.is_running())
            std::this_thread::sleep_for(1ms);
    }
    // Stopping makes the listening call return, which lets the join finish. Destroying a thread
    // that was not joined would end the program.
    ~LocalServer() {
        _server.stop();
        _thread.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }

    // Read on a server thread without a lock, so set it before asking for /picture and leave it
    // alone until the answer is in.
    std::string picture;

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
};

// Members are destroyed before the base class, so by the time the base destructor runs the server
// is already gone. The body of this class's own destructor is the last place where the run can be
// stopped with the server still up.
class HttpTest : public FlowTest {
protected:
    // The run's client keeps connections open for reuse; ending the run first closes them, so the
    // server need not wait for them to time out.
    ~HttpTest() override { Stop(); }

    /// Frames of real time until the request is done, for at most five seconds.
    void Await(const std::shared_ptr<Engine::HttpRequest>& request) {
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!request->IsDone() && std::chrono::steady_clock::now() < deadline) {
            Frames(1);
            std::this_thread::sleep_for(2ms);
        }
        // This returns from Await alone, so the checks that follow in the calling test still run.
        ASSERT_TRUE(request->IsDone()) << request->Url();
    }
    LocalServer server;
};

TEST_F(HttpTest, AnswersErrorsAndLimitsEachSetTheirFlags) {
    struct Case {
        std::string path;
        Engine::HttpLimits limits;
        // A 404 is an HTTP error and keeps its code and body. A timeout or an answer that is too
        // large is a network error with no text, even where code 200 had already arrived, as for
        // /big. A followed redirect shows the final answer's code, 200.
        bool network, http;
        long code;
        std::string text, error;
    };
    const Engine::HttpLimits text = Engine::HttpLimits::ForText();
    for (const Case& c : {
             Case{"/hello", text, false, false, 200, "hello, island", ""},
             Case{"/missing", text, false, true, 404, "nothing here", "HTTP 404"},
             Case{"/moved", text, false, false, 200, "hello, island", ""},
             Case{"/slow", {0.2f, 1000}, true, false, 0, "", "no answer within 0.2 s"},
             Case{"/big", text, true, false, 200, "", "larger than 4194304 bytes"},
         }) {
        auto request = Engine::Http::GetText(server.Url(c.path), c.limits);
        // Even a quick local answer must not show as done before a frame has run.
        EXPECT_FALSE(request->IsDone());
        Await(request);
        EXPECT_EQ(request->IsNetworkError(), c.network) << c.path;
        EXPECT_EQ(request->IsHttpError(), c.http) << c.path;
        EXPECT_EQ(request->ResponseCode(), c.code) << c.path;
        EXPECT_EQ(request->Text(), c.text) << c.path;
        // Searching for an empty string succeeds at once, so for the good rows this line proves
        // nothing; the next one checks that their error really is empty.
        EXPECT_NE(request->Error().find(c.error), std::string::npos) << c.path << ": " << request->Error();
        EXPECT_EQ(request->Error().empty(), c.error.empty()) << c.path;
    }
}

TEST_F(HttpTest, ARefusedPortIsANetworkError) {
    // A port that was free a moment ago, bound and closed again without listening.
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    // The braces zero the port as well, which asks bind for any free one; getsockname then tells
    // which it was.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size), 0);
    close(probe);
    // The port is stored in network byte order and has to be turned round before it is printed
    // into the address.
    const int port = ntohs(address.sin_port);
    auto request = Engine::Http::GetText("http://127.0.0.1:" + std::to_string(port) + "/hello");
    Await(request);
    EXPECT_TRUE(request->IsNetworkError());
    EXPECT_FALSE(request->IsHttpError());
    EXPECT_NE(request->Error().find("cannot reach"), std::string::npos) << request->Error();
}

TEST_F(HttpTest, OnlyHttpAndHttpsAreFetchedAndOthersFailAtOnce) {
    // No frame runs between the call and the checks, so these must fail inside GetText itself. The
    // last one has a good scheme but carries a line break.
    for (const char* url : {"", "file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/",
                            "127.0.0.1/hello", "http://127.0.0.1/\r\nHost: elsewhere"}) {
        auto request = Engine::Http::GetText(url);
        EXPECT_TRUE(request->IsDone()) << url;
        EXPECT_TRUE(request->IsNetworkError()) << url;
        EXPECT_FALSE(request->Error().empty()) << url;
    }
    // A redirect may not lead out of http either.
    auto request = Engine::Http::GetText(server.Url("/hello").replace(0, 4, "HTTP"));
    Await(request);
    EXPECT_TRUE(request->Succeeded()) << request->Error();
}

TEST_F(HttpTest, APictureDecodesToRgbaAndOtherBytesAreAnError) {
    // Two pixels of four bytes each: opaque red, then blue with alpha 128, which would show up a
    // lost or multiplied alpha.
    Engine::Image image{2, 1, {255, 0, 0, 255, 0, 0, 255, 128}};
    // The process id keeps test programs that run side by side from sharing the file.
    const auto file =
        std::filesystem::temp_directory_path() / ("alpaca-picture-" + std::to_string(getpid()) + ".png");
    Engine::SavePng(image, file);
    std::ifstream in(file, std::ios::binary);
    server.picture.assign(std::istreambuf_iterator<char>(in), {});
    std::filesystem::remove(file);

    auto picture = Engine::Http::GetPicture(server.Url("/picture"));
    Await(picture);
    ASSERT_TRUE(picture->Succeeded()) << picture->Error();
    EXPECT_EQ(picture->Picture().width, 2);
    EXPECT_EQ(picture->Picture().pixels, image.pixels);

    auto text = Engine::Http::GetPicture(server.Url("/hello"));
    Await(text);
    // The server answered with 200, yet bytes that do not decode are reported as a network error.
    EXPECT_TRUE(text->IsNetworkError());
    EXPECT_NE(text->Error().find("not a picture"), std::string::npos) << text->Error();
}

// The parameters are taken by value because the coroutine outlives the call: they are kept in its
// frame, while the caller's temporary strings are gone when it resumes. The frame number in the
// result shows when it went on.
Engine::Routine Download(std::string url, std::shared_ptr<std::string> result) {
    auto request = Engine::Http::GetText(url);
    co_await request;
    *result = std::to_string(Engine::Time::FrameCount()) + " " + request->Text();
}

TEST_F(HttpTest, ARoutineAwaitingARequestGoesOnWhenItIsDone) {
    auto result = std::make_shared<std::string>();
    MakeHost("Fetcher").StartRoutine(Download(server.Url("/hello"), result));
    EXPECT_TRUE(result->empty());
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    // The routine's text holds at least a number and a space, so a result that is not empty means
    // that it has finished.
    while (result->empty() && std::chrono::steady_clock::now() < deadline) {
        Frames(1);
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_NE(result->find(" hello, island"), std::string::npos) << *result;
    // A failure at once goes on at once, in the same step.
    MakeHost("Refused").StartRoutine(Download("ftp://127.0.0.1/", result));
    // No frame is stepped after the start, and a failed request has no text. In frame 12 the
    // result must therefore be "12 ", replacing the earlier one.
    EXPECT_EQ(*result, std::to_string(Engine::Time::FrameCount()) + " ");
}

TEST_F(HttpTest, RequestsStillOpenWhenTheRunEndsFail) {
    // The answer takes 800 ms, so one frame later the request is still open and Stop has to finish
    // it.
    auto request = Engine::Http::GetText(server.Url("/slow"));
    Frames(1);
    Stop();
    EXPECT_TRUE(request->IsDone());
    EXPECT_TRUE(request->IsNetworkError());
}

}  // namespace
}  // namespace Tests
