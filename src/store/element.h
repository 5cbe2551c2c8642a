// An element of the store: a folder, an agent or an address of MAIN, or an
// attached file of IMG. TElement holds no copy of a record: it is a cursor
// bound to one table, and each operation reads or writes the fields of that
// table's current record. Two elements bound to the same table share its
// current record; callers save and restore the record number around moves.
//
// Single-field setters leave the field as it was when the engine refuses
// the change; operations that change several fields commit at their end.
// The element's place in the tree (new children, moves) is in
// element_tree.h; children made from a page's links in element_links.h.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/link_rules.h"
#include "store/store.h"

namespace quillop::store {

enum class ElementKind { kRoot = 0, kAgent = 2, kFolder = 3, kAddress = 4, kAttached = 5 };

// Bits of the Status field.
namespace flag {
constexpr int kComplete = 1, kCookies = 2, kInError = 3, kAlarmAlways = 9, kAlarmOnce = 10,
              kAlarmIfError = 11, kRead = 12, kDownLoadImages = 13, kOnlyIfRead = 14,
              kVideos = 17, kSounds = 18, kFromPopup = 19, kIsFrame = 20, kLegacy21 = 21,
              kAutoPrint = 22, kNoPopups = 23, kScripts = 25, kJava = 26, kActiveX = 27,
              kChildrenInherit = 29, kIgnoreSmallChanges = 30;
}  // namespace flag

// The marker that ends a name the program made up (U+00A0).
constexpr std::string_view kMadeUpMarker = "\xC2\xA0";
// Separator of the pairs in link lists and link rules.
constexpr char kPairSeparator = '\x01';
constexpr size_t kMaxAddress = 30000;
constexpr size_t kMaxMessages = 16384;
constexpr size_t kMaxPath = 90;  // the Path field: 30 codes of 3 letters


// The Status bits of a flag set stored in `field` (padded to 4 bytes).
uint32_t StatusBits(std::string_view field);
// The field text of a flag set, with the filler bits set.
std::string StatusField(uint32_t bits, size_t width);

// The address split between URL (150 bytes) and URL2: the first part never
// ends with a blank or inside a character, so the two join back exactly.
std::pair<std::string, std::string> SplitAddress(std::string_view address);

// The ages (in days before now) that analysis queue entries carry as their
// priority: a version just stored, or a page whose attached files changed,
// and a page the user asked to analyse.
inline constexpr double kNewVersionAnalysisAge = 21000;
inline constexpr double kRequestedAnalysisAge = 20000;

class TElement {
public:
    TElement(Store& store, TableId table);

    Store& store() { return store_; }
    FerrixTable& table() { return store_.table(table_id_); }
    TableId table_id() const { return table_id_; }
    bool IsInMain() const { return table_id_ == TableId::kMain; }
    uint32_t RecNo() { return table().RecNo(); }
    // Moves only when needed, and tries once more after a failure.
    bool SetRecNo(uint32_t recno);
    bool FindURL(std::string_view address);

    ElementKind GetKind();
    void SetKind(ElementKind kind);

    std::string GetName();
    void SetName(std::string_view name);
    std::string GetURL();
    void SetURL(std::string_view address);
    std::string GetLocation();
    void SetLocation(std::string_view address);
    std::string GetEffectiveAddress();
    bool HasLocation();
    std::string GetMessages();
    void SetMessages(std::string_view html);

    int64_t GetSize() { return table().GetLong(fld::kSize); }
    void SetSize(int64_t n);
    int64_t GetBeforeSize() { return table().GetLong(fld::kBeforeSize); }
    void SetBeforeSize(int64_t n);
    std::string GetEtag() { return table().GetTrimString(fld::kEtag); }
    void SetEtag(std::string_view etag);
    double GetLastModified() { return table().GetDouble(fld::kDLastModif); }
    void SetLastModified(double d);
    double GetBeforeLastModified() { return table().GetDouble(fld::kDBfrLstMod); }
    void SetBeforeLastModified(double d);
    double GetLastVerified() { return table().GetDouble(fld::kDVerified); }
    void SetLastVerified(double d);
    double GetBeforeLastVerified() { return table().GetDouble(fld::kDBVerified); }
    void SetBeforeLastVerified(double d);
    double GetDateDownLoaded() { return table().GetDouble(fld::kDDwnLoaded); }
    void SetDateDownLoaded(double d);
    double GetNextVerify() { return table().GetDouble(fld::kDNextVerif); }
    // Nothing for agents and folders; else the date the schedule gives for
    // `x` (0: computed from the frequency and the history).
    void SetNextVerify(double x);
    // The next check SetNextVerify would give under `frequency` at `now`,
    // without changing anything.
    double NextVerifyFor(std::string_view frequency, double now, double x = 0);
    std::string GetFrequency() { return table().GetTrimString(fld::kFrequency); }
    void SetFrequence(std::string_view code);
    int GetStatusNumber() { return static_cast<int>(table().GetLong(fld::kStatNumber)); }
    void SetStatusNumber(int n);
    bool StatusIsError();
    std::string GetContentType() { return table().GetTrimString(fld::kContType); }
    void SetContentType(std::string_view type);
    bool GetActive() { return table().GetString(fld::kActive) == "T"; }
    void SetActive(bool active);

