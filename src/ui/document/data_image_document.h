#pragma once

#include <cstdint>
#include <vector>

#include "program/data_image.h"
#include "ui/document/editor_document.h"

// The custom editor's data image with its history: a run of bytes shown a row width at a
// time. Every change goes through an operation here, which pushes one undoable step and tells
// the views: the bytes through aboutToChange and changed, the row width through layoutChanged.
class DataImageDocument : public EditorDocument {
    Q_OBJECT

public:
    using EditorDocument::EditorDocument;

    [[nodiscard]] const korvel::DataImage& image() const { return m_image; }
    [[nodiscard]] const std::vector<std::uint8_t>& bytes() const { return m_image.bytes; }
    [[nodiscard]] int size() const override { return static_cast<int>(m_image.bytes.size()); }
    [[nodiscard]] int largestSize() const override { return korvel::kMaxDataImageSize; }
    [[nodiscard]] int rowWidth() const { return m_image.rowWidth; }

    [[nodiscard]] std::optional<QString> load(const QString& path) override;
    [[nodiscard]] std::optional<SaveFailure> save(const QString& path) override;
    // size zero bytes at row width 1.
    void makeNew(int size) override;
    // New contents (New, Open) with a new history, not modified.
    void reset(korvel::DataImage image);

    // Typing merges the digits given to one byte until the typing ends.
    enum class Edit { Single, Typing };
    void setByte(int index, std::uint8_t value, Edit edit = Edit::Single);
    // The width is brought into 1 to kMaxRowWidth. The grid is laid out again also when the
    // width stays.
    void setRowWidth(long long width);
    // Keeps the first bytes and pads with zeros.
    void changeSize(int size) override;
    // Writes the bytes from first on in one step, growing the image by those that run past
    // its end; first becomes current.
    void writeBytes(int first, std::vector<std::uint8_t> bytes);
    // New bytes in one step; the row width stays.
    void replaceBytes(std::vector<std::uint8_t> bytes);

    // One byte, for the steps that set it: storing also asks for its cell to be current.
    static constexpr int kTypingStepId = 2;
    [[nodiscard]] std::uint8_t valueAt(int index) const { return bytes()[static_cast<std::size_t>(index)]; }
    void storeValue(int index, std::uint8_t value);
    // The whole image, for the steps that reshape it.
    void storeImage(const korvel::DataImage& image);
    // A run of bytes from first on, after the image was cut or padded to size; for the steps
    // that write runs.
    void storeBytes(int first, const std::vector<std::uint8_t>& bytes, int size);

signals:
    // The byte that should be current now: the one a step wrote, or the first of a run. Not a
    // change of the contents: undoing nothing but the caret's moves would never ask for it.
    void currentByteRequested(int index);

private:
    // Replaces the bytes, telling from which one on they differ; a reset brings new contents.
    void storeAllBytes(std::vector<std::uint8_t> bytes, bool reset);

    korvel::DataImage m_image;
};
