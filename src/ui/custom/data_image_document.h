#pragma once

#include <cstdint>
#include <vector>

#include <QObject>
#include <QString>

// The custom editor's data image: a run of bytes shown a row width at a time, with its
// modified flag. Every change goes through an operation here, which tells the views.
class DataImageDocument : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    [[nodiscard]] const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }
    [[nodiscard]] int Size() const { return static_cast<int>(m_bytes.size()); }
    [[nodiscard]] int RowWidth() const { return m_rowWidth; }
    [[nodiscard]] bool IsModified() const { return m_modified; }
    void SetModified(bool modified);

    // n zero bytes at row width 1, not modified.
    void New(int size);
    // Replaces the bytes and row width with a loaded file's, not modified.
    void Replace(std::vector<std::uint8_t> bytes, int rowWidth);
    // Keeps the first bytes, pads with zeros; a different size marks the image modified.
    void ChangeSize(int size);
    // A row width below 1 becomes 1. A different width marks the image modified; the grid
    // is laid out again in any case.
    void ApplyRowWidth(int width);
    void SetByte(int index, std::uint8_t value);

signals:
    // Size or row width changed, or the same width was applied again: lay the grid out anew.
    void relaidOut();
    void byteChanged(int index);
    void modifiedChanged(bool modified);

private:
    std::vector<std::uint8_t> m_bytes;
    int m_rowWidth = 1;
    bool m_modified = false;
};
