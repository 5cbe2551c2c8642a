// The model of the proxy dialog: the HTTP, FTP and SOCKS proxies (address,
// port, login, password), "Use the same proxy server for the Http and Ftp
// protocols", and the list of addresses that use or skip the proxy. The
// passwords go to the keyring (Passwords), never to the settings file.
//
// The system's proxy on Linux is the one the environment names
// (http_proxy, ftp_proxy, all_proxy, no_proxy, in either case).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "store/settings.h"

namespace quillop::store {
class Passwords;
}  // namespace quillop::store

namespace quillop::options {

struct ProxyServer {
    std::string address, port, login, password;
    bool operator==(const ProxyServer&) const = default;
};

struct ProxyForm {
    ProxyServer http{"", "8080", "", ""}, ftp, socks{"", "1080", "", ""};
    bool same_for_ftp = true;
    bool use_list = false;  // "Use" the proxy for the listed addresses, else "Don't use"
    std::string list;       // separated by ";"

    static ProxyForm FromSettings(const store::TOptGene& o, const store::Passwords* passwords);
    // The fields, WithoutProxy ("+" for "Use") and, through `passwords`,
    // the three passwords.
    void ToSettings(store::TOptGene& o, store::Passwords* passwords) const;

    // After a change of the HTTP fields: the FTP ones follow while the
    // same server serves both.
    void HttpChanged();
    bool http_enabled() const { return socks.address.empty(); }
    bool ftp_enabled() const { return socks.address.empty() && !same_for_ftp; }
    bool socks_details_enabled() const { return !socks.address.empty(); }
    bool any_address() const { return !http.address.empty() || !ftp.address.empty() || !socks.address.empty(); }
    // An emptied list means "Don't use".
    void ListChanged();
};

// A port the program itself listens on cannot lead to the internet: it
// becomes "0" and the answer is false (the user is told).
bool AcceptPort(std::string& port, int64_t listen_port);

struct DetectedProxy {
    bool in_use = false;
    ProxyForm form;
};
// The proxy the environment names; `env` reads a variable (empty when
// unset).
DetectedProxy DetectSystemProxy(const std::function<std::string(const char*)>& env);

}  // namespace quillop::options
