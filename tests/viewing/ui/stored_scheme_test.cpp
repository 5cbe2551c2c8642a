/*
 * Loads pages from the store through the stored scheme in a browser limited to stored content, and
 * checks what each page shows or does. Reader wires a web engine profile to a StoredSchemeHandler
 * over a StoredLookup. It navigates to an address rewritten by ToStoredScheme and runs scripts in
 * the page, waiting on the Qt event loop for each answer. StoredKinds builds on the serving
 * fixture, whose Doc and Attached put pages and files into store_, and it reads them back through
 * lookup_. The cases cover how each content type is shown, the rescheduling of a file whose copy
 * is missing, which requests a page's scripts may make, and that no page traffic reaches a
 * listener elsewhere.
 */
#include "viewing/ui/stored_scheme.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <optional>
#include <QImage>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUdpSocket>
#include <QNetworkDatagram>
#include <QWebEnginePage>
#include <QWebEngineProfile>

#include "application/application.h"
#include "application/downloads.h"
#include "capture/http_server.h"
#include "store/agents.h"
#include "store/element.h"
#include "store/element_commands.h"
#include "store/schedule.h"
#include "test_util.h"
#include "viewing/ui/test_images.h"
#include "viewing/ui/browser.h"
#include "serving/capture_proxies.h"
#include "serving/serving_fixture.h"

namespace quillop::viewing {

using application::Application;
using application::ScriptedUserInterface;
namespace {

// A browser of the program reading the store, as the document view reads it.
struct Reader {
    // The initialiser takes &profile before the body runs. This works because profile is declared
    // before handler and browser and so is built first. The handler is installed in the body,
    // before any Load can navigate.
    explicit Reader(StoredLookup& lookup) : handler(lookup), browser(MakeWebEngineBrowser(&profile, nullptr)) {
        handler.InstallOn(&profile);
        // Set once, before any Load; every test here reads with it on.
        browser->SetStoredOnly(true);
    }
    // The destructor body runs before the members are destroyed, so the browser goes while its
    // profile still exists.
    ~Reader() { delete browser; }
    // Loads `address` under its scheme; false when the load failed.
    bool Load(const std::string& address) {
        bool loaded = false, ok = false;
        // The lambda captures the locals above by reference, which is why the connection must not
        // outlive this call.
        auto once = QObject::connect(browser, &Browser::LoadFinished, [&](bool good) {
            loaded = true;
            ok = good;
        });
        // The address is first turned into its fully percent-encoded form, tolerating characters a
        // strict parse would refuse, and only then mapped to the stored scheme.
        const QString encoded =
            QUrl(QString::fromStdString(address), QUrl::TolerantMode).toString(QUrl::FullyEncoded);
        browser->Navigate(QUrl(QString::fromStdString(ToStoredScheme(encoded.toStdString()))));
        // Processes events for up to 30 seconds. On a timeout the test records a failure, but Load
        // still returns ok, which stays false.
        EXPECT_TRUE(QTest::qWaitFor([&] { return loaded; }, 30000));
        // Cut here so that a later LoadFinished cannot write into the locals of a call that has
        // returned.
        QObject::disconnect(once);
        return ok;
    }
    QString Run(const QString& script) {
        QVariant result;
        bool done = false;
        // RunScript answers through the callback; the wait below pumps events until it has run.
        browser->RunScript(script, [&](const QVariant& v) {
            result = v;
            done = true;
        });
        // Any value comes back through QVariant::toString, which is why the tests wrap booleans in
        // String(...).
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 10000));
        return result.toString();
    }

    // Declared first: handler and browser both use it while they are being built.
    QWebEngineProfile profile;
    StoredSchemeHandler handler;
    Browser* browser;
};

class StoredKinds : public serving::ServingTest {
protected:
    // What `script` gives on the page at `address`, or nothing when the
    // load failed.
    std::optional<QString> Read(const std::string& address, const QString& script) {
        // A fresh reader on each call, so every read starts with a new profile and browser.
        Reader reader(lookup_);
        if (!reader.Load(address)) return std::nullopt;
        return reader.Run(script);
    }
    // Built over the fixture's store, so pages added with Doc can be found by each Reader made in
    // Read.
    StoredLookup lookup_{store_};
};

