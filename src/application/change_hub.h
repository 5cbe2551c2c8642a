// The one notification of element changes: whoever creates, deletes,
// changes or moves an element tells the hub, and every list, view and queue
// that observes it follows.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "store/store.h"
#include "xbase/table.h"

namespace quillop::application {

using ChangeMode = store::ChangeMode;

struct Change {
    store::TableId table = store::TableId::kMain;
    uint32_t recno = 0;
    ChangeMode mode = ChangeMode::kChanged;
    const void* source = nullptr;  // who made the change (observers skip their own)
};

class ChangeHub {
public:
    using Observer = std::function<void(const Change&)>;

    // `takes_attached` says whether the observer wants changes of attached
    // files (IMG); most lists show only elements of MAIN. Answers an id.
    int Subscribe(Observer observer, bool takes_attached = false);
    // The tables whose place (record, tag, scope) observers may move while
    // they are told: the hub puts each back before Notify returns, so the
    // code that announced a change goes on where it stood.
    void KeepPlaceOf(std::vector<xbase::Table*> tables) { kept_ = std::move(tables); }
    void Unsubscribe(int id);

    // Tells every observer. Record 1 of MAIN (the root) is never announced.
    // A deletion is announced before the record is marked deleted, so that
    // observers can still read it.
    void Notify(const Change& change);
    void Notify(store::TableId table, uint32_t recno, ChangeMode mode,
                const void* source = nullptr) {
        Notify(Change{table, recno, mode, source});
    }

private:
    struct Entry {
        int id;
        Observer observer;
        bool takes_attached;
    };
    std::vector<Entry> observers_;
    std::vector<xbase::Table*> kept_;
    int next_id_ = 1;
};

}  // namespace quillop::application
