#include "application/tree_rules.h"

#include <QCollator>
#include <QString>

#include "store/element.h"
#include "store/status_texts.h"
#include "base/text.h"
#include "store/texts.h"

namespace quillop {

NodeData MakeNode(store::Store& st, int32_t recno) {
    NodeData n;
    n.recno = recno;
    const bool attached = recno < 0;
    store::TElement e(st, attached ? store::TableId::kImg : store::TableId::kMain);
    if (!e.SetRecNo(static_cast<uint32_t>(attached ? -recno : recno))) return n;
    n.name = e.GetName();
    const store::ElementKind kind = e.GetKind();
    switch (kind) {
        case store::ElementKind::kRoot: n.icon = 17; break;
        case store::ElementKind::kAgent: n.icon = 0; break;
        case store::ElementKind::kFolder: n.icon = 1; break;
        default: {
            n.modified = e.GetLastModified();
            n.next_check = e.GetNextVerify();
            n.verified = e.GetLastVerified();
            n.size = e.GetSize();
            n.address = e.GetURL();
            n.status = e.GetStatusNumber();
            if (!e.IsComplete()) {
                n.icon = (n.status == 0 || n.status == 200) ? 3 : 5;
            } else {
                n.icon = e.GetStatus(store::flag::kIsFrame) ? 15 : 19;
            }
        }
    }
    n.extra = (kind == store::ElementKind::kAgent || kind == store::ElementKind::kFolder)
                  ? Msg("@Folder")
                  : e.GetContentType();
    return n;
}

namespace {

int Sign(double x) { return x < 0 ? -1 : (x > 0 ? 1 : 0); }

int CompareText(const std::string& a, const std::string& b) {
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
        case 1: result = CompareText(Lower(a.extra), Lower(b.extra)); break;
        case 2: result = Sign(b.modified - a.modified); break;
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
    const bool b_folder = b.icon == 1 || b.icon == 2;
    if (a_folder && !b_folder) return -direction;
    if (b_folder && !a_folder) return direction;
    return result;
}

bool CanDrop(store::Store& st, const std::vector<uint32_t>& dragged, uint32_t target) {
    if (target <= 1 || dragged.empty()) return false;
    store::TElement e(st, store::TableId::kMain);
    if (!e.SetRecNo(target)) return false;
    const std::string target_path = e.GetPath();
    const std::string target_childs = e.GetChildsPath();
    for (uint32_t r : dragged) {
        if (r == target || !e.SetRecNo(r)) return false;
        const store::ElementKind kind = e.GetKind();
        if (kind == store::ElementKind::kAgent || kind == store::ElementKind::kRoot) return false;
        // The target is already its parent.
        if (!target_childs.empty() && e.GetPath() == target_path + target_childs) return false;
        // The target lies inside the dragged element.
        if (!e.GetChildsPath().empty() &&
            StartsWith(target_path, e.GetPath() + e.GetChildsPath())) {
            return false;
        }
    }
    return true;
}

}  // namespace quillop