TEST_F(StoredKinds, EachKindReadsAsItShould) {
    const std::string site = "http://site.test/";
    // Two versions whose texts share a start, for the highlight checks below.
    Doc(site + "page.html", "text/html", {"<p>same start</p><p>a whole new paragraph of words</p>", "<p>same start</p>"});
    Doc(site + "note.txt", "text/plain", {"same start\nand then brand new words here", "same start"});
    Doc(site + "table.csv", "text/csv", {"a,b\n1,2"});
    Doc(site + "form??q=1", "text/html", {"<p id=t>the answer to q</p>"});
    // A stored file with no bytes. Its load must fail, so Read returns nullopt and the script is
    // never run.
    Doc(site + "empty.html", "text/html", {""});
    // Highlighting is turned on before any read. Both the HTML page and the plain text shown as
    // source are then expected to contain a styled span.
    lookup_.view().highlight = true;
    const QString marked = "String(document.querySelector('span[style]') !== null)";
    struct Case {
        const char* name;
        std::string address;
        QString script;
        std::optional<QString> expected;
    };
    // Two checks joined give "truetrue" only when both a code element and a styled span are found.
    const std::vector<Case> cases = {
        {"HTML highlighted", site + "page.html", marked, "true"},
        {"plain text as source, highlighted", site + "note.txt",
         "String(document.querySelector('code') !== null) + " + marked, "truetrue"},
        {"other text as source", site + "table.csv", "document.querySelector('code').textContent", "a,b1,2"},
        {"a stored form answer", site + "form??q=1", "document.getElementById('t').textContent", "the answer to q"},
        {"an empty stored file fails", site + "empty.html", "''", std::nullopt},
    };
    for (const Case& c : cases) {
        // Labels any failure inside the loop with the case's name.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Read(c.address, c.script), c.expected);
    }
}

TEST_F(StoredKinds, AKnownFileWhoseCopyIsMissingIsFetchedFirst) {
    const std::string site = "http://site.test/";
    const uint32_t page = Doc(site + "pics.html", "text/html", {"<img src=\"missing.gif\">"});
    // With no contents given, the file is attached to the page but has no copy to read.
    const uint32_t file = Attached(page, site + "missing.gif", "image/gif", nullptr);
    // Positioned on the new record; it is used both to set the schedule and later to read it
    // again.
    store::TElement f(store_, store::TableId::kImg);
    f.SetRecNo(file);
    const double now = Now();
    // A next-verify time already past, committed so that the handler reading the store sees it.
    f.SetNextVerify(now - 1);
    f.table().Commit();
    // Only the load matters here; the number of images is not checked.
    ASSERT_TRUE(Read(site + "pics.html", "document.images.length").has_value());
    // Polls for up to 10 seconds, repositioning on the record each time so that its current values
    // are read. The wait ends only when reading the page has changed the file's next-verify time
    // to below that bound.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return f.SetRecNo(file) && f.GetNextVerify() < store::kAsSoonAsPossible - now + 1; }, 10000));
    EXPECT_TRUE(f.GetParChged());  // due even when it is fetched only with its page
}

TEST_F(StoredKinds, ScriptsReadTheirOwnSiteOnly) {
    // The script sets the title only once all three fetches have settled, so a title other than
    // "waiting" means every result is in.
    const uint32_t page = Doc("http://a.test/page.html", "text/html",
        {"<html><head><title>waiting</title></head><body><img src=\"http://b.test/pic.png\"><script>"
         "var r = {};"
         "function done(k, v) { r[k] = v; if (Object.keys(r).length == 3)"
         "  document.title = 'own:' + r.own + ';cross:' + r.cross + ';nocors:' + r.nocors; }"
         "fetch('http://a.test/own.txt').then(x => x.text()).then(t => done('own', t.indexOf('own words') >= 0 ? 'ok' : t),"
         "  e => done('own', 'refused'));"
         "fetch('http://b.test/secret.html').then(x => x.text()).then(t => done('cross', 'read'),"
         "  e => done('cross', 'refused'));"
         "fetch('http://b.test/secret.html', {mode: 'no-cors'}).then(x => done('nocors', x.type),"
         "  e => done('nocors', 'refused'));"
         "</script></body></html>"});
    Doc("http://a.test/own.txt", "text/plain", {"own words"});
    Doc("http://b.test/secret.html", "text/html", {"<p>logged-in secret</p>"});
    // A 2 by 1 PNG is stored as the local copy of a picture from the other site. Its natural width
    // of 2 is what the last check waits for.
    const QByteArray png = quillop::testing::Png(2, 1, Qt::red);
    const uint32_t picture = Attached(page, "http://b.test/pic.png", "image/png", nullptr);
    store::TElement f(store_, store::TableId::kImg);
    f.SetRecNo(picture);
    serving::Put(f.LocalFileName(), png.toStdString());
    Reader reader(lookup_);
    ASSERT_TRUE(reader.Load("http://a.test/page.html"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return reader.Run("document.title") != "waiting"; }, 20000));
    // The page's own site is read. The other site is refused both with CORS and in no-cors mode,
    // where a browser would otherwise give an opaque response.
    EXPECT_EQ(reader.Run("document.title"), "own:ok;cross:refused;nocors:refused");
    // Another site's picture still shows.
    ASSERT_TRUE(QTest::qWaitFor([&] { return reader.Run("String(document.images[0].naturalWidth)") == "2"; }, 10000));
}

