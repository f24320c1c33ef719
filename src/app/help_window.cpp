/*
 * Shows the guide's HTML pages from the compiled-in resources in a QTextBrowser, with Back,
 * Forward and Contents buttons above it. A topic name becomes a resource URL under the language
 * folder given at construction. The browser keeps the history, and its availability signals enable
 * or disable Back and Forward. Alt+Left, Alt+Right and Alt+Up do what the three buttons do, and
 * Escape closes the window.
 */
#include "app/help_window.h"
#include "ui/widgets/interface_text.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A button named for its caption as the original shows it, with the caption in the language.
QToolButton* Button(QWidget* parent, const char* caption, const QString& hint)
{
    auto* button = new QToolButton(parent);
    // The object name is built from the untranslated caption, e.g. "Back" gives "BackButton", so
    // it stays the same in every interface language.
    button->setObjectName(QString::fromLatin1(caption) + QStringLiteral("Button"));
    // The help window's own words: "Back" is the calculator's key too, which the original had.
    button->setText(Ui(caption, "help window"));
    // The status tip carries the key that does the same thing, which keyPressEvent handles.
    button->setStatusTip(hint);
    button->setAccessibleName(button->text());
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

}  // namespace

// The guide is compiled into the editor's library, whose resources are registered by hand.
static void RegisterGuide()
{
    // Kept in a function at global scope because Q_INIT_RESOURCE cannot be used inside a
    // namespace.
    Q_INIT_RESOURCE(help);
}

HelpWindow::HelpWindow(const QString& languageFolder, QWidget* parent)
    : QWidget(parent, Qt::Window), m_folder(languageFolder.isEmpty() ? QString() : languageFolder + QLatin1Char('/'))
{
    RegisterGuide();
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(Ui("Korvel Help"));
    // With this off, closing the guide does not end the run, even when it is the last window open.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(640, 560);

    QToolButton* back = Button(this, "Back", QStringLiteral("Alt+Left"));
    QToolButton* forward = Button(this, "Forward", QStringLiteral("Alt+Right"));
    m_contents = Button(this, "Contents", QStringLiteral("Alt+Up"));
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("Browser"));
    m_browser->setOpenLinks(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addWidget(m_contents);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser);

    connect(back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_contents, &QToolButton::clicked, this, [this] { m_browser->setSource(topicUrl(QStringLiteral("glav"))); });
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QToolButton::setEnabled);
    // Both start disabled until the browser reports history through backwardAvailable and
    // forwardAvailable.
    back->setEnabled(false);
    forward->setEnabled(false);
}

void HelpWindow::showTopic(const QString& topic)
{
    // Setting the source also pushes the page onto the browser's history, so Back returns to the
    // page shown before.
    m_browser->setSource(topicUrl(topic));
    show();
    raise();
    activateWindow();
}

QString HelpWindow::currentTopic() const
{
    // The file name without its extension, e.g. "qrc:/help/ru/glav.html" gives "glav", the topic
    // showTopic was given.
    return QFileInfo(m_browser->source().path()).completeBaseName();
}

void HelpWindow::keyPressEvent(QKeyEvent* event)
{
    const bool alt = (event->modifiers() & Qt::AltModifier) != 0;
    if (event->key() == Qt::Key_Escape) {
        close();
    } else if (alt && event->key() == Qt::Key_Left) {
        m_browser->backward();
    } else if (alt && event->key() == Qt::Key_Right) {
        m_browser->forward();
    } else if (alt && event->key() == Qt::Key_Up) {
        m_contents->click();
    } else {
        QWidget::keyPressEvent(event);
    }
}

QUrl HelpWindow::topicUrl(const QString& topic) const
{
    // An empty folder gives "qrc:/help/glav.html". A folder "ru" was stored as "ru/" and gives
    // "qrc:/help/ru/glav.html".
    return QUrl(QStringLiteral("qrc:/help/%1%2.html").arg(m_folder, topic));
}
