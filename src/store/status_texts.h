// Texts of result codes, sizes, durations and dates, as the lists, hints and
// information views show them.
#pragma once

#include <cstdint>
#include <string>

namespace quillop::store {

// Program codes of failures without a server reply (negative StatNumber).
namespace status {
constexpr int kNotDownloaded = 0;
constexpr int kBusy = -1;
constexpr int kProtocolError = -2;
constexpr int kNotRespondingTemp = -3;
constexpr int kNotResponding = -4;
constexpr int kPartialTransmission = -5;
constexpr int kTimeOut = -6;
constexpr int kAborted = -7;
constexpr int kRelocationToSameAddress = -8;
constexpr int kRelocationToFtp = -9;
constexpr int kTooRelocations = -10;
constexpr int kFileInUse = -11;
constexpr int kCertificate = -12;  // the server's certificate was not accepted
constexpr int kFtpNotConnected = -15;
constexpr int kDocumentTooLarge = -16;  // the body passed MaxDocumentMB
constexpr int kTransferTooLong = -17;   // the transfer passed MaxTransferSeconds
constexpr int kDiskFull = -18;          // the downloaded data found no room on the disk
constexpr int kLocalHostAddress = -19;  // a "file:" address naming another machine
constexpr int kUnsafeAddress = -20;     // a line break or NUL in an address sent to a server
}  // namespace status

// The text of a result code; for a server code, preceded by the code and
// " : " when `with_code`. A server code without a text gives the number.
std::string StatusText(int code, bool with_code = false);
// "1023 bytes", "1.50 kb", "1.00 MB".
std::string SizeText(int64_t bytes);
// `x` with two decimals and the decimal sign of the language in use
// (English keeps ".").
std::string TwoDecimals(double x);
// A duration in days as months, days, hours or minutes.
std::string DurationText(double days);
// A point in time with the interface's long date and time formats; empty
// for 0 (never), "Manual" for a date that stands for never (more than 5000
// days ahead of now).
std::string DateText(double date);

// The next check as the tree shows it: "" (never due), "As soon as
// possible", a date, or "Manual".
std::string NextCheckText(double next_verify, double now);

}  // namespace quillop::store
