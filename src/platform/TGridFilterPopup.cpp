/*
 * Builds a popup check list whose first row is the all entry. Each later row keeps its column text
 * in kTextRole and shows kBlank for the empty text. picked reads the ticked texts from the rows
 * after the first. onItemChanged keeps the all row consistent with those rows and emits
 * filterPicked after each change. The updating_ flag stops the check states that the popup sets
 * itself from re-entering onItemChanged.
 */
#include "TGridFilterPopup.h"

#include <QListWidget>
#include <QVBoxLayout>

const QString TGridFilterPopup::kAll = QStringLiteral("(Tümü)");
const QString TGridFilterPopup::kBlank = QStringLiteral("(Boş)");

namespace {
// kTextRole keeps the real cell text, so a blank row yields "" rather than kBlank; kAllRole marks
// the all row.
constexpr int kTextRole = Qt::UserRole;
constexpr int kAllRole = Qt::UserRole + 1;
} // namespace

TGridFilterPopup::TGridFilterPopup(const QStringList& texts, const QStringList& picked, QWidget* parent)
    : QFrame(parent, Qt::Popup) {
    setObjectName(QStringLiteral("gridFilterPopup"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("gridFilterList"));
    list_->setFrameShape(QFrame::NoFrame);
    list_->setUniformItemSizes(true);
    layout->addWidget(list_);

    updating_ = true;
    auto* all = new QListWidgetItem(kAll, list_);
    all->setData(kAllRole, true);
    all->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    // The all row starts ticked only when nothing is picked, which means there is no filter.
    all->setCheckState(picked.isEmpty() ? Qt::Checked : Qt::Unchecked);
    QFont bold = all->font();
    bold.setBold(true);
    all->setFont(bold);
    for (const QString& t : texts) {
        auto* item = new QListWidgetItem(t.isEmpty() ? kBlank : t, list_);
        item->setData(kTextRole, t);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        // A picked text that is not among the texts gets no row and is dropped from picked().
        item->setCheckState(picked.contains(t) ? Qt::Checked : Qt::Unchecked);
    }
    updating_ = false;
    connect(list_, &QListWidget::itemChanged, this, &TGridFilterPopup::onItemChanged);

    // At most 14 rows, the all row included, are sized for: 30 texts still give 14. The width
    // stays between 160 and 420.
    const int rows = qMin(static_cast<int>(texts.size()) + 1, 14);
    const int width = qBound(160, list_->sizeHintForColumn(0) + 40, 420);
    // Each row is counted as at least 18 pixels, plus 8 pixels for the frame.
    resize(width, rows * qMax(list_->sizeHintForRow(0), 18) + 8);
}

QStringList TGridFilterPopup::picked() const {
    QStringList out;
    // The loop starts at 1 to skip the all row, and returns stored texts, so a blank row gives "".
    for (int i = 1; i < list_->count(); ++i)
        if (list_->item(i)->checkState() == Qt::Checked)
            out << list_->item(i)->data(kTextRole).toString();
    return out;
}

bool TGridFilterPopup::setChecked(const QString& text, bool checked) {
    for (int i = 0; i < list_->count(); ++i) {
        QListWidgetItem* item = list_->item(i);
        // The all row matches only kAll, and other rows match by their real text, so the blank row
        // is reached with "" and not with kBlank.
        const bool match = item->data(kAllRole).toBool() ? text == kAll : item->data(kTextRole).toString() == text;
        if (match) {
            // setCheckState raises itemChanged, so onItemChanged runs just as it would for a
            // click.
            item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
            return true;
        }
    }
    return false;
}

void TGridFilterPopup::onItemChanged(QListWidgetItem* item) {
    if (updating_)
        return;
    updating_ = true;
    QListWidgetItem* all = list_->item(0);
    if (item == all) {
        // "(Tümü)" always means "no filter"; unticking it alone changes nothing.
        all->setCheckState(Qt::Checked);
        for (int i = 1; i < list_->count(); ++i)
            list_->item(i)->setCheckState(Qt::Unchecked);
    } else {
        // Unticking the last value leaves picked() empty, so the all row is ticked again and
        // filterPicked carries an empty list, which clears the filter.
        all->setCheckState(picked().isEmpty() ? Qt::Checked : Qt::Unchecked);
    }
    // The flag is cleared before emitting, so changes a receiver makes to the items are handled
    // normally.
    updating_ = false;
    emit filterPicked(picked());
}
