// The idle task rotation: nine slots of work, one slot run per pass of the
// event loop when it has nothing else to do. Long work (the download queue,
// search results, views) is done in small slices this way without ever
// blocking the loop.
#pragma once

#include <QObject>
#include <QTimer>
#include <array>
#include <functional>

namespace quillop::application {

class IdleTasks : public QObject {
    Q_OBJECT
public:
    static constexpr int kSlots = 9;

    explicit IdleTasks(QObject* parent = nullptr);
    // Answers the slot (1 to 9), or 0 when all nine are taken.
    int Add(std::function<void()> task);
    // Empties a slot; 0 is ignored.
    void Remove(int slot);
    bool empty() const;
    // Runs one pass now (the next filled slot once); for tests and timers.
    void RunOnePass();

private:
    std::array<std::function<void()>, kSlots + 1> slots_;  // 1 to 10, 10 never filled
    int current_ = 0;
    QTimer timer_;
};

}  // namespace quillop::application
