/*
 * Serves a flat, read-only list over a vector of addresses. setAddresses swaps the whole vector
 * inside a model reset, and data returns either EntryName's text or the raw number.
 */
#include "ui/trace/address_list_model.h"

#include <utility>

#include "ui/trace/trace_texts.h"

void AddressListModel::setAddresses(std::vector<int> addresses)
{
    // An equal list skips the reset, so views keep their selection and current row.
    if (addresses == m_addresses) return;
    beginResetModel();
    m_addresses = std::move(addresses);
    endResetModel();
}

int AddressListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_addresses.size());
}

QVariant AddressListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const int address = m_addresses[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return EntryName(address);
    case AddressRole: return address;
    default: return {};
    }
}