    bool GetStatus(int bit);
    void SetStatus(int bit, bool value);
    bool IsRead() { return GetStatus(flag::kRead); }
    void SetRead(bool b) { SetStatus(flag::kRead, b); }
    bool IsComplete() { return GetStatus(flag::kComplete); }
    void SetComplete(bool b) { SetStatus(flag::kComplete, b); }
    bool GetDownLoadImages() { return GetStatus(flag::kDownLoadImages); }
    void SetDownLoadImages(bool b) { SetStatus(flag::kDownLoadImages, b); }

    int GetVersions() { return static_cast<int>(table().GetLong(fld::kVersions)); }
    // Deletes the version files beyond `n` older versions, then keeps n.
    void SetVersionsAConserver(int n);

    std::string GetPath() { return table().GetTrimString(fld::kPath); }
    std::string GetPaddedPath() { return table().GetString(fld::kPath); }
    void SetPath(std::string_view path);
    std::string GetChildsPath();
    void SetChildsPath(std::string_view code);
    // The code of the element's agent.
    std::string GetAgentPath();
    // MAIN: the names of the ancestors from the agent down, each followed
    // by "/"; IMG: the agent code.
    std::string GetFolderPath();
    int GetLinkDepth() { return static_cast<int>(table().GetLong(fld::kDnLdDepth)); }
    void SetDownLoadLinksDepth(int depth);
    std::string GetLinkRulesText();
    void SetDownLoadLinks(std::string_view text);
    LinkRules ParseLinkRules();
    static std::string BuildLinkRules(const LinkRules& rules);

    // Notes parameters: n >= 0 a numbered parameter, -1 the user's notes.
    std::string GetVarPar(int n);
    void SetVarPar(int n, std::string_view value);
    std::string GetAlarmSearch() { return GetVarPar(0); }
    void SetAlarmSearch(std::string_view s) { SetVarPar(0, s); }
    int GetChangedWords();
    void SetChangedWords(int n) { SetVarPar(1, n == 0 ? std::string() : std::to_string(n)); }
    std::string GetUserNotes() { return GetVarPar(-1); }
    void SetUserNotes(std::string_view s) { SetVarPar(-1, s); }

    bool GetParChged() { return table().GetLogical(fld::kParChged); }
    void SetParChged(bool b);
    bool GetOnlyIfPar() { return table().GetLogical(fld::kOnlyIfPar); }
    void SetOnlyIfPar(bool b);

    // Positions the table on the parent; false (and no current record)
    // when there is none.
    bool GoParent();
    // The file of the current version; empty when the element has none.
    std::string LocalFileName();

    bool IsHtml();
    bool IsText();
    bool IsScript();
    bool IsPdf();
    bool IsImage();
    bool IsViewable() { return IsHtml() || IsText() || IsPdf() || IsImage(); }

    // A name for the element. `keep_exact` leaves out the made-up marker
    // (a name the user chose); `given` is used as it is when not empty.
    std::string ComputeDefaultName(std::string_view address, std::string_view title,
                                   bool keep_exact, std::string_view given);
    // Asks the program to analyse the page (a no-op for anything but HTML).
    // `priority` is a date kept with the queue entry: see the ages below.
    void QueueForAnalysis(double priority);
    int BrowserFlags();
    int DisplayMarker();

private:
    void Replace(int field, std::string_view value);
    void ReplaceNumber(int field, double value);
    void Commit();
    std::string Memo(int field);
    void ReplaceMemo(int field, std::string_view value);

    Store& store_;
    TableId table_id_;
    uint32_t saved_recno_ = 0;
};

}  // namespace quillop::store
