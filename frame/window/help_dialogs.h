// SPDX-License-Identifier: GPL-3.0-or-later
// Help > About and Help > Field names.
#pragma once

#include <QModelIndexList>
#include <QString>

class QAbstractItemModel;
class QDialog;
class QObject;
class QWidget;

namespace calc {

struct ProgramInfo;
class TForm;

// What the program answers, its version, licence and where its manual is, as rich text.
QString AboutText(const TForm& form, const ProgramInfo& program);
void ShowAbout(QWidget* parent, const TForm& form, const ProgramInfo& program);

// The field table: key, field (EditN), kind (input or result), name.
QAbstractItemModel* NewFieldNamesModel(const TForm& form, QObject* parent);
// The header and the given rows of a table model, tab-separated, one line each,
// ready for a spreadsheet or a script.
QString TabSeparatedRows(const QAbstractItemModel& model, const QModelIndexList& rows);
// A non-modal dialog with the table, a filter box and Copy all; deletes itself when closed.
QDialog* ShowFieldNames(QWidget* parent, const TForm& form);

}  // namespace calc
