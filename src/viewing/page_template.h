// Filling the program's own HTML templates: <acronym> placeholders replaced
// by text, and the values of named form fields set. Templates are files the
// program ships; every value put into one is escaped here.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillop::viewing {

// The page with each <acronym>name</acronym> whose name (trimmed, lower
// case) `fill` answers replaced by that answer (HTML, used as it is); other
// ones stay as they are.
std::string ReplaceAcronyms(std::string_view page,
                            const std::function<std::optional<std::string>(const std::string& name)>& fill);

// Values for the form fields of a template, by field name (as written).
struct FormValues {
    // INPUT text, hidden and button fields: their value; TEXTAREA: its text;
    // SELECT: the value of the chosen OPTION.
    std::map<std::string, std::string> text;
    // Check boxes by name, radio buttons by id: checked or not.
    std::map<std::string, bool> checked;
    // OPTION captions by the option's value.
    std::map<std::string, std::string> options;
};

// The page with its INPUT, SELECT and TEXTAREA fields set from `values`
// (plain text, escaped here). A named field that `known` does not hold is
// left as it is and its kind and name ("INPUT", "wFoo") go to `unknown`.
std::string FillForm(std::string_view page, const FormValues& values,
                     const std::function<bool(const std::string& name)>& known,
                     std::vector<std::pair<std::string, std::string>>* unknown);

}  // namespace quillop::viewing
