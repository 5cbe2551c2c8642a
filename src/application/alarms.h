// The alarms list: elements whose change (or failure) the user asked to be
// told about, newest first, kept in "Alarms.ini" between runs.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "application/change_hub.h"
#include "store/store.h"

namespace quillop::application {

enum class AlarmMode { kChanged = 0, kError = 1, kConditionMet = 2 };

class AlarmList {
public:
    AlarmList(store::Store& store, ChangeHub& hub);
    ~AlarmList();

    void Load();
    void Save();
    const std::vector<uint32_t>& recnos() const { return recnos_; }

    // An element changed (kChanged), failed (kError) or met its alarm's
    // condition (kConditionMet). For kChanged an element with an alarm
    // search or a changed-words threshold is first handed to the checks
    // below, which call back with kConditionMet when they hold.
    void RaiseAlarm(uint32_t recno, AlarmMode mode);
    // The user opened an alarm's element, which is read: its entry goes
    // and the list is saved.
    void Remove(uint32_t recno) {
        Drop(recno);
        Save();
    }

    // Checks of an element's alarm condition (search words, changed words);
    // until they are set, a condition counts as met.
    std::function<void(uint32_t recno)> check_search;
    std::function<void(uint32_t recno)> check_changed_words;
    // Told of every alarm raised: the balloon and the sound of a window.
    std::function<void(const std::string& title, const std::string& text)> on_alarm;

private:
    void OnChange(const Change& change);
    void Drop(uint32_t recno);

    store::Store& store_;
    ChangeHub& hub_;
    int subscription_;
    std::vector<uint32_t> recnos_;
    std::vector<bool> error_;  // raised as an error alarm
};

}  // namespace quillop::application
