/*
 * Estimates the time left from the pace since the last estimate, blended with the previous
 * estimate.
 */
#include "capture/session_counters.h"

namespace quillop::capture {

double EstimatedTime::Estimate(double now) {
    if (total <= 0) return 0;
    if (done == done_at_estimate_) return estimate_;
    const double r = (now - start_) / (done - done_at_estimate_) * (total - done);
    if (estimate_ == 0) estimate_ = r;
    const double f = static_cast<double>(done) / total;
    // The old estimate weighs more as work advances: half done, weight 10, counts it fivefold.
    const double result = (weight_ * estimate_ * f + r) / (f * weight_ + 1);
    if (weight_ > 0) {
        estimate_ = result;
        done_at_estimate_ = done;
        start_ = now;
    }
    return result;
}

}  // namespace quillop::capture
