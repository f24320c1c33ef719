#include "ui/flow/flow_export.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include "graph/graph_layout.h"
#include "ui/bridge/interface_messages.h"
#include "ui/document/program_document.h"
#include "ui/document/program_findings.h"
#include "ui/flow/flow_picture.h"
#include "ui/widgets/interface_text.h"

namespace {

constexpr int kPictureMargin = 8;
// A picture larger than this many pixels a side is drawn smaller, so that its memory stays sane.
constexpr double kLargestPictureSide = 16000;

std::optional<std::string> PngOf(const FlowPicture& picture, const korvel::Microprogram& program, const ProgramFindings& findings)
{
    const QRectF bounds = picture.bounds();
    const double scale = std::min(1.0, kLargestPictureSide / std::max({bounds.width(), bounds.height(), 1.0}));
    QImage image(QSize(static_cast<int>(bounds.width() * scale) + 2 * kPictureMargin,
                       static_cast<int>(bounds.height() * scale) + 2 * kPictureMargin),
                 QImage::Format_RGB32);
    if (image.isNull()) return std::nullopt;
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.translate(kPictureMargin, kPictureMargin);
        painter.scale(scale, scale);
        FlowMarks marks;
        marks.worstOf = [&findings](int entry) { return findings.worstOf(entry); };
        picture.paint(painter, bounds, program, marks);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return std::nullopt;
    return bytes.toStdString();
}

}  // namespace

FlowFileFormat FlowFileFormatOf(const QString& path)
{
    return path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) ? FlowFileFormat::Png : FlowFileFormat::Svg;
}

FlowFile MakeFlowFile(const ProgramDocument& document, const ProgramFindings& findings, const QFont& font, FlowFileFormat format)
{
    const korvel::ProgramFlow flow = korvel::BuildProgramFlow(document.program());
    korvel::FlowDotOptions options;
    options.translate = InterfacePhrase;
    FlowPicture::SetNodeSizes(options, font, flow);
    const std::string dot = korvel::WriteFlowDot(document.program(), flow, options);
    if (format == FlowFileFormat::Svg) {
        korvel::GraphRendering svg = korvel::RenderGraph(dot, "svg");
        return {std::move(svg.bytes), QString::fromStdString(svg.error)};
    }
    const korvel::GraphLayoutResult laid = korvel::LayOutGraph(dot);
    if (!laid.layout) return {std::nullopt, QString::fromStdString(laid.error)};
    std::optional<std::string> png = PngOf(FlowPicture(flow, *laid.layout, font), document.program(), findings);
    return {std::move(png), png ? QString() : Ui("The picture is too large to draw.")};
}
