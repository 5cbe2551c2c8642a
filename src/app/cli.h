// quillop-cli: subcommands over the engine, each a thin layer that tests
// call in-process too.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace quillop::cli {

// Runs one command line (without the program name) and answers the exit
// status: 0 success, 1 the work found problems, 2 bad input.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace quillop::cli
