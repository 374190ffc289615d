// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/window/clipboard_rows.h"

#include "frame/files/field_rows.h"
#include "frame/window/qtwindow.h"

namespace calc {

// Converts between Qt's strings and UTF-8 around the form's field-row functions, which do the
// copying and the parsing; the field names keep their order on the way.
QString FieldRows(const TForm& form) { return Q(CopiedFieldRows(form)); }

FieldSnapshot PastedRowTexts(const TForm& form, const QString& clipboard, const std::vector<QString>& fields) {
    std::vector<std::string> names;
    for (const QString& field : fields) {
        names.push_back(field.toStdString());
    }
    return PastedFieldTexts(form, clipboard.toStdString(), names);
}

}  // namespace calc
