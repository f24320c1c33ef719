/*
 * Turns a program's flow into a file or a print page. SVG goes straight from the flow's graph
 * description to the graph renderer; PNG and the page lay the flow out on this thread into a
 * FlowPicture and paint it with the findings' worst severities as marks. A flow with more blocks
 * than the layouter takes, or one that fails to lay out, yields a failure text instead.
 */
#include "ui/flow/flow_export.h"

#include <memory>

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include "graph/graph_layout.h"
#include "ui/bridge/interface_messages.h"
#include "ui/document/program_document.h"
#include "ui/document/program_findings.h"
#include "ui/flow/flow_layouter.h"
#include "ui/flow/flow_picture.h"
#include "ui/widgets/interface_text.h"

namespace {

// Blank border in pixels around a PNG, kept unscaled.
constexpr int kPictureMargin = 8;
// A picture larger than this many pixels a side is drawn smaller, so that its memory stays sane.
constexpr double kLargestPictureSide = 16000;

FlowMarks FindingMarks(const ProgramFindings& findings)
{
    FlowMarks marks;
    // The marks read the findings object at paint time, so it must outlive any painting with them.
    marks.worstOf = [&findings](int entry) { return findings.worstOf(entry); };
    return marks;
}

// The flow as it is now, laid out on this thread, or why it is not.
struct LaidOutFlow {
    std::optional<FlowPicture> picture;
    QString failure;
};
LaidOutFlow LayOutFlowNow(const korvel::Microprogram& program, const QFont& font)
{
    const korvel::ProgramFlow flow = korvel::BuildProgramFlow(program);
    if (flow.blocks.size() > FlowLayouter::kMostBlocksLaidOut) return {std::nullopt, FlowLayouter::TooLargeToLayOut(flow.blocks.size())};
    const korvel::GraphLayoutResult laid = korvel::LayOutGraph(FlowLayouter::DotOf(program, flow, font));
    if (!laid.layout) return {std::nullopt, QString::fromStdString(laid.error)};
    return {FlowPicture(flow, *laid.layout, font), QString()};
}

std::optional<std::string> PngOf(const FlowPicture& picture, const korvel::Microprogram& program, const ProgramFindings& findings)
{
    const QRectF bounds = picture.bounds();
    // The scale is 1 unless the longer side passes the limit: a 32000 by 8000 graph gets 0.5,
    // which makes 16000 by 4000 pixels plus margins; the floor of 1.0 keeps an empty bounds from
    // dividing by zero.
    const double scale = std::min(1.0, kLargestPictureSide / std::max({bounds.width(), bounds.height(), 1.0}));
    QImage image(QSize(static_cast<int>(bounds.width() * scale) + 2 * kPictureMargin,
                       static_cast<int>(bounds.height() * scale) + 2 * kPictureMargin),
                 QImage::Format_RGB32);
    // An image too large to allocate comes back null.
    if (image.isNull()) return std::nullopt;
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.translate(kPictureMargin, kPictureMargin);
        painter.scale(scale, scale);
        picture.paint(painter, bounds, program, FindingMarks(findings));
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
    // Any name not ending in .png, in any case, is taken as SVG.
    return path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) ? FlowFileFormat::Png : FlowFileFormat::Svg;
}

FlowFile MakeFlowFile(const ProgramDocument& document, const ProgramFindings& findings, const QFont& font, FlowFileFormat format)
{
    if (format == FlowFileFormat::Svg) {
        const korvel::ProgramFlow flow = korvel::BuildProgramFlow(document.program());
        if (flow.blocks.size() > FlowLayouter::kMostBlocksLaidOut) return {std::nullopt, FlowLayouter::TooLargeToLayOut(flow.blocks.size())};
        korvel::GraphRendering svg = korvel::RenderGraph(FlowLayouter::DotOf(document.program(), flow, font), "svg");
        // The SVG bytes and error come as the renderer gives them; no findings marks go into an
        // SVG.
        return {std::move(svg.bytes), QString::fromStdString(svg.error)};
    }
    const LaidOutFlow laid = LayOutFlowNow(document.program(), font);
    if (!laid.picture) return {std::nullopt, laid.failure};
    std::optional<std::string> png = PngOf(*laid.picture, document.program(), findings);
    return {std::move(png), png ? QString() : Ui("The picture is too large to draw.")};
}

std::function<void(QPainter& painter, const QRectF& area)> MakeFlowPage(const ProgramDocument& document, const ProgramFindings& findings,
                                                                       const QFont& font)
{
    // Laid out once, when the page function is made; the shared result lets the function be copied
    // and called many times without laying out again.
    auto laid = std::make_shared<const LaidOutFlow>(LayOutFlowNow(document.program(), font));
    // The program is copied into the function, but the findings are held by reference and must
    // outlive it.
    return [laid, program = document.program(), &findings](QPainter& painter, const QRectF& area) {
        if (!laid->picture) {
            painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, Ui("The flow could not be laid out: %1").arg(laid->failure));
            return;
        }
        // The whole graph, as large as the area takes it, in the area's middle.
        const QRectF bounds = laid->picture->bounds();
        // One scale for both axes, the smaller of the two fits: a 400 by 200 graph in a 200 by 200
        // area gets 0.5.
        const double scale = std::min(area.width() / std::max(bounds.width(), 1.0), area.height() / std::max(bounds.height(), 1.0));
        painter.save();
        painter.translate(area.center());
        painter.scale(scale, scale);
        painter.translate(-bounds.center());
        laid->picture->paint(painter, bounds, program, FindingMarks(findings));
        painter.restore();
    };
}
