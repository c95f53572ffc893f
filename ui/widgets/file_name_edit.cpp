/*
 * Joins a read-only line edit and a browse button into one box that asks for a file name but does
 * not open a dialog itself: a click emits BrowseRequested, and the name arrives through
 * SetFileName.
 */
#include "ui/widgets/file_name_edit.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace pelvar {

FileNameEdit::FileNameEdit(QWidget* parent) : QWidget(parent) {
    name_ = new QLineEdit(this);
    name_->setReadOnly(true);
    browse_ = new QToolButton(this);
    browse_->setText(QStringLiteral("..."));
    browse_->setToolTip(QStringLiteral("Выбрать файл"));
    // A tool button takes focus only by Tab unless told otherwise; this adds the click.
    browse_->setFocusPolicy(Qt::StrongFocus);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(name_);
    row->addWidget(browse_);
    setFocusProxy(name_);
    connect(browse_, &QToolButton::clicked, this, &FileNameEdit::BrowseRequested);
}

QString FileNameEdit::FileName() const {
    return name_->text();
}

void FileNameEdit::SetFileName(const QString& name) {
    name_->setText(name);
    // A long path shows its end, the file's own name.
    name_->setCursorPosition(int(name.size()));
    name_->setToolTip(name);
}

} // namespace pelvar
