/*
 * Builds a read-only, unwrapped, fixed-pitch text view with a Close button. showListing replaces
 * the title and the whole text on each call, then shows, raises and activates the window, so the
 * same window comes back to the front with new content.
 */
#include "ui/main/source_listing_window.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "ui/widgets/interface_text.h"

SourceListingWindow::SourceListingWindow(QWidget* parent) : QDialog(parent), m_text(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("SourceListing"));
    m_text->setObjectName(QStringLiteral("SourceListingText"));
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_text->setAccessibleName(Ui("Listing"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close only hides the window, so it and its text stay alive for the next showListing.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::hide);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(buttons);
    resize(760, 520);
}

void SourceListingWindow::showListing(const QString& title, const QString& listing)
{
    setWindowTitle(title);
    m_text->setPlainText(listing);
    show();
    raise();
    activateWindow();
}
