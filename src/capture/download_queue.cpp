/*
 * Keeps a download queue ordered by next check date and chooses the next node to start from it.
 * InsertByNextVerify keeps that order, ScanExpression builds the store filter that finds due
 * elements, and NextCandidate walks the queue from a cursor kept by the caller between calls,
 * weighing each node against the servers of the running transfers.
 */
#include "capture/download_queue.h"

#include <algorithm>
#include <cstdio>

#include "base/text.h"
#include "store/url_resolve.h"

namespace quillop::capture {

namespace {

// Once more than this many startable nodes have been passed over for their server's load, the
// first startable node of the walk is returned anyway.
constexpr int kFallbackVisits = 50;
// FTP documents start only while fewer than this many run on the same server.
constexpr int kFtpPerServer = 3;

// The host part of a server text ("scheme://host").
std::string_view HostOf(std::string_view server) {
    // A text without "://" is taken whole as the host.
    const auto scheme = server.find("://");
    return scheme == std::string_view::npos ? server : server.substr(scheme + 3);
}

}  // namespace

std::string NextVerifyKey(double date) {
    char text[32];
    // Fixed width and six decimals, so keys of dates with the same number of integer digits
    // compare as text in date order; 45000.5 gives "45000.500000".
    std::snprintf(text, sizeof text, "%12.6f", date);
    return text;
}

bool IsFtpAddress(std::string_view address) { return EqualsNoCase(address.substr(0, 3), "ftp"); }

void InsertByNextVerify(DownloadQueue& list, QueueNode node) {
    if (list.empty() || list.back().next_verify <= node.next_verify) {
        list.push_back(std::move(node));  // the usual case: scans come in order
        return;
    }
    auto at = std::upper_bound(list.begin(), list.end(), node.next_verify,
                               [](double d, const QueueNode& n) { return d < n.next_verify; });
    list.insert(at, std::move(node));
}

std::string ScanExpression(bool attached, double now, const std::string& condition, double previous) {
    const std::string n = NextVerifyKey(now);
    const std::string f1 = "QKeyVal(\"NextVerify\") <= \"";
    std::string e = f1 + n +
                    (condition.find("Active = \"T\"") != std::string::npos ? "\" .AND. ("
                                                                             : "\" .AND. Active = \"T\" .AND. (") +
                    condition + ")";
    // A long agent condition is left to the checks of the queues.
    if (e.size() > 200) e = f1 + n + "\" .AND. Active = \"T\"";
    if (previous >= 0) {
        const std::string p = NextVerifyKey(previous);
        e += attached ? std::string(" .AND. QKeyVal(\"NextVerify\") > \"") + p + "\""
                      : std::string(" .AND. (QKeyVal(\"NextVerify\") > \"") + p + "\")";
    }
    return e;
}

QueueNode* NextCandidate(DownloadQueue& list, size_t& cursor, const ChoiceRules& rules,
                         const std::vector<RunningTransfer>& running, bool attached) {
    if (list.empty()) return nullptr;
    // A cursor on the last node or beyond restarts the walk at the front.
    if (cursor + 1 >= list.size()) cursor = 0;
    QueueNode* fallback = nullptr;
    int visited = 0;
    // With 20 simultaneous transfers, a document starts while at most 7 run on its server, an
    // attached file while at most 11 do.
    const int bound = attached ? rules.simultaneous / 2 + 1 : rules.simultaneous / 3 + 1;
    for (; cursor < list.size(); ++cursor) {
        QueueNode& node = list[cursor];
        if (node.in_progress() || node.retry_at_ms > rules.now_ms) continue;
        ++visited;
        // The queue is in NextVerify order, so when the first startable node is not overdue, none
        // behind it is.
        if (rules.only_urgent && node.next_verify > rules.now - kUrgentAge) return nullptr;
        if (!fallback) fallback = &node;
        // The server and FTP flag are worked out once per node and kept for later walks.
        if (node.server.empty()) {
            node.server = store::ServerOf(node.address);
            node.ftp = IsFtpAddress(node.address);
        }
        const std::string& server = node.server;
        int same = 0;
        for (const RunningTransfer& r : running) {
            // For attached files, running FTP transfers are not counted; an FTP one counts when
            // its host appears in the node's server, any other only on an exact match.
            if (r.ftp && attached) continue;
            if (r.ftp ? server.find(HostOf(r.server)) != std::string::npos : r.server == server) ++same;
        }
        if (!attached && node.ftp) {
            // Returns the node and moves the cursor past it, so the next call goes on from there.
            if (same < kFtpPerServer) return &list[cursor++];
            continue;
        }
        if (same <= bound) return &list[cursor++];
        if (visited > kFallbackVisits) {
            ++cursor;
            return fallback;
        }
    }
    return nullptr;
}

}  // namespace quillop::capture
