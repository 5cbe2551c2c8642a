// The element commands as engine calls: the command target, new folders,
// deleting (children moved up, agents with their files), activating,
// refreshing, marking read, the next unread document, the navigation
// history, deleting a version, address completion and the menu states.
// Each command that asks the user finds its records again by number after
// the answer. Every change is told through the change hub.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "application/application.h"
#include "store/element.h"

namespace quillop::application {

// Record numbers of a command's elements: MAIN > 0, IMG < 0.
using Target = std::vector<int32_t>;

constexpr int kAllContents = 1000;

// The navigation history: the elements left behind and those stepped back
// over, 50 at the most each.
class NavigationHistory {
public:
    static constexpr size_t kMax = 50;
    // The current element changes from `left` (not through Back or Next).
    void Record(uint32_t left);
    // Steps back over n elements from `current`; answers the element to show
    // (0 when there is none).
    uint32_t Back(uint32_t current, size_t n = 1);
    uint32_t Next(uint32_t current, size_t n = 1);
    void Remove(uint32_t recno);
    bool Contains(uint32_t recno) const;
    const std::deque<uint32_t>& back() const { return back_; }
    const std::deque<uint32_t>& next() const { return next_; }

private:
    static uint32_t Step(std::deque<uint32_t>& from, std::deque<uint32_t>& to, uint32_t current,
                         size_t n);
    std::deque<uint32_t> back_, next_;
};

// Which commands apply to a target.
struct MenuState {
    bool activate = false;
    bool target_active = false;  // the command reads "Deactivate"
    bool open_external = false;
    bool used_by = false;
    bool new_address = false;
    bool new_folder = false;
    bool copy_url = false;
    bool add_to_black_list = false;
    bool rename = false;
    bool remove = false;
    bool refresh = false;
    bool properties = false;
    bool versions = false;
    bool source = false;
    bool save_as = false;
    bool mark_as = false;
    bool edit_notes = false;
    bool grouped_properties = false;
};

// The result of completing a text typed in the address box.
struct Completion {
    uint32_t recno = 0;     // 0: nothing found
    bool by_name = false;   // found in the "Name" index (else "URL")
    std::string shown;      // the name or address shown
    std::string hint;       // the address, or "Folder", or the name
};

// The lines of the address box, kept in "History.dat" (one a line, blank
// lines dropped). Passwords inside addresses never reach the file.
std::vector<std::string> LoadAddressHistory(store::Store& store);
Status SaveAddressHistory(store::Store& store, const std::vector<std::string>& lines);

class ElementActions {
public:
    explicit ElementActions(Application& app);

    // The command target: the selected elements, with their contents down
    // to `depth` levels (above 500: all); the root is left out.
    Target MakeTarget(const Target& selected, int depth) const;

    Result<uint32_t> NewFolder(uint32_t parent);
    // Deletes the selected elements after asking; answers how many were
    // marked deleted.
    Result<size_t> Delete(const Target& selected);
    // Each answers how many elements it changed: 0 when a question was
    // cancelled or nothing needed changing.
    Result<size_t> Activate(const Target& selected);
    Result<size_t> Refresh(const Target& selected);
    Result<size_t> MarkRead(const Target& selected, bool read);
    // The next document in display order after `from` that is unread (and,
    // with `never_read`, has no earlier version) and was not visited; 0 when
    // there is none (the user is told).
    uint32_t NextUnread(uint32_t from, bool never_read);
    // Deletes version `version` of an element's file and renumbers the
    // older ones down.
    Status DeleteVersion(int32_t recno, int version);
    // "Add to black list": the entry, and with `delete_attached` the
    // attached files whose address begins with it (their files too; the
    // documents stay). Answers the entry's record number.
    Result<uint32_t> AddToBlackList(const std::string& text, bool delete_attached);
    Completion Complete(const std::string& typed) const;
    // The next (step 1) or previous (step -1) element in the completion's
    // index whose name or address still begins with `typed`.
    Completion Step(const Completion& from, const std::string& typed, int step) const;
    MenuState MenuFor(const Target& target) const;

    NavigationHistory& history() { return history_; }

private:
    store::Store& st() const { return app_.store(); }
    void Announce(int32_t recno, ChangeMode mode);
    // With contents under the target, asks `question_key` (filled with
    // `args` and the number of contents): Yes takes them, No does not,
    // Cancel answers false.
    bool TakeContents(const Target& selected, Target* target, const std::string& question_key,
                      std::vector<std::string> args);
    std::string Describe(const Target& target) const;
    void DeleteVersionFiles(store::TElement& e);
    void ExcludeFromParent(uint32_t parent, const std::string& address);
    std::vector<uint32_t> DocumentsInDisplayOrder() const;

    Application& app_;
    NavigationHistory history_;
};

}  // namespace quillop::application
