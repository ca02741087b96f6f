/*
 * Tests downloads against a small HTTP server on the loopback address, along with the link
 * components and the notification manager. A test hands the server its bodies by path, starts
 * downloads whose callbacks fill an Outcome, and runs frames until each outcome is settled or five
 * seconds have passed. The downloads are carried by a host entity in the scene, which the tests
 * count, destroy and replace by one written in the scene file. The server runs on its own thread,
 * and the engine is stopped before the server goes away.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <optional>
#include <thread>

#include "Engine/Core/Entity.h"
#include "Engine/Render/Image.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Services/Links.h"
#include "GameCore/Services/Downloads/NotificationManager.h"
#include "GameCore/Services/Downloads/OpenURL.h"
#include "GameCore/Services/Downloads/ResourceDownloader.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/LogGuard.h"
#include "Tests/Support/TempFolder.h"

namespace Tests {
namespace {

using namespace std::chrono_literals;
using GameCore::Utilities::ResourceDownloader;

/// Answers fixed bodies by path on 127.0.0.1; "/slow" answers after half a second.
class Loopback {
public:
    explicit Loopback(std::map<std::string, std::pair<std::string, std::string>> bodies)
        : _bodies(std::move(bodies)) {
        // Runs on the server's threads while the test goes on. The bodies are not changed after
        // the constructor has stored them, so these reads need no lock.
        _server.Get(".*", [this](const httplib::Request& request, httplib::Response& answer) {
            if (request.path == "/slow") std::this_thread::sleep_for(500ms);
            auto found = _bodies.find(request.path);
            if (found == _bodies.end()) {
                answer.status = 404;
                return;
            }
            answer.set_content(found->second.first, found->second.second);
        });
        // Binding before the thread starts fixes the port that Url() puts into its addresses.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // Waits until the server runs, so requests are answered from the first one on and the
        // destructor has a running server to stop.
        while (!_server.is_running())
            std::this_thread::sleep_for(1ms);
    }
    ~Loopback() {
        // The thread sits in listen_after_bind() until the server is stopped, so joining first
        // would wait forever.
        _server.stop();
        _thread.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }

private:
    std::map<std::string, std::pair<std::string, std::string>> _bodies;
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
};

/// What the callbacks of one download got.
struct Outcome {
    std::optional<std::string> text;
    std::optional<Engine::Image> picture;
    std::optional<std::string> error;
    // Asks whether a callback has come and not what it brought, so an empty body counts as done
    // too.
    bool Done() const { return text || picture || error; }
};

class DownloadTest : public EngineTest {
protected:
    DownloadTest() {
        Write("Data/ResourceDownloader.yaml", "GameCore.Utilities.ResourceDownloader: {}\n");
        Write("Scenes/Main.yaml", "entities: []\n");
        Start().LoadScene("Main");
    }
    // Ends the run before the server, which closes the client's kept connections.
    ~DownloadTest() override { Stop(); }

    Loopback& Serve(std::map<std::string, std::pair<std::string, std::string>> bodies) {
        _server = std::make_unique<Loopback>(std::move(bodies));
        return *_server;
    }

    // The callbacks keep a reference to the outcome, so it has to outlive the download.
    void Text(const std::string& url, Outcome& outcome) {
        ResourceDownloader::DownloadText(
            url, [&](const std::string& body) { outcome.text = body; },
            [&](const std::string& why) { outcome.error = why; });
    }
    void Picture(const std::string& url, Outcome& outcome) {
        ResourceDownloader::DownloadTexture(
            url, [&](const Engine::Image& image) { outcome.picture = image; },
            [&](const std::string& why) { outcome.error = why; });
    }
    /// Frames of real time until `done` holds, for at most five seconds.
    void Until(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Frames(1);
            std::this_thread::sleep_for(2ms);
        }
    }
    // Counts the live hosts among the scene's root entities by name, leaving out one that is
    // marked destroyed but still listed.
    int Hosts() {
        int count = 0;
        for (const auto& root : Engine().ActiveScene().Roots())
            count += !root->IsDestroyed() && root->Name() == "GameCore.Utilities.RoutineRuner" ? 1 : 0;
        return count;
    }

private:
    std::unique_ptr<Loopback> _server;
};

// Goes through a file because SavePng writes to a path. Binary mode keeps the bytes as they were
// written.
std::string PngBytes(const Engine::Image& image) {
    TempFolder folder;
    const auto file = folder.Path() / "picture.png";
    Engine::SavePng(image, file);
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(DownloadTest, BodiesPicturesAndFailuresReachTheirCallbacks) {
    // Two pixels of four bytes each: an opaque red one and an opaque blue one.
    Engine::Image image{2, 1, {255, 0, 0, 255, 0, 0, 255, 255}};
    Loopback& server =
        Serve({{"/hello", {"hello, island", "text/plain"}}, {"/picture", {PngBytes(image), "image/png"}}});
    Outcome body, picture, missing, notPicture;
    Text(server.Url("/hello"), body);
    Picture(server.Url("/picture"), picture);
    Text(server.Url("/missing"), missing);
    // The request itself succeeds, but the body is text, so the failure to read it as a picture
    // has to reach the error callback.
    Picture(server.Url("/hello"), notPicture);
    EXPECT_EQ(Hosts(), 1);  // the first download made the host, the others found it
    Until([&] { return body.Done() && picture.Done() && missing.Done() && notPicture.Done(); });

    EXPECT_EQ(body.text, "hello, island");
    EXPECT_FALSE(body.error);
    ASSERT_TRUE(picture.picture) << picture.error.value_or("");
    EXPECT_EQ(picture.picture->pixels, image.pixels);
    EXPECT_FALSE(missing.text);
    ASSERT_TRUE(missing.error);
    EXPECT_NE(missing.error->find("404"), std::string::npos) << *missing.error;
    EXPECT_FALSE(notPicture.picture);
    EXPECT_TRUE(notPicture.error);
}

TEST_F(DownloadTest, ARefusedConnectionIsAnError) {
    // A port that was free a moment ago, bound and closed again without listening.
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port was left at zero, so the system picks a free one, and getsockname reads back which
    // it was.
    ASSERT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    socklen_t length = sizeof(address);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    Outcome refused, noScheme;
    // The socket address holds the port in network byte order, so ntohs turns it round for the
    // URL.
    Text("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/hello", refused);
    Text("file:///etc/passwd", noScheme);
    Until([&] { return refused.Done() && noScheme.Done(); });
    EXPECT_TRUE(refused.error);
    EXPECT_FALSE(refused.text);
    EXPECT_TRUE(noScheme.error);
    EXPECT_FALSE(noScheme.text);
}

TEST_F(DownloadTest, AHostDestroyedWhileWaitingCallsNothingAndANewOneComes) {
    Loopback& server = Serve({{"/slow", {"late", "text/plain"}}, {"/hello", {"hello", "text/plain"}}});
    bool calledAtAll = false;
    ResourceDownloader::DownloadText(
        server.Url("/slow"), [&](const std::string&) { calledAtAll = true; },
        [&](const std::string&) { calledAtAll = true; });
    Frames(1);
    Engine().Destroy(ResourceDownloader::Instance().GetRoutineRuner().GetEntity());
    // Lets a frame pass for the destruction to take effect before the hosts are counted.
    Frames(1);
    EXPECT_EQ(Hosts(), 0);
    // Longer than the half second the server waits, so the answer is due before the frames below,
    // which would deliver it if anything still listened.
    std::this_thread::sleep_for(700ms);
    Frames(5);
    EXPECT_FALSE(calledAtAll);

    Outcome after;
    Text(server.Url("/hello"), after);
    // The new host is there as soon as the download is asked for, before any frame has run.
    EXPECT_EQ(Hosts(), 1);
    Until([&] { return after.Done(); });
    EXPECT_EQ(after.text, "hello");
}

TEST_F(DownloadTest, AnAuthoredHostIsFoundByName) {
    Write("Scenes/Hosted.yaml", R"(entities:
  - name: GameCore.Utilities.RoutineRuner
    components: [{GameCore.Utilities.RoutineRuner: {}}]
)");
    Engine().LoadScene("Hosted");
    auto* authored = Engine().ActiveScene().Roots()[0]->GetComponent<GameCore::Utilities::RoutineRuner>();
    // The authored entity carries the name the downloader looks for, so it is taken as the host
    // and no second one is made.
    EXPECT_EQ(&ResourceDownloader::Instance().GetRoutineRuner(), authored);
    EXPECT_EQ(Hosts(), 1);
}

// Both link components hand their address to the platform's opener, which refuses what is no web
// or store address; an opener that cannot start shows that the address got that far.
TEST_F(DownloadTest, LinkComponentsOpenTheirAddress) {
    Write("Scenes/Links.yaml", R"(entities:
  - name: Store
    components:
      - GameCore.OpenURL: {_url: "https://example.org/store"}
      - OpenURL: {_url: "file:///etc/passwd"}
)");
    Engine().LoadScene("Links");
    Engine::Entity& store = *Engine().ActiveScene().Find("/Store");
    Engine::Links::SetOpener((SaveFolder() / "no-such-program").string());
    {
        // Each expectation has a block of its own, so it covers a single call. The https address
        // passes the check and fails at starting the program.
        ExpectLogError expected("cannot start");
        store.GetComponent<GameCore::OpenURL>()->Open();
    }
    {
        ExpectLogError expected("not opened");
        // A separate class from the one in GameCore, though of the same name. Its file address is
        // refused before the opener comes into play.
        store.GetComponent<::OpenURL>()->Open();
    }
    // The opener is set by a static call and would otherwise stay in force for later tests.
    Engine::Links::SetOpener("xdg-open");
}

TEST(NotificationManagerTest, InitialisesWhateverTheConsentAndRefusesToSendBefore) {
    NotificationManager manager;
    EXPECT_THROW(manager.Send(), std::logic_error);
    // Consent is refused here, and the adapter is still made and Send() works afterwards.
    manager.InitWithConsent(false);
    ASSERT_NE(dynamic_cast<PushNotifictionManager*>(manager.Adapter()), nullptr);
    EXPECT_NO_THROW(manager.Send());
}

}  // namespace
}  // namespace Tests
