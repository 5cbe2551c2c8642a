// quillop-cli: subcommands over the engine, in the style of git, parsed by
// CLI11; every command is a thin layer over an engine entry point.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "store/secrets.h"

namespace quillop::app {

// Runs one command line (without the program name) and answers the exit
// status: 0 success, 1 the work found problems or did nothing, 2 bad input,
// 130 interrupted. `secrets` (not owned, may be null) is the keyring.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
        store::SecretStore* secrets = nullptr);

}  // namespace quillop::app
