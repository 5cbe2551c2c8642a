/*
 * Decides from the settings file's size whether the program still needs its first-run setup, and
 * writes the connection assistant's answers into the general settings.
 */
#include "options/connection_setup.h"

#include <filesystem>
#include <system_error>

namespace quillop::options {

using store::TOptGene;

bool IsFirstRun(const std::string& settings_path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(settings_path, ec);
    // Any size error, such as a missing file, counts as a first run, and so does a file of 135
    // bytes or fewer.
    return ec || size <= 135;
}

void ConnectionSetup::ToSettings(TOptGene& o) const {
    o.ConnectEntry.clear();
    o.ConnectByModem = modem;
    if (modem) {
        o.NbMaxDownLoads = 20;
    } else {
        o.NbMaxDownLoads = 5;
        o.DownLoadOnRun = true;
    }
    o.UseProxy = use_proxy;
}

}  // namespace quillop::options
