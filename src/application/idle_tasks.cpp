#include "application/idle_tasks.h"

namespace quillop::application {

IdleTasks::IdleTasks(QObject* parent) : QObject(parent) {
    // A zero-interval timer fires when the event loop has nothing pending.
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, &IdleTasks::RunOnePass);
}

int IdleTasks::Add(std::function<void()> task) {
    for (int slot = 1; slot <= kSlots; ++slot) {
        if (!slots_[static_cast<size_t>(slot - 1)]) {
            slots_[static_cast<size_t>(slot - 1)] = std::move(task);
            timer_.start();
            return slot;
        }
    }
    return 0;
}

void IdleTasks::Remove(int slot) {
    if (slot < 1 || slot > kSlots) return;
    slots_[static_cast<size_t>(slot - 1)] = nullptr;
    if (empty()) timer_.stop();
}

bool IdleTasks::empty() const {
    for (const auto& s : slots_) {
        if (s) return false;
    }
    return true;
}

void IdleTasks::RunOnePass() {
    // Advance over empty slots; past slot 10 the count wraps to 1.
    for (int step = 0; step < kSlots + 1; ++step) {
        current_ = current_ >= kSlots + 1 ? 1 : current_ + 1;
        auto& task = slots_[static_cast<size_t>(current_ - 1)];
        if (task) {
            auto run = task;  // the task may remove itself
            run();
            return;
        }
    }
}

}  // namespace quillop::application
