// The connection assistant of a first run: the kind of connection (a modem
// on a telephone line, or a permanent link) and whether a proxy is used,
// written to the settings as the program's starting values.
//
// There is no dial-up layer on Linux: the modem choice keeps the settings
// of a slow connection (20 downloads at once, no download on opening), and
// the system's own connection is used either way.
#pragma once

#include <string>

#include "options/proxy_settings.h"
#include "store/settings.h"

namespace quillop::options {

// A settings file that is missing or at most 135 bytes long means that the
// program has not been set up yet.
bool IsFirstRun(const std::string& settings_path);

struct ConnectionSetup {
    bool modem = false;
    bool use_proxy = false;

    // Writes the choice: ConnectEntry (empty: no dial-up entries here),
    // ConnectByModem, NbMaxDownLoads 20 with a modem, else 5 with
    // DownLoadOnRun, and UseProxy. The proxy's fields are the proxy
    // dialog's to write.
    void ToSettings(store::TOptGene& o) const;
};

}  // namespace quillop::options
