// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/window/help_dialogs.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "frame/form/about_text.h"
#include "frame/form/form.h"
#include "frame/window/qtwindow.h"
#include <algorithm>
#include "frame/window/message_box_width.h"
#include "frame/form/program_info.h"
#include "frame/session/field_names_model.h"

namespace calc {

// Turns the session's plain texts into two pieces of Qt interface: a modal About box and a
// non-modal table of field names. The About path escapes each paragraph and only then adds its own
// markup. The table path copies the form's rows once into an item model, which a filter proxy
// narrows for the view. Both copy actions read the proxy and not the source model, so the
// clipboard gets rows as filtered. Both go through the same row writer and differ only in which
// indexes they pass.
QString AboutText(const TForm& form, const ProgramInfo& program) {
    const std::string executable(program.executable);
    const std::vector<std::string> paragraphs =
        AboutParagraphs(form, program, "man " + executable + " or " + executable + " --help");
    const QString title = Q(form.Layout().applicationTitle).toHtmlEscaped();
    QString text;
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        QString paragraph = Q(paragraphs[i]).toHtmlEscaped();
        // Title and paragraph are both escaped before the comparison, so a title with an ampersand
        // still matches, and mid cuts at the escaped length. A first paragraph that does not begin
        // with the title stays without bold.
        if (i == 0 && paragraph.startsWith(title)) {
            paragraph = QStringLiteral("<b>%1</b>%2").arg(title, paragraph.mid(title.size()));
        } else if (i == 1) {
            paragraph += QObject::tr(", with Qt %1").arg(QString::fromLatin1(qVersion()));
        }
        text += QStringLiteral("<p>%1</p>").arg(paragraph);
    }
    return text;
}

// exec blocks until the box is closed, so the box can live on the stack and the form and program
// need only outlast this call.
void ShowAbout(QWidget* parent, const TForm& form, const ProgramInfo& program) {
    QMessageBox box(parent);
    box.setWindowTitle(Q(AboutTitle(form)));
    box.setIconPixmap(QApplication::windowIcon().pixmap(64, 64));
    box.setTextFormat(Qt::RichText);
    box.setText(AboutText(form, program));
    box.setStandardButtons(QMessageBox::Close);
    WidenToTitle(box);
    box.exec();
}

// The session's field name rows; the filter and Copy follow the same rules as its model.
QAbstractItemModel* NewFieldNamesModel(const TForm& form, QObject* parent) {
    auto* model = new QStandardItemModel(0, 4, parent);
    QStringList headers;
    for (const std::string_view column : kFieldNameColumns) {
        headers << Q(column);
    }
    model->setHorizontalHeaderLabels(headers);
    for (const FieldNameRow& cells : FieldNameRows(form)) {
        QList<QStandardItem*> row;
        for (const std::string& cell : cells) {
            row << new QStandardItem(Q(cell));
            // Items are editable by default, and the view would open an editor on a double click.
            // Once appended, the row's items belong to the model.
            row.back()->setEditable(false);
        }
        model->appendRow(row);
    }
    return model;
}

QString TabSeparatedRows(const QAbstractItemModel& model, const QModelIndexList& rows) {
    // Header and data rows share this writer, so they have the same columns in the same order; the
    // callback supplies the text for a column number.
    const auto line = [&model](const auto& cell) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column) {
            cells << cell(column);
        }
        return cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    };
    QString text = line([&](int column) { return model.headerData(column, Qt::Horizontal).toString(); });
    // A selection lists its rows in no dependable order, so a copy is sorted: indexes for rows 4
    // and 1 give the header, row 1, row 4. Only the row number of each index counts, so pass one
    // index per row or the line repeats. No indexes give the header alone.
    QModelIndexList sorted = rows;
    std::sort(sorted.begin(), sorted.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    for (const QModelIndex& row : sorted) {
        text += line([&](int column) { return model.index(row.row(), column).data().toString(); });
    }
    return text;
}

namespace {

QModelIndexList AllRows(const QAbstractItemModel& model) {
    QModelIndexList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        rows << model.index(row, 0);
    }
    return rows;
}

}  // namespace

// Returns at once with the dialog shown. The pointer is good only until the dialog closes, since
// closing deletes it. The form is read while the model is built and not afterwards.
QDialog* ShowFieldNames(QWidget* parent, const TForm& form) {
    auto* dialog = new QDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setObjectName(QStringLiteral("FieldNamesDialog"));
    dialog->setWindowTitle(QObject::tr("Field names - %1").arg(Q(form.Layout().applicationTitle)));

    auto* filter = new QLineEdit(dialog);
    filter->setObjectName(QStringLiteral("FieldNamesFilter"));
    filter->setPlaceholderText(QObject::tr("Filter by key or name, e.g. unit2 or reload"));
    filter->setClearButtonEnabled(true);
    auto* shown = new QSortFilterProxyModel(dialog);
    // Ownership is a chain: the dialog owns the proxy and the proxy owns the source model, so all
    // three go together.
    shown->setSourceModel(NewFieldNamesModel(form, shown));
    shown->setFilterKeyColumn(-1);  // any column
    shown->setFilterCaseSensitivity(Qt::CaseInsensitive);
    // The typed text is matched literally, so a dot or a bracket is no pattern; an empty box lets
    // every row through.
    QObject::connect(filter, &QLineEdit::textChanged, shown, &QSortFilterProxyModel::setFilterFixedString);

    auto* table = new QTableView(dialog);
    table->setModel(shown);
    table->verticalHeader()->hide();
    // Compact rows: a line of text and a little air, not the style's tall default.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 4);
    table->setWordWrap(false);
    table->setAlternatingRowColors(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->horizontalHeader()->setStretchLastSection(true);
    table->resizeColumnsToContents();
    // Ctrl+C copies the selected rows whole, not only the current cell.
    auto* copy = new QAction(QObject::tr("Copy"), table);
    copy->setShortcut(QKeySequence::Copy);
    // The shortcut works only while the table has the focus, which leaves Ctrl+C in the filter box
    // to copy the text selected there.
    copy->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(copy, &QAction::triggered, table, [table, shown] {
        QApplication::clipboard()->setText(TabSeparatedRows(*shown, table->selectionModel()->selectedRows()));
    });
    table->addAction(copy);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    QPushButton* copyAll = buttons->addButton(QObject::tr("&Copy all"), QDialogButtonBox::ActionRole);
    copyAll->setToolTip(QObject::tr("The rows shown, with a header row, as tab-separated text"));
    QObject::connect(copyAll, &QPushButton::clicked, dialog,
                     [shown] { QApplication::clipboard()->setText(TabSeparatedRows(*shown, AllRows(*shown))); });
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(filter);
    layout->addWidget(table);
    layout->addWidget(buttons);
    dialog->resize(640, 420);
    dialog->show();
    return dialog;
}

}  // namespace calc
