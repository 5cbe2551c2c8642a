// What every quillop-cli command shares: the global options, opening the
// store through the application's start-up sequence and closing it in
// order (also on Ctrl+C), questions on the terminal, progress on standard
// error, and the one-line errors.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "application/application.h"
#include "application/element_actions.h"
#include "base/status.h"
#include "base/translate.h"
#include "store/secrets.h"

namespace quillop::app {

// Exit statuses: 0 done, 1 the work found problems or did nothing, 2 bad
// input (nothing changed), 130 interrupted.
constexpr int kOk = 0, kProblems = 1, kBadInput = 2, kInterrupted = 130;

struct GlobalOptions {
    std::string data_dir;  // --data; empty: $QUILLOP_DATA or the usual place
    int answer = 0;        // --yes: 1, --no: -1, else ask
};

// The streams and settings of one run of the program.
struct Context {
    GlobalOptions global;
    std::ostream& out;
    std::ostream& err;
    store::SecretStore* secrets = nullptr;  // not owned; null: no keyring
};

// "quillop-cli: TEXT" on standard error; answers `status`.
int Say(Context& c, const std::string& text, int status);
inline int Fail(Context& c, const Status& s, int status = kBadInput) { return Say(c, s.message(), status); }

// The data folder the options name; an error when none can be used.
Result<std::string> DataFolder(const GlobalOptions& o);

// Runs `body` on the open store: the start-up sequence, the first idle
// pass, `body`, the closing sequence. A folder without a store is refused
// (status 2) unless `create` (init). SIGINT, SIGTERM and SIGHUP during the
// command close the store in order and then take effect.
int WithStore(Context& c, const std::function<int(application::Application&)>& body, bool create = false);

// Whether SIGINT, SIGTERM or SIGHUP came since the store was opened.
bool Interrupted();

// The elements named by `ids` (numbers or paths), or the first bad one's
// error.
Result<application::Target> Elements(store::Store& st, const std::vector<std::string>& ids);
// An optional element option: `recno` becomes the element `id` names
// (below `below`, as ResolveElement); an empty `id` leaves it as it is.
Status ResolveIfGiven(store::Store& st, const std::string& id, uint32_t* recno, uint32_t below = 0);

// The whole of a file, or of standard input for "-"; pipes and special
// files are read to their end.
bool ReadInput(const std::string& path, std::string* text);

// `text` to `path`, or to the output when `path` is empty.
int WriteOut(Context& c, const std::string& text, const std::string& path);

// A name or an address as the command line shows it: password masked,
// control characters escaped.
std::string Shown(std::string_view text);

// Whether standard error is a terminal (progress is shown there only), and
// whether standard output is one (results are flushed line by line there).
bool ErrIsTerminal();
bool OutIsTerminal();

// `text` followed by spaces up to `width` characters (UTF-8), for a column
// of translated words.
std::string Padded(const std::string& text, size_t width);

}  // namespace quillop::app
