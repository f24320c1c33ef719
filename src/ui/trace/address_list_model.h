#pragma once

#include <vector>

#include <QAbstractListModel>

// A list of entry addresses, as the trace window shows its stack and its path: each row the
// address as the command list shows it; AddressRole gives the address itself.
class AddressListModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { AddressRole = Qt::UserRole + 1 };

    using QAbstractListModel::QAbstractListModel;

    // The rows from now on, the first row first.
    void setAddresses(std::vector<int> addresses);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<int> m_addresses;
};
