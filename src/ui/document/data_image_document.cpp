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
    image.rowWidth = korvel::NormalRowWidth(image.rowWidth);
    storeImage(image);
    startHistory(false);
}

void DataImageDocument::setByte(int index, std::uint8_t value, Edit edit)
{
    if (index < 0 || index >= size() || bytes()[static_cast<std::size_t>(index)] == value) return;
    const bool typing = edit == Edit::Typing;
    undoStack().push(new SetValueCommand<DataImageDocument, std::uint8_t>(*this, typing ? stepName("typing") : stepName("Change byte"), index,
                                                                          value, typing ? typingSession() : -1));
}

void DataImageDocument::setRowWidth(long long wanted)
{
    const int width = korvel::NormalRowWidth(wanted);
    if (width == rowWidth()) {
        emit relaidOut();
        return;
    }
    endTyping();
    korvel::DataImage after = m_image;
    after.rowWidth = width;
    undoStack().push(new ReshapeImageCommand(*this, stepName("Row width"), std::move(after)));
}

void DataImageDocument::changeSize(int newSize)
{
    korvel::DataImage after = m_image;
    korvel::ResizeDataImage(after, newSize);
    if (after.bytes.size() == m_image.bytes.size()) return;
    endTyping();
    undoStack().push(new ReshapeImageCommand(*this, stepName("Change size"), std::move(after)));
}

void DataImageDocument::writeBytes(int first, std::vector<std::uint8_t> bytes)
{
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
    undoStack().push(new ReshapeImageCommand(*this, stepName("Import"), {std::move(bytes), rowWidth()}));
}

void DataImageDocument::storeValue(int index, std::uint8_t value)
{
    m_image.bytes[static_cast<std::size_t>(index)] = value;
    emit byteChanged(index);
    emit currentByteRequested(index);
}

void DataImageDocument::storeImage(const korvel::DataImage& image)
{
    const bool resized = image.bytes.size() != m_image.bytes.size();
    m_image = image;
    emit relaidOut();
    if (resized) emit sizeChanged(size());
}

void DataImageDocument::storeBytes(int first, const std::vector<std::uint8_t>& bytes, int newSize)
{
    const bool resized = newSize != size();
    korvel::ResizeDataImage(m_image, newSize);
    std::copy(bytes.begin(), bytes.end(), m_image.bytes.begin() + first);
    if (resized) {
        emit relaidOut();
        emit sizeChanged(size());
    } else if (!bytes.empty()) {
        emit bytesChanged(first, first + static_cast<int>(bytes.size()) - 1);
    }
    emit currentByteRequested(first);
}
