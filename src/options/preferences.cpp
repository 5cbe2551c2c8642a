#include "options/preferences.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include <QString>
#include <QTcpServer>

#include "base/text.h"
#include "store/ini_file.h"

namespace quillop::options {

using store::IniFile;
using store::TOptGene;

namespace {

int Minutes(double days) { return static_cast<int>(std::lround(days * 1440)); }

bool IsLoopback(const std::string& address) {
    return address == "127.0.0.1" || address == "::1" || address == "localhost" || StartsWith(address, "127.");
}

}  // namespace

Preferences Preferences::FromSettings(const TOptGene& o) {
    Preferences p;
    p.modem = o.ConnectByModem;
    p.show_progress = o.ShowDownLoadProgress;
    p.simultaneous = SimultaneousInRange(static_cast<int>(o.NbMaxDownLoads));
    p.use_proxy = o.UseProxy;
    p.use_app = o.UseAPP;
    p.hang_up_not_before = o.DoNotHangUpBefore > 0;
    p.hang_up_not_before_minutes = Minutes(o.DoNotHangUpBefore);
    p.hang_up_after = o.HangUpAfter > 0;
    p.hang_up_after_minutes = Minutes(o.HangUpAfter);
    p.background = o.HighLightColorBack;
    p.text_colour = o.HighLightColorFont;
    p.characters = CharactersInRange(static_cast<int>(o.NbCharToCompare));
    p.listen_port = static_cast<int>(std::clamp<int64_t>(o.ListenPort, 0, 65535));
    p.listen_address = o.ListenAddress;
    p.listen_allow = o.ListenAllow;
    p.highlight_external = o.CompareForExternal;
    p.read_time = static_cast<int>(std::clamp<int64_t>(o.ReadTime, 0, 60));
    p.tray_icon = o.AsTrayIcon;
    p.browser = o.ExternalBrowser;
    p.editor = o.ExternalEditor;
    p.alarm_sound = o.AlarmSound;
    p.img_auto = o.ImgAuto;
    p.default_delay_hours = o.DelayBetweenDownloads * 24;
    p.verify_at_least_days = o.VerifyAtLeast;
    p.compare_text_only = o.CompareTextOnly;
    p.keep_main = o.KeepCommForMain;
    p.keep_img = o.KeepCommForImg;
    p.keep_sent = o.KeepCommSent;
    p.hide = o.HideQuillop;
    return p;
}

void Preferences::ToSettings(TOptGene& o) const {
    o.ConnectByModem = modem;
    o.ShowDownLoadProgress = show_progress;
    o.NbMaxDownLoads = SimultaneousInRange(simultaneous);
    o.UseProxy = use_proxy;
    o.UseAPP = use_app;
    o.DoNotHangUpBefore = hang_up_not_before ? std::max(0, hang_up_not_before_minutes) / 1440.0 : 0;
    o.HangUpAfter = hang_up_after ? std::max(0, hang_up_after_minutes) / 1440.0 : 0;
    o.HighLightColorBack = background;
    o.HighLightColorFont = text_colour;
    o.NbCharToCompare = CharactersInRange(characters);
    o.ListenPort = std::clamp(listen_port, 0, 65535);
    o.ListenAddress = listen_address.empty() ? "127.0.0.1" : listen_address;
    o.ListenAllow = listen_allow;
    o.CompareForExternal = highlight_external;
    o.ReadTime = std::clamp(read_time, 0, 60);
    o.AsTrayIcon = tray_icon;
    o.ExternalBrowser = browser;
    o.ExternalEditor = editor;
    o.AlarmSound = alarm_sound;
    o.ImgAuto = img_auto;
    if (default_delay_hours > 0) o.DelayBetweenDownloads = default_delay_hours / 24;
    if (verify_at_least_days >= 1) o.VerifyAtLeast = verify_at_least_days;
    o.CompareTextOnly = compare_text_only;
    o.KeepCommForMain = keep_main;
    o.KeepCommForImg = keep_img;
    // Outgoing communication is kept only along with one of the others.
    o.KeepCommSent = keep_sent && (keep_main || keep_img);
    o.HideQuillop = hide;
}

int Preferences::SimultaneousInRange(int n) { return std::clamp(n, 1, 50); }
int Preferences::CharactersInRange(int n) { return std::clamp(n, 10, 999); }

void Preferences::DefaultHighlighting() {
    background = 0x66FFFF;
    text_colour = 0;
    characters = 20;
}

void Preferences::ChooseConnection(bool modem_kind) {
    if (modem_kind == modem) return;
    modem = modem_kind;
    simultaneous = modem_kind ? 20 : 5;
}

bool Preferences::ListensBeyondLoopback() const {
    std::istringstream in(listen_address);
    std::string address;
    while (in >> address) {
        if (!IsLoopback(address)) return true;
    }
    return false;
}

void DemandAllConfirmations(IniFile& settings) { settings.EraseSection("Confirmations"); }

std::string NextHopProxy(const TOptGene& o) {
    if (!o.UseProxy || o.HttpProxy.empty()) return {};
    bool ok = false;
    const double port = ParseNumber(o.HttpProxyPort, &ok);
    if (!ok || port == 0) return {};
    return o.HttpProxy + ":" + o.HttpProxyPort;
}

PortVerdict CheckListenPort(int& port, int current, const TOptGene& o, const std::function<bool(int)>& free) {
    if (port <= 0 || port == current) return PortVerdict::kOk;
    bool numeric = false;
    const int proxy_port = QString::fromStdString(o.HttpProxyPort).toInt(&numeric);
    if (o.UseProxy && !o.HttpProxy.empty() && numeric && proxy_port == port) {
        port = 0;
        return PortVerdict::kSameAsProxy;
    }
    if (!free(port)) {
        port = std::min(port + 1, 65535);
        return PortVerdict::kInUse;
    }
    return PortVerdict::kOk;
}

bool PortIsFree(int port) {
    if (port <= 0 || port > 65535) return false;
    QTcpServer probe;
    return probe.listen(QHostAddress::Any, static_cast<quint16>(port));
}

}  // namespace quillop::options