TEST_F(StoredKinds, NothingOfAStoredPageReachesTheNetwork) {
    // Listeners on another loopback address, as a server elsewhere.
    QTcpServer tcp;
    // The port is left to the system. Anything that reaches this address and port can only have
    // come from the page.
    ASSERT_TRUE(tcp.listen(QHostAddress("127.0.0.2")));
    int connections = 0;
    QObject::connect(&tcp, &QTcpServer::newConnection, [&] {
        // Drains every pending connection, counting each one and scheduling its socket for
        // deletion.
        while (QTcpSocket* s = tcp.nextPendingConnection()) {
            ++connections;
            s->deleteLater();
        }
    });
    QUdpSocket udp;
    // Port 0 lets the system pick a free port, which is read back below to build the page's
    // addresses.
    ASSERT_TRUE(udp.bind(QHostAddress("127.0.0.2"), 0));
    int datagrams = 0;
    QObject::connect(&udp, &QUdpSocket::readyRead, [&] {
        while (udp.hasPendingDatagrams()) {
            udp.receiveDatagram();
            ++datagrams;
        }
    });
    const std::string tcp_at = "127.0.0.2:" + std::to_string(tcp.serverPort());
    const std::string udp_at = "127.0.0.2:" + std::to_string(udp.localPort());
    // The page tries plain and TLS WebSockets, then a peer connection with STUN over UDP and TURN
    // over TCP. It repeats the TURN attempt from an appended iframe, an iframe made from HTML text
    // and an iframe nested in the first, then loads an image with a gopher address. Each attempt
    // notes whether it threw, and the title is set to that list.
    Doc("http://a.test/live.html", "text/html",
        {"<html><head><title>waiting</title></head><body><script>"
         "var steps = [];"
         "try { new WebSocket('ws://" + tcp_at + "/'); steps.push('ws'); } catch (e) { steps.push('ws refused'); }"
         "try { new WebSocket('wss://" + tcp_at + "/'); steps.push('wss'); } catch (e) { steps.push('wss refused'); }"
         "try {"
         "  var pc = new RTCPeerConnection({iceServers: [{urls: 'stun:" + udp_at + "'},"
         "                                              {urls: 'turn:" + tcp_at + "?transport=tcp',"
         "                                               username: 'u', credential: 'p'}]});"
         "  pc.createDataChannel('x');"
         "  pc.createOffer().then(o => pc.setLocalDescription(o));"
         "  steps.push('rtc');"
         "} catch (e) { steps.push('rtc refused'); }"
         "for (const make of [() => { const f = document.createElement('iframe'); document.body.appendChild(f); },"
         "                    () => { document.body.insertAdjacentHTML('beforeend', '<iframe></iframe>'); },"
         "                    () => { const d = frames[0].document; d.body.appendChild(d.createElement('iframe'));"
         "                            return frames[0].frames[0]; }]) {"
         "  try {"
         "    const W = make() || frames[frames.length - 1];"
         "    const pc = new W.RTCPeerConnection({iceServers: [{urls: 'turn:" + tcp_at + "?transport=tcp',"
         "                                                      username: 'u', credential: 'p'}]});"
         "    pc.createDataChannel('y');"
         "    pc.createOffer().then(o => pc.setLocalDescription(o));"
         "    steps.push('frame rtc');"
         "  } catch (e) { steps.push('frame rtc refused'); }"
         "}"
         "new Image().src = 'gopher://" + tcp_at + "/';"
         "document.title = steps.join(',');"
         "</script></body></html>"});
    Reader reader(lookup_);
    ASSERT_TRUE(reader.Load("http://a.test/live.html"));
    // A changed title means the script has run to its end. Its value is not checked, only the
    // listeners' counts.
    ASSERT_TRUE(QTest::qWaitFor([&] { return reader.Run("document.title") != "waiting"; }, 20000));
    // Whatever the page tried, give it time to get through; nothing does.
    QTest::qWait(3000);
    EXPECT_EQ(connections, 0);
    EXPECT_EQ(datagrams, 0);
}

}  // namespace
}  // namespace quillop::viewing
