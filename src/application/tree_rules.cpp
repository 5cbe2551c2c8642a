/*
 * Turns stored elements into what the element lists display, and decides how the lists sort nodes
 * and accept drops. A negative record number means the IMG record of its absolute value, treated
 * as an attached document; otherwise the MAIN record is read and its kind is taken from it.
 * MakeNode fills a node's icon, overlay and column 1 text, going through ExtraText unless the type
 * column is chosen. SummaryHint builds the multi-line hover text, CompareNodes orders nodes with
 * folders kept first, and CanDrop checks a drag against the stored paths. When a record cannot be
 * selected, SummaryHint and ExtraText return empty text and MakeNode returns a node with only its
 * record number set.
 */
#include "application/tree_rules.h"

#include <QCollator>
#include <QString>

#include "store/agents.h"
#include "store/element.h"
#include "store/schedule.h"
#include "store/status_texts.h"
#include "store/store_paths.h"
#include "base/text.h"
#include "language/texts.h"
#include "base/translate.h"

namespace quillop::application {

using language::Msg;
using store::DateText;
using store::FrequencyText;
using store::NextCheckText;
using store::StatusText;

namespace {

std::string YesNo(bool b) { return Msg(b ? "@Oui" : "@Non"); }

// The overlay of an element, in the order of precedence.
int OverlayOf(store::TElement& e, store::ElementKind kind, int status) {
    // Only one overlay is kept, tested in this order: notes on a non-root MAIN element, inactive,
    // a failed document check, and an alarm (always or once) with a condition.
    const bool main = e.IsInMain();
    if (main && kind != store::ElementKind::kRoot && !e.GetUserNotes().empty()) {
        return NodeData::kNotesOverlay;
    }
    if (!e.GetActive()) return NodeData::kInactiveOverlay;
    const bool document =
        kind == store::ElementKind::kAddress || kind == store::ElementKind::kAttached;
    // A status of 0 gives no failure overlay; any other status outside 200–399 fails, for example
    // 404 or a negative one, while 301 does not.
    if (document && status != 0 && (status < 200 || status >= 400)) {
        return NodeData::kFailedOverlay;
    }
    if (main && (e.GetStatus(store::flag::kAlarmAlways) || e.GetStatus(store::flag::kAlarmOnce)) &&
        !e.GetAlarmSearch().empty()) {
        return NodeData::kConditionOverlay;
    }
    return NodeData::kNoOverlay;
}

bool IsExecutableType(const std::string& type) {
    static const char* const kTypes[] = {"application/x-msdownload", "application/exe",
                                         "application/x-executable", "application/x-msdos-program",
                                         "application/octetstream", "application/octet-stream"};
    // The match is exact and case-sensitive, so a type carrying parameters such as a charset does
    // not match.
    for (const char* t : kTypes) {
        if (type == t) return true;
    }
    return false;
}

}  // namespace

NodeData MakeNode(store::Store& st, int32_t recno, ExtraColumn extra) {
    NodeData n;
    n.recno = recno;
    const bool attached = recno < 0;
    store::TElement e(st, attached ? store::TableId::kImg : store::TableId::kMain);
    // The record number is negated back for IMG; when it cannot be selected, the node keeps its
    // defaults with only recno set.
    if (!e.SetRecNo(static_cast<uint32_t>(attached ? -recno : recno))) return n;
    n.name = e.GetName();
    const store::ElementKind kind = attached ? store::ElementKind::kAttached : e.GetKind();
    n.kind = kind;
    n.active = e.GetActive();
    // The root, agents and folders get only their icon; their document fields keep the defaults,
    // such as complete true and next_check 99999.
    switch (kind) {
        case store::ElementKind::kRoot: n.icon = NodeData::kRootIcon; break;
        case store::ElementKind::kAgent: n.icon = NodeData::kAgentIcon; break;
        case store::ElementKind::kFolder: n.icon = NodeData::kFolderIcon; break;
        default: {
            n.modified = e.GetLastModified();
            n.next_check = e.GetNextVerify();
            n.verified = e.GetLastVerified();
            n.size = e.GetSize();
            n.address = e.GetURL();
            n.status = e.GetStatusNumber();
            n.read = e.IsRead();
            n.complete = e.IsComplete();
            const std::string type = e.GetContentType();
            n.content_type = type;
            // The first test that holds chooses the icon: a folder-page type; then an incomplete
            // download (waiting for status 0 or 200, error otherwise, e.g. 404); then an HTML
            // frame; then an executable type; else the content type's icon.
            if (store::IsFolderPageType(type)) {
                n.icon = NodeData::kFtpFolderIcon;
            } else if (!n.complete) {
                n.icon = (n.status == 0 || n.status == 200) ? NodeData::kWaitingIcon
                                                            : NodeData::kErrorIcon;
            } else if (e.GetStatus(store::flag::kIsFrame) && e.IsHtml()) {
                n.icon = NodeData::kFrameIcon;
            } else if (IsExecutableType(type)) {
                n.icon = NodeData::kExecutableIcon;
            } else {
                n.icon = NodeData::kTypeIcon;
            }
        }
    }
    // For elements that are not documents, n.status stays 0, so they never get the failed overlay.
    n.overlay = OverlayOf(e, kind, n.status);
    // The type column is filled directly; any other choice reads the element again through
    // ExtraText, called without a cookie source, so received cookies show empty.
    n.extra = extra == ExtraColumn::kType
                  ? ((kind == store::ElementKind::kAgent || kind == store::ElementKind::kFolder)
                         ? Msg("@Folder")
                         : e.GetContentType())
                  : ExtraText(st, recno, extra);
    return n;
}

std::string SummaryHint(store::Store& st, int32_t recno, double now) {
    const bool attached = recno < 0;
    store::TElement e(st, attached ? store::TableId::kImg : store::TableId::kMain);
    if (!e.SetRecNo(static_cast<uint32_t>(attached ? -recno : recno))) return {};
    const store::ElementKind kind = attached ? store::ElementKind::kAttached : e.GetKind();
    std::vector<std::string> lines;
    if (kind == store::ElementKind::kAddress || kind == store::ElementKind::kAttached) {
        const double verified = e.GetLastVerified();
        // With a local copy, both dates are shown; without one, the last check appears only if one
        // has happened (verified above 0).
        if (st.fs().Exists(e.LocalFileName())) {
            lines.push_back(Msg("@ColModified") + " " + DateText(e.GetLastModified()));
            lines.push_back(Msg("@ColVerified") + " " + DateText(verified));
        } else if (verified > 0) {
            lines.push_back(Msg("@ColVerified") + " " + DateText(verified));
        }
        const double next = e.GetNextVerify();
        std::string check = Msg("@ColToVerify") + " ";
        // A next check at or before now reads as the lower-cased as-soon-as-possible message
        // instead of a date.
        check += next <= now ? Lower(Msg("@DesQuePossible")) : NextCheckText(next, now);
        // The only-if-read condition is added only for unread MAIN elements that carry that flag.
        if (!attached && !e.IsRead() && e.GetStatus(store::flag::kOnlyIfRead)) {
            check += ", " + Lower(Msg("@OnlyIfRead"));
        }
        if (!e.GetActive()) check += ", " + Msg("@OnlyIfActive");
        lines.push_back(check);
        const int status = e.GetStatusNumber();
        // Only failures get a status line, meaning 400 and above or negative; 0 and 2xx/3xx
        // statuses add nothing.
        if (status >= 400 || status < 0) lines.push_back(StatusText(status, true));
    }
    // IMG records carry no alarm condition or notes, so these lines are for MAIN only.
    if (!attached) {
        const std::string condition = e.GetAlarmSearch();
        if (!condition.empty()) lines.push_back(Msg("@AlarmIf") + " " + condition);
        const std::string notes = e.GetUserNotes();
        if (!notes.empty()) lines.push_back(notes);
    }
    std::string out;
    // Lines are joined with a newline between them and none at the end; with no lines, the result
    // is empty.
    for (const std::string& l : lines) {
        if (!out.empty()) out += '\n';
        out += l;
    }
    return out;
}

std::string ExtraColumnCaption(ExtraColumn choice) {
    switch (choice) {
        case ExtraColumn::kActive: return translate("Engine", "Active");
        case ExtraColumn::kAgent: return translate("Engine", "Agent");
        case ExtraColumn::kAlarm: return translate("Engine", "Alarm");
        case ExtraColumn::kOldVersions: return translate("Engine", "Old versions");
        case ExtraColumn::kComplete: return translate("Engine", "Complete");
        case ExtraColumn::kCookies: return translate("Engine", "Cookies (accept)");
        case ExtraColumn::kReceivedCookies: return translate("Engine", "Received cookies");
        case ExtraColumn::kPath: return translate("Engine", "Path");
        case ExtraColumn::kChildren: return translate("Engine", "Children");
        case ExtraColumn::kForms: return translate("Engine", "Forms");
        case ExtraColumn::kFrequency: return translate("Engine", "Frequency");
        case ExtraColumn::kImages: return translate("Engine", "Images");
        case ExtraColumn::kRead: return translate("Engine", "Read");
        case ExtraColumn::kNotes: return translate("Engine", "Notes");
        case ExtraColumn::kNew: return translate("Engine", "New");
        case ExtraColumn::kDepth: return translate("Engine", "Depth");
        case ExtraColumn::kServer: return translate("Engine", "Server");
        case ExtraColumn::kType: return translate("Engine", "Type");
        case ExtraColumn::kUsedBy: return translate("Engine", "Used by");
    }
    // Reached only for a value outside the enumerators.
    return "";
}

bool ExtraColumnOffered(ExtraColumn choice, bool attached_list, bool expert, bool kept_headers) {
    switch (choice) {
        case ExtraColumn::kAlarm:
        case ExtraColumn::kOldVersions:
        case ExtraColumn::kPath:
        case ExtraColumn::kChildren:
        case ExtraColumn::kForms:
        case ExtraColumn::kImages:
        case ExtraColumn::kRead:
        case ExtraColumn::kNotes:
        // These choices are hidden in the attached-files list and offered in the others.
        case ExtraColumn::kDepth: return !attached_list;
        case ExtraColumn::kUsedBy: return attached_list;
        case ExtraColumn::kActive:
        case ExtraColumn::kAgent: return expert;
        case ExtraColumn::kServer: return expert && kept_headers;
        // The remaining choices (complete, cookies, received cookies, frequency, new, type) are
        // offered in every list.
        default: return true;
    }
}

std::string ExtraText(store::Store& st, int32_t recno, ExtraColumn choice,
                      const std::function<std::string(const std::string&)>& cookies_for) {
    const bool attached = recno < 0;
    store::TElement e(st, attached ? store::TableId::kImg : store::TableId::kMain);
    if (!e.SetRecNo(static_cast<uint32_t>(attached ? -recno : recno))) return {};
    const store::ElementKind kind = attached ? store::ElementKind::kAttached : e.GetKind();
    const bool document =
        kind == store::ElementKind::kAddress || kind == store::ElementKind::kAttached;
    // A document counts as downloaded only when it is complete; the read and new columns stay
    // empty otherwise.
    const bool downloaded = document && e.IsComplete();
    switch (choice) {
        case ExtraColumn::kActive: return YesNo(e.GetActive());
        case ExtraColumn::kAgent: return st.agents().NameOfAgent(e.GetAgentPath());
        case ExtraColumn::kAlarm: {
            // The always flag wins over the once flag, and with neither the answer is no; for
            // MAIN, a condition is appended, giving the yes message, then ", if " and the
            // condition text.
            std::string text = e.GetStatus(store::flag::kAlarmAlways) ? Msg("@Oui")
                               : e.GetStatus(store::flag::kAlarmOnce) ? Msg("@Once")
                                                                      : Msg("@Non");
            if (!attached) {
                const std::string condition = e.GetAlarmSearch();
                if (!condition.empty()) text += ", if " + condition;
            }
            return text;
        }
        case ExtraColumn::kOldVersions: return std::to_string(e.GetVersions());
        case ExtraColumn::kComplete: return document ? YesNo(e.IsComplete()) : std::string();
        case ExtraColumn::kCookies: return YesNo(e.GetStatus(store::flag::kCookies));
        case ExtraColumn::kReceivedCookies:
            return document && cookies_for ? cookies_for(e.GetURL()) : std::string();
        case ExtraColumn::kPath: {
            if (attached) return {};
            std::string path = e.GetFolderPath();
            // A single trailing slash is trimmed, so "a/b/" shows as "a/b".
            if (!path.empty() && path.back() == '/') path.pop_back();
            return path;
        }
        case ExtraColumn::kChildren: return attached ? std::string() : YesNo(!e.GetChildsPath().empty());
        case ExtraColumn::kForms: {
            if (kind != store::ElementKind::kAddress) return {};
            const std::string url = e.GetURL();
            // This applies to addresses only: no question mark reads as no, a double question mark
            // is marked Post and a single one Get, so "p?x=1" gives the yes message plus " (Get)".
            if (url.find('?') == std::string::npos) return Msg("@Non");
            return Msg("@Oui") + (url.find("??") != std::string::npos ? " (Post)" : " (Get)");
        }
        case ExtraColumn::kFrequency:
            return FrequencyText(e.GetFrequency(), attached,
                                 attached ? e.GetOnlyIfPar() : e.GetStatus(store::flag::kOnlyIfRead));
        case ExtraColumn::kImages: return YesNo(e.GetDownLoadImages());
        case ExtraColumn::kRead: return downloaded ? YesNo(e.IsRead()) : std::string();
        case ExtraColumn::kNotes: {
            if (attached) return {};
            std::string notes = e.GetUserNotes();
            std::string out;
            // Carriage returns are dropped and each line feed becomes the separator literal, so
            // "a\r\nb" shows on one line as a, the separator, then b.
            for (size_t i = 0; i < notes.size(); ++i) {
                if (notes[i] == '\r') continue;
                if (notes[i] == '\n') {
                    out += " \xC2\xB6 ";
                } else {
                    out += notes[i];
                }
            }
            return out;
        }
        case ExtraColumn::kNew:
            // New means downloaded, a before-last-modified value of 0, and not yet read.
            return downloaded ? YesNo(e.GetBeforeLastModified() == 0 && !e.IsRead()) : std::string();
        case ExtraColumn::kDepth:
            return kind == store::ElementKind::kAddress ? std::to_string(e.GetLinkDepth())
                                                         : std::string();
        case ExtraColumn::kServer: {
            if (!document) return {};
            const std::string messages = e.GetMessages();
            const size_t at = messages.find("Server");
            // The value starts 8 bytes after "Server", skipping the word and the two characters
            // after it, and runs to the next "<br>" or to the end, so "Server: abc<br>" yields
            // "abc"; a match with fewer than 8 bytes left yields nothing.
            if (at == std::string::npos || at + 8 > messages.size()) return {};
            const size_t end = messages.find("<br>", at + 8);
            return messages.substr(at + 8, end == std::string::npos ? std::string::npos : end - at - 8);
        }
        case ExtraColumn::kType:
            return (kind == store::ElementKind::kAgent || kind == store::ElementKind::kFolder)
                       ? Msg("@Folder")
                       : e.GetContentType();
        case ExtraColumn::kUsedBy: return attached ? e.GetLocation() : std::string();
    }
    return {};
}

namespace {

int Sign(double x) { return x < 0 ? -1 : (x > 0 ? 1 : 0); }

int CompareText(const std::string& a, const std::string& b) {
    // The collator is built once, on first use, with the default locale and ignoring case; its
    // result is reduced to -1, 0 or 1.
    static const QCollator collator = [] {
        QCollator c;
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return Sign(collator.compare(QString::fromStdString(a), QString::fromStdString(b)));
}

}  // namespace

int CompareNodes(const NodeData& a, const NodeData& b, int column, bool ascending) {
    int result = 0;
    switch (column) {
        case 0: result = CompareText(a.name, b.name); break;
        // Column 1 text and the address are also lower-cased before collation.
        case 1: result = CompareText(Lower(a.extra), Lower(b.extra)); break;
        // Dates and size subtract a from b so the newest or largest come first in ascending order:
        // a.modified 10 against b.modified 20 gives 1, placing a after b.
        case 2: result = Sign(b.modified - a.modified); break;
        // Next check, status and count sort smallest first; any other column compares equal.
        case 3: result = Sign(a.next_check - b.next_check); break;
        case 4: result = Sign(b.verified - a.verified); break;
        case 5: result = Sign(static_cast<double>(b.size - a.size)); break;
        case 6: result = CompareText(Lower(a.address), Lower(b.address)); break;
        case 7: result = Sign(a.status - b.status); break;
        case 8: result = Sign(a.count - b.count); break;
        default: break;
    }
    const int direction = ascending ? 1 : -1;
    // Folders stay on top whichever way the list is sorted: the list
    // reverses the result when descending, so this one is given reversed.
    const bool a_folder = a.icon == 1 || a.icon == 2;
    // Icons 1 and 2 count as folders; when both or neither are folders, the column's result
    // decides.
    const bool b_folder = b.icon == 1 || b.icon == 2;
    if (a_folder && !b_folder) return -direction;
    // A folder against a document gives -1 ascending and 1 descending, and the reversing list
    // turns the 1 back into folder first.
    if (b_folder && !a_folder) return direction;
    return result;
}

bool CanDrop(store::Store& st, const std::vector<uint32_t>& dragged, uint32_t target) {
    // Record numbers 0 and 1 are never accepted as targets, and an empty drag is refused.
    if (target <= 1 || dragged.empty()) return false;
    store::TElement e(st, store::TableId::kMain);
    if (!e.SetRecNo(target)) return false;
    // The target's paths are saved before the loop because the same element object is moved onto
    // each dragged record.
    const std::string target_path = e.GetPath();
    const std::string target_childs = e.GetChildsPath();
    for (uint32_t r : dragged) {
        // Any dragged record that is the target itself or cannot be selected refuses the whole
        // drop.
        if (r == target || !e.SetRecNo(r)) return false;
        const store::ElementKind kind = e.GetKind();
        if (kind == store::ElementKind::kAgent || kind == store::ElementKind::kRoot) return false;
        // The target is already its parent.
        if (!target_childs.empty() && e.GetPath() == target_path + target_childs) return false;
        // The target lies inside the dragged element.
        if (!e.GetChildsPath().empty() &&
            StartsWith(target_path, e.GetPath() + e.GetChildsPath())) {
            // A dragged element with path "a/" and children path "b/" refuses any target whose
            // path starts with "a/b/".
            return false;
        }
    }
    return true;
}

}  // namespace quillop::application
