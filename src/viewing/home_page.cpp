#include "viewing/home_page.h"

#include "base/text.h"
#include "store/texts.h"
#include "viewing/content_builder.h"
#include "viewing/page_template.h"

namespace quillop::viewing {

std::vector<std::string> ParseTips(std::string_view text) {
    std::vector<std::string> tips;
    const size_t section = Lower(text).find("[tips]");
    if (section != std::string::npos) text.remove_prefix(section + 6);
    bool started = false;
    size_t at = 0;
    while (at <= text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = Trim(text.substr(at, end - at));
        at = end + 1;
        if (line.empty()) continue;
        if (line.front() == '[') break;  // the next section
        if (line.front() == '-') {
            tips.emplace_back(Trim(line.substr(1)));
            started = true;
        } else if (!started) {
            return {};
        } else {
            tips.back() += ' ';
            tips.back() += line;
        }
    }
    return tips;
}

int NextTip(int last, int count) {
    if (count <= 0) return -1;
    const int next = last + 1;
    return next >= count || next < 0 ? 0 : next;
}

std::string TipHtml(std::string_view tip) {
    std::string html = EscapeHtml(tip);
    static constexpr std::string_view kName = "Quillop";
    std::string out;
    size_t from = 0;
    for (size_t at = html.find(kName); at != std::string::npos; at = html.find(kName, from)) {
        out += html.substr(from, at - from);
        out += "<span class=\"orange\">Q</span><span class=\"bleu\">uillop</span>";
        from = at + kName.size();
    }
    return out + html.substr(from);
}

std::string StatsHtml(int64_t documents, int64_t attached_files) {
    return "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"5\" bordercolor=\"#939598\"><tr>"
           "<td class=\"duree\" valign=\"top\" bgcolor=\"#E6E7E8\"><b>" +
           EscapeHtml(Msg("@NumberOfFiles")) + "</b></td><td class=\"duree\" valign=\"top\">" +
           Format(Msg("@DetailNumberOfFiles"), {std::to_string(documents), std::to_string(attached_files)}) +
           "</td></tr></table>";
}

std::string FillHomePage(std::string_view page, const HomeValues& v) {
    const std::pair<const char*, std::string> fills[] = {
        {"wversion", v.version},
        {"wdate", v.date},
        {"wtips", v.tip},
        {"wstats", v.stats},
        {"wupdate", v.update},
        {"wnews", v.news},
        {"tdaytip", EscapeHtml(Msg("@DayTip"))},
        {"tnexttip", EscapeHtml(Msg("@NextTip"))},
        {"tstats", EscapeHtml(Msg("@Stats"))},
        {"twelcome", EscapeHtml(Msg("@HomeWelcome"))},
        {"tnews", EscapeHtml(Msg("@News"))},
    };
    return ReplaceAcronyms(page, [&](const std::string& name) -> std::optional<std::string> {
        for (const auto& [slot, filled] : fills) {
            if (name == slot) return filled;
        }
        return std::nullopt;
    });
}

}  // namespace quillop::viewing
