#include "application/change_hub.h"

#include <algorithm>

namespace quillop::application {

int ChangeHub::Subscribe(Observer observer, bool takes_attached) {
    observers_.push_back(Entry{next_id_, std::move(observer), takes_attached});
    return next_id_++;
}

void ChangeHub::Unsubscribe(int id) {
    observers_.erase(std::remove_if(observers_.begin(), observers_.end(),
                                    [id](const Entry& e) { return e.id == id; }),
                     observers_.end());
}

void ChangeHub::Notify(const Change& change) {
    if (change.table == store::TableId::kMain && change.recno <= 1) return;
    // A copy: an observer may subscribe or leave while it is told.
    const std::vector<Entry> observers = observers_;
    std::vector<xbase::Table::Place> places;
    places.reserve(kept_.size());
    for (xbase::Table* t : kept_) places.push_back(t->Tell());
    for (const Entry& e : observers) {
        if (change.table == store::TableId::kImg && !e.takes_attached) continue;
        // One that left while the others were told is not told.
        const bool still = std::any_of(observers_.begin(), observers_.end(),
                                       [&e](const Entry& o) { return o.id == e.id; });
        if (still) e.observer(change);
    }
    for (size_t i = 0; i < kept_.size(); ++i) kept_[i]->Restore(places[i]);
}

}  // namespace quillop::application
