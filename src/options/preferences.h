// The model of the preferences dialog: the general settings in the units
// the dialog shows them in (minutes, hours, days), their ranges, and the
// rules of its buttons. `FromSettings` fills it, `ToSettings` writes it
// back; the dialog (options/ui) shows it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "store/settings.h"

namespace quillop::store {
class IniFile;
}  // namespace quillop::store

namespace quillop::options {

struct Preferences {
    // Connection.
    bool modem = false;            // ConnectByModem (no dial-up layer on Linux)
    bool show_progress = false;    // ShowDownLoadProgress
    int simultaneous = 20;         // NbMaxDownLoads, 1..50
    bool use_proxy = false;        // UseProxy
    bool use_app = true;           // UseAPP
    bool hang_up_not_before = false;
    int hang_up_not_before_minutes = 0;  // DoNotHangUpBefore in minutes
    bool hang_up_after = false;
    int hang_up_after_minutes = 0;       // HangUpAfter in minutes
    // Highlighting.
    int64_t background = 0x66FFFF, text_colour = 0;
    int characters = 20;           // NbCharToCompare, 10..999
    // Server.
    int listen_port = 0;           // 0..65535
    std::string listen_address = "127.0.0.1";  // blank-separated
    std::string listen_allow;      // blank-separated CIDR ranges
    bool highlight_external = true;  // CompareForExternal
    // Miscellaneous.
    int read_time = 1;             // seconds, 0..60
    bool tray_icon = true;
    std::string browser, editor, alarm_sound;
    // Advanced.
    bool img_auto = true;
    double default_delay_hours = 1;  // DelayBetweenDownloads in hours
    double verify_at_least_days = 30;
    bool compare_text_only = true;
    bool keep_main = false, keep_img = false, keep_sent = false;
    bool hide = false;

    static Preferences FromSettings(const store::TOptGene& o);
    // Ranges applied, units converted back.
    void ToSettings(store::TOptGene& o) const;

    // Numbers typed in the boxes, brought into their ranges.
    static int SimultaneousInRange(int n);
    static int CharactersInRange(int n);
    // "Default" of the Highlighting page.
    void DefaultHighlighting();
    // A change of connection kind once the dialog is loaded: the modem
    // takes 20 downloads at once, cable 5.
    void ChooseConnection(bool modem_kind);
    // Whether the external proxy is opened to other hosts than this one:
    // the dialog asks for confirmation first.
    bool ListensBeyondLoopback() const;
};

// "Demand all confirmations": the section [Confirmations] is erased, so
// every question switched off is asked again.
void DemandAllConfirmations(store::IniFile& settings);

// The next hop of the external proxy: "host:port" of the HTTP proxy when
// one is used and complete, else empty.
std::string NextHopProxy(const store::TOptGene& o);

// The listen port typed in the preferences, checked as the user leaves its
// box. A port other than `current` (the one the program answers on) that
// another program holds is in use: `port` becomes the next one. The port of
// the proxy that leads to the internet cannot be ours as well: `port`
// becomes 0 (no server). `free` tells whether a port can be listened on.
enum class PortVerdict { kOk, kInUse, kSameAsProxy };
PortVerdict CheckListenPort(int& port, int current, const store::TOptGene& o, const std::function<bool(int)>& free);
// Whether a server can listen on `port` of this machine now.
bool PortIsFree(int port);

}  // namespace quillop::options
