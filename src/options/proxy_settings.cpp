#include "options/proxy_settings.h"

#include <algorithm>

#include "base/text.h"
#include "store/secrets.h"

namespace quillop::options {

using store::kFtpProxyPassKey;
using store::kHttpProxyPassKey;
using store::kSocksProxyPassKey;

using store::Passwords;
using store::TOptGene;

namespace {

// "scheme://user:password@host:port/" as the environment writes a proxy.
ProxyServer FromUrl(std::string text, const char* default_port) {
    ProxyServer s;
    const size_t scheme = text.find("://");
    if (scheme != std::string::npos) text.erase(0, scheme + 3);
    const size_t slash = text.find('/');
    if (slash != std::string::npos) text.resize(slash);
    const size_t at = text.rfind('@');
    if (at != std::string::npos) {
        const std::string user = text.substr(0, at);
        const size_t colon = user.find(':');
        s.login = user.substr(0, colon);
        if (colon != std::string::npos) s.password = user.substr(colon + 1);
        text.erase(0, at + 1);
    }
    const size_t colon = text.rfind(':');
    if (colon != std::string::npos && text.find(']') == std::string::npos) {
        s.address = text.substr(0, colon);
        s.port = text.substr(colon + 1);
    } else {
        s.address = text;
    }
    bool ok = false;
    ParseNumber(s.port, &ok);
    if (s.port.empty() || !ok) s.port = default_port;
    return s;
}

}  // namespace

ProxyForm ProxyForm::FromSettings(const TOptGene& o, const Passwords* passwords) {
    ProxyForm f;
    auto secret = [passwords](const char* key) { return passwords ? passwords->Get(key) : std::string(); };
    f.http = {o.HttpProxy, o.HttpProxyPort.empty() ? "8080" : o.HttpProxyPort, o.HttpProxyUser, secret(kHttpProxyPassKey)};
    f.ftp = {o.FtpProxy, o.FtpProxyPort, o.FtpProxyUser, secret(kFtpProxyPassKey)};
    f.socks = {o.SocksProxy, o.SocksProxyPort.empty() ? "1080" : o.SocksProxyPort, o.SocksProxyUser,
               secret(kSocksProxyPassKey)};
    f.same_for_ftp = f.ftp.address.empty() || f.ftp == f.http;
    f.use_list = StartsWith(o.WithoutProxy, "+");
    f.list = f.use_list ? o.WithoutProxy.substr(1) : o.WithoutProxy;
    return f;
}

void ProxyForm::ToSettings(TOptGene& o, Passwords* passwords) const {
    o.HttpProxy = http.address;
    o.HttpProxyPort = http.port;
    o.HttpProxyUser = http.login;
    const ProxyServer& f = same_for_ftp ? http : ftp;
    o.FtpProxy = f.address;
    o.FtpProxyPort = f.port;
    o.FtpProxyUser = f.login;
    o.SocksProxy = socks.address;
    o.SocksProxyPort = socks.port;
    o.SocksProxyUser = socks.login;
    o.WithoutProxy = (use_list ? "+" : "") + list;
    if (passwords != nullptr) {
        passwords->Set(kHttpProxyPassKey, http.password);
        passwords->Set(kFtpProxyPassKey, f.password);
        passwords->Set(kSocksProxyPassKey, socks.password);
    }
}

void ProxyForm::HttpChanged() {
    if (same_for_ftp) ftp = http;
}

void ProxyForm::ListChanged() {
    if (Trim(list).empty()) use_list = false;
}

bool AcceptPort(std::string& port, int64_t listen_port) {
    bool ok = false;
    const double n = ParseNumber(port, &ok);
    if (ok && listen_port > 0 && static_cast<int64_t>(n) == listen_port) {
        port = "0";
        return false;
    }
    return true;
}

DetectedProxy DetectSystemProxy(const std::function<std::string(const char*)>& env) {
    auto get = [&env](const char* lower, const char* upper) {
        std::string v = env(lower);
        return v.empty() ? env(upper) : v;
    };
    DetectedProxy d;
    const std::string http = get("http_proxy", "HTTP_PROXY");
    const std::string ftp = get("ftp_proxy", "FTP_PROXY");
    const std::string all = get("all_proxy", "ALL_PROXY");
    if (!http.empty()) d.form.http = FromUrl(http, "8080");
    if (!ftp.empty()) {
        d.form.ftp = FromUrl(ftp, "8080");
        d.form.same_for_ftp = d.form.ftp == d.form.http;
    } else {
        d.form.ftp = d.form.http;
    }
    if (StartsWith(Lower(all), "socks")) d.form.socks = FromUrl(all, "1080");
    // The addresses that go without the proxy.
    std::string list = get("no_proxy", "NO_PROXY");
    std::replace(list.begin(), list.end(), ',', ';');
    d.form.list = list;
    d.form.use_list = false;
    d.in_use = !d.form.http.address.empty() || !d.form.socks.address.empty();
    return d;
}

}  // namespace quillop::options
