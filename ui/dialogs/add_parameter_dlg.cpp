/*
 * Offers a list of parameters and narrows it while the user types. Each row carries its catalogue
 * index and a folded search text; typing hides rows rather than removing them, so the order and
 * the stored data stay as they were. The list's current row is the only record of the choice.
 * Chosen reads it, and the Add button is enabled exactly when Chosen has a value, which
 * UpdateButton must restore after each change of row or filter.
 */
#include "ui/dialogs/add_parameter_dlg.h"

#include "core/model/text.h"
#include "ui/widgets/find_text.h"
#include "ui/widgets/look.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace pelvar {

namespace {

// Both roles are stored on column 0 and must be read from there.
constexpr int kEntryRole = Qt::UserRole;
constexpr int kFoldedRole = Qt::UserRole + 1;

QString Shown(const std::string& cp1251) {
    return QString::fromStdString(Cp1251ToUtf8(cp1251));
}

} // namespace

AddParameterDlg::AddParameterDlg(QWidget* parent, const std::vector<OfferedParameter>& offered)
    : QDialog(parent), filter_(new QLineEdit(this)), list_(new QTreeWidget(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
    setObjectName(QStringLiteral("AddParameterDlg"));
    setWindowTitle(QStringLiteral("Добавить параметр"));
    setFont(EditorFont());
    filter_->setObjectName(QStringLiteral("ParameterFilter"));
    filter_->setPlaceholderText(QStringLiteral("Найти"));
    filter_->setClearButtonEnabled(true);
    list_->setObjectName(QStringLiteral("ParameterList"));
    list_->setRootIsDecorated(false);
    list_->setHeaderLabels({QStringLiteral("Параметр"), QStringLiteral("Ключ")});
    list_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    // The last section would otherwise take the spare width, which is meant for the caption
    // column.
    list_->header()->setStretchLastSection(false);
    for (const OfferedParameter& parameter : offered) {
        const QString caption = Shown(parameter.caption);
        const QString key = Shown(parameter.key);
        auto* row = new QTreeWidgetItem(list_, {caption, key});
        row->setData(0, kEntryRole, parameter.entry);
        // Folded once here rather than at each keystroke. Caption and key go in together, so a
        // search can match either.
        row->setData(0, kFoldedRole, FoldedForFind({caption, key}));
    }
    // Done after the rows are in, so that the column is as wide as the longest key needs.
    list_->resizeColumnToContents(1);
    buttons_->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("AddButton"));
    buttons_->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Добавить"));
    buttons_->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(filter_);
    layout->addWidget(list_);
    layout->addWidget(buttons_);
    resize(520, 420);

    filter_->installEventFilter(this);
    connect(filter_, &QLineEdit::textChanged, this, &AddParameterDlg::Filter);
    connect(list_, &QTreeWidget::currentItemChanged, this, &AddParameterDlg::UpdateButton);
    connect(list_, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // An empty offer leaves no current row and sends no signal, which is why UpdateButton is also
    // called directly below.
    if (list_->topLevelItemCount() > 0)
        list_->setCurrentItem(list_->topLevelItem(0));
    UpdateButton();
    filter_->setFocus();
}

// The arrow and page keys move through the list while the keyboard stays in the filter box.
bool AddParameterDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == filter_ && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // The list handles the key at once, and returning true keeps the filter box from
            // acting on it as well. Other keys go on to the box as usual.
            QCoreApplication::sendEvent(list_, event);
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Hiding a row does not by itself stop it being the current one, so a hidden row has to be ruled
// out here; otherwise a parameter the user cannot see could be added.
std::optional<int> AddParameterDlg::Chosen() const {
    const QTreeWidgetItem* row = list_->currentItem();
    if (!row || row->isHidden())
        return std::nullopt;
    return row->data(0, kEntryRole).toInt();
}

// The first row shown is chosen when the row chosen before is hidden.
void AddParameterDlg::Filter(const QString& typed) {
    // The typed text must be folded by the same function as the rows, or the two would not compare
    // alike.
    const QString folded = FoldedForFind({typed});
    QTreeWidgetItem* first = nullptr;
    for (int i = 0; i < list_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = list_->topLevelItem(i);
        const bool show = IsFoundIn(row->data(0, kFoldedRole).toString(), folded);
        row->setHidden(!show);
        if (show && !first)
            first = row;
    }
    // A choice that is still shown is kept, even if rows above it match too. If the current row 0
    // is hidden and row 2 is the first match, row 2 becomes current. With no match first is null,
    // and Chosen has no value.
    if (!list_->currentItem() || list_->currentItem()->isHidden())
        list_->setCurrentItem(first);
    UpdateButton();
}

void AddParameterDlg::UpdateButton() {
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(Chosen().has_value());
}

} // namespace pelvar
