/*
 * Builds the pieces of the home page and fills its template. ParseTips reads a tips list and
 * NextTip steps through it. TipHtml, StatsHtml and SanitizeHtml make the HTML fragments that
 * FillHomePage puts into the template's placeholders through ReplaceAcronyms. SanitizeHtml parses
 * with gumbo and rewrites the tree with a recursive Sanitize that keeps a fixed set of tags and
 * attributes.
 */
#include "viewing/home_page.h"

#include <gumbo.h>

#include <algorithm>

#include "base/text.h"
#include "language/texts.h"
#include "viewing/content_builder.h"
#include "viewing/page_template.h"

namespace quillop::viewing {

using language::Format;
using language::Msg;

std::vector<std::string> ParseTips(std::string_view text) {
    std::vector<std::string> tips;
    // The heading is found ignoring case; with it, everything up to and including its six
    // characters is dropped, and without it the whole text is read.
    const size_t section = Lower(text).find("[tips]");
    if (section != std::string::npos) text.remove_prefix(section + 6);
    bool started = false;
    size_t at = 0;
    // The loop runs until at passes the size, so a last line without "\n" is read; a text ending
    // in "\n" gives one more empty line, which is skipped.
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
            // A line before any "-" line means the list has no tips at all: "Intro\n- Tip" gives
            // none.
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
    // Wraps to 0 past the end and also when last is below -1; with count 3, last -1 gives 0 and
    // last 2 gives 0.
    return next >= count || next < 0 ? 0 : next;
}

std::string TipHtml(std::string_view tip) {
    std::string html = EscapeHtml(tip);
    static constexpr std::string_view kName = "Quillop";
    std::string out;
    size_t from = 0;
    // Each occurrence of kName in the escaped text becomes two spans, classes orange and bleu,
    // holding its first letter and the rest. The search resumes after the name, so text between
    // names is copied once.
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

namespace {

// Tags kept, with their attributes filtered; any other element that is not dropped is unwrapped
// and its children kept.
bool Allowed(std::string_view tag) {
    static constexpr std::string_view kTags[] = {"p",  "br", "b",  "i",  "em", "strong", "u",     "a",     "img",
                                                 "ul", "ol", "li", "h1", "h2", "h3",     "h4",    "span",  "div",
                                                 "table", "tr", "td", "th", "tbody", "thead", "small", "hr"};
    return std::find(std::begin(kTags), std::end(kTags), tag) != std::end(kTags);
}

// These elements are dropped together with all they contain.
bool Dropped(GumboTag tag) {
    switch (tag) {
        case GUMBO_TAG_SCRIPT: case GUMBO_TAG_STYLE: case GUMBO_TAG_IFRAME: case GUMBO_TAG_FRAME:
        case GUMBO_TAG_FRAMESET: case GUMBO_TAG_OBJECT: case GUMBO_TAG_EMBED: case GUMBO_TAG_APPLET:
        case GUMBO_TAG_FORM: case GUMBO_TAG_TEXTAREA: case GUMBO_TAG_SELECT: case GUMBO_TAG_TEMPLATE:
        case GUMBO_TAG_NOSCRIPT: case GUMBO_TAG_TITLE: case GUMBO_TAG_HEAD: case GUMBO_TAG_SVG:
        case GUMBO_TAG_MATH:
            return true;
        default:
            return false;
    }
}

bool WebAddress(std::string_view value) {
    const std::string a = Lower(Trim(value));
    return StartsWith(a, "http://") || StartsWith(a, "https://");
}

void Sanitize(const GumboNode* node, std::string& out) {
    // Text, whitespace and CDATA are escaped again; comments and other node kinds are left out.
    if (node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_WHITESPACE || node->type == GUMBO_NODE_CDATA) {
        out += EscapeHtml(node->v.text.text);
        return;
    }
    if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_DOCUMENT) return;
    const GumboVector* children = node->type == GUMBO_NODE_DOCUMENT ? &node->v.document.children
                                                                     : &node->v.element.children;
    std::string tag;
    if (node->type == GUMBO_NODE_ELEMENT) {
        if (Dropped(node->v.element.tag)) return;
        tag = gumbo_normalized_tagname(node->v.element.tag);
        if (!Allowed(tag)) tag.clear();  // its contents stay, the element goes
    }
    if (!tag.empty()) {
        out += "<" + tag;
        const GumboVector& attributes = node->v.element.attributes;
        for (unsigned i = 0; i < attributes.length; ++i) {
            const auto* a = static_cast<const GumboAttribute*>(attributes.data[i]);
            const std::string name = Lower(a->name);
            // href is kept only on a and src only on img, and only for http or https addresses;
            // class, title and alt are kept on any kept tag, each value escaped.
            const bool address = (name == "href" && tag == "a") || (name == "src" && tag == "img");
            if ((address && WebAddress(a->value)) || name == "class" || name == "title" || name == "alt") {
                out += " " + name + "=\"" + EscapeHtml(a->value) + "\"";
            }
        }
        out += ">";
    }
    for (unsigned i = 0; i < children->length; ++i) Sanitize(static_cast<const GumboNode*>(children->data[i]), out);
    // br, img and hr get no closing tag.
    if (!tag.empty() && tag != "br" && tag != "img" && tag != "hr") out += "</" + tag + ">";
}

}  // namespace

std::string SanitizeHtml(std::string_view html) {
    if (html.empty()) return {};
    GumboOutput* output = gumbo_parse_with_options(&kGumboDefaultOptions, html.data(), html.size());
    std::string out;
    // The fragment is in the body gumbo made up.
    const GumboNode* root = output->root;
    for (unsigned i = 0; i < root->v.element.children.length; ++i) {
        const auto* child = static_cast<const GumboNode*>(root->v.element.children.data[i]);
        if (child->type == GUMBO_NODE_ELEMENT && child->v.element.tag == GUMBO_TAG_BODY) {
            for (unsigned k = 0; k < child->v.element.children.length; ++k) {
                Sanitize(static_cast<const GumboNode*>(child->v.element.children.data[k]), out);
            }
        }
    }
    // The parse output is freed with the options it was parsed with, once out holds its own copy.
    gumbo_destroy_output(&kGumboDefaultOptions, output);
    return out;
}

// update and news are sanitised here, so callers pass them raw; the other values go in as the HTML
// they already are, and the labels as escaped messages.
std::string FillHomePage(std::string_view page, const HomeValues& v) {
    const std::pair<const char*, std::string> fills[] = {
        {"wversion", v.version},
        {"wdate", v.date},
        {"wtips", v.tip},
        {"wstats", v.stats},
        {"wupdate", SanitizeHtml(v.update)},
        {"wnews", SanitizeHtml(v.news)},
        {"tdaytip", EscapeHtml(Msg("@DayTip"))},
        {"tnexttip", EscapeHtml(Msg("@NextTip"))},
        {"tstats", EscapeHtml(Msg("@Stats"))},
        {"twelcome", EscapeHtml(Msg("@HomeWelcome"))},
        {"tnews", EscapeHtml(Msg("@News"))},
    };
    // The first slot with the same name gives its value; any other name gives nullopt.
    return ReplaceAcronyms(page, [&](const std::string& name) -> std::optional<std::string> {
        for (const auto& [slot, filled] : fills) {
            if (name == slot) return filled;
        }
        return std::nullopt;
    });
}

}  // namespace quillop::viewing
