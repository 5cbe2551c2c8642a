// The download queues and the choice of the next transfer. A queue holds
// the elements due for a check in order of NextVerify; the choice walks it
// round and round from a cursor and passes over what runs, what waits for
// a retry and what would overload a server. Pure data and functions: the
// download manager owns the queues and the running transfers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace quillop::capture {

// Elements whose next check lies more than this many days in the past are
// urgent: "only urgent" sessions start nothing else.
constexpr double kUrgentAge = 100;

// One queued element. `recno` is positive for a document, the negated
// attached-file record otherwise.
struct QueueNode {
    int64_t recno = 0;
    double next_verify = 0;
    std::string address;
    std::string server;      // ServerOf(address), kept for the per-server bounds
    bool ftp = false;
    double started = 0;      // when its transfer started
    int64_t expected = 0;    // bytes, raised while data arrives
    int progress = -1;       // -1: not being transferred, else 0..100
    int failures = 0;        // failed transfers in this session
    int64_t retry_at_ms = 0; // monotonic milliseconds before which it waits
    bool withdrawn = false;  // the user took it out: it leaves when its transfer ends
    bool in_progress() const { return progress >= 0; }
};

// Elements waiting or being transferred, by NextVerify. A deque: the
// elements done leave from near its front, which a vector would pay for by
// moving every element behind them.
using DownloadQueue = std::deque<QueueNode>;

// Inserts `node` at its place by next_verify (after the nodes of the same
// date).
void InsertByNextVerify(DownloadQueue& list, QueueNode node);

// Whether an address is fetched over FTP (its scheme begins with "ftp").
bool IsFtpAddress(std::string_view address);

// What the choice of the next transfer needs of the running ones.
struct RunningTransfer {
    std::string server;  // scheme and host, no credentials
    bool ftp = false;
};

// How NextCandidate chooses: the total limit (the per-server bounds follow
// from it), only the elements overdue by kUrgentAge days, attached files
// after the documents.
struct ChoiceRules {
    int simultaneous = 20;
    bool only_urgent = false;
    bool attached_last = false;
    double now = 0;
    int64_t now_ms = 0;  // monotonic: nodes waiting for a retry are passed over
};

// A date as the NextVerify tag's key begins with it.
std::string NextVerifyKey(double date);

// The filter of a scan of the NextVerify order: elements due at `now`
// under the agent `condition`; with `previous` >= 0 only those that became
// due since then.
std::string ScanExpression(bool attached, double now, const std::string& condition, double previous);

// The node of `list` to start next, walking from `cursor` (moved on);
// nullptr when none may start. `attached` selects the rules of the
// attached-file list.
QueueNode* NextCandidate(DownloadQueue& list, size_t& cursor, const ChoiceRules& rules,
                         const std::vector<RunningTransfer>& running, bool attached);

}  // namespace quillop::capture
