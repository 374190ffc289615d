// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/window/help_dialogs.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QMessageBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "frame/form/form.h"
#include "frame/window/qtwindow.h"

namespace calc {

QString AboutText(const TForm& form, const QString& executable) {
    return QObject::tr("%1 (%2)\nVersion %3\n\nLicence: GPL-3.0-or-later\nQt %4")
        .arg(Q(form.Layout().applicationTitle), executable, QStringLiteral(CALC_VERSION), QString::fromLatin1(qVersion()));
}

void ShowAbout(QWidget* parent, const TForm& form, const QString& executable) {
    QMessageBox::about(parent, QObject::tr("About %1").arg(Q(form.Layout().applicationTitle)),
                       AboutText(form, executable));
}

QAbstractItemModel* NewFieldNamesModel(const TForm& form, QObject* parent) {
    auto* model = new QStandardItemModel(0, 4, parent);
    model->setHorizontalHeaderLabels(
        {QObject::tr("key"), QObject::tr("field"), QObject::tr("kind"), QObject::tr("name")});
    for (const FieldEntry& entry : form.Fields()) {
        const TEdit* edit = form.FindEdit(entry.edit);
        QList<QStandardItem*> row{
            new QStandardItem(Q(entry.key)), new QStandardItem(Q(entry.edit)),
            new QStandardItem(entry.role == FieldRole::Input ? QStringLiteral("input") : QStringLiteral("result")),
            new QStandardItem(edit != nullptr ? Q(form.AccessibleName(*edit)) : QString())};
        for (QStandardItem* item : row) {
            item->setEditable(false);
        }
        model->appendRow(row);
    }
    return model;
}

QDialog* ShowFieldNames(QWidget* parent, const TForm& form) {
    auto* dialog = new QDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setObjectName(QStringLiteral("FieldNamesDialog"));
    dialog->setWindowTitle(QObject::tr("Field names - %1").arg(Q(form.Layout().applicationTitle)));
    auto* table = new QTableView(dialog);
    table->setModel(NewFieldNamesModel(form, table));
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->horizontalHeader()->setStretchLastSection(true);
    table->resizeColumnsToContents();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(table);
    layout->addWidget(buttons);
    dialog->resize(640, 420);
    dialog->show();
    return dialog;
}

}  // namespace calc
