// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/window/clipboard_rows.h"

#include <QRegularExpression>

#include "frame/files/escapes.h"
#include "frame/form/form.h"
#include "frame/window/qtwindow.h"

namespace calc {
namespace {

QStringList Cells(const QString& row) {
    QStringList cells = row.split(QLatin1Char('\t'));
    for (QString& cell : cells) {
        const std::optional<std::string> text = UnescapeFieldText(cell.toStdString());
        if (text) {
            cell = Q(*text);  // else a backslash of the user's own: keep it as it is
        }
    }
    return cells;
}

bool AllNameFields(const TForm& form, const QStringList& names) {
    for (const QString& name : names) {
        if (form.FindField(name.toStdString()) == nullptr) {
            return false;
        }
    }
    return !names.isEmpty();
}

}  // namespace

QString FieldRows(const TForm& form) {
    QStringList keys;
    QStringList texts;
    // The inputs, then the results, each in the field table's order: a unit's
    // weapons, hull and shields, then the next unit's, whatever order the layout
    // creates the fields in.
    for (const FieldRole role : {FieldRole::Input, FieldRole::Result}) {
        for (const FieldEntry& entry : form.Fields()) {
            if (entry.role == role) {
                keys << Q(entry.key);
                texts << Q(EscapeFieldText(form.Edit(entry.edit).Text()));
            }
        }
    }
    for (const TEdit* edit : form.Edits()) {
        if (FindFieldEntry(form.Fields(), edit->Name()) == nullptr) {  // a window without a full table
            keys << Q(edit->Name());
            texts << Q(EscapeFieldText(edit->Text()));
        }
    }
    return keys.join(QLatin1Char('\t')) + QLatin1Char('\n') + texts.join(QLatin1Char('\t')) + QLatin1Char('\n');
}

FieldSnapshot PastedRowTexts(const TForm& form, const QString& clipboard,
                                                                const std::vector<QString>& fields) {
    QStringList rows = clipboard.split(QRegularExpression(QStringLiteral("\r?\n")));
    while (!rows.isEmpty() && rows.last().isEmpty()) {
        rows.removeLast();
    }
    FieldSnapshot texts;
    if (rows.isEmpty()) {
        return texts;
    }
    const QStringList first = rows.first().split(QLatin1Char('\t'));
    if (rows.size() >= 2 && AllNameFields(form, first)) {
        const QStringList values = Cells(rows.at(1));
        for (qsizetype i = 0; i < first.size() && i < values.size(); ++i) {
            texts.emplace_back(first.at(i).toStdString(), values.at(i).toStdString());
        }
        return texts;
    }
    const QStringList cells = Cells(rows.first());
    for (std::size_t i = 0; i < fields.size() && i < static_cast<std::size_t>(cells.size()); ++i) {
        texts.emplace_back(fields[i].toStdString(), cells.at(static_cast<qsizetype>(i)).toStdString());
    }
    return texts;
}

}  // namespace calc
