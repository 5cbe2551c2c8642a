// What a download session counts: the elements new, modified, unchanged
// and failed, documents and attached files apart, and the time left.
#pragma once

namespace quillop::capture {

// The outcomes of a session so far.
struct SessionCounters {
    int new_docs = 0, modified_docs = 0, success_docs = 0, error_docs = 0;
    int new_imgs = 0, modified_imgs = 0, success_imgs = 0, error_imgs = 0;
    int Sum() const {
        return new_docs + modified_docs + success_docs + error_docs + new_imgs + modified_imgs +
               success_imgs + error_imgs;
    }
    SessionCounters& operator+=(const SessionCounters& o) {
        new_docs += o.new_docs, modified_docs += o.modified_docs, success_docs += o.success_docs;
        error_docs += o.error_docs, new_imgs += o.new_imgs, modified_imgs += o.modified_imgs;
        success_imgs += o.success_imgs, error_imgs += o.error_imgs;
        return *this;
    }
};

// The time left, from the pace of the elements done so far.
class EstimatedTime {
public:
    explicit EstimatedTime(double start, int weight = 10) : start_(start), weight_(weight) {}
    int done = 0;
    int total = 0;
    // Days.
    double Estimate(double now);

private:
    double start_;
    int weight_;
    double estimate_ = 0;
    int done_at_estimate_ = 0;
};

}  // namespace quillop::capture
