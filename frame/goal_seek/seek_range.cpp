// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/goal_seek/seek_range.h"

#include <stdexcept>
#include <string>

#include "frame/goal_seek/input_text.h"

namespace calc {
namespace {

// Settles which inputs of a field are searched: the domain from its table entry, or kAnyNumber
// without one, each end replaced by the typed from or to. An unreadable end or a reversed range
// throws std::invalid_argument.
double End(std::string_view text, double domainEnd, const char* which, std::string_view separator) {
    if (text.empty()) {
        return domainEnd;
    }
    const std::optional<double> value = ReadBackAsDouble(text, separator);
    if (!value) {
        throw std::invalid_argument("'" + std::string(text) + "' is no number to search " + which);
    }
    return *value;
}

}  // namespace

FieldDomain InputDomain(const TForm& form, std::string_view name) {
    const TEdit* edit = form.FindField(name);
    // Looked up by the edit's own name, so the entry does not depend on which name the caller
    // used.
    const FieldEntry* entry = edit != nullptr ? FindFieldEntry(form.Fields(), edit->Name()) : nullptr;
    return entry != nullptr ? entry->domain : kAnyNumber;
}

FieldDomain SearchRange(const TForm& form, std::string_view name, std::string_view from, std::string_view to) {
    const FieldDomain domain = InputDomain(form, name);
    const std::string_view separator = form.Settings().decimalSeparator;
    const FieldDomain range{End(from, domain.lowest, "from", separator), End(to, domain.highest, "to", separator)};
    // Equal ends pass and leave a single input. The negated test also rejects a NaN end, which a
    // plain lowest > highest would let through.
    if (!(range.lowest <= range.highest)) {
        throw std::invalid_argument("nothing to search from " + ShortestInputText(range.lowest, separator) + " to " +
                                    ShortestInputText(range.highest, separator));
    }
    return range;
}

}  // namespace calc
