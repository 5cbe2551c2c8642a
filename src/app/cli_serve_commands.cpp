// quillop-cli serve: the store served to browsers through the external
// proxy until Ctrl+C; quillop-cli open: where a browser reads an element.
#include <QEventLoop>
#include <QTimer>
#include <memory>

#include "app/cli_commands.h"
#include "application/downloads.h"
#include "store/address_codec.h"
#include "store/element.h"
#include "store/element_commands.h"
#include "serving/capture_proxies.h"

namespace quillop::app {

using application::Application;

using application::Downloads;
using store::RequestAddress;
using store::TOptGene;

namespace {

// Implements serve and open. Serve overrides up to four listen options in the store's options,
// starts the external capture proxy, prints the address to give browsers, then waits in an event
// loop that a 100 ms timer ends on Ctrl+C. It then stops the proxy and puts those options back.
// open prints the request address of an element and the proxy address a browser should use.
// ProxyAddress turns a listen setting into that URL, with wildcard hosts mapped to loopback and
// IPv6 hosts in brackets.
constexpr int kDefaultPort = 8080;

struct ServeArgs {
    int port = 0;
    std::vector<std::string> listen, allow;
    bool offline = false, no_highlight = false, log = false;
};

// The parts are joined with single spaces; an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& p : parts) text += (text.empty() ? "" : " ") + p;
    return text;
}

// The proxy address a browser is given: the first listen address (the
// loopback one when the proxy listens everywhere).
std::string ProxyAddress(const std::string& listen, int64_t port) {
    auto addresses = serving::ParseListenAddresses(listen);
    std::string host = addresses.ok() ? addresses->front().toString().toStdString() : "127.0.0.1";
    if (host == "0.0.0.0") host = "127.0.0.1";
    if (host == "::") host = "::1";
    if (host.find(':') != std::string::npos) host = "[" + host + "]";
    return "http://" + host + ":" + std::to_string(port);
}

int Serve(Context& c, const ServeArgs& args) {
    return WithStore(c, [&](Application& app) {
        store::Store& st = app.store();
        TOptGene& o = st.options();
        // The command's own choices are not kept in the settings.
        const TOptGene saved = o;
        if (args.port > 0) o.ListenPort = args.port;
        // Without --port and with no positive stored port, 8080 is used.
        if (o.ListenPort <= 0) o.ListenPort = kDefaultPort;
        if (!args.listen.empty()) o.ListenAddress = Joined(args.listen);
        if (!args.allow.empty()) o.ListenAllow = Joined(args.allow);
        if (args.no_highlight) o.CompareForExternal = false;
        auto restore = [&] {
            o.ListenPort = saved.ListenPort;
            o.ListenAddress = saved.ListenAddress;
            o.ListenAllow = saved.ListenAllow;
            o.CompareForExternal = saved.CompareForExternal;
        };

        Downloads& downloads = app.downloads();
        viewing::StoredLookup lookup(st);
        serving::CaptureProxies proxies(lookup, downloads.loop(), [&] {
            // The proxy may go to the network only when --offline is absent and the connection is
            // up; the check is made on each call.
            return !args.offline && downloads.control().IsConnectionUp();
        });
        // Request logging is on with --log, and also whenever standard error is a terminal.
        if (args.log || ErrIsTerminal()) {
            proxies.on_log = [&c](const std::string& line) { c.err << line << std::endl; };
        }
        auto port = proxies.StartExternal();
        if (!port.ok()) {
            restore();
            // The options are restored before returning. A bad-setting error gives kBadInput; any
            // other start failure gives kProblems.
            return Fail(c, port.status(), port.status().code() == serving::kErrBadSetting ? kBadInput : kProblems);
        }
        const std::string banner =
            args.offline
                ? translate("Cli", "Serving the store as an HTTP proxy on %1 (offline); Ctrl+C ends.")
                : translate("Cli", "Serving the store as an HTTP proxy on %1; Ctrl+C ends.");
        // The printed address comes from the overridden listen address and the port StartExternal
        // actually bound, which may differ from the port asked for.
        c.out << Text(banner, ProxyAddress(o.ListenAddress, *port)) << std::endl;
        QEventLoop wait;
        QTimer interrupt;
        QObject::connect(&interrupt, &QTimer::timeout, &wait, [&wait] {
            if (Interrupted()) wait.quit();
        });
        interrupt.start(100);
        wait.exec();
        proxies.Stop();
        restore();
        // Ctrl+C is the only way out of the wait, so a run that started always ends with
        // kInterrupted.
        return kInterrupted;
    });
}

}  // namespace

void AddServeCommands(CLI::App& app, Commands& cmds) {
    Context& c = cmds.context;
    auto args = std::make_shared<ServeArgs>();
    auto* serve = app.add_subcommand(
        "serve", translate("Cli", "Serve the store to browsers as an HTTP proxy until Ctrl+C"));
    serve
        ->add_option(
            "--port", args->port,
            Text(translate("Cli", "The first port tried (then the next four); default %1 or %2"),
                 "ListenPort", kDefaultPort))
        ->check(CLI::Range(1, 65535))
        ->type_name("N");
    serve
        ->add_option("--listen", args->listen,
                     Text(translate("Cli", "Addresses to listen on (default %1, %2)"),
                          "ListenAddress", "127.0.0.1"))
        ->type_name("ADDR");
    serve
        ->add_option(
            "--allow", args->allow,
            Text(translate("Cli", "Client networks answered besides this machine (default %1)"),
                 "ListenAllow"))
        ->type_name("CIDR");
    serve->add_flag(
        "--offline", args->offline,
        translate("Cli", "Never go to the network: what is not stored is not available"));
    serve->add_flag("--no-highlight", args->no_highlight,
                    translate("Cli", "Serve pages without their changes highlighted"));
    serve->add_flag(
        "--log", args->log,
        translate("Cli", "One line per request on standard error (always on a terminal)"));
    serve->callback([&cmds, &c, args] { cmds.action = [&c, args] { return Serve(c, *args); }; });

    auto id = std::make_shared<std::string>();
    auto* open = app.add_subcommand(
        "open",
        translate("Cli", "The address under which a browser reads an element through serve"));
    open->add_option("ID", *id, translate("Cli", "The element"))->required();
    open->callback([&cmds, &c, id] {
        cmds.action = [&c, id] {
            return WithStore(c, [&](Application& a) {
                auto r = store::ResolveElement(a.store(), *id);
                if (!r.ok()) return Fail(c, r.status());
                store::TElement e(a.store(), store::TableId::kMain);
                // The record comes from ResolveElement, whose failure has already returned above.
                e.SetRecNo(*r);
                const std::string address = e.GetURL();
                if (address.empty())
                    return Say(c, translate("Cli", "this element has no address to open"),
                               kBadInput);
                const TOptGene& o = a.store().options();
                // Read by scripts: "proxy" stays as it is.
                c.out << RequestAddress(address) << "\n"
                      << "proxy " << ProxyAddress(o.ListenAddress, o.ListenPort > 0 ? o.ListenPort : kDefaultPort)
                      << "\n";
                return kOk;
            });
        };
    });
}

}  // namespace quillop::app
