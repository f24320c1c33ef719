#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QFont>
#include <QString>

class ProgramDocument;
class QPainter;
class QRectF;
class ProgramFindings;

// The program's flow as a file: SVG as Graphviz draws the graph the flow view lays out, or a
// PNG picture as the view draws it. The layout is made for the program as it is now, so the
// file shows it even while the view waits for a layout.
enum class FlowFileFormat { Svg, Png };
// PNG for a name ending in .png, else SVG.
[[nodiscard]] FlowFileFormat FlowFileFormatOf(const QString& path);
// The file's bytes, or why there are none.
struct FlowFile {
    std::optional<std::string> bytes;
    QString failure;
};
[[nodiscard]] FlowFile MakeFlowFile(const ProgramDocument& document, const ProgramFindings& findings, const QFont& font,
                                    FlowFileFormat format);

// The program's flow as a page of a printed listing, laid out now and drawn to fill the page's
// area; a flow that cannot be laid out gives a page that says why.
[[nodiscard]] std::function<void(QPainter& painter, const QRectF& area)> MakeFlowPage(const ProgramDocument& document,
                                                                                    const ProgramFindings& findings, const QFont& font);
