#include "app/help_window.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QUrl TopicUrl(const QString& topic)
{
    return QUrl(QStringLiteral("qrc:/help/%1.html").arg(topic));
}

QToolButton* Button(QWidget* parent, const QString& caption, const QString& hint)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(caption + QStringLiteral("Button"));
    button->setText(caption);
    button->setStatusTip(hint);
    button->setAccessibleName(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

}  // namespace

// The guide is compiled into the editor's library, whose resources are registered by hand.
static void RegisterGuide()
{
    Q_INIT_RESOURCE(help);
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    RegisterGuide();
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Korvel Help"));
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(640, 560);

    QToolButton* back = Button(this, QStringLiteral("Back"), QStringLiteral("Alt+Left"));
    QToolButton* forward = Button(this, QStringLiteral("Forward"), QStringLiteral("Alt+Right"));
    m_contents = Button(this, QStringLiteral("Contents"), QStringLiteral("Alt+Up"));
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
    connect(m_contents, &QToolButton::clicked, this, [this] { m_browser->setSource(TopicUrl(QStringLiteral("glav"))); });
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QToolButton::setEnabled);
    back->setEnabled(false);
    forward->setEnabled(false);
}

void HelpWindow::showTopic(const QString& topic)
{
    m_browser->setSource(TopicUrl(topic));
    show();
    raise();
    activateWindow();
}

QString HelpWindow::currentTopic() const
{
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
