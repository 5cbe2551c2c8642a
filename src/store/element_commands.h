// Element commands for programs without a window (and for tests): finding
// an element by number or path, adding addresses and folders, changing an
// element's options, listing the tree and describing an element.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/element.h"
#include "base/status.h"

namespace quillop::store {

// An element of MAIN given by its record number or by the path of names
// from its agent ("Agent/Folder/Page"), or from the element `below` when it
// is not 0; names compare without regard to case and to the made-up marker.
// From the agents, a path that names no agent is looked for in the first
// open agent too, where elements added without a parent go. Every command
// resolves its elements here.
// A name that holds "/" is reached by the record number. The error names
// the part of the path that was not found.
Result<uint32_t> ResolveElement(Store& store, std::string_view id, uint32_t below = 0);

// An address fit for capture: http, https, ftp or file, without line breaks
// or NUL.
Status ValidateAddress(std::string_view address);

struct NewAddress {
    std::string url;
    uint32_t parent = 0;     // 0: the first open agent
    std::string name;        // empty: made from the address
    std::string frequency;   // empty: inherited
    int depth = -1;          // -1: inherited
    int versions = -1;       // -1: inherited
    bool active = true;
    bool announce = true;    // false: the caller announces it when done
};
Result<uint32_t> AddAddress(Store& store, const NewAddress& what);
// The record of the first open agent, 0 when none is open.
uint32_t FirstOpenAgent(Store& store);
Result<uint32_t> AddFolder(Store& store, uint32_t parent, std::string_view name);

// Changes options of an element, all or none: every pair is checked before
// any is applied. Keys: see OptionKeys().
Status SetElementOptions(Store& store, uint32_t recno,
                         const std::vector<std::pair<std::string, std::string>>& options);
std::vector<std::string> OptionKeys();
// The same for several elements and, with `contents`, for everything below
// them as well, as "Apply to contents" does (the elements' own names and
// addresses stay theirs; several elements cannot take one name or address). Every element is checked before any changes;
// each is announced as changed. Answers how many were changed.
Result<size_t> SetOptionsOf(Store& store, const std::vector<uint32_t>& recnos,
                            const std::vector<std::pair<std::string, std::string>>& options, bool contents);

// The children of MAIN record `parent` in display order (folders first, then
// documents, each by lower-case name); parent 0 gives the agents' records.
struct ChildRecord {
    uint32_t recno = 0;
    bool has_children = false;  // it has a ChildsPath
};
std::vector<ChildRecord> ListChildren(Store& store, uint32_t parent);
std::vector<uint32_t> ChildrenOf(Store& store, uint32_t parent);

struct TreeLine {
    uint32_t recno = 0;
    int depth = 0;
    ElementKind kind = ElementKind::kAddress;
    std::string name, address, next_check, status;
};
// The tree below `root` (0: every agent) in display order.
std::vector<TreeLine> ListTree(Store& store, uint32_t root);

// Every field of an element, in words.
std::vector<std::pair<std::string, std::string>> DescribeElement(Store& store, uint32_t recno);

const char* KindName(ElementKind kind);

// Removes the elements a killed program left half made: documents and
// attached files without an address (a record is added before its fields
// are filled). Answers how many went.
size_t RemoveHalfMadeElements(Store& store);

// The next-check base of an attached file found on a page: its first check
// is due at `kAttachedFileBase` minus the time the page began to produce
// new files, so the files of one page come after one another in the queue.
constexpr double kAttachedFileBase = 52000;

// Adds the attached file `address` (saved without user name and password)
// under the page `page_recno` of MAIN, first due at kAttachedFileBase minus
// `since`, with the page's address as its ReLocation, and announces it.
// Answers its record in IMG, or 0 when it could not be made. The cursor of
// MAIN is left on the page.
// The attached file on `file`'s record was asked for by the page
// `page_address`, downloaded at `page_downloaded`: a file without ReLocation
// takes the page's address; when `mark_parent`, a file refreshed only with
// its page and not yet marked is marked (ParChged, the page as ReLocation)
// once the page has been downloaded since the file's last check. Saves and
// announces a change; answers whether there was one.
bool NoteFileOfPage(TElement& file, const std::string& page_address, double page_downloaded,
                    bool mark_parent = true);

uint32_t NewAttachedFile(Store& store, uint32_t page_recno, const std::string& address,
                         double since);

}  // namespace quillop::store
