/*
 * Loads, saves and edits a data image, turning each edit into one step pushed on the history. The
 * steps call back into storeValue, storeImage or storeBytes. Each emits aboutToChange, updates
 * m_image, then emits changed, and names the byte to make current. storeAllBytes narrows a whole
 * replacement down to the run that really differs, so views hear only of that run.
 */
#include "ui/document/data_image_document.h"

#include <QCoreApplication>
#include <algorithm>
#include <utility>

#include <QUndoStack>

#include "files/data_file.h"
#include "ui/document/data_image_commands.h"
#include "ui/bridge/interface_messages.h"
#include "ui/bridge/file_names.h"
#include "ui/document/set_value_command.h"

std::optional<QString> DataImageDocument::load(const QString& path)
{
    korvel::DataLoadResult loaded = korvel::LoadDataFile(ToPath(path));
    // A failed load leaves the image and history untouched. The advice to use the main window is
    // only added for a file of the other kind.
    if (!loaded.ok()) {
        return LoadFailureReason(loaded.error, korvel::MemFileKind::Data, loaded.systemError,
                                 QCoreApplication::translate("Korvel", "Open it in the main window (%1).").arg(MenuPath({"&File", "&Open..."})));
    }
    reset(std::move(loaded.image));
    return std::nullopt;
}

std::optional<SaveFailure> DataImageDocument::save(const QString& path)
{
    std::error_code error;
    if (korvel::SaveDataFile(ToPath(path), m_image, error)) return std::nullopt;
    return SaveFailure{CannotSaveMessage(path), InterfaceText(korvel::DescribeWriteError(error)), false};
}

void DataImageDocument::makeNew(int size)
{
    reset(korvel::MakeEmptyDataImage(size));
}

void DataImageDocument::reset(korvel::DataImage image)
{
    // The row width is normalised before the bytes are stored. startHistory(false) then leaves the
    // new contents unmodified.
    m_image.rowWidth = korvel::NormalRowWidth(image.rowWidth);
    storeAllBytes(std::move(image.bytes), true);
    startHistory(false);
}

void DataImageDocument::setByte(int index, std::uint8_t value, Edit edit)
{
    // An index out of range, or a value equal to the byte already there, pushes no step, so the
    // history never holds a step that does nothing. A single edit passes -1 in place of the typing
    // session.
    if (index < 0 || index >= size() || bytes()[static_cast<std::size_t>(index)] == value) return;
    const bool typing = edit == Edit::Typing;
    undoStack().push(new SetValueCommand<DataImageDocument, std::uint8_t>(*this, typing ? stepName("typing") : stepName("Change byte"), index,
                                                                          value, typing ? typingSession() : -1));
}

void DataImageDocument::setRowWidth(long long wanted)
{
    const int width = korvel::NormalRowWidth(wanted);
    // When the width is already the normal one, no step is pushed, but layoutChanged still goes
    // out so the grid is laid out again.
    if (width == rowWidth()) {
        emit layoutChanged();
        return;
    }
    // Ends typing so that a later keystroke starts its own step rather than joining one from
    // before this change.
    endTyping();
    korvel::DataImage after = m_image;
    after.rowWidth = width;
    undoStack().push(new ReshapeImageCommand(*this, stepName("Row width"), std::move(after)));
}

void DataImageDocument::changeSize(int newSize)
{
    korvel::DataImage after = m_image;
    korvel::ResizeDataImage(after, newSize);
    // When resizing leaves the byte count as it was, no step is pushed.
    if (after.bytes.size() == m_image.bytes.size()) return;
    endTyping();
    undoStack().push(new ReshapeImageCommand(*this, stepName("Change size"), std::move(after)));
}

void DataImageDocument::writeBytes(int first, std::vector<std::uint8_t> bytes)
{
    // first may equal size(), which appends at the end. If first is three below kMaxDataImageSize,
    // at most three bytes are kept.
    if (first < 0 || first > size()) return;
    // No image grows past what a data file counts.
    bytes.resize(std::min(bytes.size(), static_cast<std::size_t>(korvel::kMaxDataImageSize - first)));
    if (bytes.empty()) return;
    endTyping();
    undoStack().push(new WriteBytesCommand(*this, stepName("Paste"), first, std::move(bytes)));
}

void DataImageDocument::replaceBytes(std::vector<std::uint8_t> bytes)
{
    endTyping();
    // The new image keeps the current row width, so storeImage takes the byte path and not the
    // layout path.
    undoStack().push(new ReshapeImageCommand(*this, stepName("Import"), {std::move(bytes), rowWidth()}));
}

void DataImageDocument::storeValue(int index, std::uint8_t value)
{
    // One byte is overwritten in place, which changes no size.
    const Change change{index, 1, 1};
    emit aboutToChange(change);
    m_image.bytes[static_cast<std::size_t>(index)] = value;
    emit changed(change);
    emit currentByteRequested(index);
}

void DataImageDocument::storeImage(const korvel::DataImage& image)
{
    // A step that changes the width swaps the whole image. It then emits only layoutChanged, plus
    // sizeChanged when the byte count differs, and no aboutToChange or changed.
    if (image.rowWidth != rowWidth()) {
        const bool resized = image.bytes.size() != m_image.bytes.size();
        m_image = image;
        emit layoutChanged();
        if (resized) emit sizeChanged(size());
        return;
    }
    storeAllBytes(image.bytes, false);
    // A new size or new bytes start again at the first byte.
    emit currentByteRequested(0);
}

void DataImageDocument::storeAllBytes(std::vector<std::uint8_t> bytes, bool reset)
{
    const std::vector<std::uint8_t>& before = m_image.bytes;
    // The index of the first byte that differs, or the shorter length when one run is a prefix of
    // the other.
    const auto first = static_cast<int>(std::mismatch(before.begin(), before.end(), bytes.begin(), bytes.end()).first - before.begin());
    // Of as many bytes, only those up to the last that differs changed.
    const auto alikeAtEnd = before.size() != bytes.size()
                                ? 0
                                : static_cast<int>(std::mismatch(before.rbegin(), before.rend() - first, bytes.rbegin()).first - before.rbegin());
    // Trailing bytes that match are counted only for equal sizes, and never past first. Before 00
    // 11 22 33 and after 00 99 22 33 give first 1 and two alike at the end, so the change is {1,
    // 1, 1}. Four bytes grown to six with the same start give {4, 0, 2}.
    const Change change = reset ? Change{0, size(), static_cast<int>(bytes.size()), true}
                                : Change{first, size() - first - alikeAtEnd, static_cast<int>(bytes.size()) - first - alikeAtEnd};
    // Identical bytes emit nothing. A reset always emits, so views start anew even for equal
    // contents.
    if (!reset && change.removed == 0 && change.inserted == 0) return;
    emit aboutToChange(change);
    m_image.bytes = std::move(bytes);
    if (change.resizes()) emit sizeChanged(size());
    emit changed(change);
}

void DataImageDocument::storeBytes(int first, const std::vector<std::uint8_t>& bytes, int newSize)
{
    // The old bytes are cut or zero-padded to newSize and the run is copied in at first.
    // storeAllBytes then works out which bytes really changed. On undo the shorter saved run goes
    // back, and the cut removes the grown tail.
    std::vector<std::uint8_t> after = m_image.bytes;
    after.resize(static_cast<std::size_t>(newSize), 0);
    std::copy(bytes.begin(), bytes.end(), after.begin() + first);
    storeAllBytes(std::move(after), false);
    // Emitted after changed, so views already hold the new bytes when they move to this one.
    emit currentByteRequested(first);
}
