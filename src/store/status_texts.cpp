/*
 * Turns result codes, byte counts, durations in days and date values into the texts the lists and
 * views show, taking words from the language messages and date forms from Qt locales. Numbers are
 * first written without a locale through std::to_chars. Only TwoDecimals then swaps in the
 * language's decimal sign, so SizeText gets it while durations stay whole numbers.
 */
#include "store/status_texts.h"

#include <QDateTime>
#include <QLocale>
#include <cmath>
#include <charconv>
#include <map>

#include "base/clock.h"
#include "base/dates.h"
#include "language/languages.h"
#include "language/texts.h"

namespace quillop::store {

using language::CurrentLanguage;
using language::HasMsg;
using language::Msg;

namespace {

// Rounding to the nearest integer, halves to even.
double RoundEven(double x) { return std::nearbyint(x); }

// Numbers are written with "." whatever the locale the program runs in.
std::string Fixed(double x, int decimals) {
    // The buffer has room for the roughly 309 integer digits of the largest double plus the
    // decimals. to_chars writes no terminating NUL, so the length comes from res.ptr.
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, decimals);
    return std::string(buf, static_cast<size_t>(res.ptr - buf));
}

std::string Whole(double x) { return Fixed(x, 0); }

}  // namespace

std::string TwoDecimals(double x) {
    std::string text = Fixed(x, 2);
    if (CurrentLanguage() == "en") return text;
    // Only the separator is localised: 1.5 gives "1.50" in English and "1,50" in a language whose
    // locale uses a comma. No digit grouping is added.
    const QString point = QLocale(QString::fromStdString(CurrentLanguage())).decimalPoint();
    const size_t dot = text.find('.');
    if (dot != std::string::npos) text.replace(dot, 1, point.toStdString());
    return text;
}

std::string StatusText(int code, bool with_code) {
    // Negative codes are the program's own failures; a negative code missing from this table gives
    // an empty text.
    if (code < 0) {
        static const std::map<int, const char*> keys = {
            {status::kBusy, "@Busy"},
            {status::kProtocolError, "@ProtocolError"},
            {status::kNotRespondingTemp, "@NotRespondingTemp"},
            {status::kNotResponding, "@NotResponding"},
            {status::kPartialTransmission, "@PartialTransmission"},
            {status::kTimeOut, "@TimeOut"},
            {status::kAborted, "@Aborted"},
            {status::kRelocationToSameAddress, "@RelocationToSameAddress"},
            {status::kRelocationToFtp, "@RelocationToFtp"},
            {status::kTooRelocations, "@TooRelocations"},
            {status::kFileInUse, "@FileInUse"},
            {status::kCertificate, "@CertificateRejected"},
            {status::kFtpNotConnected, "@FtpNotConnected"},
            {status::kDocumentTooLarge, "@DocumentTooLarge"},
            {status::kTransferTooLong, "@TransferTooLong"},
            {status::kDiskFull, "@DiskFull"},
            {status::kLocalHostAddress, "@FileHasHost"},
            {status::kUnsafeAddress, "@UnsafeAddress"},
        };
        auto it = keys.find(code);
        return it == keys.end() ? std::string() : Msg(it->second);
    }
    if (code == 0) return Msg("@NotDownloaded");
    // A server code such as 404 looks up "@404". Without that message the bare "404" comes back,
    // whatever `with_code` says.
    const std::string key = "@" + std::to_string(code);
    if (!HasMsg(key)) return std::to_string(code);
    return with_code ? std::to_string(code) + " : " + Msg(key) : Msg(key);
}

std::string SizeText(int64_t bytes) {
    // Below 1024 the count is given exactly, negative counts included. Above it, hundredths are
    // rounded to even: 1536 bytes give 153600/1024 = 150, so "1.50"; 1500 bytes give 146.48, so
    // "1.46".
    if (bytes < 1024) return std::to_string(bytes) + " " + Msg("@Bytes");
    const double n = static_cast<double>(bytes);
    if (!std::isfinite(n * 100)) return "OverFlow";
    if (bytes < 1048576) return TwoDecimals(RoundEven(n * 100 / 1024) / 100) + " " + Msg("@KB");
    return TwoDecimals(RoundEven(n * 100 / 1048576) / 100) + " " + Msg("@MB");
}

std::string DurationText(double days) {
    const double a = std::fabs(days);
    const double n = RoundEven(a);
    // Both branches need n > 1. From 100 days on, months of 30.5 days are counted: 100 days give
    // 3.28, so "3 months". 1.6 days round to 2, so "2 days".
    if (n > 1 && n >= 100) return Whole(RoundEven(a / 30.5)) + " " + Msg("@Months");
    if (n > 1) return Whole(n) + " " + Msg("@Days");
    // Below 1.5 days n is at most 1, so this shows up to 36 hours: 1.4 days is 33.6, shown as "34
    // hours". Under 90 minutes the next lines apply: from 45 minutes it reads "1 hour", and below
    // that rounded minutes, so 0.02 days (28.8) gives "29 minutes".
    const double hours = RoundEven(a * 24);
    if (hours >= 2) return Whole(hours) + " " + Msg("@Hours");
    if (a * 24 * 60 >= 45) return "1 " + Msg("@Hour");
    return Whole(RoundEven(a * 24 * 60)) + " " + Msg("@Minutes");
}

std::string DateText(double date) {
    if (date <= 0) return std::string();
    // Dates meaning "never" lie far ahead: a manual element's next check is
    // fifty years after its last one, a postponed one is at day 90000.
    if (date > Now() + 5000) return Msg("@Manual");
    const QDateTime when = QDateTime::fromSecsSinceEpoch(TimeFromDateTime(date));
    // In the language of the texts (English keeps the system's own form).
    const QLocale locale =
        CurrentLanguage() == "en" ? QLocale::system() : QLocale(QString::fromStdString(CurrentLanguage()));
    // A language can set its own long date form through "@LongDateFormat"; the time form always
    // comes from "@TimeFormat".
    const QString date_format = HasMsg("@LongDateFormat")
                                    ? QString::fromStdString(Msg("@LongDateFormat"))
                                    : locale.dateFormat(QLocale::LongFormat);
    const QString time_format = QString::fromStdString(Msg("@TimeFormat"));
    return (locale.toString(when.date(), date_format) + " " +
            locale.toString(when.time(), time_format))
        .toStdString();
}

std::string NextCheckText(double next, double now) {
    // From 99999 up a check is never due and shows nothing. A date more than 5000 days past reads
    // "as soon as possible", one within 5000 days of now is shown as a date, and a later one reads
    // manual.
    if (next >= 99999) return std::string();
    if (next < now - 5000) return Msg("@DesQuePossible");
    if (next <= now + 5000) return DateText(next);
    return Msg("@Manual");
}

}  // namespace quillop::store
