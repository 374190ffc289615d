// SPDX-License-Identifier: GPL-3.0-or-later
// Help > About and Help > Field names.
#pragma once

#include <QString>

class QAbstractItemModel;
class QDialog;
class QObject;
class QWidget;

namespace calc {

class TForm;

// Program, version, licence and the Qt version it runs on.
QString AboutText(const TForm& form, const QString& executable);
void ShowAbout(QWidget* parent, const TForm& form, const QString& executable);

// The field table: key, field (EditN), kind (input or result), name.
QAbstractItemModel* NewFieldNamesModel(const TForm& form, QObject* parent);
// A non-modal dialog with the table; deletes itself when closed.
QDialog* ShowFieldNames(QWidget* parent, const TForm& form);

}  // namespace calc
